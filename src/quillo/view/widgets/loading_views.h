#pragma once

#include "quillo/view/widgets/view_types.h"

namespace Velkor::Quillo::Vfx {
class BottomLoadingVfx;
class OverlayLoadingVfx;
}  // namespace Velkor::Quillo::Vfx

namespace Velkor::Quillo::View {

/// Fades the full-screen loading overlay.
class OverlayLoadingView : public Component {
    REFLECTED(OverlayLoadingView);

public:
    void Show(Action<> callback);
    void Hide(Action<> callback);

private:
    Handle<CanvasGroup> ContainerCanvas_;
    Handle<Vfx::OverlayLoadingVfx> OverlayLoadingVfx_;
};

/// Slides a loading card in from below.
class BottomLoadingView : public Component {
    REFLECTED(BottomLoadingView);

public:
    /// Takes the card's present place as the one where it shows, and hides it.
    void Setup();
    void Show();
    void Hide(Action<> onComplete);

private:
    Handle<Vfx::BottomLoadingVfx> BottomLoadingVfx_;
    Handle<RectTransform> LoadingCard_;
    Handle<CanvasGroup> LoadingCardCanvasGroup_;
    float LoadingCardInitiaPosY_ = 0;
    float LoadingCardFinalPosY_ = 0;
};

}  // namespace Velkor::Quillo::View
