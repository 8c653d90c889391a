/*
 * Declares the scene that turns features into mode cards and taps on those cards into new games.
 * InitGameCards settles the order, CreateGameModeCard builds each card from the template for its
 * type, and taps come back through OnStartGameClick.
 */
#pragma once

#include "quillo/controller/partida/partida_scene_data.h"
#include "quillo/controller/scene/quillo_base_scene.h"
#include "quillo/domain/feature/feature.h"

namespace Velkor::Quillo::Engine {
class SmallButtonController;
}

namespace Velkor::Quillo::Controller {

class LanguageSelectorController;
class UnlockableFeatureCardController;

/// The hub from which a new game starts: a card for each mode, and the language of its words.
class GameInitScene : public QuilloBaseScene<GameInitSceneData> {
    REFLECTED(GameInitScene);

public:
    Task<> DidLoad() override;
    void OnBackClick() override { PopStack(); }

private:
    void InitGameCards();
    void CreateGameModeCard(const Ref<Domain::Feature>& feature, int index);
    Handle<UnlockableFeatureCardController> CardTemplateOf(Domain::FeatureType featureType) const;
    void OnStartGameClick(Domain::GameMode gameMode);
    void OnSecretWordGameClick();
    void OnConsensusGameClick();
    void OnInfoButtonClicked();

    // The four templates are told apart only by CardTemplateOf, which has one case for each of
    // them.
    Handle<UnlockableFeatureCardController> ClassicCardTemplate_;
    Handle<UnlockableFeatureCardController> ZenCardTemplate_;
    Handle<UnlockableFeatureCardController> SecretWordCardTemplate_;
    Handle<UnlockableFeatureCardController> ConsensusCardTemplate_;
    Handle<RectTransform> GameModesCardsHolder_;
    Handle<Engine::SmallButtonController> InfoButton_;
    // Read when a card is tapped and not while loading, so the last choice made counts for
    // whichever mode is started.
    Handle<LanguageSelectorController> LanguageSelector_;
};

}  // namespace Velkor::Quillo::Controller
