/*
 * Fills the end-of-match screen from the result carried in the scene data and leads the player on
 * from there. DidLoad waits for the base scene, then hands one and the same result to the prize,
 * the word row, the statistics and the share card. The prize is only prepared at that point, as
 * ShowResult waits for DidAppear. From here the player can share the match, or pass through an
 * interstitial to a new choice of category.
 */
#include "quillo/controller/secret_word/secret_word_round_result_scene.h"

#include "base/field_table.h"
#include "base/strings.h"
#include "quillo/controller/round_result/xp_road_progression_controller.h"
#include "quillo/controller/secret_word/guess_item_controller.h"
#include "quillo/controller/secret_word/secret_word_share_screen_controller.h"
#include "quillo/domain/content/categoria.h"
#include "quillo/domain/secret_word/secret_word_partida_resultado.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/ads/placement_services.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/language/i_language_service.h"
#include "quillo/service/secret_word/i_secret_word_service.h"
#include "quillo/view/secret_word/secret_word_stats_views.h"

namespace Velkor::Quillo::Controller {

using Service::TextKey;

FIELD_TABLE(SecretWordStatsHolder, (Component), TotalGuessesTitle_, NearGuessesTitle_, OnTheWayGuessesTitle_,
            FarGuessesTitle_, TotalGuessesValue_, NearGuessesValue_, OnTheWayGuessesValue_, FarGuessesValue_,
            HolderView_);
FIELD_TABLE(SecretWordRoundResultScene, (GuessResultScene), MainButton_, ShareButton_, SecretWordShareScreenController_,
            StatsHolder_, UserStatusWonText_, CorrectGuessItem_, CategoryText_);

// The counts go to the texts and their percentages to the view, both read from one result, so the
// numbers and the drawing can't disagree.
void SecretWordStatsHolder::Init(const Domain::SecretWordPartidaResultado& partidaResultado) {
    NearGuessesValue_->SetNumber(partidaResultado.NearGuesses);
    OnTheWayGuessesValue_->SetNumber(partidaResultado.OnTheWayGuesses);
    FarGuessesValue_->SetNumber(partidaResultado.FarGuesses);
    HolderView_->Setup(partidaResultado.NearGuessesPercentual(), partidaResultado.OnTheWayGuessesPercentual(),
                       partidaResultado.FarGuessesPercentual());
}

Task<> SecretWordRoundResultScene::DidLoad() {
    co_await GuessResultScene::DidLoad();
    const Ref<Domain::SecretWordPartidaResultado> resultado = SceneData()->PartidaResultado;
    PreparePrize(resultado->PremiacaoRecebida, resultado->DoubleXpRewardedInfo, Domain::OriginXpRoad::SecretWordResult);
    ShowSecretWord(*resultado);
    StatsHolder_->Init(*resultado);
    SecretWordShareScreenController_->Init(*this, *resultado);

    const auto audio = GetManager<Engine::IAudioManager>();
    // The button doesn't open the next round itself: OpenSecretWordRound is handed to the
    // interstitial as what comes after it.
    MainButton_->Init(
        Bind(this, [this] { ShowModeInterstitial(Bind(this, &SecretWordRoundResultScene::OpenSecretWordRound)); }),
        audio);
    ShareButton_->Init(Bind(this, &SecretWordRoundResultScene::Share), audio);
}

void SecretWordRoundResultScene::ShowSecretWord(const Domain::SecretWordPartidaResultado& resultado) {
    // The culture is that of the match, not of the device, since the category and the word are
    // written in the match's language and must be capitalised by its rules.
    const Culture culture = GetService<Service::ILanguageService>()->GetCultureInfo(resultado.Language);
    UserStatusWonText_->SetTextKey(resultado.PlayerWon ? TextKey::stats_user_won : TextKey::stats_user_gave_up);
    CategoryText_->SetText(Strings::ToTitleCase(resultado.Categoria->Nome, culture));
    // The result holds the bare word, so a guess is made from it for the row to show, whether or
    // not the player found it.
    CorrectGuessItem_->Init(New<Domain::Guess>()->SetAsCorrectGuess(resultado.SecretWord), culture);
    if (resultado.PlayerWon) return CorrectGuessItem_->PrepareInitialGuessRight();
    CorrectGuessItem_->PrepareInitialGuessWrong();
}

Task<> SecretWordRoundResultScene::DidAppear() {
    co_await GuessResultScene::DidAppear();
    ShowResult();
}

Task<> SecretWordRoundResultScene::OnOverlayExit() {
    co_await GuessResultScene::OnOverlayExit();
    SetSceneInteraction(true);
}

// The back action is locked along with the buttons, or the player could still leave while they are
// off. The XP road takes the flag through SetInteractableIfEnabled, so a plain true need not turn
// it on.
void SecretWordRoundResultScene::SetSceneInteraction(bool isInteractable) {
    XpRoadProgressionController->SetInteractableIfEnabled(isInteractable);
    MainButton_->SetInteractable(isInteractable);
    ShareButton_->SetInteractable(isInteractable);
    CanBackClick = isInteractable;
}

void SecretWordRoundResultScene::ShowModeInterstitial(Action<> then) {
    ShowInterstitial<Service::ISecretWordInterstitialService>(std::move(then));
}

// The event is logged right after the call, with no result checked, so it counts presses of the
// button rather than completed shares.
void SecretWordRoundResultScene::Share() {
    SecretWordShareScreenController_->Share();
    GetService<Service::IQuilloAnalyticsService>()->share_secret_word(SceneData()->Partida,
                                                                      SceneData()->PartidaResultado);
}

// The finished match's language is passed on, so playing again stays in that language even if the
// device uses another.
void SecretWordRoundResultScene::OpenSecretWordRound() {
    Push(New<SecretWordCategorySelectionSceneData>(
        AnalyticsIdentifier(), Domain::TipoPartidaAnalyticsIdentifier::SecretWordPlayAgain,
        SceneData()->PartidaResultado->Language, GetService<Service::ISecretWordService>()));
}

}  // namespace Velkor::Quillo::Controller
