/*
 * Makes a driver script wait until a visible object wears a given skin. The command reads its
 * target and the wanted id once, then the wait condition collects the applied ids again at each
 * check. Every collection builds a new View, so objects that appear or vanish during the wait are
 * taken into account.
 */
#include <fmt/format.h>

#include "base/lists.h"
#include "base/strings.h"
#include "driver/session.h"
#include "driver/view.h"
#include "quillo/view/skins/skin_views.h"

namespace Velkor::Drive {
namespace {

constexpr TimeSpan LongestWait = TimeSpan::FromSeconds(30);

/// The ids that the skin views in and under the visible matches have applied; "default" stands for none.
std::vector<std::string> SkinsOf(const Target& target) {
    std::vector<std::string> ids;
    for (const GameObject* object : View().Find(target)) {
        for (const auto& view : object->GetComponentsInChildren<Quillo::View::BaseSkinView>()) {
            // A view without an id counts as "default", so a script can also wait for a skin to be
            // taken off.
            ids.push_back(view->SkinId().value_or("default"));
        }
    }
    return ids;
}

void WaitForSkin(Session& session, Arguments& arguments) {
    const Target target(arguments);
    const std::string wanted = arguments.Word();
    session.WaitFor(LongestWait, [&]() -> std::optional<std::string> {
        const std::vector<std::string> ids = SkinsOf(target);
        // An empty result ends the wait; a text says what is still missing.
        if (Lists::Contains(ids, wanted)) return std::nullopt;
        return fmt::format("{} wears the skins \"{}\", not \"{}\"", target.ToString(), Strings::Join(ids, "\", \""),
                           wanted);
    });
}

const bool Registered = RegisterCommands({
    {"wait skin", "TARGET ID", "wait until a skin view on it or inside it has applied that theme, timer or frame",
     WaitForSkin},
});

}  // namespace
}  // namespace Velkor::Drive
