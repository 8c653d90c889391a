#pragma once

#include "quillo/view/widgets/view_types.h"

namespace Velkor::Tamsel::Corvex {
class BagItem;
}

namespace Velkor::Quillo::Vfx {
class TabBarItemVfx;
}

namespace Velkor::Quillo::View {

/// The look of a tab: selected or not, its padlock, and its answer to the rewards that fly to it.
class TabBarItemView : public Component {
    REFLECTED(TabBarItemView);

public:
    void Setup(bool isUnlocked);
    /// For the copy of the tab bar that the XP road shows, which has no badges.
    void XpRoadSetup(bool isUnlocked);

    void OnSelect();
    void OnUnselect();
    void OnLockedClick();
    void BringToFront();
    void SendToBack();
    /// The first reward that reaches a locked tab breaks its padlock.
    void PlayOnCollect();
    void SetBagItemStatusActive();
    void SetBagItemStatusInactive();

private:
    void ListenToRewards();

    Handle<Vfx::TabBarItemVfx> TabBarItemVfx_;
    Handle<KinematorBase> Kinemator_;
    Handle<KinematorBase> LockedIconSequencer_;
    Handle<GameObject> LockedIcon_;
    Handle<Canvas> Canvas_;
    Handle<Tamsel::Corvex::BagItem> BagItem_;
    Handle<GameObject> TabNotification_;

    bool IsUnlocked_ = false;
    bool IsXpRoad_ = false;
};

}  // namespace Velkor::Quillo::View
