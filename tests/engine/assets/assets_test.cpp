/*
 * Runs assets through their whole life: a test writes small YAML files, has them spawned, cloned,
 * checked or prepared, and looks at the live objects or fault messages that result. The sample
 * types at the top list their fields in tables, which let files, snapshots and copies reach those
 * fields by name. The fixture writes a shared set of colors, styles and a card template before
 * each test. Tests of preparation advance the stage frame by frame and read a static list of built
 * objects, which they must clear first.
 */
#include <gmock/gmock.h>

#include "engine/assets/asset_check.h"
#include "engine/assets/asset_reader.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/notation.h"
#include "engine/math/curve.h"
#include "engine/scene/cloner.h"
#include "engine/scene/data_event.h"
#include "engine/tween/ease.h"
#include "support/engine/stage_fixture.h"

namespace Velkor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// A data asset that is held by Ref and can be derived from, so a field of this type may hold a
// SampleGlow as well.
struct SampleStyle : virtual Object {
    REFLECTED(SampleStyle);
    float Size = 1;
    Color Tint;
};
FIELD_TABLE(SampleStyle, (), Size, Tint);

struct SampleGlow : SampleStyle {
    REFLECTED(SampleGlow);
    AnimationCurve Pulse;
};
// Naming the base in the parentheses brings in its fields: glow takes Size and Tint from big,
// though only Pulse is listed here.
FIELD_TABLE(SampleGlow, (SampleStyle), Pulse);

struct SampleCaption : Component {
    REFLECTED(SampleCaption);
    std::string Text;
    EaseType Ease = EaseType::Linear;
    Ref<SampleStyle> Style;
    // The two counters stay out of the field table; they record how often Flash and
    // OnFieldsChanged were called.
    int Flashes = 0;
    int Refreshes = 0;

    void Flash() { ++Flashes; }
    void OnFieldsChanged() override { ++Refreshes; }
    // What is added here comes out of the asset check as a fault of the file, placed at a line
    // like the reader's own faults.
    void OnValidate(std::vector<std::string>& problems) override {
        if (Text == "rude") problems.emplace_back("the text is rude");
    }
};
// Flash is a method among fields. Being listed is what lets an event name it, as in
// "@Title.Flash"; an unlisted name such as Explode is a fault.
FIELD_TABLE(SampleCaption, (Component), Text, Ease, Style, Flash);

struct SampleLink {
    REFLECTED(SampleLink);
    Handle<RectTransform> Target;
    int Weight = 0;
};
// The order matters to files that write a link as a list: ["@Body", 3] fills Target and then
// Weight.
FIELD_TABLE(SampleLink, (), Target, Weight);

struct SampleCard : Component {
    REFLECTED(SampleCard);
    Handle<SampleCaption> Title;
    Handle<SampleCard> Next;
    std::vector<SampleLink> Links;
    DataEvent OnFlip;
};
// A link that a file leaves out is looked for under its field's name, so Title finds the child
// called Title. If there is none, that is a fault unless the file says none; Next is marked
// Optional and may stay empty.
FIELD_TABLE(SampleCard, (Component), Title, (Next, Optional), Links, OnFlip);

/// A link inside a value inside a value.
struct SampleLeg {
    REFLECTED(SampleLeg);
    SampleLink Link;
    std::vector<int> Marks;
};
FIELD_TABLE(SampleLeg, (), Link, Marks);

// Holds no link, unlike SampleLeg, so a list of these covers values that a clone can copy as they
// are.
struct SampleStep {
    REFLECTED(SampleStep);
    int Length = 0;
};
FIELD_TABLE(SampleStep, (), Length);

struct SampleRoute : Component {
    REFLECTED(SampleRoute);
    SampleLeg First;
    std::vector<SampleStep> Steps;
    std::vector<SampleLeg> Legs;
};
FIELD_TABLE(SampleRoute, (Component), First, Steps, Legs);

/// Something of a component's own class that lies ahead of its component part.
struct SampleBadgeLook {
    // With a virtual destructor and a field, this base takes up room ahead of Component. The
    // address of a badge then differs from that of its component part, and a link remapped without
    // adjusting the pointer would land in the wrong place.
    virtual ~SampleBadgeLook() = default;
    int Shine = 0;
};

/// Links to itself by its own class and as a component, and to another object's transform and badge.
struct SampleBadge : SampleBadgeLook, Component {
    REFLECTED(SampleBadge);
    std::string Label;
    Handle<SampleBadge> Self;
    Handle<Component> AsComponent;
    Ref<SampleBadge> Owned;
    Handle<RectTransform> Pin;
};
FIELD_TABLE(SampleBadge, (Component), Label, Self, AsComponent, Owned, Pin);

/// Keeps what some fields of its object's components were, as the design system's layouts do.
struct SampleSnapshots : Component {
    REFLECTED(SampleSnapshots);
    std::vector<FieldSnapshot> Kept;
};
FIELD_TABLE(SampleSnapshots, (Component), Kept);

/// Notes the objects whose templates have been built, in the order of building.
struct SampleTally : Component, IAuthored {
    REFLECTED(SampleTally);
    // Static, so it outlives a test and gathers names across all templates and scenes. A test that
    // compares it has to clear it after writing its files and before anything is built.
    static inline std::vector<std::string> Built;
    // Runs when a template or scene is built, not when a finished template is instantiated; the
    // tests rely on this to count builds.
    void OnAuthored(IVariationTrier&) override { Built.push_back(GetObject()->Name()); }
};
FIELD_TABLE(SampleTally, (Component));

// Set up with the other globals, before a test reads an asset. "sample_text: a" then means
// SampleCaption with Text a, and a style may be named "big" instead of "samples/styles#big". The
// second call is made only if the first returns true.
const bool Registered =
    RegisterShorthand("sample_text", "SampleCaption", "Text") && RegisterAssetPrefix<SampleStyle>("samples/styles#");

class AssetsTest : public StageFixture {
protected:
    AssetsTest() {
        // shade is night at half opacity, which a later test reads back as 0x102030 with an alpha
        // of 0.5.
        WriteAsset("design/colors", "{night: 102030, shade: night 50%}");
        // "#big" without a path means an entry of the same file. glow starts from it and becomes
        // the derived type, with a curve that rises from 0 to 2.
        WriteAsset("samples/styles", R"(
each: SampleStyle
big: {Size: 40, Tint: shade}
glow: {type: SampleGlow, use: "#big", Pulse: [[0, 0], [1, 2]]}
)");
        // Children given by a user of this template go into Body, its slot. Each entry of params
        // is a key that the user may write, tied to the field it sets: "title: Hello" fills
        // Title's caption text.
        WriteAsset("templates/sample_card", R"(
name: Card
rect: {size: [200, 100]}
SampleCard: {Links: [["@Body", 3]], OnFlip: "@Title.Flash"}
slot: Body
params: {title: Title.sample_text, ease: Title.SampleCaption.Ease}
children:
  - {name: Title, SampleCaption: {Text: Untitled, Style: {Size: 5}}}
  - {name: Body}
)");
    }

    /// A scene with a component of its own that uses two templates, each with one; nothing built yet.
    void WritePlaceOfTwoTemplates() {
        WriteAsset("templates/samples/inner", "{name: Inner, SampleTally: }");
        WriteAsset("templates/samples/other", "{name: Other, SampleTally: }");
        WriteAsset("scenes/samples/sample_place", R"(
children:
  - {name: Ground, SampleTally: }
  - {use: templates/samples/inner}
  - {use: templates/samples/other}
)");
        SampleTally::Built.clear();
    }
};

TEST_F(AssetsTest, RectsReadLikeTheyLook) {
    const auto parent = Spawn("rect: {size: [1000, 500], anchor: bottom_left}");
    // Y grows upward and the parent's corner is at 0, 0. For {top: 30, right: 10, size: 50}, x is
    // 1000 - 10 - 50 = 940 and y is 500 - 30 - 50 = 420. With left 10 and right 20 the width is
    // 970; a height of 100 is centered at 200, and y: -50 lowers it to 150. In the last three
    // cases the template's size of 200 by 100 holds wherever the rect does not replace it.
    const std::pair<std::string, Rect> cases[] = {
        {"{}", {0, 0, 1000, 500}},
        {"{margin: [20, 10]}", {20, 10, 960, 480}},
        {"{top: 100, left: 5}", {5, 0, 995, 400}},
        {"{size: [200, 100]}", {400, 200, 200, 100}},
        {"{anchor: top, h: 80}", {0, 420, 1000, 80}},
        {"{anchor: bottom, h: 80, margin: 24}", {24, 24, 952, 80}},
        {"{top: 30, right: 10, size: 50}", {940, 420, 50, 50}},
        {"{left: 10, right: 20, h: 100, y: -50}", {10, 150, 970, 100}},
        {"{anchor: top_left, size: 100, pivot: 0.5}", {0, 400, 100, 100}},
        {"{anchor_max: [0.25, 1]}", {0, 0, 250, 500}},
        {"{anchor: bottom, y: 48}, use: templates/sample_card", {400, 48, 200, 100}},
        {"{w: fill, top: 0}, use: templates/sample_card", {0, 400, 1000, 100}},
        {"{anchor: fill}, use: templates/sample_card", {0, 0, 1000, 500}},
    };
    for (const auto& [rect, expected] : cases) {
        // The rect text carries its own braces, so a case can close them and go on with another
        // key, such as use.
        const Rect actual = Spawn("{rect: " + rect + "}", parent)->GetTransform()->WorldBounds();
        EXPECT_EQ(actual, expected) << rect << ": " << actual.X << " " << actual.Y << " " << actual.Width;
    }
}

TEST_F(AssetsTest, TemplatesTakeParametersOverridesAndChildren) {
    // The override names only Tint, so the style keeps the template's Size of 5. InSlot follows
    // the slot into Body, while "into: self" with index 0 puts First ahead of Title. The color
    // needs quotes, since YAML would take # after a space as the start of a comment.
    const auto card = Spawn<SampleCard>(R"(
use: templates/sample_card
title: Hello
ease: out_back
with: {Title: {active: false, SampleCaption: {Style: {Tint: "#FF000080"}}}}
children:
  - {name: InSlot}
  - {name: First, into: self, index: 0}
)");
    EXPECT_EQ(card->Title->Text, "Hello");
    EXPECT_EQ(card->Title->Ease, EaseType::OutBack);
    EXPECT_FALSE(card->Title->IsActiveSelf());
    EXPECT_EQ(card->Title->Style->Size, 5);
    EXPECT_EQ(card->Title->Style->Tint.ToHex(), "FF000080");
    EXPECT_EQ(card->FindChild("InSlot")->HierarchyPath(), "Card/Body/InSlot");
    EXPECT_EQ(card->Child(0)->Name(), "First");
    // A second card still says Untitled: what one user overrides must not reach the shared
    // template.
    EXPECT_EQ(Instantiate<SampleCard>("templates/sample_card")->Title->Text, "Untitled");
}

TEST_F(AssetsTest, ReferencesStayInTheFileThatWroteThem) {
    // "@Title" must find the deeply nested Title of this text, not the ones inside A and B, which
    // belong to the template's file. A path such as "@A/Title" does step into a used template.
    // Next in the root names an asset, so it links to the template itself and not to a copy.
    const auto root = Spawn(R"(
SampleCard: {Title: "@Title", Next: templates/sample_card}
children:
  - {name: A, use: templates/sample_card, SampleCard: {Next: "@B"}}
  - {name: B, use: templates/sample_card, SampleCard: {Title: "@A/Title"}}
  - {name: Deep, children: [{name: Deeper, children: [{name: Title, sample_text: mine}]}]}
)");
    // The root's card comes first, then those of A and B, in the order of the children.
    const auto cards = root->GetComponentsInChildren<SampleCard>();
    EXPECT_EQ(cards[0]->Title->Text, "mine");
    EXPECT_TRUE(cards[0]->Next->IsTemplate());
    EXPECT_EQ(cards[1]->Next, cards[2]);
    EXPECT_EQ(cards[2]->Title, cards[1]->Title);
    EXPECT_TRUE(cards[2]->Links[0].Target->IsInside(cards[2]));
}

TEST_F(AssetsTest, ClonesOfLiveObjectsRemapInsideAndShareOutside) {
    const auto outside = Instantiate<SampleCard>("templates/sample_card");
    const auto original = Instantiate<SampleCard>("templates/sample_card");
    original->Next = outside;
    original->Title->Text = "changed";

    // Passing a component clones its whole object and returns the matching component. The new
    // parent is also the target of Next, which lies outside the original and so has to stay the
    // same link.
    const Handle<SampleCard> clone = Instantiate(original, outside);
    EXPECT_EQ(outside->Children().back(), clone->GetObject());
    EXPECT_EQ(clone->Next, outside);
    EXPECT_EQ(clone->Title->Text, "changed");
    // The caption's own style is copied along, so changing it on one card leaves the other alone.
    EXPECT_NE(clone->Title->Style, original->Title->Style);
    EXPECT_TRUE(clone->Links[0].Target->IsInside(clone));
    // The event's target was remapped too: it flashes the clone's title and leaves the original's
    // count at 0.
    clone->OnFlip.Invoke();
    EXPECT_EQ(clone->Title->Flashes, 1);
    EXPECT_EQ(original->Title->Flashes, 0);
}

TEST_F(AssetsTest, ClonesRemapLinksHeldDeepInValuesAndCopyPlainValues) {
    const Handle<GameObject> original = GameObject::Create("Route");
    const Handle<GameObject> stop = GameObject::Create("Stop", original);
    const Handle<SampleRoute> route = original->AddComponent<SampleRoute>();
    // The stop is a child of the cloned object, so links to it have to be remapped, both in a
    // struct within a struct and in a list of such structs. The first leg has no target and must
    // stay null.
    route->First = {.Link = {.Target = stop->GetTransform(), .Weight = 2}, .Marks = {1, 2}};
    route->Steps = {{.Length = 3}, {.Length = 4}};
    route->Legs = {{.Link = {.Target = nullptr, .Weight = 5}}, {.Link = {.Target = stop->GetTransform()}}};

    const Handle<SampleRoute> clone = Instantiate(route);
    const RectTransform* clonedStop = clone->GetObject()->ChildObjects().at(0)->GetTransform();
    // If the child had been shared instead of copied, the comparisons below would pass with links
    // to the original, so the test stops here.
    ASSERT_NE(clonedStop, stop->GetTransform());
    EXPECT_EQ(clone->First.Link.Target.Get(), clonedStop);
    EXPECT_EQ(clone->First.Link.Weight, 2);
    EXPECT_THAT(clone->First.Marks, ElementsAre(1, 2));
    EXPECT_EQ(clone->Steps.at(1).Length, 4);
    EXPECT_EQ(clone->Legs.at(0).Link.Target, nullptr);
    EXPECT_EQ(clone->Legs.at(1).Link.Target.Get(), clonedStop);
}

TEST_F(AssetsTest, ASnapshotPutsBackFieldsOfEveryKindOnItsComponentAndOnCopiesOfItAndTellsThem) {
    const Handle<GameObject> original = GameObject::Create("Sign");
    const Handle<SampleCaption> caption = original->AddComponent<SampleCaption>();
    const Handle<SampleRoute> route = original->AddComponent<SampleRoute>();
    const Ref<SampleStyle> style = New<SampleStyle>();
    caption->Text = "Open";
    caption->Ease = EaseType::OutBack;
    caption->Style = style;
    route->First = {.Link = {.Weight = 2}, .Marks = {1, 2}};
    route->Steps = {{.Length = 3}};
    // Snapshots take the values as they are now, so the fields must be set first. They are
    // themselves fields of a component and get cloned; a copied snapshot has to act on the copy's
    // components, which the loop below checks by restoring both objects in turn.
    original->AddComponent<SampleSnapshots>()->Kept = {FieldSnapshot(*caption, {"Text", "Ease", "Style"}),
                                                       FieldSnapshot(*route, {"First", "Steps"})};

    const Handle<SampleSnapshots> copy = Instantiate(original->GetComponent<SampleSnapshots>());
    for (const Handle<GameObject>& object : std::vector<Handle<GameObject>>{original, copy->GetObject()}) {
        const Handle<SampleCaption> text = object->GetComponent<SampleCaption>();
        const Handle<SampleRoute> way = object->GetComponent<SampleRoute>();
        text->Text = "Closed";
        text->Ease = EaseType::Linear;
        text->Style = nullptr;
        way->First.Marks.clear();
        way->Steps.clear();
        // Read just before restoring, so that only Restore counts. Three fields come back in one
        // snapshot, yet the caption is to be told once, not three times.
        const int refreshes = text->Refreshes;
        for (const FieldSnapshot& snapshot : object->GetComponent<SampleSnapshots>()->Kept) snapshot.Restore();

        EXPECT_EQ(text->Text, "Open");
        EXPECT_EQ(text->Ease, EaseType::OutBack);
        EXPECT_EQ(text->Style, style);
        EXPECT_EQ(way->First.Link.Weight, 2);
        EXPECT_THAT(way->First.Marks, ElementsAre(1, 2));
        ASSERT_EQ(way->Steps.size(), 1);
        EXPECT_EQ(way->Steps[0].Length, 3);
        EXPECT_EQ(text->Refreshes, refreshes + 1);
    }
}

TEST_F(AssetsTest, ClonesLinkToTheWholeCopyOfAnObjectWhateverTheTypeOfTheLinkAndWhereverItsPartLies) {
    const Handle<GameObject> original = GameObject::Create("Badge");
    const Handle<GameObject> pin = GameObject::Create("Pin", original);
    const Handle<SampleBadge> badge = original->AddComponent<SampleBadge>();
    badge->Label = "gold";
    badge->Self = badge;
    badge->AsComponent = badge;
    // Lock turns the handle into a Ref. The owned badge sits on the child, so the clone's Owned
    // must be the badge of the copied child, not a loose copy beside it.
    badge->Owned = pin->AddComponent<SampleBadge>().Lock();
    badge->Pin = pin->GetTransform();

    const Handle<SampleBadge> clone = Instantiate(badge);
    ASSERT_NE(clone.Get(), badge.Get());
    EXPECT_EQ(clone->GetObject()->GetComponent<SampleBadge>().Get(), clone.Get());
    EXPECT_EQ(clone->Self.Get(), clone.Get());
    EXPECT_EQ(clone->Self->Label, "gold");
    // The cast moves the pointer to the component part, which is the address that a link of type
    // Handle<Component> should hold.
    EXPECT_EQ(clone->AsComponent.Get(), static_cast<Component*>(clone.Get()));
    EXPECT_EQ(clone->AsComponent->GetObject(), clone->GetObject());
    EXPECT_EQ(clone->Owned.Get(), clone->GetObject()->ChildObjects().at(0)->GetComponent<SampleBadge>().Get());
    EXPECT_EQ(clone->Pin.Get(), clone->GetObject()->ChildObjects().at(0)->GetTransform());
    EXPECT_EQ(clone->Pin->GetObject()->Name(), "Pin");
}

TEST_F(AssetsTest, ARememberedAssetIsLookedUpAgainOnlyForOtherAssetsAndIsNotKeptAlive) {
    Assets::Remembered<SampleStyle> big("big");
    // A Ref on purpose: with the old asset still alive after the restart, its successor cannot
    // share its address, and the lookup cannot rely on the old one being gone.
    const Ref<SampleStyle> first = big.Get();
    EXPECT_EQ(first, Assets::Load<SampleStyle>("big"));
    EXPECT_EQ(big.Get(), first);

    // The last stage's asset is still held here, but the new stage has one of its own.
    RestartStage();
    // A Handle this time, so the test does not keep the asset alive. When Lock fails after the
    // next restart, the remembered entry did not hold it either.
    const Handle<SampleStyle> second = big.Get();
    EXPECT_NE(second, first);
    EXPECT_EQ(second, Assets::Load<SampleStyle>("big"));
    EXPECT_EQ(second->Size, 40);

    RestartStage();
    EXPECT_FALSE(second.Lock());
    EXPECT_EQ(big.Get(), Assets::Load<SampleStyle>("big"));
}

TEST_F(AssetsTest, ACounterpartMapFindsWhatItWasToldPastItsFirstSizeAndForgetsItWhenGone) {
    // Holds the objects for the whole test, as the map is given plain pointers.
    std::vector<Ref<GameObject>> objects;
    for (int i = 0; i < 300; ++i) objects.push_back(New<GameObject>("Object"));
    {
        CounterpartMap map;
        // Room for 10 followed by 299 entries forces the map to grow, and the entries set earlier
        // must survive that.
        map.Reserve(10);
        for (std::size_t i = 0; i + 1 < objects.size(); ++i) map.Set(objects[i].Get(), objects[i + 1].Get());
        // Setting a key again replaces its counterpart: object 0 led to object 1 and now leads to
        // object 2.
        map.Set(objects[0].Get(), objects[2].Get());
        EXPECT_EQ(map.Find(objects[0].Get()), objects[2].Get());
        for (std::size_t i = 1; i + 1 < objects.size(); ++i)
            ASSERT_EQ(map.Find(objects[i].Get()), objects[i + 1].Get());
        // The last object was only ever a counterpart, never a key, so it is not found.
        EXPECT_EQ(map.Find(objects.back().Get()), nullptr);
    }
    // The next map of the same size gets the same block, which must hold nothing of the last one.
    CounterpartMap next;
    next.Reserve(299);
    // Object 5 led to object 6 in the map before, so a block that was not emptied would show up
    // here.
    EXPECT_EQ(next.Find(objects[5].Get()), nullptr);
    next.Set(objects[5].Get(), objects[7].Get());
    EXPECT_EQ(next.Find(objects[5].Get()), objects[7].Get());
    EXPECT_EQ(next.Find(objects[6].Get()), nullptr);
}

TEST_F(AssetsTest, DataAssetsAreSharedAndPolymorphic) {
    // The bare name glow is completed by the registered prefix, and the field then holds the same
    // object that Load returns.
    const auto caption = Spawn<SampleCaption>("SampleCaption: {Style: glow}");
    EXPECT_EQ(caption->Style, Assets::Load<SampleGlow>("samples/styles#glow"));
    EXPECT_EQ(caption->Style->Tint, Color::FromRgb(0x102030, 0.5f));
    // A quarter of the way from (0, 0) to (1, 2) the curve is at 0.5.
    EXPECT_FLOAT_EQ(caption->Style.Cast<SampleGlow>()->Pulse.Evaluate(0.25f), 0.5f);

    // Both keys change the same caption, yet it is told once. The override of Size goes to a style
    // of the caption's own; the shared glow still has 40 afterwards.
    Assets::ApplyOverrides(caption, AssetNode::Parse("{sample_text: new, SampleCaption: {Style: {Size: 2}}}", "test"));
    EXPECT_EQ(caption->Text, "new");
    EXPECT_EQ(caption->Refreshes, 1);
    EXPECT_EQ(Assets::Load<SampleStyle>("glow")->Size, 40);
}

TEST_F(AssetsTest, FaultsNameTheirFileAndLine) {
    // Several cases turn on small points of the notation. A bare value after SampleCaption lands
    // in Text, so "rude" reaches OnValidate. "Title: none" declares an empty link and lets the
    // next field's fault come first. An unquoted @ cannot start a YAML value. "name: Again"
    // repeats the key that the loop puts on the first line.
    const std::pair<std::string, std::string> cases[] = {
        {"SampleCart: {}", "unknown component 'SampleCart'"},
        {"SampleCaption: {Txt: a}", "has no field 'Txt' (Text, Ease"},
        {"SampleCaption: {Ease: Wobbly}", "'Wobbly' is no EaseType"},
        {"SampleCaption: {Style: {Tint: mauve}}", "'mauve' is neither"},
        {"SampleCaption: {Style: {Size: big}}", "expected a number"},
        {"SampleCaption: {Style: tiny}", "has no entry 'tiny'"},
        {"SampleCaption: rude", "the text is rude"},
        {"SampleCard: {Title: \"@Nobody\"}", "there is no object '@Nobody'"},
        {"SampleCard: {Title: \"@self\"}", "has no SampleCaption"},
        {"SampleCard: {Title: @self}", "missing its quotes"},
        {"SampleCard: {}", "SampleCard.Title refers to no SampleCaption"},
        {"SampleCard: {Title: none, Links: [{Weight: 1}]}", "Links[0].Target refers to no"},
        {"SampleCard: {Title: none, OnFlip: \"@self.Explode\"}", "lists the method Explode"},
        {"use: templates/sample_card\nremove: Title", "SampleCard.Title refers to no"},
        {"use: templates/nothing", "there is no asset templates/nothing.yaml"},
        {"use: ../secrets", "there is no asset"},
        {"use: SELF", "ends up using itself"},
        {"with: {Ghost: {active: false}}", "no object 'Ghost'"},
        {"rect: {width: 3}", "a rect has no 'width'"},
        {"rect: {left: 1, right: 1, w: 3}", "cannot have a size"},
        {"tittle: x", "'tittle' is no key"},
        {"name: Again", "given twice"},
    };
    int number = 0;
    for (const auto& [yaml, message] : cases) {
        // A new name for each case keeps an earlier result from standing in for it.
        const std::string name = "templates/faulty" + std::to_string(++number);
        WriteAsset(name, "name: Faulty\n" + (yaml == "use: SELF" ? "use: " + name : yaml));
        const auto problems = CheckAssets({name});
        ASSERT_THAT(problems, testing::Not(IsEmpty())) << yaml;
        EXPECT_THAT(problems[0], AllOf(StartsWith(name + ".yaml:2: "), HasSubstr(message)));
    }
}

TEST_F(AssetsTest, TheCheckGathersAllFaultsAndSparesOpenTemplates) {
    // The frame lacks the Title that its card needs, but being abstract it may leave that to its
    // users; whole supplies the child.
    WriteAsset("templates/samples/frame", "{abstract: true, SampleCard: }");
    WriteAsset("templates/samples/whole", "{use: templates/samples/frame, children: [{name: Title, sample_text: a}]}");
    EXPECT_THAT(CheckAssets({"templates/samples", "samples"}), IsEmpty());

    WriteAsset("scenes/sample_scene", "children:\n- {Nope: }\n- {rect: {x: far}}");
    EXPECT_THAT(CheckAssets({"scenes/sample_scene.yaml"}),
                ElementsAre(StartsWith("scenes/sample_scene.yaml:2"), StartsWith("scenes/sample_scene.yaml:3")));
}

// A screen's templates keep nothing of what their files said, which only the check reads; so the check cannot look
// into one built before it began, and says so rather than pass it.
TEST_F(AssetsTest, TheCheckRefusesATemplateThatAScreenBuiltBeforeIt) {
    WriteAsset("templates/samples/early", "{name: Early, SampleCard: {Title: none}}");
    Instantiate("templates/samples/early");
    // A capacity of 0 means that the list's memory was given back, not just that its entries were
    // removed.
    EXPECT_EQ(AssetStore::Current().Template("templates/samples/early").Components.capacity(), 0);
    EXPECT_THAT(CheckAssets({"templates/samples/early"}),
                ElementsAre(AllOf(StartsWith("templates/samples/early.yaml"), HasSubstr("built before the check"))));

    // The content matches the early template except for the name, so the pass shows that only the
    // order of building and checking made the difference.
    WriteAsset("templates/samples/late", "{name: Late, SampleCard: {Title: none}}");
    EXPECT_THAT(CheckAssets({"templates/samples/late"}), IsEmpty());
}

TEST_F(AssetsTest, APreparedTemplateIsBuiltAfterWhatItNamesAndOutsideFramesThatLoadAScene) {
    WriteAsset("templates/samples/inner", "{name: Inner, SampleTally: }");
    WriteAsset("templates/samples/named", "{name: Named, SampleTally: , SampleCard: {Title: none}}");
    WriteAsset("templates/samples/outer", R"(
name: Outer
SampleTally:
SampleCard: {Title: none, Next: templates/samples/named}
children: [{use: templates/samples/inner}]
)");
    WriteAsset("templates/samples/faulty", "{name: Faulty, children: [{use: templates/samples/missing}]}");
    WriteAsset("scenes/sample_scene", "children: [{name: Ground}]");
    SampleTally::Built.clear();

    // A time budget of 0 lets one file be built per frame. outer needs inner as a child and names
    // the other template in a link, so both have to come before it.
    const Task<> prepared = Assets::PrepareTemplate("templates/samples/outer", std::chrono::milliseconds(0));
    Stage::Current().LoadScene("SampleScene");
    // This frame loads the scene, so preparation stands back and builds nothing.
    Step();
    EXPECT_THAT(SampleTally::Built, IsEmpty());
    Step();
    EXPECT_THAT(SampleTally::Built, ElementsAre("Named"));
    Step();
    EXPECT_THAT(SampleTally::Built, ElementsAre("Named", "Inner"));
    Step(2);
    ASSERT_TRUE(prepared.IsCompleted());
    // Result throws if the task failed, so calling it is a check in itself.
    prepared.Result();
    // Its own components, and those that it took from the inner template.
    EXPECT_THAT(SampleTally::Built, ElementsAre("Named", "Inner", "Outer", "Inner"));
    Instantiate("templates/samples/outer");
    // Instantiating uses the prepared template, so the count stays at 4.
    EXPECT_EQ(SampleTally::Built.size(), 4);

    // A missing child does not make the preparation fail. The error waits for whoever instantiates
    // the template.
    const Task<> faulty = Assets::PrepareTemplate("templates/samples/faulty", std::chrono::milliseconds(0));
    Step(3);
    ASSERT_TRUE(faulty.IsCompleted());
    faulty.Result();
    EXPECT_THROW(Instantiate("templates/samples/faulty"), AssetError);
}

TEST_F(AssetsTest, APreparedSceneLoadsWithoutBeingBuiltAgain) {
    WriteAsset("templates/samples/inner", "{name: Inner, SampleTally: }");
    WriteAsset("scenes/samples/sample_place",
               "children: [{name: Ground, SampleTally: }, {use: templates/samples/inner}]");
    SampleTally::Built.clear();

    const Task<> prepared = Assets::PrepareScene("SamplePlace", std::chrono::milliseconds(0));
    Step(3);
    ASSERT_TRUE(prepared.IsCompleted());
    prepared.Result();
    // Inner appears twice: once for its own template and once as part of the scene, which is built
    // after it.
    ASSERT_THAT(SampleTally::Built, ElementsAre("Inner", "Ground", "Inner"));
    const Handle<Scene> scene = Await(Stage::Current().LoadScene("SamplePlace")->Finished());
    EXPECT_TRUE(scene->Roots().front()->FindChild("Ground"));
    EXPECT_EQ(SampleTally::Built.size(), 3);
}

TEST_F(AssetsTest, APreparedFileIsBuiltInAFrameOfItsOwnAfterWhatItUses) {
    WritePlaceOfTwoTemplates();

    // With an hour to spend, both templates fit into the first frame. The scene still waits for
    // the second, which a budget of 0 would not show.
    const Task<> prepared = Assets::PrepareScene("SamplePlace", std::chrono::hours(1));
    Step();
    EXPECT_THAT(SampleTally::Built, ElementsAre("Inner", "Other"));
    Step();
    ASSERT_TRUE(prepared.IsCompleted());
    prepared.Result();
    EXPECT_THAT(SampleTally::Built, ElementsAre("Inner", "Other", "Ground", "Inner", "Other"));
}

TEST_F(AssetsTest, ASceneLoadedOnceBuiltIsBuiltOverTheFramesBeforeItLoads) {
    WritePlaceOfTwoTemplates();

    // One file per frame: Inner, then Other, then the scene itself with its three names. The load
    // is done only in the fourth frame, and it adds nothing to the list of five.
    const Ref<SceneLoad> load = Assets::LoadSceneOnceBuilt("SamplePlace", std::chrono::milliseconds(0));
    Step();
    EXPECT_THAT(SampleTally::Built, ElementsAre("Inner"));
    EXPECT_FALSE(load->IsDone());
    Step(2);
    EXPECT_THAT(SampleTally::Built, ElementsAre("Inner", "Other", "Ground", "Inner", "Other"));
    EXPECT_FALSE(load->IsDone());
    Step();
    ASSERT_TRUE(load->IsDone());
    EXPECT_TRUE(load->Finished().Result()->Roots().front()->FindChild("Ground"));
    EXPECT_EQ(SampleTally::Built.size(), 5);

    // The call itself does not throw for a missing scene. The load ends as done, and the error
    // comes out when its result is asked for.
    const Ref<SceneLoad> missing = Assets::LoadSceneOnceBuilt("NoSuchPlace");
    Step();
    ASSERT_TRUE(missing->IsDone());
    EXPECT_THROW(missing->Finished().Result(), AssetError);
}

TEST_F(AssetsTest, PreparingEndsOnceWhoeverNeedsTheTemplateHasBuiltIt) {
    WriteAsset("templates/samples/first", "{name: First, SampleTally: }");
    WriteAsset("templates/samples/second", "{name: Second, SampleTally: }");
    // Texts that merely look like names of templates are prepared too, but never built by a user.
    WriteAsset("templates/samples/needed", R"(
name: Needed
children:
  - {SampleCaption: {Text: templates/samples/first}}
  - {SampleCaption: {Text: templates/samples/second}}
)");
    SampleTally::Built.clear();

    const Task<> prepared = Assets::PrepareTemplate("templates/samples/needed", std::chrono::milliseconds(0));
    Step();
    EXPECT_THAT(SampleTally::Built, ElementsAre("First"));
    // Builds the wanted template while second is still waiting. Preparation then has no more
    // purpose and ends, so Second never joins the list.
    Instantiate("templates/samples/needed");
    Step(3);
    EXPECT_TRUE(prepared.IsCompleted());
    EXPECT_THAT(SampleTally::Built, ElementsAre("First"));
}

TEST_F(AssetsTest, AFileIsReadAgainOnceItChangesEvenWhenParsedAhead) {
    WriteAsset("templates/samples/label", "{name: Label, sample_text: first}");
    WriteAsset("templates/samples/broken", "name: [Label");
    // Parsing ahead meets the unclosed bracket of broken, but must not throw; the fault comes up
    // when the check reads that file.
    Assets::PrefetchDocuments({"templates/samples"});
    EXPECT_EQ(Instantiate<SampleCaption>("templates/samples/label")->Text, "first");
    EXPECT_THAT(CheckAssets({"templates/samples/broken"}), ElementsAre(StartsWith("templates/samples/broken.yaml:1")));

    // Of the same size, and likely within the same tick of the file clock.
    WriteAsset("templates/samples/label", "{name: Label, sample_text: other}");
    WriteAsset("templates/samples/broken", "name: Label");
    Assets::PrefetchDocuments({"templates/samples"});
    // The new stage has assets of its own, so the label's text now depends on whether the changed
    // file was read again.
    RestartStage();
    EXPECT_EQ(Instantiate<SampleCaption>("templates/samples/label")->Text, "other");
    EXPECT_THAT(CheckAssets({"templates/samples/broken"}), IsEmpty());
}

}  // namespace
}  // namespace Velkor
