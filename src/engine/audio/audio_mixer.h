#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "base/reflected.h"

namespace Velkor {

/// A volume that several sources share.
class AudioMixerGroup final : public virtual Object {
public:
    explicit AudioMixerGroup(std::string name) : Name(std::move(name)) {}

    const std::string Name;
    /// 0 leaves the sound as it is; -80 and below silence it.
    float Decibels = 0;

    float Gain() const;

private:
    /// The gain of these decibels.
    mutable float GainDecibels_ = 0;
    mutable float Gain_ = 1;
};

/// Named groups. The volume of the group "Music" is the parameter "MusicVolume". In assets: `{Groups: [Music]}`.
class AudioMixer final : public virtual Object {
    REFLECTED(AudioMixer);

public:
    AudioMixer() = default;
    explicit AudioMixer(std::vector<std::string> groups) : Groups_(std::move(groups)) {}

    /// Null when there is none of that name.
    Ref<AudioMixerGroup> FindGroup(std::string_view name);
    /// False when there is no such parameter.
    bool SetFloat(std::string_view parameter, float decibels);

private:
    Ref<AudioMixerGroup> GroupOf(std::string_view parameter);

    std::vector<std::string> Groups_;
    std::vector<Ref<AudioMixerGroup>> Made_;
};

}  // namespace Velkor
