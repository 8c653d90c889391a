/*
 * Checks named layouts and looks: sets of changes in YAML that an object applies to itself and its
 * children, and takes back when another is chosen. The fixture writes a card and a button as
 * templates, and the tests switch them by name, index or state. Look and Fill sum up the visible
 * result as text, so that one comparison shows both what a layout changed and what the one before
 * it left behind. The last test feeds the asset check with wrong names.
 */
#include "base/console.h"
#include "base/field_table.h"
#include "engine/assets/asset_check.h"
#include "support/engine/stage_fixture.h"
#include "tamsel/corvex/design_system/ds_button.h"
#include "tamsel/corvex/design_system/ds_layout_changer.h"
#include "tamsel/corvex/design_system/ds_layout_helper.h"
#include "tamsel/corvex/design_system/layout_changer_params.h"

namespace Velkor::Tamsel::Corvex {

class LockView : public Component {
    REFLECTED(LockView);

public:
    // Reports a problem when the changer has no layout called Locked; the last case of the asset
    // check test relies on this.
    void OnValidate(std::vector<std::string>& problems) override { RequireLayouts(problems, Changer_, {"Locked"}); }

private:
    Handle<DsLayoutChanger> Changer_;
};

FIELD_TABLE(LockView, (Component), Changer_);

namespace {

// The layouts touch different things on purpose. Gone builds on Locked and also hides the icon,
// while Tall changes only the height, so going from Gone to Tall must restore the box, the icon
// and the title.
constexpr auto Card = R"(
name: Card
rect: {size: [200, 100]}
layouts:
  Locked: {Icon: {sprite: lock, rect: {size: 40}}, Box: {solid: off}, Title: {color: ink_soft, text: Soon}}
  Gone: {like: Locked, Icon: {active: false}}
  Tall: {self: {rect: {h: 176}}}
children:
  - {name: Box, solid: card}
  - {name: Icon, sprite: coin, rect: {size: 80}}
  - {name: Title, text: Play, style: heading}
)";

// What stands under `each` holds for every look. Primary adds nothing and shows the button as
// authored, and Purchase changes only the normal state. Pressing also moves Face by switching its
// own layout, Down.
constexpr auto PlayButton = R"(
name: Play
solid: button
looks:
  each: {pressed: {self: {solid: pressed}, Face: {layout: Down}}, disabled: {self: {solid: off}}}
  Primary:
  Purchase: {normal: {self: {solid: button_purchase}}}
children:
  - {name: Face, rect: {size: 50}, layouts: {Down: {self: {rect: {y: -6}}}}}
)";

class NamedLayoutsTest : public StageFixture {
protected:
    NamedLayoutsTest() {
        WriteAsset("templates/test_card", Card);
        WriteAsset("templates/test_button", PlayButton);
    }

    static std::string Fill(const AnyObject& object) {
        return object->GetComponent<DsImageSolid>()->FillColorComponent.SelectedId;
    }

    /// Everything that the card's layouts change.
    static std::string Look(const AnyObject& card) {
        const auto icon = card->FindChild("Icon")->GetComponent<Image>();
        const auto title = card->FindChild("Title")->GetComponent<TextLabel>();
        const std::string picture = fmt::format("{} {}", icon->GetSprite()->Name(), icon->GetTransform()->Width());
        // The order is box fill, icon, title text with its colour, then card height. A hidden icon
        // is shown as one word, since its sprite and width do not matter then.
        return fmt::format("{}, {}, {} {}, {}", Fill(card->FindChild("Box")), icon->IsActiveSelf() ? picture : "hidden",
                           title->Text(), title->GetColor().ToHex(), card->GetTransform()->Height());
    }

    const std::map<std::string, std::string> Looks{{"Default", "card, coin 80, Play 2B1740FF, 100"},
                                                   {"Locked", "off, lock 40, Soon 6A5480FF, 100"},
                                                   {"Gone", "off, hidden, Soon 6A5480FF, 100"},
                                                   {"Tall", "card, coin 80, Play 2B1740FF, 176"}};
};

TEST_F(NamedLayoutsTest, SwitchesFromAnyLayoutToAnyOtherAndLeavesClonesAlone) {
    const auto card = Instantiate<DsLayoutChanger>("templates/test_card");
    const auto other = Instantiate(card);
    // No layout mentions the horizontal position, so this value must outlast every switch below.
    card->GetTransform()->SetAnchoredX(30);
    for (const auto& [from, unused] : Looks) {
        // Goes through all 16 pairs, including a layout to itself. The look must depend only on
        // the layout chosen last.
        for (const auto& [to, look] : Looks) {
            card->ChangeTo(from);
            card->ChangeTo(to);
            EXPECT_EQ(Look(card), look) << from << " to " << to;
        }
    }
    EXPECT_EQ(card->GetTransform()->AnchoredPosition().x, 30);
    EXPECT_EQ(Look(other), Looks.at("Default"));
}

TEST_F(NamedLayoutsTest, UsersOfATemplateChangeItsAuthoredStateAndAddToItsLayouts) {
    // The `with` part changes the authored state, so mint appears only in Default; Locked still
    // turns the box off. The added text joins the template's Locked, which keeps its soft ink and
    // its lock icon.
    const auto card = Spawn<DsLayoutChanger>(R"(
use: templates/test_card
layout: Locked
with: {Box: {color: mint}}
layouts: {Locked: {Title: {text: Later}}})");
    EXPECT_EQ(Look(card), "off, lock 40, Later 6A5480FF, 100");
    card->ChangeTo("Default");
    EXPECT_EQ(Look(card), "mint, coin 80, Play 2B1740FF, 100");
}

TEST_F(NamedLayoutsTest, AnInactiveViewTakesTheLastRequestWhenItAppears) {
    const auto card = Spawn<DsLayoutChanger>("{use: templates/test_card, active: false}");
    // The second round starts from a card that shows Locked, so Tall must also undo that. Gone is
    // asked for in between and must leave no trace, such as a hidden icon.
    for (const char* last : {"Locked", "Tall"}) {
        card->SetActive(false);
        card->ChangeTo("Gone");
        card->ChangeTo(last);
        card->SetActive(true);
        EXPECT_EQ(Look(card), Looks.at(last));
    }
}

TEST_F(NamedLayoutsTest, UnknownNamesAndIndicesChangeNothing) {
    ConsoleCapture console;
    const auto card = Instantiate<DsLayoutChanger>("templates/test_card");
    card->ChangeTo("Nowhere");
    // An unknown name is remembered as the current one and logs nothing, though the card looks the
    // same.
    EXPECT_EQ(card->GetCurrentLayoutName(), "Nowhere");
    EXPECT_TRUE(console.TakeErrors().empty());
    // Default and the three named layouts take the indices 0 to 3, so 4 is the first one out of
    // range. It logs an error, and so does the lookup below, which gives the second message.
    card->ChangeTo(4);
    EXPECT_FALSE(card->GetConfigParameterByLayoutName("Nowhere"));
    const auto errors = console.TakeErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_TRUE(errors[1].ends_with("\nNo layout name: Nowhere."));
    EXPECT_EQ(Look(card), Looks.at("Default"));
}

TEST_F(NamedLayoutsTest, MarkersKeepObjectsOutOfReach) {
    const auto card = Spawn<DsLayoutChanger>("{use: templates/test_card, with: {Box: {DsLayoutIgnore: true}}}");
    card->ChangeTo("Locked");
    // Locked would turn the box off; the marked box keeps its fill while the icon and the title
    // still change.
    EXPECT_EQ(Look(card), "card, lock 40, Soon 6A5480FF, 100");
}

TEST_F(NamedLayoutsTest, AButtonKeepsItsLookThroughItsStates) {
    const auto button = Spawn<DsButton>("{use: templates/test_button, look: Purchase}");
    const auto state = [&] {
        return fmt::format("{} {} {}", button->GetComponent<DsImageSolid>()->SolidComponent.SelectedId, Fill(button),
                           button->FindChild("Face")->GetTransform()->AnchoredPosition().y);
    };
    button->UpdateByPreset(DsSelectionState::Pressed);
    // Pressed replaces the solid but not the fill of Purchase, and Face goes down by 6.
    EXPECT_EQ(state(), "pressed mint_gradient -6");
    // The template says nothing about Highlighted, so the button goes back to its normal look and
    // Face returns to 0.
    button->UpdateByPreset(DsSelectionState::Highlighted);
    EXPECT_EQ(state(), "button_purchase mint_gradient 0");
    button->SetInteractable(false);
    // The look changes while the button is disabled: the disabled state stays in view, and Primary
    // shows only once the button can be used again.
    button->ChangeTo("Primary");
    EXPECT_EQ(state(), "off off 0");
    button->SetInteractable(true);
    // No look has this index, so Primary stays.
    button->ChangeTo(5);
    EXPECT_EQ(state(), "button sun_gradient 0");
}

TEST_F(NamedLayoutsTest, AToggleLooksSelectedOnlyWhileItIsOn) {
    const auto toggle = Spawn<DsToggle>("{DsToggle: {}, solid: card, looks: {each: {selected: {self: {color: sun}}}}}");
    Step();
    // Being selected as a control is not enough for the `selected` entry; the toggle has to be on.
    // Once it is, the colour also stays through a press, for which no look is given.
    toggle->Select();
    EXPECT_EQ(Fill(toggle), "card");
    toggle->SetIsOn(true);
    toggle->UpdateByPreset(DsSelectionState::Pressed);
    EXPECT_EQ(Fill(toggle), "sun");
}

TEST_F(NamedLayoutsTest, OuterLayoutsAndHelpersChooseInnerLayoutsAndLooks) {
    const std::string children = "\nchildren: [{use: templates/test_card}, {use: templates/test_button}]";
    // Two ways to write the same thing: `presets` names a child's layout or look in one word,
    // while `layouts` says which of the two is meant. Both must give the same list and the same
    // results.
    for (const std::string notation :
         {"presets: {Shop: {Card: Locked, Play: Purchase}, Home: }",
          "DsLayoutHelper:\nlayouts: {Shop: {Card: {layout: Locked}, Play: {look: Purchase}}, Home: }"}) {
        const auto helper = Spawn<DsLayoutHelper>("active: false\n" + notation + children);
        EXPECT_EQ(helper->GetPresetsList(), (std::vector<std::string>{"None", "Shop", "Home"}));
        // Asked for while the helper is inactive, so the children take their layout and look only
        // when it appears.
        helper->ChangeTo("Shop");
        helper->SetActive(true);
        EXPECT_EQ(Look(helper->FindChild("Card")), Looks.at("Locked"));
        EXPECT_EQ(Fill(helper->FindChild("Play")), "mint_gradient");
        // Index 2 in the list None, Shop, Home. Home is empty, so the card returns to Default and
        // the button to its authored look.
        helper->ChangeTo(2);
        EXPECT_EQ(Look(helper->FindChild("Card")), Looks.at("Default"));
        EXPECT_EQ(Fill(helper->FindChild("Play")), "sun_gradient");
    }
}

TEST_F(NamedLayoutsTest, TheAssetCheckFindsEveryWrongName) {
    // Each YAML has one wrong name, beside a part of the complaint. An outer layout may choose a
    // layout of the card but not recolour its Box, because the card's own layouts already change
    // that.
    const std::pair<const char*, const char*> cases[]{
        {"solid: cardd", "no preset 'cardd'"},
        {"solid: {preset: card, radious: 3}", "'radious' is none of"},
        {"{style: huge}", "no preset 'huge'"},
        {"{style: body, color: inc}", "'inc' is neither"},
        {"layouts: {A: {Icon: {active: false}}}", "no object '@Icon'"},
        {"layouts: {A: {self: {solid: card}}}", "no DsImageSolid to vary"},
        {"{use: templates/test_card, layouts: {A: {Box: {color: nope}}}}", "'nope' is neither"},
        {"{use: templates/test_card, layout: Open}", "no layout 'Open'"},
        {"{use: templates/test_button, look: Odd}", "no look 'Odd'"},
        {"{layouts: {A: {Card: {layout: Open}}}, children: [{use: templates/test_card}]}", "no layout 'Open'"},
        {"{layouts: {A: {Box: {color: sun}}}, children: [{use: templates/test_card}]}", "another object's layouts"},
        {"{presets: {A: {Card: Open}}, children: [{use: templates/test_card}]}", "no layout or look 'Open'"},
        {"{LockView: {}, layouts: {Open: }}", "lacks 'Locked'"}};
    for (const auto& [yaml, complaint] : cases) EXPECT_TRUE(FindsOneProblem(yaml, complaint));
    // The two templates raise no complaint themselves, so those above come from what each case
    // adds.
    EXPECT_EQ(CheckAssets({"templates/test_card", "templates/test_button"}), std::vector<std::string>());
}

}  // namespace
}  // namespace Velkor::Tamsel::Corvex
