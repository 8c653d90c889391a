/*
 * Reads the short notation of a sequence step into KinemationSetup objects. ReadSteps has a
 * StepReader read the node once, then makes one copy of the result for each target under `on`.
 * StepReader first looks for the one action of the step, which chooses its AnimationSetupType
 * where the default won't do, and then goes through the remaining keys as options. All of its
 * methods write into the same Step_, so what is read later overrides what was read before.
 * Mistakes in the notation are reported through Fail on the node concerned.
 */
#include <array>
#include <cctype>

#include <fmt/format.h>

#include "base/field_table.h"
#include "base/lists.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/canvas.h"
#include "engine/render/particle_system.h"
#include "tamsel/corvex/kinem/animation_notation.h"
#include "tamsel/corvex/kinem/kinemation_setup.h"

namespace Velkor::Tamsel::Corvex::Kinem {
namespace {

// Length of a slide or a layout change that gives no `time`.
constexpr float DefaultSeconds = 0.3f;

template <class T>
void ReadComponent(AssetReader& reader, const AssetNode& name, Handle<T>& component) {
    // The callback stores the part and also tells whether it was a T; a part of another class
    // leaves the component null.
    ResolveName(reader, name, ShortNameOf(typeid(T)),
                [&](SceneObject& part) { return static_cast<bool>(component = dynamic_cast<T*>(&part)); });
}

/// Reads one step. Each key that says what the step does has a method of its own.
class StepReader {
public:
    // Keeps references, so reader and node must outlive it. Step_ collects the values, so each
    // reader serves for one Read.
    StepReader(AssetReader& reader, const AssetNode& node) : Reader_(reader), Node_(node) {}

    KinemationSetup Read() {
        if (!Node_.IsMap()) {
            // A bare name is short for a step with only `play`.
            Play(Node_);
            return Step_;
        }
        // Actions go before options wherever the keys stand in the node. An option can thus
        // override what the action set: a `delay` beside `wait` replaces the StartDelay that Wait
        // wrote.
        ReadAction();
        for (const auto& [key, value] : Node_.Entries()) ReadOption(key, value);
        return Step_;
    }

private:
    struct ActionKey {
        std::string_view Key;
        void (StepReader::*Read)(const AssetNode&);
    };

    // The result points into a static table and stays valid; null means that the key is no action.
    static const ActionKey* FindAction(std::string_view key) {
        static constexpr std::array<ActionKey, 8> Actions{{{"play", &StepReader::Play},
                                                           {"wait", &StepReader::Wait},
                                                           {"layout", &StepReader::ChangeLayout},
                                                           {"slide", &StepReader::Slide},
                                                           {"particles", &StepReader::StartParticles},
                                                           {"stop_particles", &StepReader::StopParticles},
                                                           {"order", &StepReader::Order},
                                                           {"call", &StepReader::Call}}};
        const int index = Lists::FindIndex(Actions, [key](const ActionKey& action) { return action.Key == key; });
        return index < 0 ? nullptr : &Lists::At(Actions, index);
    }

    void ReadAction() {
        ObjectAnimationData timelines = ReadTimelines(Reader_, Node_);
        // Must be asked before the timelines are moved into the asset below. Timelines written in
        // the step itself count as its action and get an asset of their own.
        bool hasAction = !timelines.TimelineDataList.empty();
        if (hasAction) {
            const Ref<Kinemation> own = New<Kinemation>();
            own->ObjectAnimationDataList.push_back(std::move(timelines));
            Step_.Kinemation = own;
        }
        for (const auto& [key, value] : Node_.Entries()) {
            const ActionKey* action = FindAction(key.Text());
            if (!action) continue;
            // The exchange marks an action as found and returns whether there was one already.
            // With `play` and `wait` in one step, the first passes and the second fails. A step
            // without an action is accepted.
            if (std::exchange(hasAction, true)) key.Fail("a step does one thing; start another with it by `at:`");
            (this->*action->Read)(value);
        }
    }

    void ReadOption(const AssetNode& key, const AssetNode& value) {
        // Known keys that are handled by other code, such as `on` in ReadSteps and `time` in
        // Seconds. They are listed so that they don't fail below as unknown.
        static constexpr std::array ReadElsewhere{"on", "stagger", "time", "ease", "curve", "loop", "reset"};
        const std::string& name = key.Text();
        if (FindAction(name) || IsTimelineKey(name) || Lists::Contains(ReadElsewhere, name)) return;
        if (name == "at") return Reader_.Read(value, Step_.StartAt);
        if (name == "delay") return Reader_.Read(value, Step_.StartDelay);
        if (name == "sound") return Reader_.Read(value, Step_.Sound);
        if (name == "loops") return Reader_.Read(value, Step_.Loops);
        if (name == "amount") return Reader_.Read(value, Step_.KinemationAttrs.TransformScale);
        if (name == "swap") return Reader_.Read(value, Step_.ImageChangeType);
        // A key with a leading capital is taken as the name of a KinemationSetup field; any other
        // key left at this point is an error. The cast is needed because isupper is undefined for
        // negative char values.
        if (!std::isupper(static_cast<unsigned char>(name[0]))) key.Fail(fmt::format("a step has no key '{}'", name));
        Reader_.ReadField(key, value, ClassOf<KinemationSetup>(), &Step_);
    }

    float Seconds() const { return Node_.Find("time") ? ReadFloat(*Node_.Find("time")) : DefaultSeconds; }

    void Play(const AssetNode& name) {
        using enum AnimationSetupType;
        if (!name.IsScalar() || name.SaysNone()) name.Fail("expected the name of an animation");
        Reader_.Read(name, Step_.Kinemation);
        // The kind of the loaded asset, not the notation, decides whether the step is a dynamic
        // one.
        if (Step_.Kinemation.Is<DynamicPositionKinemation>()) Step_.AnimationSetupType = KinemDynamicPosition;
        if (Step_.Kinemation.Is<DynamicValueKinemation>()) Step_.AnimationSetupType = KinemDynamicValue;
        if (Node_.Find("ease") || Node_.Find("curve")) Node_.Fail("a named animation keeps its own ease");
        if (!Node_.Find("time")) return;
        const float ownSeconds = Step_.Kinemation->GetTotalDuration(1);
        // Seconds() is the divisor below, and an animation without length can't be fitted to a
        // time.
        if (Seconds() <= 0 || ownSeconds <= 0) Node_.Fail("`time` must be above 0, for an animation that takes some");
        // An animation of 1 second with `time: 0.5` gets a TimeScale of 2.
        Step_.KinemationAttrs.TimeScale = ownSeconds / Seconds();
    }

    /// An empty step that starts when the wait is over, so that it also holds back the end of a preset.
    void Wait(const AssetNode& seconds) { Step_.StartDelay = ReadFloat(seconds); }

    void ChangeLayout(const AssetNode& name) {
        Step_.AnimationSetupType = AnimationSetupType::DsLayoutChanger;
        Step_.LayoutName = name.Text();
        Step_.AppliesWholeLayout = true;
        Step_.UseSpDuration = true;
        Step_.SpDuration = Seconds();
        // The default is set first, and an `ease` in the node replaces it.
        Step_.EaseType = EaseType::OutCubic;
        if (const AssetNode* ease = Node_.Find("ease")) Reader_.Read(*ease, Step_.EaseType);
    }

    void Slide(const AssetNode& direction) {
        Step_.AnimationSetupType = AnimationSetupType::SpecialMoveFromBorder;
        Reader_.Read(direction, Step_.MoveFromBorderDirections);
        Step_.BorderAnimDuration = Seconds();
        // The slide moves the object itself unless `on` is given; ReadSteps then puts each
        // target's name here.
        Step_.TargetName = KinemationSetup::Self;
    }

    void StartParticles(const AssetNode& name) {
        Step_.AnimationSetupType = AnimationSetupType::EngineParticles;
        ReadComponent(Reader_, name, Step_.ParticleSystem);
    }

    void StopParticles(const AssetNode& name) {
        // Shares the lookup and the setup type with StartParticles; only the Play flag differs.
        StartParticles(name);
        Step_.Play = false;
    }

    void Order(const AssetNode& canvasAndOrder) {
        if (canvasAndOrder.Items().size() != 2) canvasAndOrder.Fail("expected [Canvas, order] or [Canvas, none]");
        const AssetNode& order = canvasAndOrder.Items().back();
        Step_.AnimationSetupType = AnimationSetupType::CanvasOrder;
        ReadComponent(Reader_, canvasAndOrder.Items().front(), Step_.Canvas);
        // `[Canvas, none]` turns the override off and leaves SortingOrder as it was; `[Canvas, 5]`
        // turns it on with order 5.
        Step_.OverrideSorting = order.Text() != "none";
        if (Step_.OverrideSorting) Reader_.Read(order, Step_.SortingOrder);
    }

    void Call(const AssetNode& methods) {
        Step_.AnimationSetupType = AnimationSetupType::EngineEvent;
        Reader_.Read(methods, Step_.EngineEvent);
    }

    AssetReader& Reader_;
    const AssetNode& Node_;
    KinemationSetup Step_;
};

}  // namespace

// Without `on` the result is a single step. With `on: [A, B, C]` and `stagger: 0.1`, A keeps the
// delay and sound of the notation, while B and C start with the previous step, delayed by 0.1 and
// silent. An empty list gives no steps.
std::vector<Ref<KinemationSetup>> ReadSteps(AssetReader& reader, const AssetNode& node) {
    KinemationSetup step = StepReader(reader, node).Read();
    const AssetNode* targets = node.Find("on");
    if (!targets) return {New<KinemationSetup>(step)};

    const float stagger = node.Find("stagger") ? ReadFloat(*node.Find("stagger")) : 0;
    std::vector<Ref<KinemationSetup>> steps;
    for (const AssetNode& target : targets->OneOrMany()) {
        // A leading `@` is optional: `@Icon` and `Icon` name the same target.
        step.TargetName = target.Text().substr(target.Text().starts_with('@') ? 1 : 0);
        steps.push_back(New<KinemationSetup>(step));
        // These changes come after the push, so they affect only the copies for later targets.
        // Clearing the sound keeps it from playing once per target.
        step.StartsWithPrevious = true;
        step.StartDelay = stagger;
        step.Sound = nullptr;
    }
    return steps;
}

}  // namespace Velkor::Tamsel::Corvex::Kinem
