/*
 * Fills the hub with a card for each offered mode and starts the mode whose card is tapped.
 * DidLoad prepares the language selector, the info button and the header, then builds the cards
 * from their features. Each card calls OnStartGameClick with its own mode, and the language is
 * read from the selector at that moment. Classic and Zen go on to the choice of an opponent, while
 * the secret word and Consensus leave the hub for scenes of their own.
 */
#include "quillo/controller/partida/game_init/game_init_scene.h"

#include <algorithm>

#include "base/field_table.h"
#include "quillo/controller/consensus/consensus_scene_data.h"
#include "quillo/controller/game_mode/game_mode_scene_data.h"
#include "quillo/controller/game_mode/unlockable_feature_card_controller.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/secret_word/secret_word_scene_data.h"
#include "quillo/controller/settings/selector_controllers.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/general/game_mode_extensions.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/consensus/i_consensus_service.h"
#include "quillo/service/feature/i_feature_service.h"
#include "quillo/service/language/i_language_service.h"
#include "quillo/service/secret_word/i_secret_word_service.h"
#include "tamsel/pellum/i_locale_service.h"

namespace Velkor::Quillo::Controller {

using namespace Service;
using Domain::FeatureType;
using Domain::GameMode;

FIELD_TABLE(GameInitScene, (QuilloScene), ClassicCardTemplate_, ZenCardTemplate_, SecretWordCardTemplate_,
            ConsensusCardTemplate_, GameModesCardsHolder_, InfoButton_, LanguageSelector_);

namespace {

// The order here is the order of the cards, apart from the locked ones moving back. A type added
// here also needs a template in CardTemplateOf and a mode that OnStartGameClick handles, or those
// switches throw.
constexpr FeatureType OfferedModes[] = {FeatureType::Classic, FeatureType::PalavraSecreta, FeatureType::Consensus,
                                        FeatureType::Zen};
constexpr auto StartedFromHub = Domain::TipoPartidaAnalyticsIdentifier::TelaDeModosDeJogo;

}  // namespace

Task<> GameInitScene::DidLoad() {
    co_await QuilloScene::DidLoad();
    LanguageSelector_->Init(GetService<ILanguageService>()->GetLanguages(),
                            GetService<Tamsel::Pellum::ILocaleService>()->Locale()->Language);
    InfoButton_->Init(Bind(this, &GameInitScene::OnInfoButtonClicked), GetManager<Engine::IAudioManager>());
    HeaderController()
        ->Setup<HeaderSetupWithBackAndTitle>()
        .WithTitle(TextKey::mode_selector_header_title)
        .WithBack(Bind(this, &GameInitScene::OnBackClick))
        .Show();
    InitGameCards();
}

void GameInitScene::InitGameCards() {
    std::vector<Ref<Domain::Feature>> features;
    for (const FeatureType type : OfferedModes) features.push_back(GetService<IFeatureService>()->GetFeature(type));
    const auto player = GetService<IAccountService>()->PlayerLocal();
    // Unlocked modes come first, and the stable partition keeps the listed order within both
    // groups. If only Consensus and Zen were unlocked, the cards would run Consensus, Zen,
    // Classic, PalavraSecreta, with indices 0 to 3. The indices are therefore given out after this
    // step.
    std::ranges::stable_partition(features, [&](const auto& feature) { return feature->IsUnlocked(player); });
    int index = 0;
    for (const auto& feature : features) CreateGameModeCard(feature, index++);
}

void GameInitScene::CreateGameModeCard(const Ref<Domain::Feature>& feature, int index) {
    const auto card = Instantiate(CardTemplateOf(feature->Type), GameModesCardsHolder_);
    // Worked out once and captured by value, because the card's callback runs long after this call
    // has returned.
    const GameMode gameMode = Engine::GameModeExtensions::ToGameMode(feature->Type);
    card->Init(GetService<IAccountService>()->PlayerLocal(), GetManager<Engine::IAudioManager>(), feature, index,
               Bind(this, [this, gameMode] { OnStartGameClick(gameMode); }));
}

Handle<UnlockableFeatureCardController> GameInitScene::CardTemplateOf(FeatureType featureType) const {
    switch (featureType) {
        case FeatureType::Classic:
            return ClassicCardTemplate_;
        case FeatureType::PalavraSecreta:
            return SecretWordCardTemplate_;
        case FeatureType::Consensus:
            return ConsensusCardTemplate_;
        case FeatureType::Zen:
            return ZenCardTemplate_;
        default:
            // Cards are created during DidLoad, so a type without a template fails the loading of
            // the whole screen and not just its own card.
            throw ArgumentOutOfRangeError("featureType");
    }
}

void GameInitScene::OnStartGameClick(GameMode gameMode) {
    switch (gameMode) {
        case GameMode::Classic:
        case GameMode::Zen:
            // Pushing keeps the hub underneath, so backing out of the choice of opponent returns
            // here. The other two modes replace the hub and pass SceneId::GameInit along as the
            // place they were started from.
            Push(New<ChooseOpponentSceneData>(LanguageSelector_->CurrentSelection(), gameMode));
            return;
        case GameMode::SecretWord:
            return OnSecretWordGameClick();
        case GameMode::Consensus:
            return OnConsensusGameClick();
        default:
            throw ArgumentOutOfRangeError("gameMode");
    }
}

void GameInitScene::OnSecretWordGameClick() {
    Replace(New<SecretWordCategorySelectionSceneData>(
        SceneId::GameInit, StartedFromHub, LanguageSelector_->CurrentSelection(), GetService<ISecretWordService>()));
}

void GameInitScene::OnConsensusGameClick() {
    // The round's scene data travels inside the countdown's, so the countdown already holds what
    // it is to lead to.
    Replace(New<GameModeCountdownSceneData>(New<ConsensusRoundSceneData>(), LanguageSelector_->CurrentSelection(),
                                            SceneId::GameInit, StartedFromHub, GetService<IConsensusService>()));
}

void GameInitScene::OnInfoButtonClicked() {
    // Unknown stands for no particular mode, so the modal opens with all its pages instead of a
    // single one.
    PushOverlay(New<GameModesInfoModalSceneData>(GameMode::Unknown), true);
}

}  // namespace Velkor::Quillo::Controller
