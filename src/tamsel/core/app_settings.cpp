/*
 * Converts a section of the settings document on first request and answers later requests for that
 * type from the cache.
 */
#include "tamsel/core/app_settings.h"

#include <fmt/format.h>

#include "base/logging.h"
#include "tamsel/jalvo/jalvo_converter.h"

namespace Velkor::Tamsel::Core {

Ref<Object> AppSettings::Get(const ClassType& type, std::string_view section) {
    if (Ref<Object> cached = Cache_.Find(type.Id)) return cached;
    try {
        const Jalvo::Json& json = Document_[section];
        if (!json.IsObject()) throw Jalvo::JsonError("The section is not an object.");
        const Instance settings = type.Create();
        Jalvo::JalvoConverter().Read(json, type, settings.Address);
        Cache_.Add(type.Id, settings.AsObject);
        // Must come after Read, because json refers into the document. A section that fails to
        // convert stays there, uncached.
        Document_.Remove(section);
        return settings.AsObject;
    } catch (const Error& error) {
        // The log keeps the cause, which the new error does not carry.
        Log::E(this, error);
        throw InvalidOperationError(
            fmt::format("Erro ao buscar [{}]. Execute Velkor > Tamsel > Force Settings Update", section));
    }
}

}  // namespace Velkor::Tamsel::Core
