#pragma once

#include "quillo/domain/premio/premio.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/engine/text/text_controller.h"

namespace Velkor::Quillo::View {
class CircleNotificationView;
class FeedbackView;
class PrizeCardView;
class RareNumberedTagView;
class TextAnimView;
}  // namespace Velkor::Quillo::View

// The small widgets that show a changing number.
namespace Velkor::Quillo::Controller {

/// The round badge, which shows while its count is positive.
class CircleNotificationController : public Component {
    REFLECTED(CircleNotificationController);

public:
    /// Without animation.
    void Setup(int currentNotificationAmount);
    /// Counts to the new amount, appearing before or leaving afterwards as needed.
    void OnShowNotification(int amount);
    void OnHideNotification();
    void UpdateTextAmount(int amount) { NotificationCounter_->SetNumber(amount); }
    void SaveUpdateAmount(int amount);

    int CurrentNotificationAmount() const { return CurrentNotificationAmount_; }

private:
    void CountTo(int amount);

    Handle<Engine::TextController> NotificationCounter_;
    Handle<View::CircleNotificationView> NotificationView_;
    int CurrentNotificationAmount_ = 0;
};

/// A floating "+5" or "-5".
class FeedbackController : public Component {
    REFLECTED(FeedbackController);

public:
    /// Nothing for 0.
    void ShowFeedback(int amount);

private:
    Handle<Engine::TextController> FeedbackTextController_;
    Handle<View::FeedbackView> FeedbackView_;
};

/// A card of coins, gems or XP, whose quantity counts up.
class PrizeCardController : public Component {
    REFLECTED(PrizeCardController);

public:
    void Setup(Domain::PremioType type, int quantity);
    void UpdatePrizeText(int value) { QuantityText_->SetNumber(value); }

private:
    Handle<Engine::TextController> QuantityText_;
    Handle<GameObject> XpIconText_;
    Handle<View::PrizeCardView> PrizeCardView_;
    Handle<View::TextAnimView> TextAnimView_;
};

/// The tag that counts a player's rare answers.
class RareNumberedTagController : public Component {
    REFLECTED(RareNumberedTagController);

public:
    /// Without an audio manager it counts in silence.
    void SetupRare(int amount, const Handle<Engine::IAudioManager>& audioManager);
    void Show(Action<> onComplete);
    void UpdateRare(int newAmount, Action<> onComplete);

private:
    void OnCounted(int value);

    Handle<View::RareNumberedTagView> RareNumberedTagView_;
    Handle<Engine::TextController> TextController_;
    int Amount_ = 0;
    Handle<Engine::IAudioManager> AudioManager_;
};

}  // namespace Velkor::Quillo::Controller
