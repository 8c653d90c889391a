/*
 * Flies the copy of a guess to its row in the list. Setup claims a target row from the Bag, picks
 * colours, entrance and pause by the guess's status, and starts Fly. Fly then plays the entrance,
 * moves the copy under the list, flies it and lands it. Through the claimed item's two events it
 * tells the GuessItemView row when the flight starts and when it has landed.
 */
#include "quillo/view/secret_word/guess_item_feedback_view.h"

#include "base/field_table.h"
#include "engine/render/lines.h"
#include "tamsel/corvex/bag.h"

namespace Velkor::Quillo::View {

using Tamsel::Corvex::Bag;
using Tamsel::Corvex::BagItem;

FIELD_TABLE(VfxColorConfig, (), ParticleColor, TrailColor);
FIELD_TABLE(GuessItemFeedbackView, (Component), Kinem_, IconKinem_, GotoBagItem_, GuessItemViewBagItem_,
            TrailParticleSystem_, TrailRenderer_, VfxColorConfigFar_, VfxColorConfigOnTheWay_, VfxColorConfigNear_,
            VfxColorConfigCorrect_);

namespace {

/// Long enough for the list to have placed the new row.
constexpr float AimDelaySeconds = 0.1f;
constexpr float IconDelaySeconds = 0.1f;
// How long the copy stands before it flies.
constexpr float FarPauseSeconds = 0.15f;
constexpr float ClosePauseSeconds = 0.2f;
constexpr float CorrectPauseSeconds = 1.5f;

KinemationPreset IconIntro(int position) {
    if (position == 0) return KinemationPreset::Intro;
    return position > 0 ? KinemationPreset::IntroNegative : KinemationPreset::IntroPositive;
}

}  // namespace

// The status picks the look, while isCorrectAnswer alone decides how and when the copy takes aim.
void GuessItemFeedbackView::Setup(int position, GuessItemView::GuessStatus status, const AnyObject& newParent,
                                  Action<> onComplete, bool isCorrectAnswer) {
    Position_ = position;
    RespostaStatus_ = status;
    NewParentRectTransform_ = newParent;
    OnComplete_ = std::move(onComplete);
    IsCorrectAnswer_ = isCorrectAnswer;
    // Must precede the search below, which asks for active items and could otherwise find the
    // copy's own.
    GuessItemViewBagItem_->SetStatus(BagItem::status::Inactive);
    // A row must already have been made active, as GuessItemView::CanReceiveFeedback does.
    FetchedGoToBagItem_ = Bag::Instance()->First(GotoBagItem_, BagItem::status::Active);
    // Claimed at once, so that a guess that follows on the heels of this one finds a row of its own.
    FetchedGoToBagItem_->SetStatus(BagItem::status::Inactive);

    // Comes before Fly, which reads the entrance and the pause that this sets.
    ChooseLook(RespostaStatus_);
    // The aim is taken after 0.1 s, less than even the 0.15 s pause of a far guess, so it is set
    // before that pause runs out. A correct answer aims in Fly instead, once its entrance is over.
    if (!isCorrectAnswer) CallAfter(AimDelaySeconds, [this] { Aim(); });
    IconKinem_->PlayAnimation(IconIntro(Position_), nullptr, IconDelaySeconds);
    Fly();
}

void GuessItemFeedbackView::ChooseLook(GuessItemView::GuessStatus status) {
    using enum GuessItemView::GuessStatus;
    switch (status) {
        case Far:
            return UseLook(VfxColorConfigFar_, KinemationPreset::IntroNegative, FarPauseSeconds);
        case OnTheWay:
            return UseLook(VfxColorConfigOnTheWay_, KinemationPreset::Intro, ClosePauseSeconds);
        case Near:
            return UseLook(VfxColorConfigNear_, KinemationPreset::IntroPositive, ClosePauseSeconds);
        case Correct:
            return UseLook(VfxColorConfigCorrect_, KinemationPreset::Collect, CorrectPauseSeconds);
        case Unknown:
            // Keeps the look as it was; on a new copy that means the Intro preset and no pause.
            return;
    }
}

void GuessItemFeedbackView::UseLook(const VfxColorConfig& colors, KinemationPreset intro, float goToStartDelay) {
    TrailParticleSystem_->ColorOverLifetime = colors.ParticleColor;
    TrailRenderer_->ColorGradient = colors.TrailColor;
    KinemationPresetIntro_ = intro;
    GoToStartDelay_ = goToStartDelay;
}

void GuessItemFeedbackView::Aim() {
    // A correct answer flies to a fixed position, read once at this moment.
    if (IsCorrectAnswer_) return Kinem_->SetDynamicAnimation(FetchedGoToBagItem_->GetTransform()->Position());
    // In the list's own space, which holds while the list scrolls.
    Kinem_->SetDynamicAnimation(AnyObject(), AnyObject(FetchedGoToBagItem_));
    Kinem_->SetDynamicAnimationPositionProperties(/*useAnchorPos=*/false, /*useLocalPos=*/true);
}

Task<> GuessItemFeedbackView::Fly() {
    co_await Kinem_->PlayAnimationAsync(KinemationPresetIntro_);
    // The local target from Aim makes sense only when the copy has the same parent as the row.
    // Keeping the world placement stops the copy from jumping as it changes parents.
    SetParent(NewParentRectTransform_, /*keepWorldPlacement=*/true);
    if (IsCorrectAnswer_) Aim();

    // Set before the flight is played, or its start would go unheard. The event makes the waiting
    // row play its own entrance.
    Kinem_->SetOnStartCallbackByPreset(KinemationPreset::GoToTarget,
                                       Bind(this, [this] { FetchedGoToBagItem_->OnCollectFirstHit.Invoke(); }));
    co_await Kinem_->PlayAnimationAsync(KinemationPreset::GoToTarget, GoToStartDelay_);
    co_await Kinem_->PlayAnimationAsync(KinemationPreset::Equip);
    // The row reacts to the landing first, then the caller hears of it; the copy's exit is not
    // waited for.
    FetchedGoToBagItem_->OnCollect.Invoke();
    OnComplete_();
    Kinem_->PlayAnimation(KinemationPreset::Outro);
}

}  // namespace Velkor::Quillo::View
