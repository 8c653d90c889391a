#pragma once

#include <cstddef>
#include <string>

#include "base/ref.h"
#include "quillo/domain/analytics/scene_analytics_identifier.h"
#include "quillo/engine/i_notification_enabled_scene_data.h"
#include "tamsel/engine/scene/scene_data.h"

namespace Velkor::Quillo::Engine {

/// The parameters of one of the game's screens.
class IQuilloSceneData : public virtual Tamsel::Engine::ISceneData {
public:
    virtual Domain::SceneAnalyticsIdentifier AnalyticsIdentifier() const = 0;
};

/// A text that can be a template argument.
template <std::size_t Size>
struct SceneNameLiteral {
    constexpr SceneNameLiteral(const char (&text)[Size]) {
        for (std::size_t i = 0; i < Size; ++i) Text[i] = text[i];
    }

    char Text[Size]{};
};

}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::Controller {

using Engine::INotificationEnabledSceneData;
using Engine::IQuilloSceneData;
using SceneId = Domain::SceneAnalyticsIdentifier;
using Tamsel::Engine::ISceneData;
using Tamsel::Engine::ISceneDataResult;

/// The base of every screen's data: the scene that it loads and its name in analytics.
template <Engine::SceneNameLiteral Name, SceneId Id>
class SceneDataOf : public virtual IQuilloSceneData {
public:
    /// The scene, for those that need it before there is any data.
    static std::string NameOfScene() { return Name.Text; }
    std::string SceneName() const final { return NameOfScene(); }
    SceneId AnalyticsIdentifier() const final { return Id; }
};

/// The same for a screen that takes notifications.
template <Engine::SceneNameLiteral Name, SceneId Id>
class NotifiedSceneDataOf : public SceneDataOf<Name, Id>, public INotificationEnabledSceneData {};

}  // namespace Velkor::Quillo::Controller
