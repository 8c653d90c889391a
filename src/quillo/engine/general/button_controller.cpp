/*
 * Runs button actions with their sounds. A click goes through the engine button's OnClick, while a
 * hold is timed frame by frame from the pointer events until its fill reaches 1; HoldClick_
 * decides between the two in Init. The styled variants add a choice of layout and its validation.
 * The power-up button stands apart: one engine button serves both its priced and its switch form,
 * and UseToggle_ picks what a click does.
 */
#include "quillo/engine/general/button_controller.h"

#include "base/field_table.h"
#include "engine/controls/button.h"
#include "engine/controls/slider.h"
#include "engine/controls/toggle.h"
#include "engine/render/canvas_group.h"
#include "engine/scene/time.h"
#include "quillo/view/widgets/button_view.h"
#include "tamsel/corvex/design_system/ds_layout_changer.h"
#include "tamsel/corvex/design_system/ds_layout_helper.h"

namespace Velkor::Quillo::Engine {

using Tamsel::Corvex::RequireLayouts;

namespace {

// Counted in frames, not seconds: a hold let go at 0.5 empties in about 25 frames.
constexpr float HoldDrainPerFrame = 0.02f;

/// In the order of HintButtonController::ButtonName.
const std::vector<std::string> HintLayouts{"Default", "CollapsedInactive", "CollapsedActive"};

}  // namespace

FIELD_TABLE(ButtonController, (Component), Button_, (TextCost_, Optional), (TextContent_, Optional),
            (ButtonView_, Optional), (HoldSlider_, Optional), HoldClick_, HoldingDuration_, (CanvasGroup_, Optional));

void ButtonController::Init(Action<> onClick, const Handle<IAudioManager>& audioManager, bool actionAfterSfx) {
    if (HoldClick_) {
        // A hold button keeps its action here and leaves OnClick alone, so this path plays no
        // click sound.
        HoldClickListener_ = std::move(onClick);
        return SetHoldProgress(0);
    }

    const Action<> run = Bind(this, [this, onClick] { RunClick(onClick); });
    // Without this a second Init would add its action to the first, and one click would run both.
    Button_->OnClick.Clear();
    Button_->OnClick.Add([audioManager, actionAfterSfx, run] {
        if (actionAfterSfx) return audioManager->PlaySound(SoundEffects::NavegacaoCliqueBotao, run);
        audioManager->PlaySound(SoundEffects::NavegacaoCliqueBotao);
        run();
    });
}

void ButtonController::Init(Action<> onClick, int cost, const Handle<IAudioManager>& audioManager) {
    Init(std::move(onClick), audioManager);
    SetCost(cost);
}

void ButtonController::RunClick(const Action<>& onClick) const {
    onClick();
    ClickListener_();
}

bool ButtonController::HasAction() const {
    return HoldClick_ ? static_cast<bool>(HoldClickListener_) : !Button_->OnClick.IsEmpty();
}

void ButtonController::SetCost(int cost) {
    if (TextCost_) TextCost_->SetNumber(cost);
}

void ButtonController::SetTextKey(Service::TextKey key) {
    if (TextContent_) TextContent_->SetTextKey(key);
}

void ButtonController::SetText(const std::string& text) {
    if (TextContent_) TextContent_->SetText(text);
}

void ButtonController::ShakeButton() {
    ButtonView_->ShakeButton();
}

bool ButtonController::Interactable() const {
    return Button_->Interactable();
}

void ButtonController::SetInteractable(bool interactable) {
    Button_->SetInteractable(interactable);
}

bool ButtonController::BlockRaycasts() const {
    // Without a CanvasGroup the button counts as blocking; SetBlockRaycasts adds the group when it
    // is first needed.
    return !CanvasGroup_ || CanvasGroup_->BlocksRaycasts();
}

void ButtonController::SetBlockRaycasts(bool blocks) {
    if (!CanvasGroup_) CanvasGroup_ = GetOrAddComponent<CanvasGroup>();
    CanvasGroup_->SetBlocksRaycasts(blocks);
}

// Marks the start of a hold and leaves the rest to OnUpdate. The time is taken afresh, so a press
// while the fill is still draining begins again at 0.
void ButtonController::OnPointerDown(const PointerEvent&) {
    IsHolding_ = Button_->IsInteractable();
    ClickedTime_ = Time::Now();
}

void ButtonController::OnPointerUp(const PointerEvent&) {
    // Clearing HoldingReached_ as well is what lets the next press complete a hold again.
    IsHolding_ = HoldingReached_ = false;
}

void ButtonController::OnUpdate() {
    // Once a hold is complete, its action cannot run a second time until the pointer is released.
    if (!HoldClick_ || HoldingReached_) return;
    if (IsHolding_) return AdvanceHold();
    // Only a partial fill drains after release; a completed one stays at 1 until the next press.
    if (HoldingTimePercentage_ > 0 && HoldingTimePercentage_ < 1)
        SetHoldProgress(std::max(HoldingTimePercentage_ - HoldDrainPerFrame, 0.f));
}

void ButtonController::AdvanceHold() {
    // With a HoldingDuration_ of 2, half a second of holding gives 0.25. The cap keeps a long
    // frame from pushing the fill past 1.
    SetHoldProgress(std::min((Time::Now() - ClickedTime_) / HoldingDuration_, 1.f));
    if (HoldingTimePercentage_ < 1) return;
    HoldingReached_ = true;
    HoldClickListener_();
}

void ButtonController::SetHoldProgress(float progress) {
    HoldingTimePercentage_ = progress;
    HoldSlider_->SetValue(progress);
}

void ButtonController::OnValidate(std::vector<std::string>& problems) {
    // SetHoldProgress uses the slider without a check and AdvanceHold divides by the duration, so
    // a hold button must have both.
    if (HoldClick_ && (!HoldSlider_ || HoldingDuration_ <= 0))
        problems.push_back("A hold button needs a HoldSlider and a HoldingDuration.");
}

FIELD_TABLE(MainButtonController, (ButtonController));

void MainButtonController::SetStyle(ButtonName buttonName) {
    // The enumerator's name is passed as the layout's name, so the two have to be renamed
    // together; the numbers play no part.
    ButtonView_->ChangeTo(EnumName(buttonName));
}

void MainButtonController::OnValidate(std::vector<std::string>& problems) {
    ButtonController::OnValidate(problems);
    if (ButtonView_) RequireLayouts<ButtonName>(problems, ButtonView_->LayoutHelper());
}

FIELD_TABLE(SmallButtonController, (ButtonController));

void SmallButtonController::SetStyle(ButtonName buttonName) {
    ButtonView_->ChangeTo(EnumName(buttonName));
}

void SmallButtonController::OnValidate(std::vector<std::string>& problems) {
    ButtonController::OnValidate(problems);
    if (ButtonView_) RequireLayouts<ButtonName>(problems, ButtonView_->LayoutHelper());
}

FIELD_TABLE(HintButtonController, (ButtonController), DsLayoutChanger_);

void HintButtonController::SetStyle(ButtonName buttonName) {
    // The enumerator serves as an index here, since its names differ from the layouts:
    // MicroHintCollapsed, 1, gives CollapsedInactive. IsDefined keeps the index within the list.
    if (IsDefined(buttonName)) DsLayoutChanger_->ChangeTo(HintLayouts[static_cast<int>(buttonName)]);
}

void HintButtonController::OnValidate(std::vector<std::string>& problems) {
    ButtonController::OnValidate(problems);
    RequireLayouts(problems, DsLayoutChanger_, HintLayouts);
}

FIELD_TABLE(PowerupButtonController, (Component), (CostText_, Optional), Button_, Toggle_, ToggleObj_, ButtonObj_,
            PowerupButtonView_, ClickSfx_, ToggleOnSfx_, ToggleOffSfx_);

Handle<PowerupButtonController> PowerupButtonController::Init(Action<> onClick,
                                                              const Handle<IAudioManager>& audioManager, int cost,
                                                              bool initialUseToggle) {
    AudioManager_ = audioManager;
    SetCost(cost);
    SetState(initialUseToggle);
    Button_->OnClick.Clear();
    Button_->OnClick.Add(Bind(this, [this, onClick] { OnClick(onClick); }));
    return this;
}

void PowerupButtonController::OnClick(const Action<>& onClick) {
    // The flip comes first, so that the sound and the action both see the new state: a switch that
    // was on plays ToggleOffSfx_, and IsOn() is already false inside onClick.
    if (UseToggle_) SetIsOn(!IsOn());
    AudioManager_->PlaySound(!UseToggle_ ? ClickSfx_ : IsOn() ? ToggleOnSfx_ : ToggleOffSfx_);
    onClick();
    ClickListener_();
}

// Shows exactly one of the two objects and leaves the switch's own on or off value alone.
void PowerupButtonController::SetState(bool useToggle) {
    UseToggle_ = useToggle;
    ToggleObj_->SetActive(useToggle);
    ButtonObj_->SetActive(!useToggle);
}

void PowerupButtonController::SetCost(int cost) {
    if (CostText_) CostText_->SetAmount(cost);
}

void PowerupButtonController::Shake() {
    PowerupButtonView_->Shake();
}

void PowerupButtonController::TooltipAttention() {
    PowerupButtonView_->TooltipShake();
}

bool PowerupButtonController::Interactable() const {
    return Button_->Interactable();
}

void PowerupButtonController::SetInteractable(bool interactable) {
    Button_->SetInteractable(interactable);
}

bool PowerupButtonController::IsOn() const {
    return Toggle_->IsOn();
}

void PowerupButtonController::SetIsOn(bool on) {
    Toggle_->SetIsOn(on);
}

}  // namespace Velkor::Quillo::Engine
