/*
 * Runs a short dialogue of two questions on a single overlay. DidLoad asks whether the player
 * enjoys the game; a no leads to the question about feedback and a yes to the one about the store.
 * Each question reuses the same title and the same two buttons, which Ask relabels and rebinds.
 * Every way out goes through Hide, which returns the callback from the scene data in the overlay's
 * result.
 */
#include "base/field_table.h"
#include "quillo/controller/rate_app/rate_app_scene_data.h"
#include "quillo/controller/scene/quillo_base_scene.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/email/i_email_service.h"
#include "quillo/service/rate_app/i_rate_app_service.h"

namespace Velkor::Quillo::Controller {

using namespace Service;

/// Asks whether the player enjoys the game, and then for a review in the store or for a word with support.
class RateAppScene : public QuilloBaseOverlayScene<RateAppSceneData> {
    REFLECTED(RateAppScene);

public:
    Task<> DidLoad() override;

private:
    // Keeps a button's caption and its action together, so that Ask cannot change one without the
    // other.
    struct Choice {
        TextKey Caption;
        Action<> OnChosen;
    };

    // The no comes before the yes. Both have the same type, so swapped arguments would still
    // compile.
    void Ask(TextKey question, const Choice& no, const Choice& yes);
    void ChangeToFeedbackLayout();
    void ChangeToRateUsLayout();

    void ChooseNotEnjoying();
    void ChooseYesEnjoying();
    // Closes without calling NaoMostrarDeNovo, just as the close button does.
    void ChooseRemindMeLater() { Hide(); }
    void ChooseNotFeedback();
    void ChooseYesFeedback();
    void ChooseNotRateUs();
    Task<> ChooseYesRateUs();
    // The callback is not run here but travels on in the result, so a way out that skipped Hide
    // would lose it.
    void Hide() { PopOverlay(New<RateAppSceneDataResult>(SceneData()->RoundResultFinishCallback)); }

    Handle<Engine::TextController> Tittle_;
    Handle<Engine::ButtonController> NoButton_;
    Handle<Engine::ButtonController> YesButton_;
    Handle<Engine::ButtonController> RemindMeLaterButton_;
    Handle<Engine::ButtonController> CloseButton_;
    Handle<GameObject> RemindMeLaterHolder_;
};

FIELD_TABLE(RateAppScene, (QuilloOverlayScene), Tittle_, NoButton_, YesButton_, RemindMeLaterButton_, CloseButton_,
            RemindMeLaterHolder_);

// The buttons are bound before the base class finishes loading, and its task is the one returned
// to the caller.
Task<> RateAppScene::DidLoad() {
    const auto audio = GetManager<Engine::IAudioManager>();
    CloseButton_->Init(Bind(this, &RateAppScene::Hide), audio);
    RemindMeLaterButton_->Init(Bind(this, &RateAppScene::ChooseRemindMeLater), audio);
    Ask(TextKey::rate_app_enjoying_modal_tittle,
        {TextKey::rate_app_enjoying_no_button, Bind(this, &RateAppScene::ChooseNotEnjoying)},
        {TextKey::rate_app_enjoying_ok_button, Bind(this, &RateAppScene::ChooseYesEnjoying)});
    return QuilloBaseOverlayScene::DidLoad();
}

void RateAppScene::Ask(TextKey question, const Choice& no, const Choice& yes) {
    const auto audio = GetManager<Engine::IAudioManager>();
    Tittle_->SetTextKey(question);
    NoButton_->SetTextKey(no.Caption);
    NoButton_->Init(no.OnChosen, audio);
    YesButton_->SetTextKey(yes.Caption);
    YesButton_->Init(yes.OnChosen, audio);
}

void RateAppScene::ChangeToFeedbackLayout() {
    // Postponing is offered with the first question only; from here on the player answers or
    // closes.
    RemindMeLaterHolder_->SetActive(false);
    Ask(TextKey::rate_app_feedback_tittle,
        {TextKey::rate_app_feedback_no_button, Bind(this, &RateAppScene::ChooseNotFeedback)},
        {TextKey::rate_app_feedback_ok_button, Bind(this, &RateAppScene::ChooseYesFeedback)});
}

// The other second step, reached by a yes. Its no closes at once, while its yes waits for the
// store dialog first.
void RateAppScene::ChangeToRateUsLayout() {
    RemindMeLaterHolder_->SetActive(false);
    Ask(TextKey::rate_app_feedback_tittle, {TextKey::rate_app_no_button, Bind(this, &RateAppScene::ChooseNotRateUs)},
        {TextKey::rate_app_ok_button, Bind(this, &RateAppScene::ChooseYesRateUs)});
}

void RateAppScene::ChooseNotEnjoying() {
    GetService<IQuilloAnalyticsService>()->modal_review_no();
    ChangeToFeedbackLayout();
}

void RateAppScene::ChooseYesEnjoying() {
    GetService<IQuilloAnalyticsService>()->modal_review_yes();
    ChangeToRateUsLayout();
}

void RateAppScene::ChooseNotFeedback() {
    GetService<IRateAppService>()->NaoMostrarDeNovo();
    Hide();
}

// The overlay closes straight after the call, without looking at any outcome of the mail.
void RateAppScene::ChooseYesFeedback() {
    GetService<IEmailService>()->SendContactUsEmail();
    Hide();
}

void RateAppScene::ChooseNotRateUs() {
    GetService<IQuilloAnalyticsService>()->modal_review_store_no();
    GetService<IRateAppService>()->NaoMostrarDeNovo();
    Hide();
}

Task<> RateAppScene::ChooseYesRateUs() {
    const auto rateApp = GetService<IRateAppService>();
    GetService<IQuilloAnalyticsService>()->modal_review_store_yes();
    // Comes before the wait, so the choice is recorded even if the scene is gone by the time the
    // dialog ends.
    rateApp->NaoMostrarDeNovo();
    co_await rateApp->ShowDialog();
    // The scene may have been destroyed during the wait, and Hide needs both its data and its
    // overlay.
    if (!SceneDestroyed()) Hide();
}

}  // namespace Velkor::Quillo::Controller
