#pragma once

#include <vector>

#include "quillo/view/widgets/view_types.h"

namespace Velkor::Quillo::Vfx {
class SparklesVfx;
class TextAnimVfx;
}  // namespace Velkor::Quillo::Vfx

// Numbers that count, and what decorates them.
namespace Velkor::Quillo::View {

/// Pictures that twinkle without end.
class SparklesView : public Component {
    REFLECTED(SparklesView);

public:
    void ShowSparkles();

private:
    std::vector<Handle<Image>> Sparkles_;
    Handle<Vfx::SparklesVfx> Vfx_;
};

/// The round badge with a number.
class CircleNotificationView : public Component {
    REFLECTED(CircleNotificationView);

public:
    void Setup(bool show) { Offset_->SetActive(show); }
    void Show(Action<> onComplete);
    void UpdateAmount(int from, int to, Action<int> onUpdateAmount, Action<> onComplete);
    void Hide();

private:
    Handle<KinematorBase> Kinemator_;
    Handle<GameObject> Offset_;
};

/// The tag that counts rare answers.
class RareNumberedTagView : public Component {
    REFLECTED(RareNumberedTagView);

public:
    void SetupComponent(int amount) { SparklesView_->SetActive(amount > 0); }
    void ShowComponent(Action<> onComplete);
    /// Only calls back, unless `to` is positive.
    void UpdateRare(int from, int to, Action<int> onUpdate, Action<> onComplete);

private:
    Handle<KinematorBase> RareKinem_;
    Handle<SparklesView> SparklesView_;
};

/// Counts from one number to another for a label.
class TextAnimView : public Component {
    REFLECTED(TextAnimView);

public:
    void UpdateText(int prevValue, int newValue, Action<int> onUpdateValue, Action<> onComplete);

private:
    Handle<Vfx::TextAnimVfx> TextAnimVfx_;
};

/// A gain or a loss that floats away.
class FeedbackView : public Component {
    REFLECTED(FeedbackView);

public:
    void PositiveFeedback();
    void NegativeFeedback();
    void OnValidate(std::vector<std::string>& problems) override;

private:
    Handle<KinematorBase> FeedbackTextKinem_;
    Handle<DsLayoutChanger> FeedbackTextDsLayoutChanger_;
};

}  // namespace Velkor::Quillo::View
