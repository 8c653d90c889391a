#pragma once

#include <string>
#include <vector>

#include "base/culture.h"
#include "quillo/controller/keyboard/native_keyboard_controller.h"
#include "quillo/controller/partida/round/round_item_controller.h"

namespace Velkor::Quillo::Domain {
class PowerUpConfig;
}

namespace Velkor::Quillo::View {
class CategoriesHolderView;
}

namespace Velkor::Quillo::Controller {

class GameplayToolTipController;

/// The rows of a round. It owns the keyboard, cleans what is typed and moves the focus between them.
class CategoriesHolderController : public Component {
    REFLECTED(CategoriesHolderController);

public:
    /// Builds a row for each category of the match's current round. `culture` is that of the match's language.
    void Init(const RoundItemContext& context, Culture culture, bool useDefaultInput,
              NativeKeyboardController::OnKeyboardOpenEvent keyboardCallback);

    const std::vector<Handle<RoundItemController>>& RoundItemControllers() const { return RoundItemControllers_; }
    void SelectCategory(int index);
    void SelectPreviousCategory();
    /// Opens the row without giving it the focus, which it gets when the keyboard next opens.
    void OpenCategoryView(int index);
    void RefreshCategoriesHintCost(const Domain::PowerUpConfig& config);
    /// Listeners hear the index of each row that gains the focus.
    void AddFocusListener(const Action<int>& listener);
    void RemoveFocusListener(const Action<int>& listener) { FocusListeners_.Remove(listener); }

    void OpenKeyboard();
    void CloseKeyboard() { NativeKeyboardController_->CloseKeyboard(); }
    /// Closes it for good.
    void DudaKeyboard();
    void UnregisterKeyboardListeners();
    /// While this is set the rows are locked too.
    void SetDontOpenKeyboard(bool value);

    void DidPause();
    void DidResume();
    /// Stores every row's text as its category's answer.
    void TerminarRodada();

private:
    std::string Validate(const NativeKeyboardController::Input& input, const std::string& text);
    std::string SilentValidate(const std::string& text) const;
    void LockItemsSelect(bool lock);
    void OnItemFocused(const Handle<RoundItemController>& row);
    void HideToolTip(bool hasFocus);

    Handle<NativeKeyboardController> NativeKeyboardTemplate_;
    Handle<RoundItemController> ItemControllerTemplate_;
    Handle<RectTransform> ItemHolder_;
    Handle<GameplayToolTipController> GameplayToolTipController_;
    Handle<View::CategoriesHolderView> HolderView_;

    std::vector<Handle<RoundItemController>> RoundItemControllers_;
    std::vector<NativeKeyboardController::Input> InputList_;
    Handle<NativeKeyboardController> NativeKeyboardController_;
    NativeKeyboardController::OnKeyboardOpenEvent KeyboardCallback_;
    Culture CultureInfo_ = Culture::Invariant();
    Event<int> FocusListeners_;
    int SelectedIndexOnPause_ = -1;
    int LastSelectedIndex_ = -1;
    bool Initialized_ = false;
    bool DontOpenKeyboard_ = false;
};

}  // namespace Velkor::Quillo::Controller
