#pragma once

#include "base/enum.h"
#include "base/event.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/engine/general/quillo_infinite_scroll_item.h"

namespace Velkor {
class Button;
}

namespace Velkor::Quillo::View {
class ShowInSequenceView;
}

namespace Velkor::Quillo::Controller {

/// A card of a strip or list: one touch target, which enters after the cards before it. Its template is built on
/// templates/home/card_base, and its Init calls SetupCard and then Show.
class BaseCardController : public Engine::QuilloInfiniteScrollItem {
    REFLECTED(BaseCardController);

public:
    NESTED_ENUM(CardType, Unknown = 0, MatchCard, RandomMatchCard, SocialCard, MenuCard, EventCard, ShopCard,
                RewardedCard, ProfileCard, GameMode);

    /// Adds the action; with `clickAfterSound` it waits until the click has sounded.
    void SetupCard(const Handle<Engine::IAudioManager>& audioManager, CardType type, Action<> onClick,
                   bool clickAfterSound = false);
    /// A card past `maxCount` is simply there, and never calls back. Throws InvalidOperationError before SetupCard.
    void Show(int index, Action<> onComplete, int maxCount);
    /// The usual entrance, which ends with one of the card sounds.
    void ShowWithEntrySound(int index, int maxCount);
    void SetCardClickable(bool clickable);

    CardType Type() const { return Type_; }
    /// A tap leaves the player on this screen.
    bool IsKeepingContext() const { return Type_ == CardType::SocialCard || Type_ == CardType::RewardedCard; }

    /// Raised on every tap, before the card's own action.
    Event<> OnCardClicked;

protected:
    /// The last index that is animated in the home's strips; later cards start off the screen.
    static constexpr int HomeAnimatedCards = 4;

    /// The one given to SetupCard.
    const Handle<Engine::IAudioManager>& CardAudio() const { return CardAudio_; }

private:
    void Click(const Action<>& onClick, bool clickAfterSound);

    Handle<View::ShowInSequenceView> ShowInSequenceView_;
    Handle<Button> CardButton_;

    Handle<Engine::IAudioManager> CardAudio_;
    CardType Type_ = CardType::Unknown;
    bool DidSetup_ = false;
};

/// A card that only groups other things, and has no action of its own.
class CompositeCardController : public BaseCardController {
    REFLECTED(CompositeCardController);

public:
    Handle<CompositeCardController> Init(const Handle<Engine::IAudioManager>& audioManager);
};

}  // namespace Velkor::Quillo::Controller
