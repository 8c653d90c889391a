#pragma once

#include <utility>

#include "quillo/controller/scene/navigable_base_scene.h"
#include "quillo/domain/analytics/analytics_identifiers.h"
#include "quillo/domain/gameplay/game_mode.h"
#include "quillo/service/ads/i_quillo_ad_service.h"

namespace Velkor::Quillo::Controller {

class XpRoadProgressionController;

/// What the result screens of all modes share: the XP panel with its double-XP offer, what follows a level-up, and ads.
class RoundResultBaseScene : public NavigableScene {
    REFLECTED(RoundResultBaseScene);

public:
    Task<> OnOverlayExit() override;

protected:
    /// The XP bar has finished playing a prize.
    virtual void OnLevelUpAnimationEnded() {}
    /// The level-up prize overlay has closed.
    virtual void OnPrizeSceneClosed() {}
    virtual void ShowXpRoadHeader(bool withPrize);

    bool XpRoadEnabled() const;
    /// Sets the panel up with PremiacaoRecebida, and with this screen's ways to an ad, the doubled XP and the XP road.
    void InitXpPanel(const Ref<Domain::DoubleXpRewardedInfo>& doubleXpRewardedInfo, Domain::OriginXpRoad origin);
    /// Plays PremiacaoRecebida on the panel, up to OnLevelUpAnimationEnded.
    void AnimateXpPanel(bool isRewardXp = false);

    /// False while the XP road is switched off.
    bool OpenXpRoad(Domain::OriginXpRoad openedFrom, const Ref<Domain::PremiacaoRecebida>& premiacaoRecebida,
                    Domain::GameMode gameMode);
    /// The XP road or, without it, the level-up prize overlay.
    void OpenLevelUpScene(Domain::GameMode gameMode);
    Task<> CollectDoubleXpRewardedAd(Ref<Domain::DoubleXpRewardedInfo> doubleXpRewardedInfo);

    /// Shows the interstitial of the placement whose service is a T, and calls back whether it was watched or not.
    template <class T, class... Dependencies>
    void ShowInterstitial(Action<> callback, Dependencies&&... adParamDependency) {
        const auto placement = GetService<Service::IQuilloAdService>()->GetPlacementService<T>();
        ShowRewarded(placement, placement->GetParams(std::forward<Dependencies>(adParamDependency)...),
                     std::move(callback));
    }
    /// `collectReward` hears whether the ad was watched.
    void ShowRewarded(const Ref<Service::IFullScreenAdService>& fullScreenAdService,
                      const Ref<Domain::IFullScreenAdParams>& adParams, Action<bool> collectReward);

    Handle<Controller::XpRoadProgressionController> XpRoadProgressionController;
    /// The screen sets it when it loads; collecting double XP replaces it.
    Ref<Domain::PremiacaoRecebida> PremiacaoRecebida;
};

/// The base of a result screen whose data is a T. Its FIELD_TABLE names RoundResultBaseScene as the base.
template <class T>
class BaseRoundResult : public Tamsel::Engine::WithSceneData<T, RoundResultBaseScene> {};

}  // namespace Velkor::Quillo::Controller
