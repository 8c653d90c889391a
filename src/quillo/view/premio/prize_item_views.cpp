/*
 * Wires the animations of single prizes to sounds, to items elsewhere on the screen and to one
 * another. The setup methods mainly register callbacks and flight ends on the animators, so most
 * of the work happens later, when a preset starts or completes. Places on the screen are given as
 * BagItem keys, which FindActiveBagItem turns into a live item; where it finds none, the flight is
 * left out or gives way to another exit. Several callbacks can share a preset: the first is set
 * plainly and the later ones with increment, so their order matters.
 */
#include "quillo/view/premio/prize_item_views.h"

#include "base/field_table.h"
#include "tamsel/corvex/design_system/ds_layout_changer.h"
#include "tamsel/corvex/glim_fx/glim_fx_ufo_generator.h"

namespace Velkor::Quillo::View {

using Engine::IAudioManager;
using Engine::SoundEffects;
using Preset = KinemationPreset;

namespace {

// Seconds between the start of the sequencer's Collect and the card's own exit.
constexpr float CardLeavesAfterSeconds = 0.1f;

Action<> Raise(const Handle<BagItem>& item, BagItem::eventType event) {
    return Bind(item, [item, event] { item->CallEvent(event); });
}

// A null manager or SoundEffects::None gives a callback that does nothing, so callers can register
// the result unchecked.
Action<> Sound(const Handle<IAudioManager>& audioManager, SoundEffects sound) {
    return [audioManager, sound] {
        if (audioManager && sound != SoundEffects::None) audioManager->PlaySound(sound);
    };
}

/// Has the icon's Intro fly in from the source, which stays empty until the icon's Outro.
void FlyInFrom(const Handle<BagItem>& source, KinematorBase& icon, const AnyObject& place, ScopeGuard& borrowed) {
    icon.SetDynamicAnimation(AnyObject(source), place);
    source->SetStatus(BagItem::status::Inactive);
    borrowed = BorrowIcon(source);
    // The guard is captured by reference and must outlive this callback. Callers pass a member and
    // also release it in OnDestroy, which covers a view that goes before its icon's Outro starts.
    icon.SetOnStartCallbackByPreset(Preset::Outro, Bind(&icon, [&borrowed] { borrowed.Release(); }));
}

}  // namespace

FIELD_TABLE(PremioItemView, (Component), StartUfosSoundEffects_, BaseKinem_, (UfoGenerator_, Optional),
            (ContainerBagItem_, Optional));

void PremioItemView::Setup(const Handle<IAudioManager>& audioManager, int amount) {
    // The counter is looked up when Intro starts, so one that becomes active after Setup is still
    // found.
    BaseKinem_->SetOnStartCallbackByPreset(Preset::Intro, Bind(this, &PremioItemView::FocusContainer));
    if (UfoGenerator_) UfoGenerator_->SetAmount(amount);
    BaseKinem_->SetOnStartCallbackByPreset(Preset::Collect, Sound(audioManager, StartUfosSoundEffects_));
}

void PremioItemView::FocusContainer() const {
    if (const Handle<BagItem> container = FindActiveBagItem(ContainerBagItem_)) container->OnFocus.Invoke();
}

FIELD_TABLE(ShopPackItemView, (PremioItemView), ShopPackIconDsLayoutChanger_, IconKinemator_, FromIconBagItem_, ToObj_);

void ShopPackItemView::ChangeLayout(const std::string& layoutName) {
    ShopPackIconDsLayoutChanger_->ChangeTo(layoutName);
    const Handle<BagItem> source = FindActiveBagItem(FromIconBagItem_);
    // With no live source the layout still changes, but neither the flight nor the Equip that
    // follows it is registered.
    if (!source) return;
    FlyInFrom(source, *IconKinemator_, ToObj_, BorrowedIcon_);
    IconKinemator_->SetOnCompleteCallbackByPreset(Preset::Intro,
                                                  Bind(this, [this] { BaseKinem_->PlayAnimation(Preset::Equip); }));
}

FIELD_TABLE(FeatureItemView, (Component), HomeGoToBagItem_, EventsGoToBagItem_, RankingGoToBagItem_, GoToBagItem_,
            (FromIconBagItem_, Optional), ToObject_, IconKinemator_, IntroSoudEffects_);

void FeatureItemView::Setup(FeatureType featureType, const Handle<IAudioManager>& audioManager) {
    // Both are stored first because AimAtDestination reads them, possibly long after this call has
    // returned.
    FeatureType_ = featureType;
    AudioManager_ = audioManager;
    // Without a source key the icon is aimed at once. With one, aiming waits for the end of Intro,
    // even if no live source was found: both flights set their ends on the same animator, so
    // aiming earlier would overwrite those from FlyInFrom.
    if (!FromIconBagItem_) return AimAtDestination();
    if (const auto source = FindActiveBagItem(FromIconBagItem_))
        FlyInFrom(source, *IconKinemator_, ToObject_, BorrowedIcon_);
    IconKinemator_->SetOnCompleteCallbackByPreset(Preset::Intro, Bind(this, &FeatureItemView::AimAtDestination));
}

// Marathon gives the events key and Zen the home key; a type without a case, such as Unknown, gets
// GoToBagItem_.
Handle<BagItem> FeatureItemView::DestinationKey() const {
    switch (FeatureType_) {
        case FeatureType::PalavraSecreta:
        case FeatureType::Consensus:
        case FeatureType::Zen:
        case FeatureType::Missoes:
            return HomeGoToBagItem_;
        case FeatureType::Arcade:
        case FeatureType::Marathon:
        case FeatureType::AbaEventos:
            return EventsGoToBagItem_;
        case FeatureType::AbaRanking:
            return RankingGoToBagItem_;
        default:
            return GoToBagItem_;
    }
}

void FeatureItemView::AimAtDestination() {
    using enum BagItem::eventType;
    const Handle<BagItem> destination = FindActiveBagItem(DestinationKey());
    // With no live destination nothing is registered, the sound included.
    if (!destination) return;
    KinematorBase& icon = *IconKinemator_;
    icon.SetOnCompleteCallbackByPreset(Preset::Outro, Raise(destination, OnUnfocus));
    icon.SetDynamicAnimation(ToObject_, AnyObject(destination));
    icon.SetOnStartCallbackByPreset(Preset::GoToTarget, Sound(AudioManager_, IntroSoudEffects_));
    // Has to follow the sound's registration and be incremental, or only one of the two would run.
    icon.SetOnStartCallbackByPreset(Preset::GoToTarget, Raise(destination, OnFocus), /*increment=*/true);
    icon.SetOnCompleteCallbackByPreset(Preset::GoToTarget, Raise(destination, OnCollect));
}

FIELD_TABLE(ItemViewBase, (Component), (GoToBagItem_, Optional), Kinemator_, UnlockSfx_);

void ItemViewBase::Setup(const Handle<IAudioManager>& audioManager) {
    // Set before the lookup, so the sound accompanies GoToTarget even when there is no target to
    // fly to.
    Kinemator_->SetOnStartCallbackByPreset(Preset::GoToTarget, Sound(audioManager, UnlockSfx_));
    const Handle<BagItem> target = FindActiveBagItem(GoToBagItem_);
    if (!target) return;
    Kinemator_->SetDynamicAnimation(AnyObject(), AnyObject(target));
    Kinemator_->SetOnCompleteCallbackByPreset(Preset::GoToTarget, Raise(target, BagItem::eventType::OnCollect));
}

FIELD_TABLE(CollectiblePrizeCardView, (Component), SkinIconView_, (Kinemator_, Optional),
            (KinematorSequencer_, Optional), (BagItem_, Optional));

void CollectiblePrizeCardView::Setup(const std::string& skinId, const Handle<IAudioManager>& audioManager,
                                     Action<> onCollect) {
    SkinIconView_->Setup(skinId);
    if (!Kinemator_ || !KinematorSequencer_) return;

    Kinemator_->SetOnStartCallbackByPreset(Preset::Intro, Sound(audioManager, SoundEffects::RecebimentoCollectibleA));
    const Handle<BagItem> target = FindActiveBagItem(BagItem_);
    // The card's exit is chosen here, once: Collect if the tab is live now, otherwise
    // OutroNegative. The sequencer's Collect then triggers it.
    const auto leave = [this, preset = target ? Preset::Collect : Preset::OutroNegative] {
        Kinemator_->PlayAnimation(preset, nullptr, CardLeavesAfterSeconds);
    };
    KinematorSequencer_->SetOnStartCallbackByPreset(Preset::Collect, Bind(this, leave));
    KinematorSequencer_->SetOnStartCallbackByPreset(
        Preset::Collect, Sound(audioManager, SoundEffects::RecebimentoCollectibleB), /*increment=*/true);
    if (target) AimAt(target, onCollect);
}

void CollectiblePrizeCardView::AimAt(const Handle<BagItem>& target, const Action<>& onCollect) {
    using enum BagItem::eventType;
    KinematorSequencer_->SetOnStartCallbackByPreset(Preset::Collect, Raise(target, OnFocus), /*increment=*/true);
    Kinemator_->SetDynamicAnimation(AnyObject(), AnyObject(target), [arrive = Raise(target, OnCollect), onCollect] {
        arrive();
        onCollect();
    });
    Kinemator_->SetOnCompleteCallbackByPreset(
        Preset::Collect, Bind(this, [this, target] {
            // The target may have gone during the flight, hence the check; OutroPositive plays
            // either way, on the target's position if it still exists.
            if (target) Kinemator_->GetTransform()->SetPosition(target->GetTransform()->Position());
            Kinemator_->PlayAnimation(Preset::OutroPositive);
        }));
    KinematorSequencer_->SetOnCompleteCallbackByPreset(Preset::Outro, Raise(target, OnUnfocus));
}

}  // namespace Velkor::Quillo::View
