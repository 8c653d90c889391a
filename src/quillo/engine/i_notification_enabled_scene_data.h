#pragma once

#include "base/object.h"

namespace Velkor::Quillo::Engine {

/// Marks the data of a screen over which the in-app banner may show, and from which a deeplink may lead away.
class INotificationEnabledSceneData : public virtual Object {};

}  // namespace Velkor::Quillo::Engine
