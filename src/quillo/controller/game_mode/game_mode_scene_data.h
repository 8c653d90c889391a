#pragma once

#include <utility>

#include "quillo/domain/analytics/tipo_partida_analytics_identifier.h"
#include "quillo/engine/quillo_scene_data.h"
#include "tamsel/pellum/locale.h"

namespace Velkor::Quillo::Domain {
class Despesa;
}

namespace Velkor::Quillo::Service {
class ICountdownGameService;
}

namespace Velkor::Quillo::Controller {

/// The seconds before a round of a solo mode, during which its match is fetched.
class GameModeCountdownSceneData : public SceneDataOf<"GameModeCountdown", SceneId::GameModeCountdown> {
public:
    GameModeCountdownSceneData(Ref<IQuilloSceneData> round, SceneId origin, Domain::TipoPartidaAnalyticsIdentifier kind,
                               Ref<Service::ICountdownGameService> service)
        : GameModeCountdownSceneData(std::move(round), nullptr, origin, kind, std::move(service)) {}
    GameModeCountdownSceneData(Ref<IQuilloSceneData> round, Ref<Tamsel::Pellum::ILanguage> language, SceneId origin,
                               Domain::TipoPartidaAnalyticsIdentifier kind, Ref<Service::ICountdownGameService> service)
        : GameModeCountdownSceneData(std::move(round), std::move(language), nullptr, origin, kind, std::move(service)) {
    }
    GameModeCountdownSceneData(Ref<IQuilloSceneData> round, Ref<Tamsel::Pellum::ILanguage> language,
                               Ref<Domain::Despesa> despesa, SceneId origin,
                               Domain::TipoPartidaAnalyticsIdentifier kind, Ref<Service::ICountdownGameService> service)
        : GameplaySceneData(std::move(round)),
          PartidaLanguage(std::move(language)),
          Despesa(std::move(despesa)),
          SceneDataAnalyticsIdentifier(origin),
          PartidaAnalyticsIdentifier(kind),
          CountdownGameService(std::move(service)) {}

    /// The round screen to open once the match is ready.
    const Ref<IQuilloSceneData> GameplaySceneData;
    /// May be null.
    const Ref<Tamsel::Pellum::ILanguage> PartidaLanguage;
    /// What the opener has already spent on this match; may be null.
    const Ref<Domain::Despesa> Despesa;
    /// The screen that opened the countdown.
    const SceneId SceneDataAnalyticsIdentifier;
    const Domain::TipoPartidaAnalyticsIdentifier PartidaAnalyticsIdentifier;
    const Ref<Service::ICountdownGameService> CountdownGameService;
};

}  // namespace Velkor::Quillo::Controller
