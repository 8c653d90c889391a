/*
 * Tests the step between animation data and tweens. A timeline names a data type, and the
 * converter picks the component it belongs to, works out scaled times and the final value from the
 * object's rest state, and calls one virtual operation. RecordingConverter notes these calls, so
 * the choice can be checked without running anything, while KinemationTweenConverter turns them
 * into sequences that the later tests advance in time. Starting values take a path of their own
 * through SetInitialState.
 */
#include <string>
#include <vector>

#include "engine/layout/layout_element.h"
#include "engine/render/canvas_group.h"
#include "tamsel/corvex/animation_fixture.h"
#include "tamsel/corvex/kinem/kinemation_tween_converter.h"

namespace Velkor::Tamsel::Corvex::Kinem {
namespace {

using Value = ObjectAnimationData::Value;
using Segment = ObjectAnimationData::TimelineSegment;
using Timeline = ObjectAnimationData::TimelineData;

/// Notes which operation each timeline reached, with what it was given.
class RecordingConverter : public KinemationConverter {
public:
    struct Call {
        std::string Operation;
        float Duration, Delay;
        Value Value;
    };
    std::vector<Call> Calls;

// Each use overrides one operation and stores its name as text. An operation that isn't listed
// here keeps the base class's behaviour and leaves no entry in Calls.
#define RECORD(name)                                                                                               \
    void name(float duration, float delay, const AnimAttr&, const TimelineSegment&, const Value& value) override { \
        Calls.push_back({#name, duration, delay, value});                                                          \
    }
    RECORD(SetAnchorPos)
    RECORD(SetAnchorPosX)
    RECORD(SetAnchorMin)
    RECORD(SetSizeDelta)
    RECORD(SetScale)
    RECORD(SetCanvasFade)
    RECORD(SetImageFade)
    RECORD(SetImageColor)
    RECORD(SetSpriteColor)
#undef RECORD
};

// The false says that the timeline has no starting value, so the empty value after the name is
// unused. The single segment carries the value to reach.
Timeline TimelineOf(DataType type, Value value, bool absolute = false, float delay = 0, float duration = 1) {
    return {type, false, absolute, "", {}, {Segment{value, delay, duration}}};
}

class ConverterTest : public AnimationFixture {
protected:
    AnimAttr AttrOf(const Handle<GameObject>& object, int loops = 1) {
        // The new entry takes the object's current state as its rest state, so anything meant to
        // count as rest must be set before this call. The fixture holds on to the entry while the
        // converter works.
        Entry = New<ObjInfoAndComponents>(*object, ObjectType::Main);
        return {loops, Attrs, Data, Entry};
    }

    KinemationAttrs Attrs;
    ObjectAnimationData Data;
    Ref<ObjInfoAndComponents> Entry;
};

TEST_F(ConverterTest, EachTypeReachesItsComponentWithScaledTimesAndItsFinalValue) {
    const auto object = Spawn("{rect: {size: 100, scale: 0.5}, CanvasGroup: {Alpha: 0.8}, Image: }");
    Attrs.TimeScale = 2;
    Attrs.IgnorePosition = true;
    Data.TimelineDataList = {
        TimelineOf(DataType::Fade, {.ValueFloat = 0.5f}, false, 1, 0.5f),
        TimelineOf(DataType::Fade, {.ValueFloat = 0.5f}, true),
        TimelineOf(DataType::ImageColor, {.ValueColor = Color::White}),
        TimelineOf(DataType::Scale, {.ValueVector3 = {2, 2, 1}}),
        TimelineOf(DataType::AnchorMinX, {.ValueFloat = 0.2f}),
        TimelineOf(DataType::AnchoredPosition, {.ValueVector3 = {10, 0, 0}}),
        TimelineOf(DataType::AnchoredPositionX, {.ValueFloat = 10}),
        TimelineOf(DataType::SizeDelta, {.ValueVector3 = {50, 60, 0}}),
    };
    RecordingConverter converter;
    converter.SetupKinemation(AttrOf(object));

    std::vector<std::string> operations;
    // Of the eight timelines six arrive, in list order; the two that move the position are
    // dropped.
    for (const auto& call : converter.Calls) operations.push_back(call.Operation);
    // Only the group fades, only the image is coloured as there is no sprite, and positions are ignored.
    EXPECT_EQ(operations, (std::vector<std::string>{"SetCanvasFade", "SetCanvasFade", "SetImageColor", "SetScale",
                                                    "SetAnchorMin", "SetSizeDelta"}));
    const auto& calls = converter.Calls;
    // A time scale of 2 halves both times: the delay of 1 becomes 0.5 and the duration of 0.5
    // becomes 0.25.
    EXPECT_FLOAT_EQ(calls[0].Delay, 0.5f);
    EXPECT_FLOAT_EQ(calls[0].Duration, 0.25f);
    // A relative fade multiplies the rest alpha, 0.5 * 0.8 = 0.4, and an absolute one passes 0.5
    // through.
    EXPECT_FLOAT_EQ(calls[0].Value.ValueFloat, 0.4f);
    EXPECT_FLOAT_EQ(calls[1].Value.ValueFloat, 0.5f);
    // Scale multiplies by the rest scale of 0.5 on every axis, so the z of 1 gives 0.5.
    EXPECT_EQ(calls[3].Value.ValueVector3, Vector3(1, 1, 0.5f));
    // A timeline for one axis is widened to a vector, with the other axis filled in from the rest
    // state.
    EXPECT_EQ(calls[4].Value.ValueVector2, Vector2(0.2f, 0.5f));
    // A size is handed on as written, neither added to nor multiplied by the rest size of 100.
    EXPECT_EQ(calls[5].Value.ValueVector3, Vector3(50, 60, 0));
}

TEST_F(ConverterTest, WithoutAComponentATimelineIsLeftOutAndTheRestConvert) {
    const auto object = Spawn("{rect: {size: 100}}");
    Data.TimelineDataList = {TimelineOf(DataType::Fade, {.ValueFloat = 0}),
                             TimelineOf(DataType::ImageColor, {.ValueColor = Color::White}),
                             TimelineOf(DataType::AnchoredPositionX, {.ValueFloat = 10})};
    RecordingConverter converter;
    const AnimAttr attr = AttrOf(object);
    // The missing component is passed as null, and the result says that no operation was called.
    // The count of one call below confirms it, since the recorder is the same.
    EXPECT_FALSE(
        converter.CheckAndSeTimming(nullptr, Data.TimelineDataList[1], attr, &KinemationConverter::SetImageColor));
    converter.SetupKinemation(attr);
    ASSERT_EQ(converter.Calls.size(), 1u);
    EXPECT_EQ(converter.Calls[0].Operation, "SetAnchorPosX");
    EXPECT_EQ(converter.Calls[0].Value.ValueFloat, 10);
}

TEST_F(ConverterTest, TweensPlaceSegmentsAtTheirOwnTimesAndSwitchesLoopTheWholeSequence) {
    KinemationTweenConverter converter;
    // Play and Kill must accept an id that was never set up, without creating a sequence for it.
    converter.Play(7);
    converter.Kill(7);
    EXPECT_FALSE(converter.SeqExists());

    const auto object = Spawn("{rect: {size: 100}, CanvasGroup: }");
    const auto group = object->GetComponent<CanvasGroup>();
    Data.TimelineDataList = {TimelineOf(DataType::Fade, {.ValueFloat = 0}, true, 0.3f, 0.2f),
                             TimelineOf(DataType::CanvasBlock, {.ValueBool = false}, false, 0.3f, 0.2f)};
    int completions = 0;
    converter.Setup(3, true, [&] { ++completions; }, 1);
    converter.SetupKinemation(AttrOf(object));
    Advance(0.29);
    EXPECT_EQ(group->Alpha(), 1);
    Advance(0.11);
    EXPECT_GT(group->Alpha(), 0);
    EXPECT_LT(group->Alpha(), 1);
    // At 0.4 the fade is half way, but the switch still has its old value: it flips at the end of
    // its segment, at 0.3 + 0.2 = 0.5, not at the start.
    EXPECT_TRUE(group->BlocksRaycasts());
    Advance(0.11);
    EXPECT_FALSE(group->BlocksRaycasts());
    EXPECT_EQ(completions, 1);

    // Only the switch is left, so the loops can be seen in the length of the sequence.
    Data.TimelineDataList.erase(Data.TimelineDataList.begin());
    converter.Setup(5, true, [&] { ++completions; }, 1);
    converter.SetupKinemation(AttrOf(object, 3));
    // One pass lasts 0.3 + 0.2 = 0.5, and three last 1.5. Nothing may complete at 1.4, and the
    // callback is due by 1.51.
    Advance(1.4);
    EXPECT_EQ(completions, 1) << "A switch gives the whole sequence the step's three loops.";
    Advance(0.11);
    EXPECT_EQ(completions, 2);

    // A kill ends a sequence without its callback.
    converter.Setup(4, true, [&] { ++completions; }, 1);
    converter.SetupKinemation(AttrOf(object));
    converter.Kill(4);
    Advance(1);
    EXPECT_EQ(completions, 2);
}

TEST_F(ConverterTest, ACountReportsEachTickAndEndsOnItsValue) {
    // The first row reports 100 twice, once for the last tick and once for the end. In the second,
    // the ticks 4.75 and 9.5 are cut to 4 and 9, while the end value 9.5 is rounded to 10. With no
    // ticks the end value is still reported.
    const struct {
        float To, Added;
        int Ticks;
        std::vector<int> Reports;
    } cases[] = {{100, 5, 20, {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100, 100}},
                 {9.5f, 4.75f, 2, {4, 9, 10}},
                 {7, 0, 0, {7}}};
    KinemationTweenConverter converter;
    int id = 0;
    for (const auto& each : cases) {
        std::vector<int> reports;
        const auto extra = New<AnimationExtraAttr>();
        extra->ToValue = each.To;
        extra->UpdatedIntValue = [&](int value) { reports.push_back(value); };
        converter.Setup(++id, true, nullptr, 1);
        converter.SetupDynamicValueAnimation(extra, 1.0f / 30, 0, each.Added, each.Ticks);
        // The longest case takes 20 ticks of 1/30, about 0.67, so each count has ended before its
        // list of reports goes out of scope.
        Advance(1);
        EXPECT_EQ(reports, each.Reports);
    }
}

TEST_F(ConverterTest, StartingValuesApplyAtOnceFromTheRestState) {
    using enum DataType;
    // Unlike TimelineOf, this sets the flag for a starting value and gives the same value to the
    // start and to the segment.
    const auto starting = [](DataType type, Value value, bool absolute = false) {
        return Timeline{type, true, absolute, "", value, {Segment{value, 0, 1}}};
    };
    const struct Case {
        const char* Name;
        Timeline Timeline;
        float TransformScale;
        bool IgnoreScale;
    } cases[] = {
        {"relative place", starting(AnchoredPosition, {.ValueVector3 = {0, -100, 0}}), 2, false},
        {"absolute place", starting(AnchoredPosition, {.ValueVector3 = {0, -100, 0}}, true), 2, false},
        {"top anchor", starting(AnchorMaxY, {.ValueFloat = 0.3f}), 1, false},
        {"absolute angle", starting(Rotation, {.ValueVector3 = {0, 0, 90}}, true), 1, false},
        {"relative angle", starting(Rotation, {.ValueVector3 = {0, 0, 90}}), 1, false},
        {"priority 2.5", starting(LayoutElementLayoutPriority, {.ValueFloat = 2.5f}), 1, false},
        {"priority 3.5", starting(LayoutElementLayoutPriority, {.ValueFloat = 3.5f}), 1, false},
        {"ignored scale", starting(Scale, {.ValueVector3 = {3, 3, 3}}), 1, true},
        {"no starting value", TimelineOf(Fade, {.ValueFloat = 0}), 1, false},
        {"fade", starting(Fade, {.ValueFloat = 0}), 1, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        const auto object = Spawn("{rect: {size: 100, x: 5, y: 7, angle: 10}, Image: {Color: FF8040}}");
        const auto layout = object->AddComponent<LayoutElement>();
        RectTransform& rect = *object->GetTransform();
        rect.SetAnchorMax({1, 1});
        Attrs.TransformScale = each.TransformScale;
        Attrs.IgnoreScale = each.IgnoreScale;
        Data.TimelineDataList = {each.Timeline};
        // The rest state is taken here, with the upper anchor at (1, 1), and therefore before the
        // anchor is moved below.
        const AnimAttr attr = AttrOf(object);
        // Moved away from rest by an earlier animation.
        rect.SetAnchorMax({0.5f, 0.8f});
        KinemationConverter::SetInitialState(attr);
        // A std::string makes the comparisons below compare text, where two char pointers would
        // compare addresses. A new row in the table needs its own line here, or it runs without
        // being checked.
        const std::string name = each.Name;
        // The relative offset is multiplied by the transform scale, 7 - 100 * 2 = -193. The
        // absolute place ignores both the scale and the rest position.
        if (name == "relative place") EXPECT_EQ(rect.AnchoredPosition(), Vector2(5, 7 - 200));
        if (name == "absolute place") EXPECT_EQ(rect.AnchoredPosition(), Vector2(0, -100));
        // The x of 1 comes from the rest state, not from the 0.5 the anchor was moved to.
        if (name == "top anchor") EXPECT_EQ(rect.AnchorMax(), Vector2(1, 0.3f));
        if (name == "absolute angle") EXPECT_FLOAT_EQ(rect.Angle(), 90);
        if (name == "relative angle") EXPECT_FLOAT_EQ(rect.Angle(), 100);
        // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
        if (name == "priority 2.5") EXPECT_EQ(layout->Settings().LayoutPriority, 2);
        if (name == "priority 3.5") EXPECT_EQ(layout->Settings().LayoutPriority, 4);
        if (name == "ignored scale") EXPECT_EQ(rect.LocalScale(), Vector3(1, 1, 1));
        if (name == "no starting value") EXPECT_EQ(object->GetComponent<Image>()->Alpha(), 1);
        if (name == "fade") {
            const Color color = object->GetComponent<Image>()->GetColor();
            EXPECT_EQ(color.A, 0);
            // Fading touches the alpha alone, so the image keeps its own red, green and blue.
            EXPECT_EQ(Vector3(color.R, color.G, color.B), Vector3(1, 128 / 255.f, 64 / 255.f));
        }
    }
}

}  // namespace
}  // namespace Velkor::Tamsel::Corvex::Kinem
