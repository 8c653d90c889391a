#pragma once

#include "engine/layout/layout_element.h"
#include "engine/render/image.h"
#include "quillo/vfx/base_vfx.h"

namespace Velkor::Quillo::Vfx {

/// The two looks of an item of the tab bar. The background and the label are objects of their own.
class TabBarItemVfx : public Component {
    REFLECTED(TabBarItemVfx);

public:
    void Setup() { Initiated_ = true; }
    /// Does nothing before Setup.
    void OnSelect();
    void OnUnselect();

private:
    void Show(bool selected);

    Handle<Graphic> Background_;
    Handle<Graphic> Text_;
    Handle<RectTransform> IconTransform_;
    Handle<LayoutElement> LayoutItem_;

    bool Initiated_ = false;
};

/// Scrolls the strip of leagues.
class TierSelectorVfx : public BaseVfx {
    REFLECTED(TierSelectorVfx);

public:
    void ScrollToLeague(const AnyObject& container, float position, float time);
};

/// Makes a match card hop.
class MatchCardVfx : public BaseVfx {
    REFLECTED(MatchCardVfx);

public:
    /// Lands at the anchored position (0, 0).
    void Shake(const AnyObject& rect);
};

/// Fills the progress of a mission.
class MissionCardVfx : public BaseVfx {
    REFLECTED(MissionCardVfx);

public:
    void ShowCompletion(const Handle<Image>& image, float value, float duration, Action<> onComplete = nullptr);
};

/// Fills one segment of a bar of milestones.
class ProgressionUnitVfx : public BaseVfx {
    REFLECTED(ProgressionUnitVfx);

public:
    void FillProgress(const AnyObject& bar, float percentage, float duration, Action<> onComplete = nullptr);
};

}  // namespace Velkor::Quillo::Vfx
