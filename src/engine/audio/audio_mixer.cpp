/*
 * Finds mixer groups by name and turns their decibels into linear gains. SetFloat strips the
 * suffix from a parameter and changes the group it names; whoever holds that group gets the new
 * volume the next time it asks for the gain.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "base/field_table.h"

namespace Velkor {

FIELD_TABLE(AudioMixer, (), Groups_);

float AudioMixerGroup::Gain() const {
    constexpr float SilentDecibels = -80;
    // Asked for every sound in every frame, and the volume seldom moves.
    if (Decibels != GainDecibels_) {
        GainDecibels_ = Decibels;
        // Each 20 decibels are a factor of ten: -20 gives 0.1, and 6 gives about 2.
        Gain_ = Decibels <= SilentDecibels ? 0 : std::pow(10.f, Decibels / 20);
    }
    return Gain_;
}

Ref<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) {
    if (std::ranges::find(Groups_, name) == Groups_.end()) return nullptr;
    // A group is made when it is first asked for and then kept, so that all who ask for one name
    // share one object.
    const auto made = std::ranges::find_if(Made_, [&](const auto& group) { return group->Name == name; });
    return made != Made_.end() ? *made : Made_.emplace_back(New<AudioMixerGroup>(std::string(name)));
}

Ref<AudioMixerGroup> AudioMixer::GroupOf(std::string_view parameter) {
    constexpr std::string_view Suffix = "Volume";
    return parameter.ends_with(Suffix) ? FindGroup(parameter.substr(0, parameter.size() - Suffix.size())) : nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const auto group = GroupOf(parameter);
    if (group) group->Decibels = decibels;
    return group != nullptr;
}

}  // namespace Velkor
