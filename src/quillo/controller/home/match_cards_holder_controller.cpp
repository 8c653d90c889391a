/*
 * Builds the strip of match cards from the summaries the service returns and rebuilds it whenever
 * they may have changed. Init must come first: it stores the callbacks and starts listening for
 * notifications. Each refresh goes through MontarScrollPartidas, which hands GetAndCreateCards to
 * Build. While the strip is held still, a notification only sets a flag, and the refresh follows
 * on release.
 */
#include "quillo/controller/home/match_cards_holder_controller.h"

#include "base/field_table.h"
#include "quillo/controller/home/cards/social_card_controllers.h"
#include "quillo/domain/feature/feature.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/feature/i_feature_service.h"
#include "quillo/service/image/i_image_fetcher_service.h"
#include "quillo/service/notification/i_notification_service.h"
#include "quillo/service/partida/i_partida_service.h"
#include "quillo/service/social/i_invite_friends_service.h"
#include "quillo/view/widgets/cards_holder_view.h"
#include "tamsel/engine/alert/alert_manager.h"
#include "tamsel/engine/load/loading_manager.h"

namespace Velkor::Quillo::Controller {

using namespace Domain;
using namespace Service;

// The callbacks and the two flags are left out, as Init and the refresh logic set them at run
// time.
FIELD_TABLE(MatchCardsHolderController, (HomeCardsHolder), ResumoHolder_, MatchCardTemplate_, ConvidarAmigosTemplate_,
            PartidaAleatoriaTemplate_, CardsHolderView_, OngoingOnboardingTarget, MostraCardsDePartidaAleatoria_,
            MatchCardsTittle_);

Handle<MatchCardsHolderController> MatchCardsHolderController::Init(const Handle<Tamsel::Engine::BaseScene>& scene,
                                                                    SceneId analyticsIdentifier,
                                                                    Action<> onCardsUpdated,
                                                                    Action<Ref<PartidaResumo>> abrirPartida,
                                                                    Action<GameMode> abrirPartidaAleatoria) {
    InitHolder(scene);
    AnalyticsIdentifier_ = analyticsIdentifier;
    CardsUpdated_ = std::move(onCardsUpdated);
    AbrirPartida_ = std::move(abrirPartida);
    AbrirPartidaAleatoria_ = std::move(abrirPartidaAleatoria);
    // A pull on the view runs the same refresh as a notification does.
    CardsHolderView_->Setup(Bind(this, &MatchCardsHolderController::MontarScrollPartidas));

    const Ref<INotificationService> notifications = scene->GetService<INotificationService>();
    const NotificationListener listener = Bind(this, &MatchCardsHolderController::OnNotificationReceived);
    notifications->AddRemoteNotificationListener(listener);
    // The closure keeps the very listener that was added, so OnDestroy can remove that one.
    // Without the removal the service would go on calling a destroyed holder.
    StopListening_ = Bind(notifications, [service = notifications.Get(), listener] {
        service->RemoveRemoteNotificationListener(listener);
    });
    return this;
}

void MatchCardsHolderController::OnDestroy() {
    StopListening_();
}

Task<bool> MatchCardsHolderController::MontarScrollPartidas() {
    // This method is no coroutine, so the error is thrown at the call itself and not stored in the
    // task.
    if (!Initialized()) throw InvalidOperationError("Tentando instanciar cards de partida sem inicializar holder");
    // Cleared before the load starts, so that a notification arriving during the load on a held
    // strip can set it again and isn't lost.
    OutOfDate_ = false;
    return Build(Bind(this, &MatchCardsHolderController::GetAndCreateCards));
}

// The app can resume before Init has run, and the refresh would then throw.
void MatchCardsHolderController::DidResume() {
    if (Initialized()) MontarScrollPartidas();
}

void MatchCardsHolderController::OnNotificationReceived(const Ref<BaseNotification>& notification) {
    const NotificationType type = notification->Type;
    // The comparison relies on the order of the enum: everything from PartidaDesafio to
    // PartidaFinalizada, both included, refreshes the strip. A new type placed between them would
    // do so too.
    if (type < NotificationType::PartidaDesafio || type > NotificationType::PartidaFinalizada) return;
    OutOfDate_ = true;
    if (!HeldStill_) MontarScrollPartidas();
}

void MatchCardsHolderController::SetCardsHolderScrollEnabled(bool enabled) {
    CardsHolderView_->SetScrollEnabled(enabled);
    HeldStill_ = !enabled;
    // However many notifications came in while the strip was held, release starts one refresh.
    // Three of them set the same flag three times.
    if (enabled && OutOfDate_) MontarScrollPartidas();
}

void MatchCardsHolderController::GoToFirstCard() {
    ResumoHolder_->SetAnchoredX(0);
}

Handle<BaseCardController> MatchCardsHolderController::GetFirstCard() const {
    return CardList_.empty() ? nullptr : CardList_.front();
}

MatchCardController::MatchCardType MatchCardsHolderController::GetFirstCardType() const {
    const auto match = GetFirstCard().As<MatchCardController>();
    return match ? match->GetMatchCardType() : MatchCardController::MatchCardType::Unknown;
}

Task<ServiceResponse<>> MatchCardsHolderController::GetAndCreateCards() {
    const auto response = co_await Scene().GetService<IPartidaService>()->UpdateResumos();
    // The holder may be gone after the wait, so this check precedes any use of its members. A
    // failed response also leaves here, before DestroyCards, and the old cards stay.
    if (IsDestroyed() || !response.Ok) co_return response;
    DestroyCards();
    CreateCards(response.Data);
    // Called once the new cards exist, so the receiver can already ask for the first card.
    CardsUpdated_();
    co_return response;
}

// With Zen unlocked and random cards switched on, matches A (Aguardando), B (SeuTurno) and C
// (VerResultado) give B, C, Classic, Zen, invite, A. Two passes over the list produce this and
// keep the service's order within each group. A match with another status gets no card.
void MatchCardsHolderController::CreateCards(const std::vector<Ref<PartidaResumo>>& matches) {
    for (const auto& match : matches) {
        if (match->Status == PartidaStatus::SeuTurno || match->Status == PartidaStatus::VerResultado)
            CreateMatchCard(match);
    }
    if (MostraCardsDePartidaAleatoria_) {
        CreateRandomMatchCard(GameMode::Classic);
        if (Scene().GetService<IFeatureService>()->IsFeatureUnlocked(FeatureType::Zen))
            CreateRandomMatchCard(GameMode::Zen);
        CreateInviteCard();
    }
    for (const auto& match : matches) {
        if (match->Status == PartidaStatus::Aguardando) CreateMatchCard(match);
    }
    CardsHolderView_->CheckNoMatchesLayout(/*hasMatches=*/!CardList_.empty());
    MatchCardsTittle_->SetTextKey(matches.empty() ? TextKey::home_no_ongoing_matches_text
                                                  : TextKey::home_yes_ongoing_matches_text);
}

void MatchCardsHolderController::CreateMatchCard(const Ref<PartidaResumo>& match) {
    const auto card = AddCard(MatchCardTemplate_, ResumoHolder_);
    // The card is added before Init, so LastIndex() is read with this card already in the list.
    // The random and invite cards follow the same order.
    card->Init(match, Scene().GetService<IPartidaService>(), Scene().GetService<IImageFetcherService>(), AbrirPartida_,
               Audio(), LastIndex());
}

void MatchCardsHolderController::CreateRandomMatchCard(GameMode gameMode) {
    const auto card = AddCard(PartidaAleatoriaTemplate_, ResumoHolder_);
    card->Init(AbrirPartidaAleatoria_, gameMode, Audio(), LastIndex());
}

void MatchCardsHolderController::CreateInviteCard() {
    const auto card = AddCard(ConvidarAmigosTemplate_, ResumoHolder_);
    card->Init(LastIndex(), Scene().GetService<IInviteFriendsService>(), Scene().GetService<IQuilloAnalyticsService>(),
               Scene().GetManager<Tamsel::Engine::LoadingManager>(), Scene().GetManager<Tamsel::Engine::AlertManager>(),
               Audio(), AnalyticsIdentifier_);
}

}  // namespace Velkor::Quillo::Controller
