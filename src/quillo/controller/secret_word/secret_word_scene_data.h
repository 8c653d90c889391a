/*
 * Defines what is handed to each secret-word scene when it is opened, from the choice of category
 * through the round to its result. The setup fetched for the first scene is the type the round is
 * built from, and the round's match and result in turn fill the data of the last. The references
 * are const, but the objects behind them are shared and can still change.
 */
#pragma once

#include <utility>

#include "quillo/domain/analytics/tipo_partida_analytics_identifier.h"
#include "quillo/engine/quillo_scene_data.h"
#include "quillo/service/awaiter.h"
#include "tamsel/pellum/locale.h"

namespace Velkor::Quillo::Domain {
class SecretWordPartida;
class SecretWordPartidaResultado;
class SecretWordRodadaSetup;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {
class ISecretWordService;
}

namespace Velkor::Quillo::Controller {

/// The choice of the secret word's category.
class SecretWordCategorySelectionSceneData
    : public SceneDataOf<"SecretWordCategorySelection", SceneId::SecretWordCategorySelection> {
public:
    /// Starts fetching the categories, so that they arrive while the screen opens.
    SecretWordCategorySelectionSceneData(SceneId origin, Domain::TipoPartidaAnalyticsIdentifier tipoPartida,
                                         Ref<Tamsel::Pellum::ILanguage> language,
                                         const Ref<Service::ISecretWordService>& service);

    const SceneId OriginSceneIdentifier;
    const Domain::TipoPartidaAnalyticsIdentifier TipoPartida;
    // Copied from the constructor's argument rather than moved, because the same argument is
    // captured afterwards for the fetch.
    const Ref<Tamsel::Pellum::ILanguage> Language;
    // Holds the fetch already begun by the constructor, so creating this data has a cost even if
    // the scene is never shown.
    const Service::Awaiter<Ref<Domain::SecretWordRodadaSetup>> LoadSceneAwaiterTask;
};

/// A secret-word round.
class SecretWordRoundSceneData : public NotifiedSceneDataOf<"SecretWordRound", SceneId::SecretWordRound> {
public:
    explicit SecretWordRoundSceneData(Ref<Domain::SecretWordRodadaSetup> secretWordRodadaSetup)
        : SecretWordRodadaSetup(std::move(secretWordRodadaSetup)) {}

    // The round changes this object at the end of the match, so other holders of the same setup
    // see the change.
    const Ref<Domain::SecretWordRodadaSetup> SecretWordRodadaSetup;
};

/// The end of a secret-word match.
class SecretWordRoundResultSceneData : public SceneDataOf<"SecretWordRoundResult", SceneId::SecretWordRoundResult> {
public:
    SecretWordRoundResultSceneData(Ref<Domain::SecretWordPartida> partida,
                                   Ref<Domain::SecretWordPartidaResultado> partidaResultado)
        : Partida(std::move(partida)), PartidaResultado(std::move(partidaResultado)) {}

    // The match and its result travel together, as the result scene's share event reports both.
    const Ref<Domain::SecretWordPartida> Partida;
    const Ref<Domain::SecretWordPartidaResultado> PartidaResultado;
};

}  // namespace Velkor::Quillo::Controller
