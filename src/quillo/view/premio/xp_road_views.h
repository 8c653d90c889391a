#pragma once

#include <string>
#include <vector>

#include "quillo/view/widgets/dynamic_content_bar.h"
#include "quillo/view/widgets/view_types.h"

namespace Velkor::Quillo::View {

class TabBarItemView;

/// The card of one level: its colour, its padlock, and how it opens.
class XpRoadCardView : public Component {
    REFLECTED(XpRoadCardView);

public:
    NESTED_ENUM(BackgroundColor, Pink = 0, Blue, Red, Orange, Yellow, Purple, Green);

    /// The colours take turns from level 2 on.
    void UpdateBackgroundByLevel(int level);
    void ChangeStatus(bool locked);
    void Unlock(Action<> onComplete) { Play(KinemationPreset::ActionPositive, std::move(onComplete)); }
    void Collect(Action<> onComplete) { Play(KinemationPreset::Collect, std::move(onComplete)); }
    void Open(Action<> onComplete) { Play(KinemationPreset::Intro, std::move(onComplete)); }
    void Close(Action<> onComplete) { Play(KinemationPreset::Outro, std::move(onComplete)); }

    void OnValidate(std::vector<std::string>& problems) override;

private:
    void Play(KinemationPreset preset, Action<> onComplete) {
        Kinemator_->PlayAnimation(preset, std::move(onComplete));
    }

    Handle<DsLayoutHelper> DsLayoutHelper_;
    Handle<DsLayoutChanger> BackgroundLayoutChanger_;
    Handle<KinematorBase> Kinemator_;
};

/// Gives the XP bar the room that a card's content leaves, and keeps that content centred as it grows from its top
/// right corner.
class XpRoadCardLayoutAdjuster : public Component {
    REFLECTED(XpRoadCardLayoutAdjuster);

public:
    void SetupXpBar();

private:
    void OnLateUpdate() override;

    Handle<RectTransform> CardRectTransform_;
    Handle<RectTransform> ContentRectTransform_;
    Handle<RectTransform> XpBarRectTransform_;

    Vector2 StartContentSize_{0};
};

/// Keeps the marker on the fill's edge from sticking out past the ends of the bar.
class XpRoadXpBarTipAdjuster : public Component {
    REFLECTED(XpRoadXpBarTipAdjuster);

public:
    /// How far the marker stands above the fill's edge.
    static float TipOffset(float tipHeight, float barHeight, float progress);

private:
    void OnLateUpdate() override;

    Handle<RectTransform> Tip_;
    Handle<RectTransform> Bar_;
    Handle<RectTransform> Fill_;
};

/// The bar that leads up to a level's card. Its marker shows only while the level is under way.
class XpRoadItemProgressBar : public DynamicContentBar {
    REFLECTED(XpRoadItemProgressBar);

private:
    void OnSetupAnim(float percentage) override { OnUpdateAnim(percentage); }
    void OnUpdateAnim(float percentage) override { XpBar_->SetActive(percentage > 0 && percentage < 1); }

    Handle<RectTransform> XpBar_;
};

/// The entrance and exit of the road, and of its continue card.
class XpRoadSceneView : public Component {
    REFLECTED(XpRoadSceneView);

public:
    void Intro();
    void Outro(Action<> onComplete);
    void ShowContinueCard(Action<> onComplete);

private:
    Handle<KinematorBase> SceneKinemator_;
};

/// A copy of the tab bar, for unlocked things to fly to.
class XpRoadTabBarView : public Component {
    REFLECTED(XpRoadTabBarView);

public:
    void Setup(bool eventsUnlocked, bool rankingUnlocked);
    void Show();
    void Hide(Action<> onComplete = nullptr);

private:
    Handle<TabBarItemView> CollectiblesTabBarItemView_;
    Handle<TabBarItemView> EventsTabBarItemView_;
    Handle<TabBarItemView> HomeTabBarItemView_;
    Handle<TabBarItemView> RankingTabBarItemView_;
    Handle<TabBarItemView> ShopTabBarItemView_;
    Handle<KinematorBase> Kinemator_;
};

}  // namespace Velkor::Quillo::View
