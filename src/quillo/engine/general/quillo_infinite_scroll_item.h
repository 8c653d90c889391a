#pragma once

#include "base/enum.h"
#include "engine/scene/data_event.h"

namespace Velkor::Quillo::Engine {

/// What a carousel is doing.
NAMED_ENUM(cardState, Idle = 0, Dragging = 1, Moving = 2, Snapping = 3, GoingToIndex = 4);

/// One card of a QuilloInfiniteScroll, and the base of the cards' controllers.
class QuilloInfiniteScrollItem : public Component {
    REFLECTED(QuilloInfiniteScrollItem);

public:
    /// Called on every frame in which the card is in a slot.
    virtual void OnUpdateScrollItem() {}

    cardState CardState = cardState::Idle;
    DataEvent CardStateChanged;
    /// The signed distance from the centre, as a share of the whole strip of slots.
    float CenterOffsetX = 0;

    /// The carousel has come to rest on this card.
    Action<> OnFocus;
    /// It has become the nearest to the centre, perhaps only in passing.
    Action<> OnCentered;
    Action<> OnLoseFocus;
};

}  // namespace Velkor::Quillo::Engine
