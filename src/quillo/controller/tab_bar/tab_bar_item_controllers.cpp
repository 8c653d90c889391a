/*
 * Gives each tab of the bar its badge number, its lock and its page. A context looks the tab's
 * services up through the scene; OnInit then counts once, fills the badge and starts the padlock
 * as locked. After that the numbers are pushed: a service event reaches the tab, which recounts or
 * takes the amount from the event, and ShowNotifications shows or hides the badge. The count has
 * to read the context, since it first runs before a derived OnInit has filled its own fields. Tabs
 * that keep their service in a field use it in OnDestroy to withdraw from that service.
 */
#include "quillo/controller/tab_bar/tab_bar_item_controllers.h"

#include "base/field_table.h"
#include "quillo/controller/tab_bar/base_quillo_tab_page_controller.h"
#include "quillo/controller/tab_bar/tab_bar_controller.h"
#include "quillo/controller/tooltip/gameplay_tool_tip_controller.h"
#include "quillo/controller/widgets/counter_controllers.h"
#include "quillo/domain/ads/ads_cooldown.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/global_config.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/ads/i_quillo_ad_service.h"
#include "quillo/service/collectibles/i_collectible_service.h"
#include "quillo/service/config/i_config_service.h"
#include "quillo/service/events_hall/i_events_hall_service.h"
#include "quillo/service/feature/i_feature_service.h"
#include "quillo/service/partida/i_partida_service.h"
#include "quillo/view/tab_bar/tab_bar_item_view.h"

namespace Velkor::Quillo::Controller {

using namespace Service;

FIELD_TABLE(BaseQuilloTabBarItemController, (Tamsel::TabSystem::BaseTabBarItemController), Page_, PreparePageAhead_,
            TabButton_, TabDisabledButton_, TabBarItemView_, TabNotificationController_);
FIELD_TABLE(CollectibleTabBarItemController, (BaseQuilloTabBarItemController));
FIELD_TABLE(EventsHallTabBarItemController, (BaseQuilloTabBarItemController));
// UseVariantTabBar_ stays out of the table because OnInit derives it from the configuration.
FIELD_TABLE(HomeTabBarItemController, (BaseQuilloTabBarItemController), DefaultTabBarPageController_,
            VariationTabBarPageController_);
FIELD_TABLE(RankingTabBarItemController, (BaseQuilloTabBarItemController));
FIELD_TABLE(ShopTabBarItemController, (BaseQuilloTabBarItemController));

// Zero and negative amounts both hide the badge, so callers can pass a raw count: 3 shows 3, and 0
// clears what was there.
void BaseQuilloTabBarItemController::ShowNotifications(int amount) {
    if (amount < 1) return HideNotification();
    ShowNotification(amount);
}

void BaseQuilloTabBarItemController::EnableTabBar() {
    TabBarItemView_->SetBagItemStatusActive();
}

void BaseQuilloTabBarItemController::DisableTabBar() {
    TabBarItemView_->SetBagItemStatusInactive();
}

bool BaseQuilloTabBarItemController::IsUnlocked() const {
    const auto feature = RequiredFeature();
    // A tab without a feature is open, and the test for it comes first so that an empty optional
    // is not dereferenced.
    return !feature || Scene().GetService<IFeatureService>()->IsFeatureUnlocked(*feature);
}

NavigationScene& BaseQuilloTabBarItemController::Scene() const {
    return *Context()->Scene;
}

void BaseQuilloTabBarItemController::OnInit() {
    // The call is virtual, so the number is the derived tab's own. Whatever an override needs must
    // be ready before this base OnInit runs.
    Setup(CalculateNotifications());
}

void BaseQuilloTabBarItemController::Setup(int actualNotificationAmount) {
    TabNotificationController_->Setup(actualNotificationAmount);
    // The padlock lies under the disabled button, so it shows only while the tab is locked.
    TabBarItemView_->Setup(/*isUnlocked=*/false);
}

void BaseQuilloTabBarItemController::OnSelect() {
    TabBarItemView_->OnSelect();
}

void BaseQuilloTabBarItemController::OnUnselect() {
    TabBarItemView_->OnUnselect();
}

void BaseQuilloTabBarItemController::OnDisabledTabClick() {
    // Without a required feature there is no level to name, so the click passes silently.
    const auto feature = RequiredFeature();
    if (!feature) return;
    const int level = Scene().GetService<IFeatureService>()->GetFeature(*feature)->LevelDesbloqueio;
    Scene().GetManager<Engine::IAudioManager>()->PlaySound(Engine::SoundEffects::CliqueCardBloqueado);
    // The tooltip is anchored to this tab, and the level fills the placeholder in its text.
    Scene().ToolTipController()->ShowWithCustomTextKey(this, TextKey::New_Game_Screen_Banner_Game_Mode_unlocking,
                                                       {level});
    TabBarItemView_->OnLockedClick();
}

void BaseQuilloTabBarItemController::OnShowNotification(int amount) {
    TabNotificationController_->OnShowNotification(amount);
}

void BaseQuilloTabBarItemController::OnHideNotification() {
    TabNotificationController_->OnHideNotification();
}

// The scene is passed on by copy, not moved, so the later initialisers can still look things up
// through it.
CollectibleTabBarItemContext::CollectibleTabBarItemContext(const Handle<NavigationScene>& scene)
    : QuilloTabBarItemContext(scene),
      TabBarController(scene->TabBarController()),
      CollectibleService(scene->GetService<ICollectibleService>()),
      ToolTipController(scene->ToolTipController()) {}

int CollectibleTabBarItemController::CalculateNotifications() const {
    // Read from the context and not from CollectibleService_, which is still empty when the base
    // OnInit asks for the first count.
    return Context().Cast<CollectibleTabBarItemContext>()->CollectibleService->GetNewUnlockedCollectiblesCount();
}

void CollectibleTabBarItemController::OnInit() {
    BaseQuilloTabBarItemController::OnInit();
    // Kept in a field so that OnDestroy can unsubscribe without going through the context. An
    // empty field there means that OnInit never got this far and there is nothing to remove.
    CollectibleService_ = Context().Cast<CollectibleTabBarItemContext>()->CollectibleService;
    CollectibleService_->CollectibleInteracted.Add(Bind(this, &CollectibleTabBarItemController::OnCollectiblesUpdate));
}

void CollectibleTabBarItemController::OnDestroy() {
    // The service outlives the bar.
    if (!CollectibleService_) return;
    // The handler is bound anew, so it has to name the same object and method as the one added in
    // OnInit.
    CollectibleService_->CollectibleInteracted.Remove(
        Bind(this, &CollectibleTabBarItemController::OnCollectiblesUpdate));
}

// The player and the feature are fetched once, here, so the later lock tests need no lookup in a
// service.
EventsHallTabBarItemContext::EventsHallTabBarItemContext(const Handle<NavigationScene>& scene)
    : QuilloTabBarItemContext(scene),
      AudioManager(scene->GetManager<Engine::IAudioManager>()),
      PlayerLocal(scene->GetService<IAccountService>()->PlayerLocal()),
      EventosFeature(scene->GetService<IFeatureService>()->GetFeature(Domain::FeatureType::AbaEventos)),
      TabBarController(scene->TabBarController()),
      DailyGoalService(scene->GetService<IDailyGoalService>()),
      EventsHallService(scene->GetService<IEventsHallService>()),
      ToolTipController(scene->ToolTipController()) {}

// Asks the feature about the local player directly, where the base class would ask the feature
// service. CalculateNotifications repeats this test, and the two should stay in step so that a
// badge and a lock do not contradict each other.
bool EventsHallTabBarItemController::CanEnable() {
    const auto& context = EventsContext();
    return context.EventosFeature->IsUnlocked(context.PlayerLocal);
}

int EventsHallTabBarItemController::CalculateNotifications() const {
    const auto& context = EventsContext();
    // A locked tab counts as 0, which hides the badge even when the service has events waiting.
    if (!context.EventosFeature->IsUnlocked(context.PlayerLocal)) return 0;
    return context.EventsHallService->GetTotalEventsHallNotificationCount();
}

void EventsHallTabBarItemController::OnDailyCollect() {
    // Counts afresh instead of subtracting one, so the badge also picks up other changes since the
    // last count. The number goes to the tab by way of the bar, which finds it by its type.
    EventsContext().TabBarController->ShowNotifications<EventsHallTabBarItemController>(CalculateNotifications());
}

void EventsHallTabBarItemController::OnInit() {
    BaseQuilloTabBarItemController::OnInit();
    DailyGoalService_ = EventsContext().DailyGoalService;
    // The service has one listener at a time, so this replaces the one set before. From here on a
    // collected prize arrives in OnDailyCollect.
    DailyGoalService_->SetListener(this);
}

void EventsHallTabBarItemController::OnDestroy() {
    BaseQuilloTabBarItemController::OnDestroy();
    // The service outlives the bar, and the bar of a navigation scene that replaces this one may have taken its place.
    if (!DailyGoalService_) return;
    // Clears the listener only while it is still this tab; otherwise the newer tab would stop
    // hearing of collected prizes. The cast compares listener pointers, since with two base
    // classes that part of the object may have another address than the object itself.
    if (DailyGoalService_->Listener().Lock().Get() == static_cast<IDailyGoalListener*>(this)) {
        DailyGoalService_->SetListener(nullptr);
    }
}

HomeTabBarItemContext::HomeTabBarItemContext(const Handle<NavigationScene>& scene)
    : QuilloTabBarItemContext(scene),
      TabBarController(scene->TabBarController()),
      PartidaService(scene->GetService<IPartidaService>()),
      ConfigService(scene->GetService<IConfigService>()) {}

int HomeTabBarItemController::CalculateNotifications() const {
    return HomeContext().PartidaService->PartidasPendentes();
}

HomeTabBarItemController::PageTemplate HomeTabBarItemController::TabPageControllerTemplate() const {
    // The flag is false until OnInit has read the configuration, so an earlier call gets the
    // default page. PageToPrepare goes through this override too, so the page made ahead is the
    // one that the tap will open. Page_ plays no part in this tab.
    return UseVariantTabBar_ ? VariationTabBarPageController_ : DefaultTabBarPageController_;
}

void HomeTabBarItemController::OnInit() {
    const auto& context = HomeContext();
    // The configuration must be loaded by now, as each step of this chain is followed unchecked.
    // It is read once: a layout that changes later has no effect on a tab already initialised.
    const auto layout = context.ConfigService->Config()->GlobalConfig->Home->ModeloAtual;
    // Set before the base OnInit, so the choice of page is settled when the common setup runs. Any
    // layout other than Variante means the default page.
    UseVariantTabBar_ = layout == Domain::HomeLayouts::Variante;
    BaseQuilloTabBarItemController::OnInit();
    // The event brings the new amount with it, so it can go straight to ShowNotifications without
    // a recount.
    context.PartidaService->OnPartidasPendentesChanged.Add(
        Bind(this, &BaseQuilloTabBarItemController::ShowNotifications));
}

void HomeTabBarItemController::OnSelectedTabClick() {
    const auto& tab = HomeContext().TabBarController->CurrentTab();
    // Stays null when no tab is current or when the page does not implement IHomeTabPage; the
    // click then does nothing. A home page is reloaded only while it shows the missions.
    const auto home = tab ? tab->PageController.As<IHomeTabPage>() : nullptr;
    if (home && home->ShowingMissionsContent()) home->ReloadHomePage();
}

RankingTabBarItemContext::RankingTabBarItemContext(const Handle<NavigationScene>& scene)
    : QuilloTabBarItemContext(scene),
      AudioManager(scene->GetManager<Engine::IAudioManager>()),
      PlayerLocal(scene->GetService<IAccountService>()->PlayerLocal()),
      AbaRankingFeature(scene->GetService<IFeatureService>()->GetFeature(Domain::FeatureType::AbaRanking)),
      ToolTipController(scene->ToolTipController()) {}

// Same direct question to the feature as in the events' tab, for the local player held by the
// context.
bool RankingTabBarItemController::CanEnable() {
    const auto& context = *Context().Cast<RankingTabBarItemContext>();
    return context.AbaRankingFeature->IsUnlocked(context.PlayerLocal);
}

ShopTabBarItemContext::ShopTabBarItemContext(const Handle<NavigationScene>& scene)
    : QuilloTabBarItemContext(scene),
      TabBarController(scene->TabBarController()),
      AdService(scene->GetService<IQuilloAdService>()) {}

int ShopTabBarItemController::CalculateNotifications() const {
    const auto ads = Context().Cast<ShopTabBarItemContext>()->AdService;
    const auto cooldowns = ads->AdsCooldown();
    // The cheap tests come first: without cooldown data, or with the wait still running, the
    // placement is not asked at all.
    if (!cooldowns || !cooldowns->ShopCoinsRewardedCooldown->Finished()) return 0;
    const auto placement = ads->GetPlacementService<IShopCoinsRewardedService>();
    // The badge is a yes or no, so the amount is 1 at most, however many offers there may be.
    return placement->CanShowOffer(placement->GetParams(), /*tagEvent=*/false) ? 1 : 0;
}

void ShopTabBarItemController::OnRewardedUpdate() {
    // Watching the ad may have started a new wait, so the count is taken again: a badge of 1 goes
    // away if the cooldown is now running.
    Context().Cast<ShopTabBarItemContext>()->TabBarController->ShowNotifications<ShopTabBarItemController>(
        CalculateNotifications());
}

void ShopTabBarItemController::OnInit() {
    BaseQuilloTabBarItemController::OnInit();
    AdService_ = Context().Cast<ShopTabBarItemContext>()->AdService;
    AdService_->OnStoreRewardedWatched.Add(Bind(this, &ShopTabBarItemController::OnRewardedUpdate));
}

void ShopTabBarItemController::OnDestroy() {
    // The service outlives the bar.
    if (!AdService_) return;
    // Must match the handler added in OnInit; left behind, it would be called on a tab that is
    // gone.
    AdService_->OnStoreRewardedWatched.Remove(Bind(this, &ShopTabBarItemController::OnRewardedUpdate));
}

}  // namespace Velkor::Quillo::Controller
