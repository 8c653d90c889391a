#pragma once

#include <map>
#include <optional>
#include <vector>

#include "base/cancellation.h"
#include "base/guid.h"
#include "quillo/controller/home/home_cards_holder.h"

namespace Velkor::Quillo::Domain {
class HomeCardStatus;
class Ladder;
class UnlockableGameMode;
enum class GameMode : int;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Engine {
class QuilloInfiniteScroll;
}

namespace Velkor::Quillo::Service {
class IMarathonService;
}

namespace Velkor::Quillo::Controller {

class GameModeCardController;
class HomeCardButtonsController;

/// Fills the carousel of game modes on the home's second layout: the modes that open with levels, the ladders of the
/// home and the marathon, one card each, in that order. It knows which card is in the centre, and moves to a card on
/// request.
class GameModeCardsHolderController : public HomeCardsHolder {
    REFLECTED(GameModeCardsHolderController);

public:
    struct Handlers {
        Action<Domain::GameMode> OnGameModeCardClicked;
        Action<Domain::GameMode> OnInfoClicked;
        /// Kept for the page; no card calls it.
        Action<Domain::GameMode> OpenChooseOpponent;
        Action<Ref<Domain::Ladder>> OpenLadderLobby;
        Action<> OpenMarathonLobby;
    };

    Handle<GameModeCardsHolderController> Init(const Handle<Tamsel::Engine::BaseScene>& scene,
                                               const Handle<HomeCardButtonsController>& homeCardButtonsController,
                                               Handlers handlers);
    /// True once the carousel holds its cards; false after an error. Pending while a failure waits for a retry.
    Task<bool> MontarScrollGameModes();

    // The card at which the carousel starts; call one of them once the cards are made.
    void Show(const Ref<Domain::HomeCardStatus>& cardStatus);
    void Show(Domain::GameMode gameMode);
    void Show(const Ref<Domain::Ladder>& ladder);

    void GoToGameModeCard(Domain::GameMode gameMode);
    void GoToIndexCard(int index);
    void SetupLocked(Domain::GameMode gameMode, int levelDebloqueio);

    bool CardsCreated() const { return CardsCreated_; }
    bool IsMoving() const { return IsMoving_; }
    Domain::GameMode CurrentCardType() const { return CurrentCardType_; }
    const Guid& LastLadderCardId() const { return LastLadderCardId_; }
    /// The carousel indices of a mode's cards, in their order.
    const std::vector<int>& CardIndices(Domain::GameMode gameMode) const;

private:
    void OnDestroy() override;

    Task<ServiceResponse<>> GetAndCreateCards();
    void MontarInfiniteScroll(const Ref<Service::IMarathonService>& marathonService,
                              const std::vector<Ref<Domain::Ladder>>& ladders);
    void AdicionarCardsGameModes(int& index);
    void AdicionarCardsLadder(const std::vector<Ref<Domain::Ladder>>& ladders, int& index);
    void AdicionarCardMarathon(const Ref<Service::IMarathonService>& marathonService, int& index);
    /// Remembers the card's place, and has the carousel make it.
    void AddLogicalCard(Domain::GameMode gameMode, int& index, std::function<void(int)> create);
    Handle<GameModeCardController> CreateCard();

    void OnGameModeCardFocus(Domain::GameMode gameMode);
    void OnLadderCardFocus(const Ref<Domain::Ladder>& ladder);
    void OnMarathonCardFocus();
    void OnCardLostFocus(bool isUnlocked);
    void OnLockedClick();

    int GetGameModeCardIndex(Domain::GameMode gameMode) const;
    int GetLadderIndex(const Guid& id) const;
    void StartAt(int index);
    void GoTo(std::function<int()> target);
    Task<> MoveTo(std::function<int()> target, CancellationToken token);

    Handle<GameModeCardController> CardTemplate_;
    Handle<Engine::QuilloInfiniteScroll> QuilloInfiniteScroll_;
    Handle<HomeCardButtonsController> HomeCardButtonsController_;

    Handlers Handlers_;
    std::vector<std::pair<Domain::GameMode, std::vector<int>>> Cards_;
    std::map<Guid, int> LaddersCards_;
    std::vector<Ref<Domain::UnlockableGameMode>> GameConfigs_;
    /// Ends a card change that still waits.
    CancellationSource CardChangeCancel_;
    bool CardsCreated_ = false;
    bool IsMoving_ = false;
    Domain::GameMode CurrentCardType_{};
    Guid LastLadderCardId_;
};

}  // namespace Velkor::Quillo::Controller
