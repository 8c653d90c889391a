/*
 * Lists the options from the scene data as rows and leads a changed choice to a confirmation. A
 * tap on a row goes through OnSelectAction, which ignores an unchanged choice and otherwise opens
 * the reset modal over this list. The list's dialog plays its outro for the modal and its intro
 * again once the modal has closed. The actual change runs only from the modal's confirm action.
 */
#include "base/field_table.h"
#include "quillo/controller/scene/quillo_base_scene.h"
#include "quillo/controller/settings/settings_scene_data.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/text/i_text_service.h"
#include "quillo/view/settings/settings_views.h"
#include "tamsel/corvex/kinem/kinemator_base.h"

namespace Velkor::Quillo::Controller {

/// One row of a selector list.
class SelectorItemController : public Component {
    REFLECTED(SelectorItemController);

public:
    Handle<SelectorItemController> Init(const SelectorOption& option, Action<const SelectorOption&> onSelectAction,
                                        const Handle<Engine::IAudioManager>& audioManager) {
        Name_->SetText(option.ItemName);
        // The option is captured by value, so the button's action doesn't depend on the reference
        // passed to Init.
        Button_->Init([option, onSelectAction] { onSelectAction(option); }, audioManager);
        SelectorItemView_->Setup(option.CurrentlySelected);
        return this;
    }

private:
    Handle<Engine::TextController> Name_;
    Handle<View::SelectorItemView> SelectorItemView_;
    Handle<Engine::ButtonController> Button_;
};

FIELD_TABLE(SelectorItemController, (Component), Name_, SelectorItemView_, Button_);

/// Lists the countries or the languages. A change restarts the game, so it has to be confirmed.
class SelectorListModalScene : public QuilloBaseOverlayScene<SelectorListModalSceneData> {
    REFLECTED(SelectorListModalScene);

public:
    Task<> DidLoad() override {
        co_await QuilloOverlayScene::DidLoad();
        const auto audio = GetManager<Engine::IAudioManager>();
        const auto data = SceneData();
        ModalTitle_->SetTextKey(data->Title);
        CloseButton_->Init(Bind(this, &SelectorListModalScene::OnBackClick), audio);
        // One row is made from the template for each option, in the order of the data. An empty
        // list gives a modal with only its title and close button.
        for (const SelectorOption& option : data->Options) {
            Instantiate(RowTemplate_, Rows_)->Init(option, Bind(this, &SelectorListModalScene::OnSelectAction), audio);
        }
    }

    void OnBackClick() override { PopOverlay(); }

    /// The confirmation stands in the list's place: the list steps back until it closes.
    Task<> OnOverlayExit() override {
        co_await QuilloOverlayScene::OnOverlayExit();
        // Undoes the outro played when the confirmation opened. The scene may have been destroyed
        // during the await above, and then there is no dialog to animate.
        if (!SceneDestroyed()) Dialog_->PlayAnimation(Tamsel::Corvex::Kinem::KinemationPreset::Intro);
    }

private:
    void OnSelectAction(const SelectorOption& option) {
        // Tapping the option already in force opens nothing, which spares the player a pointless
        // restart.
        if (SceneData()->HasSelectorChanged(option)) OpenResetAppModalScene(option);
    }

    void OpenResetAppModalScene(const SelectorOption& option) {
        const auto data = SceneData();
        // The scene data holds the title as a text key, but the reset modal takes finished text,
        // so it is resolved here.
        const std::string title = GetService<Service::ITextService>()->GetString(data->Title);
        // Holds its own copies of the data handle and the option, and nothing of this scene, so it
        // can run from the modal later on.
        const Action<> confirm = [data, option] {
            // The analytics call comes first because the locale change restarts the game.
            data->AnalyticsAction();
            data->LocaleAction(option);
        };
        // With "Brasil" as the current name and a tap on "Portugal", the modal receives "Brasil"
        // as the current value and "Portugal" as the next one.
        PushOverlay(New<ResetAppModalSceneData>(title, data->Current, option.ItemName, confirm), true, nullptr,
                    Bind(this, [this] { Dialog_->PlayAnimation(Tamsel::Corvex::Kinem::KinemationPreset::Outro); }));
    }

    Handle<Engine::ButtonController> CloseButton_;
    Handle<Tamsel::Corvex::Kinem::KinematorBase> Dialog_;
    Handle<Engine::TextController> ModalTitle_;
    Handle<RectTransform> Rows_;
    Handle<SelectorItemController> RowTemplate_;
};

FIELD_TABLE(SelectorListModalScene, (QuilloOverlayScene), CloseButton_, Dialog_, ModalTitle_, Rows_, RowTemplate_);

}  // namespace Velkor::Quillo::Controller
