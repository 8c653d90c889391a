/*
 * Walks the player through the pages of a pop-up, with a single button that moves forward and in
 * the end closes it. NextStep reports each press and changes the label, while the view does the
 * paging and calls Finish at the end. The back button, the last page and a deeplink close by
 * different routes, and they share Closed_ so that the opener's callback runs once.
 */
#include <utility>

#include "base/field_table.h"
#include "quillo/controller/events_hall/events_hall_scene_data.h"
#include "quillo/controller/scene/quillo_base_scene.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/view/widgets/popup_view.h"

namespace Velkor::Quillo::Controller {

using Service::TextKey;

/// Explains the events in a few pages. However it closes, the explanation counts as seen.
class EventsInfoTutorialScene : public QuilloBaseOverlayScene<EventsInfoTutorialSceneData> {
    REFLECTED(EventsInfoTutorialScene);

public:
    Task<> DidLoad() override {
        co_await QuilloOverlayScene::DidLoad();
        // Deeplinks wait until the last page has been seen.
        CanBeClosedByDeeplink = false;
        CurrentStep_ = 1;
        ContinueButton_->SetTextKey(TextKey::events_carousel_1_continue_button);
        Tracker()->onboarding_events_carousel_appear();
        PopUpCarrousselView_->ShowPopUp();
        ContinueButton_->Init(Bind(this, &EventsInfoTutorialScene::NextStep), GetManager<Engine::IAudioManager>());
    }

    void OnBackClick() override { OnClose(); }

    // The opener's callback runs before the base class closes the overlay with the deeplink's
    // result. PopOverlay is not called on this route.
    void DeeplinkForceClose(const Ref<DeeplinkOverlaySceneDataResult>& result) override {
        PopUpCarrousselView_->HidePopUp(Bind(this, [this, result] {
            if (!std::exchange(Closed_, true)) SceneData()->OnClose();
            QuilloOverlayScene::DeeplinkForceClose(result);
        }));
    }

private:
    Ref<Service::IQuilloAnalyticsService> Tracker() const { return GetService<Service::IQuilloAnalyticsService>(); }

    // The first press moves CurrentStep_ from 1 to 2 and the second from 2 to 3, each with a new
    // label. The third matches neither branch, and its click is reported by Finish.
    void NextStep() {
        if (CurrentStep_ == 1) {
            Tracker()->onboarding_events_carousel_clicked_1();
            ContinueButton_->SetTextKey(TextKey::events_carousel_2_continue_button);
        } else if (CurrentStep_ == 2) {
            Tracker()->onboarding_events_carousel_clicked_2();
            ContinueButton_->SetTextKey(TextKey::events_carousel_3_ok_button);
        }
        ++CurrentStep_;
        PopUpCarrousselView_->ShowNextStep(Bind(this, [this] { CanBeClosedByDeeplink = true; }),
                                           Bind(this, &EventsInfoTutorialScene::Finish));
    }

    /// The pop-up has already gone.
    void Finish() {
        Tracker()->onboarding_events_carousel_clicked_3();
        Close();
    }

    void OnClose() { PopUpCarrousselView_->HidePopUp(Bind(this, &EventsInfoTutorialScene::Close)); }

    void Close() {
        // The flag is set in the same step that tests it, so a second close does nothing, even if
        // it comes from within the callback below.
        if (std::exchange(Closed_, true)) return;
        SceneData()->OnClose();
        PopOverlay();
    }

    Handle<View::PopUpCarrousselView> PopUpCarrousselView_;
    Handle<Engine::ButtonController> ContinueButton_;

    int CurrentStep_ = 1;
    bool Closed_ = false;
};

FIELD_TABLE(EventsInfoTutorialScene, (QuilloOverlayScene), PopUpCarrousselView_, ContinueButton_);

}  // namespace Velkor::Quillo::Controller
