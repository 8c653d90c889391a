#pragma once

#include <vector>

#include "quillo/controller/home/cards/base_card_controller.h"
#include "quillo/service/service_types.h"
#include "tamsel/engine/scene/base_scene.h"

namespace Velkor::Quillo::Controller {

class ContainerLoadingController;

/// A strip of the home page, which fills itself from the server under a spinner of its own.
class HomeCardsHolder : public Component {
    REFLECTED(HomeCardsHolder);

public:
    /// In the order of their making. The name begins with a Cyrillic capital Es, not a Latin C.
    const std::vector<Handle<BaseCardController>>& СardList() const { return CardList_; }

    /// A load has failed, and the strip waits for the player to try again.
    Event<> OnRetryShown;

protected:
    /// Asks the server and, if it answers well and the holder is still there, makes the cards.
    using Fill = Callback<Task<ServiceResponse<>>()>;

    void InitHolder(const Handle<Tamsel::Engine::BaseScene>& scene);
    bool Initialized() const { return static_cast<bool>(Scene_); }
    Tamsel::Engine::BaseScene& Scene() const { return *Scene_; }
    Handle<Engine::IAudioManager> Audio() const;

    /// True once the strip holds its cards; false after an error, or when the holder has gone meanwhile. It stays
    /// pending while a retry is offered.
    Task<bool> Build(Fill fill);

    /// Makes a card at the end of the list.
    template <std::derived_from<BaseCardController> T>
    Handle<T> AddCard(const Handle<T>& cardTemplate, const AnyObject& parent) {
        const Handle<T> card = Instantiate(cardTemplate, parent);
        CardList_.push_back(card);
        return card;
    }
    /// The place in the entrance of the card that was added last.
    int LastIndex() const { return static_cast<int>(CardList_.size()) - 1; }
    void DestroyCards();

    std::vector<Handle<BaseCardController>> CardList_;

private:
    Task<> TryFill(Fill fill);
    void CompleteBuilds(bool built);

    Handle<ContainerLoadingController> ContainerLoadingController_;

    Handle<Tamsel::Engine::BaseScene> Scene_;
    /// Builds may overlap, and whichever fills the strip answers for them all.
    std::vector<TaskCompletionSource<bool>> PendingBuilds_;
};

}  // namespace Velkor::Quillo::Controller
