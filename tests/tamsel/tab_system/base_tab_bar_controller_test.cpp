/*
 * Drives a bar of two tabs through select, switch and unselect, and checks the exact order of the
 * calls that come back. Pages, items and the bar append what they hear to one shared journal,
 * which the tests read and empty step by step. A page's show stays pending until the test finishes
 * it, so what must wait for the show can be told from what must not.
 */
#include "tamsel/tab_system/base_tab_bar_controller.h"

#include <utility>

#include "support/engine/stage_fixture.h"

namespace Velkor::Tamsel::TabSystem {
namespace {

using Lines = std::vector<std::string>;
// Outlives each test, so a test that compares it has to empty it first.
Lines Journal;

class Page : public BaseTabPageController {
public:
    // Keeps the callback instead of calling it, which leaves the bar in the middle of a switch
    // until the test calls `FinishShow`.
    void Show(Action<> onComplete) override {
        Note("show");
        FinishShow = onComplete;
    }
    void Hide(Action<> onComplete) override {
        Note("hide");
        onComplete();
    }
    void WillShow() override { Note("will show"); }
    void WillHide() override { Note("will hide"); }
    void WillDestroy() override { Note("will destroy"); }
    void Note(const std::string& what) const { Journal.push_back(Name() + " " + what); }

    // Static, because the bar creates the pages itself and the test holds no handle to them. It
    // belongs to the latest show only.
    static inline Action<> FinishShow;
};

// The number makes each item a type of its own, which `ForceClickTab` and `EnableTab` need to tell
// the tabs apart. It also names the page template, and so the journal's lines.
template <int Number>
class Item : public BaseTabBarItemController {
public:
    Handle<BaseTabPageController> TabPageControllerTemplate() const override { return Template; }
    Handle<Button> TabButton() const override { return Normal; }
    Handle<Button> TabDisabledButton() const override { return Disabled; }
    void OnSelectedTabClick() override { Journal.emplace_back("again"); }

    Handle<Page> Template = GameObject::Create(std::to_string(Number))->AddComponent<Page>();
    Handle<Button> Normal = GameObject::Create("Normal")->AddComponent<Button>();
    Handle<Button> Disabled = GameObject::Create("Disabled")->AddComponent<Button>();
};

class Bar : public BaseTabBarController,
            public ITabPageFactory,
            public ITabBarItemContextProvider,
            public ITabPageContextProvider,
            public ITabBarControllerListener {
public:
    void OnCreate() override { Setup(this, this, this, this); }
    std::vector<Handle<BaseTabBarItemController>> ItemControllers() const override { return {First, Second}; }
    AnyObject TabPageParent() const override { return GetObject(); }

    void Create(const Handle<BaseTabPageController>& pageTemplate, const AnyObject& parent,
                Action<Handle<BaseTabPageController>> onComplete) override {
        onComplete(GameObject::Create(pageTemplate->Name(), parent)->AddComponent<Page>());
    }
    void Destroy(const Handle<BaseTabPageController>& page) override { page->DestroyObjectNow(); }
    // A null context will do, as neither `Item` nor `Page` reads one.
    Ref<ITabBarItemContext> GetContextForTab(const Handle<BaseTabBarItemController>&) override { return nullptr; }
    Ref<ITabPageContext> GetContextForTabPage(const Handle<BaseTabPageController>&) override { return nullptr; }
    void OnActiveTabWillChange(const Ref<ActiveTab>& tab) override { Journal.push_back("from " + NameOf(tab)); }
    void OnActiveTabChanged(const Ref<ActiveTab>& tab) override { Journal.push_back("to " + NameOf(tab)); }
    static std::string NameOf(const Ref<ActiveTab>& tab) { return tab ? tab->PageController->Name() : "none"; }

    Handle<Item<1>> First = GameObject::Create("First")->AddComponent<Item<1>>();
    Handle<Item<2>> Second = GameObject::Create("Second")->AddComponent<Item<2>>();
};

class TabBarTest : public StageFixture {
protected:
    static Lines Heard() { return std::exchange(Journal, {}); }

    Handle<Bar> Tabs = GameObject::Create("Bar")->AddComponent<Bar>();
};

TEST_F(TabBarTest, TheOldPageOutlivesTheShowOfTheNewOne) {
    Heard();
    Tabs->ShowAndEnableTabs();
    Tabs->ForceClickTab<Item<1>>();
    Page::FinishShow();
    Tabs->ForceClickTab<Item<1>>();
    EXPECT_EQ(Heard(), (Lines{"from none", "1 will show", "1 show", "to 1", "again"}));

    // Page 1 has hidden by now but is not destroyed: that waits for page 2's show to finish, and
    // still comes before the change is announced.
    Tabs->Second->Normal->OnClick.Invoke();
    EXPECT_EQ(Heard(), (Lines{"from 1", "1 will hide", "2 will show", "1 hide", "2 show"}));
    EXPECT_FALSE(Tabs->First->Selected());
    Page::FinishShow();
    EXPECT_EQ(Heard(), (Lines{"1 will destroy", "to 2"}));

    // No new page has to show here, so the whole sequence ends within the call.
    Tabs->ForceUnselectTab([] { Journal.emplace_back("done"); });
    EXPECT_EQ(Heard(), (Lines{"from 2", "2 will hide", "2 hide", "2 will destroy", "to none", "done"}));
    // Pages are created under the bar's own object and the items are not, so any child left would
    // be a page.
    EXPECT_EQ(Tabs->ChildCount(), 0);
}

TEST_F(TabBarTest, ItemsStayDisabledUntilTheyAreEnabled) {
    Tabs->Show();
    // After a plain `Show` this call leaves the tabs disabled; in the test above, without it, the
    // tabs could be clicked.
    Tabs->ShowAndEnableTabs();
    EXPECT_FALSE(Tabs->First->Normal->IsActiveSelf());
    EXPECT_THROW(Tabs->First->Select(), InvalidOperationError);
    // The bar has no item of this type.
    EXPECT_THROW(Tabs->EnableTab<Item<3>>(), InvalidOperationError);

    Tabs->EnableTab<Item<1>>();
    EXPECT_TRUE(Tabs->First->Normal->IsActiveSelf());
    EXPECT_FALSE(Tabs->First->Disabled->IsActiveSelf());
}

}  // namespace
}  // namespace Velkor::Tamsel::TabSystem
