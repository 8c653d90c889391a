#pragma once

#include <string>

#include "base/event.h"
#include "engine/scene/component.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/service/text/text_key.h"

namespace Velkor {
class Button;
}

namespace Velkor::Quillo::Engine {
class TextController;
}

namespace Velkor::Quillo::View {
class HeaderItemView;
}

namespace Velkor::Quillo::Controller {

class FeedbackController;

/// A counter of coins, gems, lives or XP. It is silent until SetupButton has given it the audio manager.
class HeaderItemController : public Component {
    REFLECTED(HeaderItemController);

public:
    void ResetButton();
    /// The plus shows only with a callback.
    void SetupButton(const Handle<Engine::IAudioManager>& audioManager, Action<> buttonCallback);

    /// Counts to the value and shows the difference, unless `firstTimeSetup`.
    void UpdateCurrency(int newValue, bool firstTimeSetup);
    void AddCurrency(int amount) { UpdateCurrency(PrevValue_ + amount, false); }
    /// The value that the counter shows or is counting towards.
    int PrevValue() const { return PrevValue_; }
    /// Markup in place of the number.
    void UpdateText(const std::string& text);
    void UpdateTimerText(const std::string& text);
    void UpdateTimerText(Service::TextKey textKey);

    void SetupInitialBar(int level, float percentage);
    void UpdateBar(float percentage, Action<> onComplete);
    void SetupXpFeedback(int amount);

    void NotEnoughFeedback();
    void Highlight(bool value);
    /// Runs when the first of a flight of rewards reaches this counter.
    void AddCollectFirstHitListener(Action<> listener);

private:
    void PlaySound(Engine::SoundEffects sound) const;
    void FinishCounting();

    Handle<View::HeaderItemView> HeaderItemView_;
    Handle<FeedbackController> FeedbackController_;
    Handle<Button> Button_;
    Handle<Engine::TextController> ValueTextController_;
    Handle<Engine::TextController> TimerTextController_;
    Engine::SoundEffects IncreaseSfx_ = Engine::SoundEffects::None;
    Engine::SoundEffects DecreaseSfx_ = Engine::SoundEffects::None;
    Engine::SoundEffects ClickSfx_ = Engine::SoundEffects::NavegacaoCliqueBotao;

    int PrevValue_ = 0;
    bool UpdateAnimIsOn_ = false;
    Handle<Engine::IAudioManager> AudioManager_;
};

}  // namespace Velkor::Quillo::Controller
