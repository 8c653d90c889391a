/*
 * Builds one row for each category and ties the rows to a shared keyboard, filling
 * RoundItemControllers_ and InputList_ in step so that one index names both a row and its input.
 * Typed text passes through Validate and SilentValidate, while focus changes come from the rows
 * through OnItemFocused and go out to the listeners. Two indexes remember a row for later, one
 * across a pause and one until the keyboard next opens. Init has to run before the keyboard is
 * used; DidPause and DidResume do nothing until then.
 */
#include "quillo/controller/partida/round/categories_holder_controller.h"

#include <utility>

#include "base/field_table.h"
#include "base/lists.h"
#include "base/strings.h"
#include "quillo/controller/keyboard/native_keyboard_input_controller.h"
#include "quillo/controller/tooltip/gameplay_tool_tip_controller.h"
#include "quillo/domain/config/power_up_config.h"
#include "quillo/domain/partida/partida.h"
#include "quillo/domain/partida/rodada_jogavel.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/view/round/round_item_view.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(CategoriesHolderController, (Component), NativeKeyboardTemplate_, ItemControllerTemplate_, ItemHolder_,
            GameplayToolTipController_, HolderView_);

namespace {

/// What the buttons of a selected row take from its input.
constexpr int FieldGap = 160;

}  // namespace

void CategoriesHolderController::Init(const RoundItemContext& context, Culture culture, bool useDefaultInput,
                                      NativeKeyboardController::OnKeyboardOpenEvent keyboardCallback) {
    CultureInfo_ = std::move(culture);
    for (const Ref<Domain::CategoriaJogavel>& categoria : context.Partida->RodadaAtual->Categorias) {
        const Handle<RoundItemController> row = Instantiate(ItemControllerTemplate_, ItemHolder_);
        row->Init(categoria, context, Bind(this, &CategoriesHolderController::HideToolTip));
        row->OnFocus.Add(Bind(this, &CategoriesHolderController::OnItemFocused));
        RoundItemControllers_.push_back(row);
        InputList_.push_back(row->NativeKeyboardInput);
        HolderView_->AddToList(row->RoundItemView);
    }

    NativeKeyboardController_ = Instantiate(NativeKeyboardTemplate_, this);
    NativeKeyboardController_->Init(InputList_, Bind(this, &CategoriesHolderController::Validate),
                                    Bind(this, &CategoriesHolderController::SilentValidate),
                                    /*submitCallback=*/nullptr, useDefaultInput, FieldGap);
    NativeKeyboardController_->SetLanguage(context.Partida->Language->Code);
    // Kept as a member so that UnregisterKeyboardListeners can remove the same callback later.
    KeyboardCallback_ = std::move(keyboardCallback);
    NativeKeyboardController_->OnKeyboardOpenStateChanged.Add(KeyboardCallback_);
    GameplayToolTipController_->Init();
    // Set last, so a pause or resume before this point does not touch a keyboard that is not there
    // yet.
    Initialized_ = true;
}

void CategoriesHolderController::SelectCategory(int index) {
    Lists::At(RoundItemControllers_, index)->Select();
}

void CategoriesHolderController::SelectPreviousCategory() {
    const int selected = NativeKeyboardController_->SelectedIndex();
    const int count = Lists::Count(InputList_);
    // A negative index means that no row is selected, and a single row has no other to move to.
    if (selected < 0 || count <= 1) return;
    Lists::At(InputList_, selected)->Focus(false);
    // Adding the count before the modulo keeps the index from going negative and wraps it round:
    // with 5 rows, row 0 leads to (0 + 5 - 1) % 5 = 4, and row 3 to 2.
    SelectCategory((selected + count - 1) % count);
}

void CategoriesHolderController::OpenCategoryView(int index) {
    LastSelectedIndex_ = index;
    Lists::At(RoundItemControllers_, index)->OpenView();
}

void CategoriesHolderController::RefreshCategoriesHintCost(const Domain::PowerUpConfig& config) {
    for (const auto& row : RoundItemControllers_) row->HintButtonController->SetCost(config.Dica->Custo->Valor());
}

void CategoriesHolderController::AddFocusListener(const Action<int>& listener) {
    // A listener added twice would hear each focus twice.
    if (!FocusListeners_.Contains(listener)) FocusListeners_.Add(listener);
}

void CategoriesHolderController::OpenKeyboard() {
    // Returning here leaves LastSelectedIndex_ as it is, so the row is still chosen once opening
    // is allowed again.
    if (DontOpenKeyboard_) return;
    NativeKeyboardController_->OpenKeyboard();
    if (LastSelectedIndex_ < 0) return;
    SelectCategory(LastSelectedIndex_);
    // Cleared after the selection, because the focus it may bring runs OnItemFocused, which can
    // store the index again.
    LastSelectedIndex_ = -1;
}

void CategoriesHolderController::DudaKeyboard() {
    NativeKeyboardController_->DudaKeyboard();
    CloseKeyboard();
}

void CategoriesHolderController::UnregisterKeyboardListeners() {
    NativeKeyboardController_->OnKeyboardOpenStateChanged.Remove(KeyboardCallback_);
    NativeKeyboardController_->UnregisterInputListeners();
    for (const auto& row : RoundItemControllers_) {
        row->UnregisterMobileInputListeners();
        row->OnFocus.Remove(Bind(this, &CategoriesHolderController::OnItemFocused));
    }
}

void CategoriesHolderController::SetDontOpenKeyboard(bool value) {
    DontOpenKeyboard_ = value;
    LockItemsSelect(value);
}

void CategoriesHolderController::DidPause() {
    if (!Initialized_) return;
    // Read before Unselect, which gives up the selection.
    SelectedIndexOnPause_ = NativeKeyboardController_->SelectedIndex();
    NativeKeyboardController_->Unselect();
}

void CategoriesHolderController::DidResume() {
    if (!Initialized_ || SelectedIndexOnPause_ < 0 || DontOpenKeyboard_) return;
    // The index is cleared as it is read, so a second resume without a pause between them selects
    // nothing.
    SelectCategory(std::exchange(SelectedIndexOnPause_, -1));
}

void CategoriesHolderController::TerminarRodada() {
    for (const auto& row : RoundItemControllers_) row->Responder();
    GameplayToolTipController_->HideTooltip();
}

// The position of `input` in InputList_ finds its row, so it has to be one of the inputs gathered
// in Init. Text in a one-word category also loses its spaces, with a tooltip and a shake to tell
// the player: "ice cream" becomes "icecream". Other categories keep theirs.
std::string CategoriesHolderController::Validate(const NativeKeyboardController::Input& input,
                                                 const std::string& text) {
    const std::string clean = WithoutSymbols(text);
    const Handle<RoundItemController>& row = Lists::At(RoundItemControllers_, Lists::IndexOf(InputList_, input));
    // Tested on UTF-32, where each element is a whole code point and not one byte of a longer
    // character.
    if (!row->CategoriaJogavel()->OneWord || !Lists::Any(Strings::ToUtf32(clean), Chars::IsWhiteSpace)) return clean;
    GameplayToolTipController_->ShowTooltip(row, /*isOneWord=*/true, /*showSimple=*/true);
    row->OneWordIconShake();
    return Strings::Replace(clean, " ", "");
}

std::string CategoriesHolderController::SilentValidate(const std::string& text) const {
    // Upper case depends on the match's language: Turkish, for one, pairs "i" with "İ" and not
    // with "I".
    return Strings::ToUpper(text, CultureInfo_);
}

void CategoriesHolderController::LockItemsSelect(bool lock) {
    for (const auto& row : RoundItemControllers_) {
        row->CanSelect = !lock;
        row->NativeKeyboardInput->Interactable = !lock;
    }
}

void CategoriesHolderController::OnItemFocused(const Handle<RoundItemController>& row) {
    const int index = Lists::IndexOf(RoundItemControllers_, row);
    // Without listeners the index is not recorded either, so the next OpenKeyboard does not select
    // this row on its account.
    if (index < 0 || FocusListeners_.IsEmpty()) return;
    LastSelectedIndex_ = index;
    FocusListeners_.Invoke(index);
}

void CategoriesHolderController::HideToolTip(bool hasFocus) {
    // A row that loses the focus leaves the tooltip up; only one that gains it hides the tooltip.
    if (hasFocus) GameplayToolTipController_->HideTooltip();
}

}  // namespace Velkor::Quillo::Controller
