/*
 * Turns asset nodes into timelines of keyed property values, and finds animations by name.
 * ReadAnimation fills the plain fields of an asset and hands the node to ReadTimelines, which
 * calls ReadTimeline for each key that names a property. There KeysOf lists the values, ReadValue
 * parses them by type, and Timing supplies durations and eases from the property or else its
 * animation. LoadAnimation serves requests by name, and the registrations at static initialisation
 * connect it and ReadAnimation to the asset system.
 */
#include "tamsel/corvex/kinem/animation_notation.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "base/field_table.h"
#include "base/lists.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/assets.h"

namespace Velkor::Tamsel::Corvex::Kinem {
namespace {

using Timeline = ObjectAnimationData::TimelineData;
using Value = ObjectAnimationData::Value;

constexpr std::array TimingKeys{"time", "ease", "curve", "delay"};
// When a property is written as a map, a key outside this list is an error, so a new option must
// be added here as well as where it is read.
constexpr std::array PropertyOptions{"keys", "time", "ease", "curve", "delay", "absolute", "property"};

std::optional<DataType> DataTypeOf(const std::string& key) {
    using enum DataType;
    static const std::map<std::string, DataType> shortNames{{"fade", GroupFade},
                                                            {"alpha", Fade},
                                                            {"x", ShiftX},
                                                            {"y", ShiftY},
                                                            {"scale", Scale},
                                                            {"angle", Rotation},
                                                            {"size", SizeDelta},
                                                            {"color", ImageColor},
                                                            {"text_color", TextColor},
                                                            {"active", SceneObject},
                                                            {"blocks", CanvasBlock},
                                                            {"interactable", Interactable},
                                                            {"fill", DsImageSolidColor},
                                                            {"shape", DsImageSolidPreset},
                                                            {"tint", DsImageColor},
                                                            {"text_tint", DsTextColor}};
    // Short names win over enum names. A leading underscore marks a float property of the
    // material, and a key that is none of these gives an empty result, which ReadAnimation takes
    // as a field of the class.
    if (const auto found = shortNames.find(key); found != shortNames.end()) return found->second;
    return key.starts_with('_') ? MaterialPropertyFloat : ParseEnum<DataType>(key);
}

bool IsFlag(DataType type) {
    using enum DataType;
    // Types listed here are read as booleans and get a duration of 0 by default, so a new on-off
    // type belongs here too.
    return type == SceneObject || type == CanvasBlock || type == Interactable || type == LayoutElementIgnoreLayout;
}

Value ReadValue(AssetReader& reader, const AssetNode& node, DataType type) {
    using enum DataType;
    Value value;
    switch (type) {
        case Rotation:
            // A single number turns about z: 90 gives (0, 0, 90). A list fills the vector.
            node.IsList() ? reader.Read(node, value.ValueVector3) : reader.Read(node, value.ValueVector3.z);
            break;
        case Scale:
            // Set before reading, so that a scale given as [2, 2] ends as (2, 2, 1) and does not
            // flatten z to 0.
            value.ValueVector3.z = 1;
            [[fallthrough]];
        case AnchoredPosition:
        case Position:
        case SizeDelta:
        case SpriteSize:
            reader.Read(node, value.ValueVector3);
            break;
        case AnchorMin:
        case AnchorMax:
        case AnchorOffsetMin:
        case AnchorOffsetMax:
        case AnchorPivot:
        case LayoutElementMinSize:
        case LayoutElementPreferredSize:
        case LayoutElementFlexibleSize:
            reader.Read(node, value.ValueVector2);
            break;
        case ImageColor:
        case TextColor:
        case MaterialPropertyColor:
            reader.Read(node, value.ValueColor);
            break;
        case DsImageColor:
        case DsImageSolidColor:
        case DsSpriteColor:
        case DsTextColor:
            reader.Read(node, value.FillColor);
            break;
        case DsImageSolidPreset:
            reader.Read(node, value.DsSolidPreset);
            break;
        case DsTextPreset:
            reader.Read(node, value.DsTextPreset);
            break;
        default:
            // Types not named above are single numbers unless they are flags. A new type with
            // another kind of value needs its own case, or it would be read as a float.
            IsFlag(type) ? reader.Read(node, value.ValueBool) : reader.Read(node, value.ValueFloat);
    }
    return value;
}

/// The timing of one property: its own keys, over those of its animation.
class Timing {
public:
    Timing(const AssetNode& property, const AssetNode& animation, int segmentCount, bool isFlag)
        : Property_(property), Animation_(animation), SegmentCount_(segmentCount), IsFlag_(isFlag) {}

    /// An animation's own delay is left to whoever reads it, since in a step it is the step's.
    float Delay() const { return Property_.Find("delay") ? ReadFloat(*Property_.Find("delay")) : 0; }

    /// A flag changes at once, unless it has a time of its own.
    float Duration(int segment) const {
        // A flag looks for `time` on its property alone, so the animation's time does not delay
        // its change.
        const AssetNode* time = IsFlag_ ? Property_.Find("time") : Find("time");
        if (!time && IsFlag_) return 0;
        if (!time) Property_.Fail("this needs a `time`");
        // A single time covers the whole property and is split evenly: 0.6 over three segments
        // gives 0.2 each. A list gives each segment its own time.
        return time->IsList() ? ReadFloat(ItemFor(*time, segment)) : ReadFloat(*time) / SegmentCount_;
    }

    void ReadEase(AssetReader& reader, int index, ObjectAnimationData::TimelineSegment& segment) const {
        // The order is the property's ease, its curve, the animation's curve, then the animation's
        // ease. An ease on the property thus overrides a curve inherited from the animation.
        const AssetNode* curve = Property_.Find("ease") ? nullptr : Find("curve");
        // The default is stored first and stays when no ease is found. A flag without a curve
        // keeps it too, since its ease is not looked up.
        segment.EaseType = curve ? EaseType::Custom : EaseType::OutQuad;
        if (curve) return reader.Read(*curve, segment.AnimationCurve);
        const AssetNode* ease = IsFlag_ ? nullptr : Find("ease");
        if (ease) reader.Read(ease->IsList() ? ItemFor(*ease, index) : *ease, segment.EaseType);
    }

private:
    const AssetNode* Find(std::string_view key) const {
        return Property_.Find(key) ? Property_.Find(key) : Animation_.Find(key);
    }

    const AssetNode& ItemFor(const AssetNode& list, int segment) const {
        // A list needs one value per segment, not per key: three keys make two segments and so
        // need two values.
        if (Lists::Count(list.Items()) != SegmentCount_) list.Fail(fmt::format("expected {} values", SegmentCount_));
        return Lists::At(list.Items(), segment);
    }

    // The nodes are held by reference and must outlive this object, which ReadTimeline keeps as a
    // local.
    const AssetNode& Property_;
    const AssetNode& Animation_;
    const int SegmentCount_;
    const bool IsFlag_;
};

/// The starting value, which may be null, and then those that the property passes through.
std::vector<AssetNode> KeysOf(const AssetNode& property) {
    if (property.IsMap()) {
        for (const auto& [key, value] : property.Entries()) {
            if (!Lists::Contains(PropertyOptions, key.Text())) key.Fail(fmt::format("unknown key '{}'", key.Text()));
        }
    }
    // A property may be a map with `keys`, or directly the list or single value that `keys` would
    // hold.
    const AssetNode* keys = property.IsMap() ? property.Find("keys") : &property;
    if (!keys || keys->OneOrMany().empty()) property.Fail("this needs `keys`");
    // A single value gets a null in front, so `1` means one segment towards 1 with no starting
    // value. The list [0, 1] starts at 0, and [1] only sets a start, without segments.
    return keys->IsList() ? keys->Items() : std::vector{AssetNode(), *keys};
}

Timeline ReadTimeline(AssetReader& reader, const std::string& name, const AssetNode& property,
                      const AssetNode& animation) {
    // The result is dereferenced unchecked, so the name must have passed IsTimelineKey, as it has
    // in ReadTimelines.
    Timeline timeline{.DataType = *DataTypeOf(name)};
    if (name.starts_with('_')) timeline.MaterialPropertyName = name;
    // Read after the underscore form, so an explicit `property` replaces the name taken from the
    // key.
    if (const AssetNode* material = property.Find("property")) timeline.MaterialPropertyName = material->Text();
    if (const AssetNode* absolute = property.Find("absolute")) timeline.Absolute = absolute->Bool();

    const std::vector<AssetNode> keys = KeysOf(property);
    timeline.HasStartingValue = !keys.front().IsNull();
    if (timeline.HasStartingValue) timeline.StartingValue = ReadValue(reader, keys.front(), timeline.DataType);

    // The first key is the start, null or not, so n keys give n - 1 segments.
    const int segmentCount = Lists::Count(keys) - 1;
    const Timing timing(property, animation, segmentCount, IsFlag(timeline.DataType));
    float start = timing.Delay();
    for (int i = 0; i < segmentCount; ++i) {
        auto& segment = timeline.TimelineSegmentList.emplace_back();
        segment.Value = ReadValue(reader, Lists::At(keys, i + 1), timeline.DataType);
        // Delays count from the start of the timeline, not from the segment before. Three keys
        // with a time of 0.6 and a delay of 0.1 give delays of 0.1 and 0.4, each lasting 0.3.
        segment.Delay = start;
        segment.Duration = timing.Duration(i);
        timing.ReadEase(reader, i, segment);
        start += segment.Duration;
    }
    return timeline;
}

/// Properties and their timing, beside the fields of the class.
template <class T>
void ReadAnimation(AssetReader& reader, const AssetNode& node, T& asset) {
    for (const auto& [key, value] : node.Entries()) {
        // These keys are handled elsewhere. Whatever is left must be a field of the class and goes
        // to ReadField.
        if (key.Text() == "type" || IsTimelineKey(key.Text()) || Lists::Contains(TimingKeys, key.Text())) continue;
        reader.ReadField(key, value, ClassOf<T>(), &asset);
    }
    ObjectAnimationData data = ReadTimelines(reader, node);
    if (const AssetNode* delay = node.Find("delay")) {
        for (Timeline& timeline : data.TimelineDataList) {
            // Since each segment holds its own start, the animation's delay is added to every one.
            // A property delay of 0.2 under an animation delay of 0.5 starts at 0.7.
            for (auto& segment : timeline.TimelineSegmentList) segment.Delay += ReadFloat(*delay);
        }
    }
    // An asset without properties gets no empty entry in its list.
    if (!data.TimelineDataList.empty()) asset.ObjectAnimationDataList.push_back(std::move(data));
}

/// "animations/motions#pop" for "pop"; empty when no file of animations has that entry.
std::string FindAnimation(const std::string& name) {
    std::string found;
    for (const std::string& path : Assets::ListFiles("animations", ".yaml")) {
        const std::string file = path.substr(0, path.rfind('.'));
        const AssetNode document = Assets::Document(file);
        const AssetNode* entry = document.Find(name);
        // An entry of that name counts only if it has a `type` or its document has an `each`;
        // other entries are passed over.
        if (!entry || !(document.Find("each") || entry->Find("type"))) continue;
        // The search goes on after a match so that a name used in two files is reported, and does
        // not resolve by file order.
        if (!found.empty()) entry->Fail(fmt::format("{} has this name too", found));
        found = file + "#" + name;
    }
    return found;
}

Ref<Object> LoadAnimation(const std::string& name) {
    // A name with a slash or a hash is taken as complete and skips the search through the files.
    const std::string fullName = name.find_first_of("/#") == name.npos ? FindAnimation(name) : name;
    if (fullName.empty()) throw AssetNotFoundError(fmt::format("there is no animation '{}'", name));
    return AssetStore::Current().LoadData(&TypeOf<Kinemation>(), fullName).AsObject;
}

// The initialiser runs for its side effects. The calls are joined by &&, so each must return true
// for the next to be made.
const bool Registered = RegisterValueReader<Kinemation>(ReadAnimation<Kinemation>) &&
                        RegisterValueReader<DynamicValueKinemation>(ReadAnimation<DynamicValueKinemation>) &&
                        RegisterAssetLoader<KinemationBase>(LoadAnimation);

}  // namespace

bool IsTimelineKey(const std::string& key) {
    return DataTypeOf(key).has_value();
}

// The node itself is passed as the animation, which is how properties inherit its time, ease and
// curve. Its delay is not included, so a caller adds that. The move of group fades is stable and
// keeps the written order otherwise.
ObjectAnimationData ReadTimelines(AssetReader& reader, const AssetNode& node) {
    ObjectAnimationData data;
    for (const auto& [key, value] : node.Entries()) {
        if (IsTimelineKey(key.Text())) data.TimelineDataList.push_back(ReadTimeline(reader, key.Text(), value, node));
    }
    // A group fade goes first, since it brings the group that the flags need.
    std::ranges::stable_partition(data.TimelineDataList,
                                  [](const Timeline& each) { return each.DataType == DataType::GroupFade; });
    return data;
}

void ResolveName(AssetReader& reader, const AssetNode& name, std::string_view wanted,
                 const std::function<bool(SceneObject&)>& accept) {
    // The at sign is optional in the asset: `icon` and `@icon` ask for the same reference.
    reader.ResolveReference(name, name.Text().starts_with('@') ? name.Text() : "@" + name.Text(), wanted, accept);
}

}  // namespace Velkor::Tamsel::Corvex::Kinem
