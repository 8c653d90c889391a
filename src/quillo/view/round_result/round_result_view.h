#pragma once

#include "quillo/view/widgets/view_types.h"

namespace Velkor::Quillo::View {

/// The frame of the round result: its buttons, the hand that points at them, and the room for a prize's header.
class RoundResultView : public Component {
    REFLECTED(RoundResultView);

public:
    void LeaveRoomForHeader();
    void ShowButtons();
    /// Again and again, for as long as the view exists.
    Task<> ShowPointer();

    void OnValidate(std::vector<std::string>& problems) override;

private:
    /// Whether a tap at the hand's fingertip would land on the buttons rather than on something over them.
    bool PointsAtReachableButton() const;

    Handle<KinematorBase> RoundResultKinem_;
    Handle<KinematorBase> Pointer_;
    Handle<DsLayoutChanger> LayoutChanger_;
};

/// The panel of suggested matches: a sheet over the screen, or a part of it on the XP road.
class SuggestionCardView : public Component {
    REFLECTED(SuggestionCardView);

public:
    void ShowCard(bool xpRoad);
    void HideCard() { KinemSuggestionCard_->PlayAnimation(KinemationPreset::Outro); }

    void OnValidate(std::vector<std::string>& problems) override;

private:
    Handle<KinematorBase> KinemSuggestionCard_;
    Handle<DsLayoutChanger> LayoutChanger_;
};

}  // namespace Velkor::Quillo::View
