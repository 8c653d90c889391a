/*
 * Fills a carousel in two stages: once the ladders have arrived, a numbered creator per card is
 * registered with the scroll, and a card object comes into being when its creator runs. Init comes
 * first, then MontarScrollGameModes, then one of the Show overloads, which starts the scroll and
 * lets waiting moves go ahead. Cards report focus, loss of focus and locks back here, where the
 * current mode is noted and the buttons under the carousel are changed to match. Clicks that open
 * a mode go out through the handlers given to Init.
 */
#include "quillo/controller/home/game_mode_cards_holder_controller.h"

#include <algorithm>

#include "base/field_table.h"
#include "quillo/controller/home/cards/game_mode_card_controller.h"
#include "quillo/controller/home/home_card_buttons_controller.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/game_mode_config.h"
#include "quillo/domain/config/global_config.h"
#include "quillo/domain/feature/feature.h"
#include "quillo/domain/home/screen_status.h"
#include "quillo/domain/ladder/ladder.h"
#include "quillo/engine/general/quillo_infinite_scroll.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/config/i_config_service.h"
#include "quillo/service/feature/i_feature_service.h"
#include "quillo/service/image/i_image_fetcher_service.h"
#include "quillo/service/ladder/i_ladder_service.h"
#include "quillo/service/marathon/i_marathon_service.h"

namespace Velkor::Quillo::Controller {

using namespace Domain;
using namespace Service;
using Holder = GameModeCardsHolderController;
using CardHandlers = GameModeCardController::Handlers;

FIELD_TABLE(GameModeCardsHolderController, (HomeCardsHolder), CardTemplate_, QuilloInfiniteScroll_);

Handle<Holder> GameModeCardsHolderController::Init(const Handle<Tamsel::Engine::BaseScene>& scene,
                                                   const Handle<HomeCardButtonsController>& homeCardButtonsController,
                                                   Handlers handlers) {
    HomeCardButtonsController_ = homeCardButtonsController;
    Handlers_ = std::move(handlers);
    CardList_.clear();
    Cards_.clear();
    // Each mode needs its entry here before cards are added: AddLogicalCard records an index only
    // under a mode it finds, and a card of a mode without an entry would get a place but no
    // lookup.
    for (const GameMode mode : {GameMode::Classic, GameMode::Zen, GameMode::SecretWord, GameMode::Ladder,
                                GameMode::Marathon, GameMode::Consensus})
        Cards_.emplace_back(mode, std::vector<int>{});
    LaddersCards_.clear();
    const auto config = scene->GetService<IConfigService>()->Config();
    // This order is the carousel's order, not that of the list above: Consensus comes before
    // SecretWord. The four take indices 0 to 3, so two ladders get 4 and 5 and the marathon 6.
    GameConfigs_ = {config->GlobalConfig->ClassicMode, config->GlobalConfig->ZenMode, config->Consensus,
                    config->SecretWord};
    InitHolder(scene);
    return this;
}

Task<bool> GameModeCardsHolderController::MontarScrollGameModes() {
    // A plain function rather than a coroutine, so the exception reaches the caller at once,
    // before Build has queued a result.
    if (!Initialized()) throw InvalidOperationError("Tentando instanciar cards de game modes sem inicializar holder");
    return Build(Bind(this, &Holder::GetAndCreateCards));
}

Task<ServiceResponse<>> GameModeCardsHolderController::GetAndCreateCards() {
    const auto response = co_await Scene().GetService<ILadderService>()->GetLaddersParaHome();
    // The holder may have gone during the wait, so that is checked before the scene is used again.
    // A failed response goes back to TryFill, which offers a retry that runs this method anew.
    if (IsDestroyed() || !response.Ok) co_return response;
    MontarInfiniteScroll(Scene().GetService<IMarathonService>(), response.Data);
    co_return response;
}

void GameModeCardsHolderController::MontarInfiniteScroll(const Ref<IMarathonService>& marathonService,
                                                         const std::vector<Ref<Ladder>>& ladders) {
    // The indices start again at 0 on every call, so a second fill would add duplicate cards whose
    // numbers no longer match their places in the scroll.
    if (QuilloInfiniteScroll_->HasCards()) throw InvalidOperationError("Infinite scroll já montado");
    int index = 0;
    AdicionarCardsGameModes(index);
    AdicionarCardsLadder(ladders, index);
    AdicionarCardMarathon(marathonService, index);
}

void GameModeCardsHolderController::AddLogicalCard(GameMode gameMode, int& index, std::function<void(int)> create) {
    // The creator may run after index has moved on or gone out of scope, so it receives its own
    // copy of the number.
    const int cardIndex = index++;
    const auto entry = std::ranges::find(Cards_, gameMode, &decltype(Cards_)::value_type::first);
    if (entry != Cards_.end()) entry->second.push_back(cardIndex);
    QuilloInfiniteScroll_->AddToList(Bind(this, [create = std::move(create), cardIndex] { create(cardIndex); }));
}

Handle<GameModeCardController> GameModeCardsHolderController::CreateCard() {
    return AddCard(CardTemplate_, QuilloInfiniteScroll_->PoolHolder);
}

void GameModeCardsHolderController::AdicionarCardsGameModes(int& index) {
    for (const auto& gameMode : GameConfigs_) {
        const GameMode mode = gameMode->GameMode;
        AddLogicalCard(mode, index, [this, gameMode, mode](int cardIndex) {
            // Looked up when the card is made, not when it is registered, so the card starts from
            // the feature's state at that moment.
            const auto feature = Scene().GetService<IFeatureService>()->GetFeature(ToFeatureType(mode));
            const CardHandlers handlers{
                .ShowInfo = Handlers_.OnInfoClicked,
                .OnCardClick = [this, mode] { Handlers_.OnGameModeCardClicked(mode); },
                .OnOutOfFocusClick = Bind(this, [this, cardIndex] { GoToIndexCard(cardIndex); }),
                .OnFocusMode = Bind(this, &Holder::OnGameModeCardFocus),
                .OnLostFocus = Bind(this, &Holder::OnCardLostFocus),
                .SetupLocked = Bind(this, [this, mode](int level) { SetupLocked(mode, level); }),
                .OnLockedClick = Bind(this, &Holder::OnLockedClick),
            };
            CreateCard()->InitGameMode(Scene().GetService<IAccountService>()->PlayerLocal(), feature, gameMode, Audio(),
                                       handlers);
        });
    }
}

void GameModeCardsHolderController::AdicionarCardsLadder(const std::vector<Ref<Ladder>>& ladders, int& index) {
    for (const auto& ladder : ladders) {
        // Must be noted before AddLogicalCard raises index: the first ladder then maps to 4, the
        // number its creator also gets. Should an id occur twice, the map keeps the later place
        // and Cards_ keeps both.
        LaddersCards_[ladder->Id] = index;
        AddLogicalCard(GameMode::Ladder, index, [this, ladder](int cardIndex) {
            const CardHandlers handlers{
                .ShowInfo = Handlers_.OnInfoClicked,
                .OnCardClick = [this, ladder] { Handlers_.OpenLadderLobby(ladder); },
                .OnOutOfFocusClick = Bind(this, [this, cardIndex] { GoToIndexCard(cardIndex); }),
                .OnFocus = Bind(this, [this, ladder] { OnLadderCardFocus(ladder); }),
                .OnLostFocus = Bind(this, &Holder::OnCardLostFocus),
                .SetupLocked = Bind(this, [this](int level) { SetupLocked(GameMode::Ladder, level); }),
                .OnLockedClick = Bind(this, &Holder::OnLockedClick),
            };
            CreateCard()->InitLadder(Scene().GetService<IImageFetcherService>(), ladder, Audio(), handlers);
        });
    }
}

// Runs last, so the marathon's index is four plus the number of ladders: 4 with none, 7 with
// three.
void GameModeCardsHolderController::AdicionarCardMarathon(const Ref<IMarathonService>& marathonService, int& index) {
    AddLogicalCard(GameMode::Marathon, index, [this, marathonService](int cardIndex) {
        const CardHandlers handlers{
            .ShowInfo = Handlers_.OnInfoClicked,
            .OnCardClick = [this] { Handlers_.OpenMarathonLobby(); },
            .OnOutOfFocusClick = Bind(this, [this, cardIndex] { GoToIndexCard(cardIndex); }),
            .OnFocus = Bind(this, &Holder::OnMarathonCardFocus),
            .OnLostFocus = Bind(this, &Holder::OnCardLostFocus),
            .SetupLocked = Bind(this, [this](int level) { SetupLocked(GameMode::Marathon, level); }),
            .OnLockedClick = Bind(this, &Holder::OnLockedClick),
        };
        CreateCard()->InitMarathon(marathonService, Audio(), handlers);
    });
}

void GameModeCardsHolderController::OnGameModeCardFocus(GameMode gameMode) {
    CurrentCardType_ = gameMode;
    switch (gameMode) {
        case GameMode::Classic:
            return HomeCardButtonsController_->SetupClassicGamemodeButtons();
        case GameMode::Zen:
            return HomeCardButtonsController_->SetupZenGamemodeButtons();
        case GameMode::SecretWord:
            return HomeCardButtonsController_->SetupSecretWordButtons();
        case GameMode::Consensus:
            return HomeCardButtonsController_->SetupConsensusButtons();
        // Ladders and the marathon use OnFocus with handlers of their own; another mode that lands
        // here is noted but leaves the buttons as they are.
        default:
            return;
    }
}

void GameModeCardsHolderController::OnLadderCardFocus(const Ref<Ladder>& ladder) {
    CurrentCardType_ = GameMode::Ladder;
    // Stays set when another mode takes the centre, so it names the last ladder that was focused,
    // not necessarily the current card.
    LastLadderCardId_ = ladder->Id;
    HomeCardButtonsController_->SetupLadderButtons(ladder);
}

void GameModeCardsHolderController::OnMarathonCardFocus() {
    CurrentCardType_ = GameMode::Marathon;
    HomeCardButtonsController_->SetupMarathonButtons();
}

void GameModeCardsHolderController::SetupLocked(GameMode gameMode, int levelDebloqueio) {
    CurrentCardType_ = gameMode;
    HomeCardButtonsController_->SetupLocked(levelDebloqueio);
}

void GameModeCardsHolderController::OnCardLostFocus(bool isUnlocked) {
    HomeCardButtonsController_->OnDragStart(isUnlocked);
}

void GameModeCardsHolderController::OnLockedClick() {
    HomeCardButtonsController_->LockedTextAttention();
}

const std::vector<int>& GameModeCardsHolderController::CardIndices(GameMode gameMode) const {
    // Static, so that the reference returned for an unknown mode outlives the call.
    static const std::vector<int> none;
    const auto entry = std::ranges::find(Cards_, gameMode, &decltype(Cards_)::value_type::first);
    return entry == Cards_.end() ? none : entry->second;
}

int GameModeCardsHolderController::GetGameModeCardIndex(GameMode gameMode) const {
    const auto& indices = CardIndices(gameMode);
    return indices.empty() ? 0 : indices.front();
}

// An id that is not among the ladders leads to the first ladder's card, say 4, and with no ladders
// at all to 0.
int GameModeCardsHolderController::GetLadderIndex(const Guid& id) const {
    const auto found = LaddersCards_.find(id);
    return found == LaddersCards_.end() ? GetGameModeCardIndex(GameMode::Ladder) : found->second;
}

void GameModeCardsHolderController::Show(const Ref<HomeCardStatus>& cardStatus) {
    StartAt(cardStatus->HomeCardType == GameMode::Ladder ? GetLadderIndex(cardStatus->LadderCardId)
                                                         : GetGameModeCardIndex(cardStatus->HomeCardType));
}

void GameModeCardsHolderController::Show(GameMode gameMode) {
    StartAt(GetGameModeCardIndex(gameMode));
}

void GameModeCardsHolderController::Show(const Ref<Ladder>& ladder) {
    StartAt(GetLadderIndex(ladder->Id));
}

void GameModeCardsHolderController::StartAt(int index) {
    QuilloInfiniteScroll_->Init(Audio(), index);
    // Set only after the scroll has its starting card, because MoveTo waits for this flag before
    // it asks the scroll to move.
    CardsCreated_ = true;
}

void GameModeCardsHolderController::GoToGameModeCard(GameMode gameMode) {
    // The index is looked up when the move takes place: before the cards are registered the lookup
    // would give 0, while afterwards Zen gives 1.
    GoTo([this, gameMode] { return GetGameModeCardIndex(gameMode); });
}

void GameModeCardsHolderController::GoToIndexCard(int index) {
    GoTo([index] { return index; });
}

void GameModeCardsHolderController::GoTo(std::function<int()> target) {
    // IsMoving_ covers the wait in MoveTo and HasSpeed the scrolling that follows; a request
    // during either is dropped, not queued.
    if (IsMoving_ || QuilloInfiniteScroll_->HasSpeed()) return;
    CardChangeCancel_.Cancel();
    CardChangeCancel_ = CancellationSource();
    IsMoving_ = true;
    MoveTo(std::move(target), CardChangeCancel_.Token());
}

Task<> GameModeCardsHolderController::MoveTo(std::function<int()> target, CancellationToken token) {
    co_await WaitUntil(Bind(this, [this] { return CardsCreated_; }), token);
    co_await EndOfFrame(token);
    QuilloInfiniteScroll_->TryGoToIndex(target());
    IsMoving_ = false;
}

void GameModeCardsHolderController::OnDestroy() {
    // Ends a move that is still waiting for Show or for the end of the frame.
    if (Initialized()) CardChangeCancel_.Cancel();
}

}  // namespace Velkor::Quillo::Controller
