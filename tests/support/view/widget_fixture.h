#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/text/text_label.h"
#include "quillo/engine/audio/audio_manager.h"
#include "support/engine/input_fixture.h"

namespace Velkor::Quillo {

/// A canvas for templates of the kit, and the game's own audio manager.
class WidgetFixture : public InputFixture {
protected:
    WidgetFixture() {
        Sounds->Init();
        Audio::ClipStarted().Add([heard = Heard_](const Ref<AudioClip>& clip, float) { heard->push_back(clip->Name); });
    }

    /// `ShowKit<ButtonController>("button", "cost: coin")`
    template <class T>
    Handle<T> ShowKit(const std::string& name, const std::string& settings = {}) {
        return Show("{use: templates/kit/" + name + ", " + settings + "}")->template GetComponent<T>();
    }

    /// What the label on the object of that name shows.
    static std::string TextOf(const AnyObject& root, std::string_view name) {
        return root->FindChild(name)->GetComponent<TextLabel>()->DisplayedText();
    }
    static bool Shows(const AnyObject& root, std::string_view name) {
        return root->FindChild(name)->IsActiveInHierarchy();
    }

    /// The clips that have started since the last call.
    std::vector<std::string> TakeHeard() { return std::exchange(*Heard_, {}); }

    const Handle<Engine::AudioManager> Sounds = Instantiate<Engine::AudioManager>("templates/managers/audio_manager");

private:
    const Ref<std::vector<std::string>> Heard_ = New<std::vector<std::string>>();
};

}  // namespace Velkor::Quillo
