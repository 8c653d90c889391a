#pragma once

#include <string>

#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/view/premio/icon_setup_view.h"
#include "quillo/view/skins/skin_views.h"

namespace Velkor::Tamsel::Corvex::GlimFx {
class GlimFxUfoGenerator;
}

// The single prizes of a prize list, and their flights to the header and the tab bar.
namespace Velkor::Quillo::View {

/// An amount of coins, gems or XP.
class PremioItemView : public Component {
    REFLECTED(PremioItemView);

public:
    void Setup(const Handle<Engine::IAudioManager>& audioManager, int amount);

protected:
    Handle<KinematorBase> BaseKinem_;

private:
    void FocusContainer() const;

    Engine::SoundEffects StartUfosSoundEffects_ = Engine::SoundEffects::None;
    /// None in a list that is only looked at.
    Handle<Tamsel::Corvex::GlimFx::GlimFxUfoGenerator> UfoGenerator_;
    /// Names the counter that is to stand out while the prize shows.
    Handle<BagItem> ContainerBagItem_;
};

/// A bought pack, whose icon flies in from its card.
class ShopPackItemView : public PremioItemView {
    REFLECTED(ShopPackItemView);

public:
    void ChangeLayout(const std::string& layoutName);

private:
    void OnDestroy() override { BorrowedIcon_.Release(); }

    Handle<DsLayoutChanger> ShopPackIconDsLayoutChanger_;
    Handle<KinematorBase> IconKinemator_;
    Handle<BagItem> FromIconBagItem_;
    Handle<GameObject> ToObj_;

    ScopeGuard BorrowedIcon_;
};

/// An unlocked feature, whose icon flies to the tab where it is found.
class FeatureItemView : public Component {
    REFLECTED(FeatureItemView);

public:
    using FeatureType = FeatureTypeIconView::FeatureType;

    void Setup(FeatureType featureType, const Handle<Engine::IAudioManager>& audioManager);

private:
    void OnDestroy() override { BorrowedIcon_.Release(); }
    Handle<BagItem> DestinationKey() const;
    void AimAtDestination();

    Handle<BagItem> HomeGoToBagItem_;
    Handle<BagItem> EventsGoToBagItem_;
    Handle<BagItem> RankingGoToBagItem_;
    /// For a feature that belongs to no tab.
    Handle<BagItem> GoToBagItem_;
    Handle<BagItem> FromIconBagItem_;
    Handle<GameObject> ToObject_;
    Handle<KinematorBase> IconKinemator_;
    Engine::SoundEffects IntroSoudEffects_ = Engine::SoundEffects::ColetaPremio12;

    Handle<Engine::IAudioManager> AudioManager_;
    FeatureType FeatureType_ = FeatureType::Unknown;
    ScopeGuard BorrowedIcon_;
};

/// An unlocked avatar or category.
class ItemViewBase : public Component {
    REFLECTED(ItemViewBase);

public:
    void Setup(const Handle<Engine::IAudioManager>& audioManager);

private:
    Handle<BagItem> GoToBagItem_;
    Handle<KinematorBase> Kinemator_;
    Engine::SoundEffects UnlockSfx_ = Engine::SoundEffects::ColetaPremio23;
};

/// A theme, timer or frame as a prize. Without its two animators it is only a picture.
class CollectiblePrizeCardView : public Component {
    REFLECTED(CollectiblePrizeCardView);

public:
    /// `onCollect` runs when the card reaches the collectibles' tab, and never on a screen without one.
    void Setup(const std::string& skinId, const Handle<Engine::IAudioManager>& audioManager, Action<> onCollect);

private:
    void AimAt(const Handle<BagItem>& target, const Action<>& onCollect);

    Handle<SkinIconView> SkinIconView_;
    Handle<KinematorBase> Kinemator_;
    Handle<KinematorBase> KinematorSequencer_;
    Handle<BagItem> BagItem_;
};

}  // namespace Velkor::Quillo::View
