/*
 * Ties the five tabs to the navigation scene and applies searches, switches and page preparation
 * to all of them. Items() is the list that each of these walks, so a new tab must be added there
 * as well as to the field table.
 */
#include "quillo/controller/tab_bar/tab_bar_controller.h"

#include "base/field_table.h"
#include "quillo/controller/navigation/navigation_scene.h"
#include "quillo/engine/audio/i_audio_manager.h"

namespace Velkor::Quillo::Controller {

using Tamsel::TabSystem::BaseTabBarItemController;

FIELD_TABLE(TabBarController, (Tamsel::TabSystem::BaseTabBarController), CollectiblesTabBarItemController,
            EventsHallTabBarItemController, HomeTabBarItemController, RankingTabBarItemController,
            ShopTabBarItemController);

Handle<TabBarController> TabBarController::Init(const Handle<NavigationScene>& navigationScene,
                                                const Handle<GameObject>& tabPageContainer) {
    // Both fields are set before Setup, because the base class reads the parent through
    // TabPageParent() and reports clicks to TabClicked, which uses the audio manager.
    TabPageParent_ = tabPageContainer;
    AudioManager_ = navigationScene->GetManager<Engine::IAudioManager>();
    // The scene fills all four roles that Setup asks for.
    Setup(navigationScene, navigationScene, navigationScene, navigationScene);
    return this;
}

// The first item with a matching intent decides. If that tab is disabled, the home tab opens
// instead; an intent that no item has throws.
void TabBarController::ForceClickTab(NavigationIntent intent) {
    for (const auto& item : Items()) {
        if (item->Intent() != intent) continue;
        // A notification may name a tab that the player has yet to unlock.
        return item->Enabled() ? item->ForceClick() : HomeTabBarItemController->ForceClick();
    }
    throw ArgumentError("CurrentIntent");
}

void TabBarController::EnableTabBar() {
    for (const auto& item : Items()) item->EnableTabBar();
}

void TabBarController::DisableTabBar() {
    for (const auto& item : Items()) item->DisableTabBar();
}

std::vector<Handle<BaseQuilloTabBarItemController>> TabBarController::Items() const {
    // This order also decides the order of the pages in PagesToPrepare.
    return {CollectiblesTabBarItemController, EventsHallTabBarItemController, HomeTabBarItemController,
            RankingTabBarItemController, ShopTabBarItemController};
}

std::vector<Handle<BaseTabBarItemController>> TabBarController::ItemControllers() const {
    // Kept in a local so that begin and end come from the same vector, as each call to Items()
    // builds a new one. The copy is needed because a vector of derived handles does not convert to
    // a vector of base handles.
    const auto items = Items();
    return {items.begin(), items.end()};
}

std::vector<Handle<Tamsel::TabSystem::BaseTabPageController>> TabBarController::PagesToPrepare() const {
    std::vector<Handle<Tamsel::TabSystem::BaseTabPageController>> pages;
    for (const auto& item : Items()) {
        // With the shop selected and the ranking tab disabled, at most three pages are returned;
        // items without a page to prepare are skipped.
        if (const auto page = item->PageToPrepare(); page && item->Enabled() && !item->Selected())
            pages.push_back(page);
    }
    return pages;
}

void TabBarController::TabClicked(const Handle<BaseTabBarItemController>&, bool forced) {
    // Forced clicks come from code, not from a tap, so they stay silent.
    if (!forced) AudioManager_->PlaySound(Engine::SoundEffects::NavegacaoCliqueBotao);
}

}  // namespace Velkor::Quillo::Controller
