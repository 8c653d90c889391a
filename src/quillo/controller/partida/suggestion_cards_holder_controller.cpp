/*
 * Fills a panel with matches to play next and passes the player's choice on to the screen through
 * the actions it was given. Init starts a chain that runs on its own: GetFriends fetches the
 * friends, CreateCards asks for suggestions based on them, and the cards are instantiated under
 * one holder while a loading display covers the wait. Opening and closing go by two flags, which
 * don't depend on how far that chain has come. A chosen card isn't opened directly: the step is
 * wrapped in a callback and handed to TryShowAppRateModal.
 */
#include "quillo/controller/partida/suggestion_cards_holder_controller.h"

#include <fmt/format.h>

#include "base/field_table.h"
#include "base/logging.h"
#include "quillo/controller/home/cards/match_card_controllers.h"
#include "quillo/controller/widgets/loading_controllers.h"
#include "quillo/domain/feature/feature.h"
#include "quillo/domain/partida/partida_resumo.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/feature/i_feature_service.h"
#include "quillo/service/image/i_image_fetcher_service.h"
#include "quillo/service/partida/i_partida_service.h"
#include "quillo/service/social/i_social_service.h"
#include "quillo/view/round_result/round_result_view.h"
#include "tamsel/engine/scene/base_scene.h"

namespace Velkor::Quillo::Controller {

using namespace Service;

FIELD_TABLE(SuggestionCardsHolderController, (Component), ContentHolder_, SuggestionCardView_, CloseButton_,
            HomeButton_, ContainerLoadingController_, MatchCardControllerTemplate_,
            PartidaAleatoriaControllerTemplate_);

Handle<SuggestionCardsHolderController> SuggestionCardsHolderController::Init(
    const Handle<Tamsel::Engine::BaseScene>& scene, Actions actions) {
    Scene_ = scene;
    Actions_ = std::move(actions);
    const auto audio = scene->GetManager<Engine::IAudioManager>();
    CloseButton_->Init(Bind(this, &SuggestionCardsHolderController::Close), audio);
    HomeButton_->Init(Bind(this, &SuggestionCardsHolderController::GoHome), audio);
    ContainerLoadingController_->Init(scene->GetService<IQuilloAnalyticsService>(), audio);
    // Taken before GetFriends starts, because CreateCards hides the loading display through this
    // key at its end and needs it in place. GetFriends isn't awaited, so Init can return while the
    // lists are still on their way.
    LoadingKey_ = scene->GetManager<Tamsel::Engine::LoadingManager>()->Show(ContainerLoadingController_);
    GetFriends();
    return this;
}

void SuggestionCardsHolderController::Show() {
    SuggestionCardView_->ShowCard(/*xpRoad=*/false);
    CanOpenAndClose_ = true;
    IsOpen_ = true;
}

void SuggestionCardsHolderController::ShowPermanent() {
    // A panel that is already open for good is left alone, so a repeated call doesn't run ShowCard
    // again. One that was opened with Show passes this test and turns permanent, after which Close
    // does nothing.
    if (IsOpen_ && !CanOpenAndClose_) return;
    SuggestionCardView_->ShowCard(/*xpRoad=*/true);
    CanOpenAndClose_ = false;
    IsOpen_ = true;
}

void SuggestionCardsHolderController::Close() {
    if (!CanOpenAndClose_) return;
    SuggestionCardView_->HideCard();
    IsOpen_ = false;
}

Task<> SuggestionCardsHolderController::GetFriends() {
    const auto response = co_await Scene_->GetService<ISocialService>()->GetFacebookFriendsQuilloId();
    // The component can be destroyed during the wait, so this test comes before any member is
    // touched again.
    if (IsDestroyed()) co_return;
    if (!response.Ok)
        co_return ContainerLoadingController_->ShowRetry(response,
                                                         Bind(this, &SuggestionCardsHolderController::GetFriends));
    co_await CreateCards(response.Data);
}

Task<> SuggestionCardsHolderController::CreateCards(std::vector<Ref<Domain::IDisplayPlayer>> friends) {
    const auto partidaService = Scene_->GetService<IPartidaService>();
    const auto response = co_await partidaService->GetSuggestionList(friends);
    if (IsDestroyed()) co_return;
    // Retry repeats this request alone: the lambda keeps its own copy of friends, so they aren't
    // fetched anew. The loading key isn't hidden on this path.
    if (!response.Ok)
        co_return ContainerLoadingController_->ShowRetry(response, Bind(this, [=, this] { CreateCards(friends); }));

    const auto audio = Scene_->GetManager<Engine::IAudioManager>();
    // Numbers both kinds of card in one run. With four suggestions they get 0 to 3, the Classic
    // card 4 and the Zen card, if unlocked, 5; index then ends at 6, the total that is logged.
    int index = 0;
    for (const auto& partida : response.Data->Partidas) {
        Instantiate(MatchCardControllerTemplate_, ContentHolder_)
            ->Init(partida, partidaService, Scene_->GetService<IImageFetcherService>(),
                   Bind(this, &SuggestionCardsHolderController::OnMatchChosen), audio, index++);
    }
    std::vector modes{Domain::GameMode::Classic};
    if (Scene_->GetService<IFeatureService>()->IsFeatureUnlocked(Domain::FeatureType::Zen))
        modes.push_back(Domain::GameMode::Zen);
    for (const auto mode : modes) {
        Instantiate(PartidaAleatoriaControllerTemplate_, ContentHolder_)
            ->Init(Bind(this, &SuggestionCardsHolderController::OnRandomMatchChosen), mode, audio, index++);
    }
    Log::I(this, fmt::format("Criados {0} cards de sugestão", index));
    LoadingKey_.Hide();
}

void SuggestionCardsHolderController::OnMatchChosen(const Ref<Domain::PartidaResumo>& partidaResumo) {
    Actions_.TryShowAppRateModal(Bind(this, [=, this] {
        Actions_.AbrirPartida(partidaResumo, Domain::TipoPartidaAnalyticsIdentifier::SuggestionChallenge);
    }));
}

void SuggestionCardsHolderController::OnRandomMatchChosen(Domain::GameMode gameMode) {
    Actions_.TryShowAppRateModal(Bind(this, [=, this] { Actions_.IniciarPartidaAleatoria(gameMode); }));
}

}  // namespace Velkor::Quillo::Controller
