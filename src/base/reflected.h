#pragma once

#include "base/type_info.h"

namespace Velkor {
class ClassType;
}

/// Says, inside a class, that its .cpp file holds a FIELD_TABLE (see base/field_table.h). It changes no access.
#define REFLECTED(Class) friend const ::Velkor::ClassType& DescribeType(::Velkor::Tag<Class>)
