#pragma once

#include "base/enum.h"
#include "engine/scene/component.h"

namespace Velkor {
class Button;
}

namespace Velkor::Quillo::Vfx {
class MatchCardVfx;
}

namespace Velkor::Quillo::View {

class CircleNotificationView;
class DsSolidView;

/// The look of a match's card: white while it is the player's move, sand while it waits.
class MatchCardView : public Component {
    REFLECTED(MatchCardView);

public:
    NESTED_ENUM(MatchCardType, YourTurn = 0, WaitingOpponent, Result, Poke);

    /// The callback replaces that of an earlier call.
    void Setup(MatchCardType matchCard, Action<> callback);
    void SetInteractable(bool interactable);
    void Shake();

private:
    void SetCard();

    Handle<Vfx::MatchCardVfx> MatchCardVfx_;
    Handle<RectTransform> CardRect_;
    Handle<DsSolidView> Background_;
    Handle<GameObject> FooterText_;
    Handle<GameObject> WaitingText_;
    Handle<GameObject> ExpireText_;
    Handle<CircleNotificationView> NotificationView_;
    Handle<Button> Button_;

    MatchCardType MatchCard_ = MatchCardType::YourTurn;
    Action<> OnClick_;
};

}  // namespace Velkor::Quillo::View
