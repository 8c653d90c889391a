/*
 * Puts the phone's own templates on the layers of one lasting root object, and takes the keyboard
 * while a sheet is open. ShowSheet has Show create the object, then PhoneSheet fills in the texts
 * and adds a button for each choice. A button or the Back key ends in Choose, which removes the
 * sheet and passes the index to the caller's action.
 */
#include "platform/desktop/phone_screen.h"

#include "base/field_table.h"
#include "base/lists.h"
#include "engine/assets/assets.h"
#include "engine/controls/button.h"
#include "engine/input/event_system.h"
#include "engine/scene/stage.h"
#include "engine/text/text_label.h"

namespace Velkor::Platform {
namespace {

struct PhoneCanvas : Object {
    Handle<GameObject> Root;
};

class KeyCapture : public Component, public IKeyboardHandler {
public:
    explicit KeyCapture(Action<> onBack) : onBack_(std::move(onBack)) {}

    bool OnKey(const KeyInput& key) override {
        if (key.Code == Key::Back) onBack_();
        // Every key is reported as handled, not just Back, so typing does not reach what lies
        // behind.
        return true;
    }

protected:
    void OnEnable() override {
        formerFocus_ = EventSystem::Current().KeyboardFocus();
        EventSystem::Current().SetKeyboardFocus(this);
    }

    void OnDisable() override {
        // Gives the focus back only while still holding it; otherwise closing this object would
        // take the keyboard from a handler that came later.
        if (EventSystem::Current().KeyboardFocus() == this) EventSystem::Current().SetKeyboardFocus(formerFocus_);
    }

private:
    // A press on the object takes the focus away, as any press outside a field does.
    void OnUpdate() override {
        // Only an empty focus is reclaimed, so two captures do not fight over it.
        if (!EventSystem::Current().KeyboardFocus()) EventSystem::Current().SetKeyboardFocus(this);
    }

    Action<> onBack_;
    Handle<IKeyboardHandler> formerFocus_;
};

}  // namespace

/// The root of phone/sheet.
class PhoneSheet : public Component {
    REFLECTED(PhoneSheet);

public:
    // The sheet needs at least one choice, since Back stands for the last one and would otherwise
    // yield -1.
    void Show(const Sheet& sheet, Action<int> onChoice) {
        onChoice_ = std::move(onChoice);
        Title_->SetPlainText(sheet.Title);
        Body_->SetPlainText(sheet.Body);
        Body_->SetActive(!sheet.Body.empty());
        const int count = Lists::Count(sheet.Choices);
        for (int index = 0; index < count; ++index) {
            const Handle<Button> button = Instantiate(index == 0 ? FirstChoice_ : OtherChoice_, Title_->Parent());
            button->GetComponentInChildren<TextLabel>()->SetPlainText(Lists::At(sheet.Choices, index));
            button->OnClick.Add(Bind(this, [this, index] { Choose(index); }));
        }
        // With two choices Back gives index 1, and with a single one it gives 0, the same as its
        // button.
        PhoneScreen::CaptureKeys(this, Bind(this, [this, count] { Choose(count - 1); }));
    }

private:
    void Choose(int index) {
        // Switching off comes first, so that the key capture on this object returns the focus
        // before the action runs, which may open another sheet.
        SetActive(false);
        DestroyObject();
        std::exchange(onChoice_, nullptr)(index);
    }

    Handle<TextLabel> Title_;
    Handle<TextLabel> Body_;
    Handle<Button> FirstChoice_;
    Handle<Button> OtherChoice_;
    Action<int> onChoice_;
};

FIELD_TABLE(PhoneSheet, (Component), Title_, Body_, FirstChoice_, OtherChoice_);

Handle<GameObject> PhoneScreen::Show(std::string_view templateName, PhoneLayer layer) {
    // A reference, so that the root made below is kept for later calls. It is made again if the
    // old one has been destroyed.
    Handle<GameObject>& root = Stage::Current().System<PhoneCanvas>().Root;
    if (!root) {
        root = Instantiate("phone/screen");
        root->MakePersistent();
    }
    // The layer's number is the index of a child of phone/screen, so the order of PhoneLayer and
    // of those children must agree.
    return Instantiate(templateName, root->Child(static_cast<int>(layer)));
}

Handle<GameObject> PhoneScreen::ShowSheet(const Sheet& sheet, Action<int> onChoice) {
    const Handle<GameObject> object = Show("phone/sheet", PhoneLayer::Sheets);
    object->GetComponent<PhoneSheet>()->Show(sheet, std::move(onChoice));
    return object;
}

void PhoneScreen::CaptureKeys(const AnyObject& object, Action<> onBack) {
    object->AddComponent<KeyCapture>(std::move(onBack));
}

}  // namespace Velkor::Platform
