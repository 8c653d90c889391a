/*
 * Reads the three shorthands into their animators, with one reader for each that is registered
 * while static objects are initialised. The readers share ReadSetting for the keys that any
 * animator takes and treat the remaining keys as preset names or fields of their own. Presets pass
 * through ReplacePreset, so what is read later replaces what was read earlier for the same preset.
 * ReadPresets follows named sets recursively and applies them to the one animator, which makes the
 * order of reading matter. Input that fits nowhere ends in a Fail on the node concerned.
 */
#include <initializer_list>
#include <string_view>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "base/lists.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/notation.h"
#include "tamsel/corvex/kinem/animation_notation.h"
#include "tamsel/corvex/kinem/kinemation_setup.h"
#include "tamsel/corvex/kinem/kinemator.h"
#include "tamsel/corvex/kinem/kinemator_holder.h"
#include "tamsel/corvex/kinem/kinemator_sequencer.h"

// The shorthands `animate`, `stagger` and `sequence`; docs/animation.md describes them.

namespace Velkor::Tamsel::Corvex::Kinem {
namespace {

// Only a reference by name adds to the depth, so a set that names itself is stopped at the 17th
// name in a row. Lists and `use` pass the depth on unchanged.
constexpr int MaximumSetDepth = 16;

KinemationPreset ReadPreset(const AssetNode& name) {
    if (const auto preset = ParseEnum<KinemationPreset>(name.Text())) return *preset;
    const auto names = Lists::Select(EnumValues<KinemationPreset>(), EnumName<KinemationPreset>);
    name.Fail(fmt::format("'{}' is no preset ({})", name.Text(), fmt::join(names, ", ")));
}

// Fails on the first foreign key, so that a misspelt one is reported instead of being silently
// passed over.
void AllowOnly(const AssetNode& node, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, value] : node.Entries()) {
        if (Lists::Contains(keys, key.Text())) continue;
        key.Fail(fmt::format("unknown key '{}' ({})", key.Text(), fmt::join(keys, ", ")));
    }
}

/// Reads a key that every kind of animator has; false for any other.
bool ReadSetting(const std::string& key, const AssetNode& value, KinematorBase& animator) {
    if (key == "auto") {
        animator.PlayOnStart = value.Text() != "false";
        // The flag is only ever added here, so `auto: false` does not undo an `initial` that was
        // read before it.
        animator.SetupInitialStateOnAwake |= animator.PlayOnStart;
        // `auto: true` leaves the initial preset alone, while `auto: Intro` plays on start and
        // also takes Intro as the initial state.
        if (animator.PlayOnStart && value.Text() != "true") animator.InitialStateKinemationPreset = ReadPreset(value);
    } else if (key == "initial") {
        animator.SetupInitialStateOnAwake = !value.SaysNone();
        if (!value.SaysNone()) animator.InitialStateKinemationPreset = ReadPreset(value);
    } else if (key == "exclusive") {
        animator.WaitCompleteBeforePlaying = value.Bool();
    } else {
        return false;
    }
    return true;
}

/// Takes out what a template or a set gave for the preset, and adds an empty setup unless `value` says none.
template <class Setup>
Setup* ReplacePreset(std::vector<Setup>& setups, const AssetNode& name, const AssetNode& value) {
    const KinemationPreset preset = ReadPreset(name);
    // Erasing first keeps at most one setup for a preset, and lets a `none` remove one that was
    // inherited.
    std::erase_if(setups, [preset](const Setup& setup) { return setup.KinemationPreset == preset; });
    if (value.SaysNone()) return nullptr;
    setups.emplace_back().KinemationPreset = preset;
    // Points into the vector, so it holds only until the next setup is added or erased. Callers
    // finish with it before they read another key.
    return &setups.back();
}

void ReadPresetSetup(AssetReader& reader, const AssetNode& node, Kinemator::KinemationPresetSetup& setup) {
    if (const AssetNode* loop = node.Find("loop")) setup.Loop = loop->Bool();
    if (const AssetNode* reset = node.Find("reset")) setup.ResetTransformOnInit = reset->Bool();
    const AssetNode* steps = node.Find("steps");
    if (steps) AllowOnly(node, {"steps", "loop", "reset"});

    // A map without `steps` is the preset and its single step at once, so a `loop` in it belongs
    // to the preset. Inside a list or under `steps` the same key would sit in one step, which is
    // refused below.
    const bool isItsOwnStep = !steps && node.IsMap();
    for (const AssetNode& step : (steps ? *steps : node).OneOrMany()) {
        if (!isItsOwnStep && (step.Find("loop") || step.Find("reset"))) {
            step.Fail("`loop` and `reset` concern the whole preset: write {steps: [...], loop: true}");
        }
        Lists::Append(setup.KinemationSetupList, ReadSteps(reader, step));
    }
}

AssetNode SetNamed(const AssetNode& name) {
    AssetStore& store = AssetStore::Current();
    // A slash or a hash marks a reference to a document; a bare name is looked up among the shared
    // sets.
    if (name.Text().find_first_of("/#") != std::string::npos) return store.DocumentNamedBy(name);
    const AssetNode sets = store.Document("animations/sets");
    if (const AssetNode* set = sets.Find(name.Text())) return *set;
    name.Fail(
        fmt::format("animations/sets.yaml has no set '{0}'; an animation needs a preset: {{Intro: {0}}}", name.Text()));
}

void ReadPresets(AssetReader& reader, const AssetNode& node, Kinemator& animator, int depth) {
    if (depth > MaximumSetDepth) node.Fail("this set ends up using itself");
    if (node.SaysNone()) {
        // Drops everything that sets read so far have given, so entries after a `none` in a list
        // start from no presets.
        animator.KinemationPresetSetupList.clear();
        animator.PlayOnStart = false;
        return;
    }
    if (node.IsScalar()) return ReadPresets(reader, SetNamed(node), animator, depth + 1);
    if (node.IsList()) {
        for (const AssetNode& item : node.Items()) ReadPresets(reader, item, animator, depth);
        return;
    }
    // Read before the other keys wherever it stands in the map, so that the map's own presets and
    // settings win over those of the set.
    if (const AssetNode* use = node.Find("use")) ReadPresets(reader, *use, animator, depth);
    for (const auto& [key, value] : node.Entries()) {
        if (key.Text() == "use" || ReadSetting(key.Text(), value, animator)) continue;
        auto* setup = ReplacePreset(animator.KinemationPresetSetupList, key, value);
        if (setup) ReadPresetSetup(reader, value, *setup);
    }
}

void ReadAnimate(AssetReader& reader, const AssetNode& node, Kinemator& animator) {
    ReadPresets(reader, node, animator, 0);
}

Handle<KinematorBase> ReadMember(AssetReader& reader, const AssetNode& name, const KinematorBase& group) {
    KinematorBase* member = nullptr;
    ResolveName(reader, name, "animator", [&](SceneObject& part) {
        member = dynamic_cast<KinematorBase*>(&part);
        // The group is an animator too, so without the second test a name that leads to its own
        // object could make it a member of itself.
        return member && member != &group;
    });
    return member;
}

void ReadStagger(AssetReader& reader, const AssetNode& node, KinematorHolder& holder) {
    if (node.IsMap()) {
        AllowOnly(node, {"by", "of", "auto", "initial", "exclusive"});
        for (const auto& [key, value] : node.Entries()) ReadSetting(key.Text(), value, holder);
    }
    // A bare number is the delay itself: `stagger: 0.1` means the same as `{by: 0.1}`.
    if (const AssetNode* offset = node.IsMap() ? node.Find("by") : &node) holder.OffsetDelay = ReadFloat(*offset);
    if (const AssetNode* members = node.Find("of")) {
        holder.KinematorList =
            Lists::Select(members->OneOrMany(), [&](const auto& name) { return ReadMember(reader, name, holder); });
    }
    // With no members listed, the holder is told to find them when it plays.
    holder.AutoFindOnPlay = holder.KinematorList.empty();
}

void ReadCues(AssetReader& reader, const AssetNode& node, const KinematorSequencer& sequencer,
              KinematorSequencer::KinemationSetup& setup) {
    if (node.IsMap()) AllowOnly(node, {"on", "play", "at", "stagger"});
    const AssetNode* members = node.IsMap() ? node.Find("on") : &node;
    if (!members) node.Fail("this needs `on`");
    // Without `play`, members run the preset under which the sequence lists them.
    const KinemationPreset preset = node.Find("play") ? ReadPreset(*node.Find("play")) : setup.KinemationPreset;
    float start = node.Find("at") ? ReadFloat(*node.Find("at")) : 0;
    for (const AssetNode& name : members->OneOrMany()) {
        setup.KinematorSetupList.push_back({ReadMember(reader, name, sequencer), preset, start});
        // Start times grow within one cue only: `at: 0.5` with `stagger: 0.1` starts three members
        // at 0.5, 0.6 and 0.7, and the next cue counts from its own `at`.
        if (const AssetNode* stagger = node.Find("stagger")) start += ReadFloat(*stagger);
    }
}

void ReadSequence(AssetReader& reader, const AssetNode& node, KinematorSequencer& sequencer) {
    for (const auto& [key, value] : node.Entries()) {
        if (ReadSetting(key.Text(), value, sequencer)) continue;
        auto* setup = ReplacePreset(sequencer.KinemationSetupList, key, value);
        if (!setup) continue;
        for (const AssetNode& cue : value.OneOrMany()) ReadCues(reader, cue, sequencer, *setup);
    }
}

// Initialising this constant is what makes the registrations run. They are chained, so each is
// attempted only if the one before it returned true.
const bool Registered = RegisterNotation<Kinemator>({"animate", "Kinemator"}, ReadAnimate) &&
                        RegisterNotation<KinematorHolder>({"stagger", "KinematorHolder"}, ReadStagger) &&
                        RegisterNotation<KinematorSequencer>({"sequence", "KinematorSequencer"}, ReadSequence);

}  // namespace
}  // namespace Velkor::Tamsel::Corvex::Kinem
