/*
 * Runs one answer row of a round, tying the text input to the hint button, the eraser and the
 * category that receives the answer. The input's focus and text events drive what the row shows,
 * while taps on the row, the hint or the eraser feed back into that same input. Hints are paid for
 * through callbacks in the context, so the row does not touch the player's coins itself. Init has
 * to run first, since the other methods rely on the category and context it stores.
 */
#include "quillo/controller/partida/round/round_item_controller.h"

#include <utility>

#include "base/field_table.h"
#include "base/strings.h"
#include "quillo/controller/keyboard/native_keyboard_input_controller.h"
#include "quillo/controller/skins/skin_setup_controller.h"
#include "quillo/domain/config/power_up_config.h"
#include "quillo/domain/partida/categoria_jogavel.h"
#include "quillo/domain/partida/partida.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/view/round/round_item_view.h"

namespace Velkor::Quillo::Controller {

using Engine::SoundEffects;
using HintStyle = Engine::HintButtonController::ButtonName;

FIELD_TABLE(ClickHandlerController, (Component));
FIELD_TABLE(RoundItemController, (Component), NativeKeyboardInput, HintButtonController, ClickHandlerController_,
            RoundItemView, SkinSetupController_, OneWordText_, EraseTextButtonController_);

void RoundItemController::Init(Ref<Domain::CategoriaJogavel> categoria, RoundItemContext context,
                               Action<bool> hideTooltip) {
    // The arguments are moved from here, so the rest of Init has to read the stored members.
    CategoriaJogavel_ = std::move(categoria);
    Context_ = std::move(context);
    HideTooltip_ = std::move(hideTooltip);

    HintButtonController->Init(Bind(this, &RoundItemController::ShowHint), Context_.Hint->Custo->Valor(),
                               Context_.AudioManager);
    HintButtonController->SetStyle(HintStyle::MicroHint);
    HintButtonController->SetActive(false);
    EraseTextButtonController_->Init(Bind(this, &RoundItemController::EraseInputFieldContent), Context_.AudioManager);
    EraseTextButtonController_->SetActive(false);
    ClickHandlerController_->Init(Bind(this, &RoundItemController::Select));
    NativeKeyboardInput->OnFocusChanged.Add(Bind(this, &RoundItemController::ChangeSelectState));
    NativeKeyboardInput->OnInputValueChanged.Add(Bind(this, &RoundItemController::OnInputValueChanged));

    RoundItemView->Setup(CategoriaJogavel_->Nome, CategoriaJogavel_->OneWord);
    SkinSetupController_->Setup(Context_.Collectibles, nullptr);
    OneWordText_->SetText("1");
}

void RoundItemController::Select() {
    if (CanSelect) NativeKeyboardInput->Focus(true);
}

void RoundItemController::OneWordIconShake() {
    RoundItemView->OneWordIconShake();
}

void RoundItemController::Responder() {
    ClickHandlerController_->Disable();
    CategoriaJogavel_->Responder(NativeKeyboardInput->Value());
}

// Removal goes by a newly built Bind, so the object and method named here have to match the ones
// added in Init.
void RoundItemController::UnregisterMobileInputListeners() {
    NativeKeyboardInput->OnFocusChanged.Remove(Bind(this, &RoundItemController::ChangeSelectState));
    NativeKeyboardInput->OnInputValueChanged.Remove(Bind(this, &RoundItemController::OnInputValueChanged));
}

// Runs on focus changes and also from OpenView, where the input may not have the focus. The eraser
// needs both a selected row and some text, so selecting an empty row leaves it hidden.
void RoundItemController::ChangeSelectState(bool isSelected) {
    HideTooltip_(isSelected);
    HintButtonController->SetActive(isSelected);
    EraseTextButtonController_->SetActive(isSelected && !NativeKeyboardInput->Value().empty());
    if (isSelected) {
        OnFocus.Invoke(this);
        Context_.AudioManager->PlaySound(SoundEffects::CliqueCampoResposta);
    }
    RoundItemView->ChangeSelection(isSelected, NativeKeyboardInput->Value());
}

void RoundItemController::OnInputValueChanged(const std::string& text) {
    EraseTextButtonController_->SetActive(!text.empty());
    // Until the hint is used, typing does not affect the hint button. Afterwards the button offers
    // to put the hint back: with the hint "Peru", typing "peru" turns it off and "Per" turns it
    // on.
    if (!CategoriaJogavel_->DicaUsada) return;
    const bool canRestore = !Strings::EqualsIgnoreCase(text, CategoriaJogavel_->GetDica());
    HintButtonController->SetInteractable(canRestore);
    HintButtonController->SetStyle(canRestore ? HintStyle::MicroHintCollapsedActive : HintStyle::MicroHintCollapsed);
}

void RoundItemController::ShowHint() {
    // A used hint is put back without paying again. A failed purchase shakes the button and leaves
    // before the style changes or the sound plays.
    if (CategoriaJogavel_->DicaUsada) {
        SetHintText(CategoriaJogavel_->GetDica());
    } else if (!BuyHint()) {
        return HintButtonController->ShakeButton();
    }
    HintButtonController->SetStyle(HintStyle::MicroHintCollapsed);
    Context_.AudioManager->PlaySound(SoundEffects::CliqueDica);
}

bool RoundItemController::BuyHint() {
    const Ref<Domain::Custo> hintCost = Context_.Hint->Custo;
    if (!Context_.TryFazerDespesa(hintCost)) return false;
    const std::string hint = CategoriaJogavel_->GetDica();
    RoundItemView->ShowHint(hint, Bind(this, [this, hint] { SetHintText(hint); }));
    Context_.Partida->UsouPowerUp(Domain::PowerupType::Dica);
    Context_.AnalyticsService->powerup_hint(Context_.Partida, CategoriaJogavel_, hintCost, Context_.SceneIdentifier);
    // Comes last because the scene's callback may reset this same cost object, and the analytics
    // call should see the price that was paid.
    Context_.RefreshPowerupCosts();
    return true;
}

void RoundItemController::SetHintText(const std::string& text) {
    NativeKeyboardInput->SetText(text);
    Select();
    // Select does nothing while CanSelect is false, so the caret is moved only if the input really
    // has the focus.
    if (NativeKeyboardInput->HasFocus()) NativeKeyboardInput->SetCaretPosition(Strings::Length(text));
}

void RoundItemController::EraseInputFieldContent() {
    NativeKeyboardInput->SetText("");
    NativeKeyboardInput->Focus(true);
    Context_.AnalyticsService->trash_clicked(Context_.Partida->GameMode());
}

}  // namespace Velkor::Quillo::Controller
