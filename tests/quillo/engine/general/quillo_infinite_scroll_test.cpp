/*
 * Moves a looping carousel by drag, fling, wheel and index, then checks the order of its slots,
 * its resting position and the focused card. Cards are 100 wide without spacing, so a resting
 * content x of 200 means two cards backwards and -200 two forwards. Fill must come first, and
 * positions are read through Settle, since they are final only when the carousel is idle.
 */
#include "quillo/engine/general/quillo_infinite_scroll.h"

#include "quillo/engine/audio/i_audio_manager.h"
#include "support/engine/input_fixture.h"

namespace Velkor::Quillo::Engine {
namespace {

class CarouselTest : public InputFixture {
protected:
    void Fill(int cards, int start) {
        for (int index = 0; index < cards; ++index) {
            Carousel->AddToList([this, index] {
                const auto card = GameObject::Create(std::to_string(index), Carousel->PoolHolder);
                card->AddComponent<QuilloInfiniteScrollItem>()->OnFocus = [this, index] { Focused = index; };
            });
        }
        Carousel->Init(nullptr, start);
        Step();
    }

    std::string Cards() const {
        // Names are joined without a separator, so the result is readable only for indices below
        // ten. Three cards starting at 0 give 12012, with the starting card in the middle slot.
        std::string cards;
        for (const auto& slot : Content->Children()) cards += slot->Child(0)->Name();
        return cards;
    }

    float Settle() {
        EXPECT_TRUE(StepUntil([&] { return Carousel->CardState() == cardState::Idle; }));
        return Content->AnchoredPosition().x;
    }

    const Handle<QuilloInfiniteScroll> Carousel =
        Spawn<QuilloInfiniteScroll>("{use: templates/effects/carousel, card_width: 100, spacing: 0}", Root);
    const Handle<RectTransform> Content = Carousel->FindChild("Content")->GetTransform();
    int Focused = -1;
};

TEST_F(CarouselTest, SlotsAreRecycledAtEachMidpointAndAReleaseSnaps) {
    Fill(3, 0);
    EXPECT_EQ(Cards(), "12012");
    const Vector2 start = CenterOf(Carousel);
    Press(start);
    MoveTo(start - Vector2(20, 0));
    // The pointer position at which the content would stand at zero, however much of the first 20
    // units went into starting the drag. With the content at -12, for example, it is start - 8.
    const Vector2 grip = start - Vector2(20 + Content->AnchoredPosition().x, 0);
    // Slots change over at half a card, 50: 60 shifts them by one and going back to 40 undoes it.
    MoveTo(grip - Vector2(60, 0));
    EXPECT_EQ(Cards(), "20120");
    MoveTo(grip - Vector2(40, 0));
    EXPECT_EQ(Cards(), "12012");
    // 170 lies past the second midpoint at 150, so the release snaps on to 200. That is two cards
    // back from 0, by way of 2, to 1.
    MoveTo(grip + Vector2(170, 0));
    Step();
    Release();
    EXPECT_EQ(Settle(), 200);
    EXPECT_EQ(Focused, 1);
}

TEST_F(CarouselTest, AFlingGlidesOnAndTheWheelMovesOneCardANotch) {
    Fill(6, 0);
    DragBy(CenterOf(Carousel), {-240, 0}, 3);
    Release();
    const float flung = Settle();
    EXPECT_LE(flung, -300) << "Without the glide it would snap to the second card.";
    // Both notches arrive before the carousel can settle, and both must count.
    for (int notch = 0; notch < 2; ++notch) Feed(WheelInput{CenterOf(Carousel), {0, -1}});
    EXPECT_EQ(Settle(), flung - 200);
    EXPECT_EQ(Focused, Carousel->CurrentIndex());
}

TEST_F(CarouselTest, TravelsTheShortestWayToCardsThatExist) {
    Fill(6, 0);
    EXPECT_FALSE(Carousel->TryGoToIndex(6));
    EXPECT_TRUE(Carousel->TryGoToIndex(5));
    // A valid index is still refused while the carousel is travelling. The trip from 0 to 5 takes
    // one card backwards, not five forwards, hence 100.
    EXPECT_FALSE(Carousel->TryGoToIndex(1));
    EXPECT_EQ(Settle(), 100);
    EXPECT_EQ(Focused, 5);
}

TEST_F(CarouselTest, ATieGoesRoundTheEnd) {
    Fill(4, 0);
    EXPECT_FALSE(Carousel->TryGoToIndex(4));
    // Card 2 of four is two steps away in either direction; the tie goes backwards past card 3, so
    // x ends at 200 and not -200.
    Carousel->TryGoToIndex(2);
    EXPECT_EQ(Settle(), 200);
}

}  // namespace
}  // namespace Velkor::Quillo::Engine
