/*
 * Follows objects that fly from a source to a target, by writing down a letter for each event and
 * comparing the whole string. Prepare builds the target and the generator and must run first in
 * each test; Fly then starts a flight, lets it finish and hands back what was heard. Order and
 * number of the events are thus checked together.
 */
#include "tamsel/corvex/glim_fx/glim_fx_ufo_generator.h"

#include "support/engine/input_fixture.h"

namespace Velkor::Tamsel::Corvex::GlimFx {
namespace {

class FlightTest : public InputFixture {
protected:
    /// A letter for each event: Focus, Collect, first Hit, All reached, Unfocus, Done and fallBack.
    void Prepare(const std::string& settings = "") {
        // The target has to exist before the generator flies, and the settings are appended as
        // further top level keys of the generator's YAML.
        Target = Spawn<BagItem>("{name: Target, rect: {size: 10, y: 500}, BagItem: gems}", Root);
        Flight = Spawn<GlimFxUfoGenerator>("use: templates/effects/flight_gems\n" + settings, Root);
        const auto note = [this](DataEvent& event, char letter) { event.Add([this, letter] { Heard += letter; }); };
        note(Target->OnFocus, 'F');
        note(Target->OnCollect, 'C');
        note(Target->OnCollectFirstHit, 'H');
        note(Target->OnUnfocus, 'U');
        note(Flight->OnAllTargetsReached, 'A');
        note(Flight->OnComplete, 'D');
        note(Flight->Fallback, 'B');
    }

    std::string Fly(int amount) {
        Flight->StartUfosWith(amount);
        Advance(4);
        // Taking the string empties it, so a second flight in the same test starts from a clean
        // record.
        return std::exchange(Heard, "");
    }

    Handle<Bag> TheBag = Bag::Create();
    Handle<BagItem> Target;
    Handle<GlimFxUfoGenerator> Flight;
    std::string Heard;
};

TEST_F(FlightTest, RestyledObjectsReachTheTargetAndVanish) {
    Prepare("GlimFxUfoGenerator: {MaxInstances: 3}");
    Flight->OnFirstTargetReached.Add([&] {
        // Child 0 is the model, so child 1 is the first flying object.
        EXPECT_LT(glm::distance(CenterOf(Flight->Child(1)), CenterOf(Target)), 1);
        EXPECT_EQ(Flight->Child(1)->GetComponentInChildren<Image>()->GetSprite()->Name(), "gem");
    });
    // Thirty are asked for but three fly, hence three Cs. With an amount of 0 the target still
    // gains and loses focus, but nothing is collected or reached.
    EXPECT_EQ(Fly(30), "FCHCCAUD");
    EXPECT_EQ(Flight->ChildCount(), 1) << "Only the model stays.";
    EXPECT_EQ(Fly(0), "FUD");
}

TEST_F(FlightTest, SeveralSourcesEndOnce) {
    Prepare("from: {ItemType: Bag, BagItemSetup: {BagItem: templates/effects/bag/xp, FirstOnly: false}}");
    Spawn("{children: [{BagItem: xp}, {BagItem: xp}]}", Root);
    // Two sources send two objects each, which makes four Cs and one H per source, while F, A, U
    // and D come once for the whole flight.
    EXPECT_EQ(Fly(2), "FCHCHCCAUD");
}

TEST_F(FlightTest, WithoutATargetObjectsPopAndWithoutASourceNothingStarts) {
    Prepare();
    Target->SetActive(false);
    EXPECT_EQ(Fly(2), "D");
    Target->SetActive(true);
    Flight->ToTargetItem.ItemType = TargetItem::itemType::SceneObject;
    EXPECT_EQ(Fly(2), "D") << "A target object that is not set is no target either.";
    Flight->FromTargetItem.ItemType = TargetItem::itemType::SceneObject;
    EXPECT_EQ(Fly(2), "B");
}

TEST_F(FlightTest, CancellingReachesTheObjectsBehindOneThatHasEnded) {
    Prepare("GlimFxUfoGenerator: {InstancingDelay: 3}");
    Flight->StartUfosWith(3);
    Advance(2.5);
    Flight->CancelUfos();
    Advance(10);
    // One object had arrived before the cancel. The missing A shows that the others never did, yet
    // U and D still follow.
    EXPECT_EQ(Heard, "FCHUD");
}

TEST_F(FlightTest, ObjectsMayWaitToBeCollected) {
    Prepare("GlimFxUfoGenerator: {AutoCollect: false}");
    EXPECT_EQ(Fly(1), "F");
    Flight->Collect();
    Flight->Collect();
    Advance(4);
    // The second Collect adds no second C, and F is absent because Fly has already taken it.
    EXPECT_EQ(Heard, "CAHUD");
}

}  // namespace
}  // namespace Velkor::Tamsel::Corvex::GlimFx
