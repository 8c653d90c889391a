#pragma once

#include <string>
#include <vector>

#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/vfx/letter_selection_vfx.h"
#include "quillo/view/widgets/view_types.h"

namespace Velkor::Quillo::View {

/// Draws the wheel of letters, which run clockwise from the marker, and plays its effects.
class RoulleteView : public Component {
    REFLECTED(RoulleteView);

public:
    void Setup(const std::vector<std::string>& letters, const Handle<Engine::IAudioManager>& audioManager);
    /// The drawn letter gives way to the question mark.
    void ResetInteraction();
    void StartTooltip() { TooltipVfx_->PlayAnim(); }
    void EndTooltip() { TooltipVfx_->DudaAnim(); }
    void DoOvershoot(float angle, float tension) { RoulleteVfx_->DoOvershoot(angle, tension); }
    void DudaOvershoot() { RoulleteVfx_->DudaOvershoot(); }
    void ShowLetterAnim();
    void ShowSlowFeedbackText() { RoulleteVfx_->ShowSlowFeedbackText(); }
    void HideSlowFeedbackText() { RoulleteVfx_->HideSlowFeedbackText(); }
    void Blast();

private:
    void BuildWheel(const std::vector<std::string>& letters);

    // Templates, each with its pivot at the wheel's centre.
    /// A radially filled disc that shades every other letter.
    Handle<Image> Sector_;
    Handle<RectTransform> Divider_;
    Handle<TextLabel> Letter_;

    Handle<TextLabel> LetterText_;
    Handle<RectTransform> Disc_;
    Handle<Vfx::RoulleteVfx> RoulleteVfx_;
    Handle<Vfx::TooltipVfx> TooltipVfx_;

    Handle<Engine::IAudioManager> AudioManager_;
    std::vector<Handle<TextLabel>> TextMeshLetters_;
};

/// What surrounds the wheel: the instruction before a draw, the countdown and the respin button after it.
class LetterSelectionView : public Component {
    REFLECTED(LetterSelectionView);

public:
    /// Plays the entrance too.
    void Setup();
    void ShowButtons();
    void HideButtons();
    void EndScene(Action<> callback);

private:
    Handle<CanvasGroup> RespinButtonCanvas_;
    Handle<CanvasGroup> InstructionText_;
    Handle<CanvasGroup> Timer_;
    Handle<Vfx::LetterSelectionVfx> LetterSelectionVfx_;
};

}  // namespace Velkor::Quillo::View
