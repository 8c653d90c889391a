#pragma once

#include <string_view>

#include "base/reflection.h"
#include "tamsel/core/tamsel_settings.h"
#include "tamsel/core/type_map.h"
#include "tamsel/jalvo/json.h"

namespace Velkor::Tamsel::Core {

/// The settings file. Each of its sections becomes a typed object when it is first asked for.
class AppSettings : public virtual Object {
public:
    explicit AppSettings(Jalvo::Json document) : Document_(std::move(document)) {}

    /// T has a field table and a `SectionName`. Throws InvalidOperationError for a missing or malformed section.
    template <std::derived_from<ISettings> T>
    Ref<T> Get() {
        return Get(ClassOf<T>(), T::SectionName).template Cast<T>();
    }

private:
    Ref<Object> Get(const ClassType& type, std::string_view section);

    Jalvo::Json Document_;
    TypeMap Cache_;
};

using IAppSettings = AppSettings;

}  // namespace Velkor::Tamsel::Core
