#pragma once

#include "quillo/controller/scene/quillo_base_scene.h"
#include "quillo/controller/tutorial/tutorial_scene_data.h"

namespace Velkor::Quillo::Engine {
class ButtonController;
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::View {
class NewFeatureInviteView;
class PopupView;
}  // namespace Velkor::Quillo::View

// The modals that explain a tab or a rule, or announce a feature. Each hands back through its data's close action.
namespace Velkor::Quillo::Controller {

/// Only its button closes it.
class EventsTabTutorialScene : public QuilloBaseOverlayScene<EventsTabTutorialSceneData> {
    REFLECTED(EventsTabTutorialScene);

public:
    Task<> DidLoad() override;

private:
    void OnConfirm();

    Handle<Engine::ButtonController> ConfirmButton_;
    Handle<View::PopupView> PopupView_;

    bool Closing_ = false;
};

class CollectiblesTabTutorialScene : public QuilloBaseOverlayScene<CollectiblesTabTutorialSceneData> {
    REFLECTED(CollectiblesTabTutorialScene);

public:
    Task<> DidLoad() override;
    void OnBackClick() override { OnConfirm(); }

private:
    void DeeplinkForceClose(const Ref<DeeplinkOverlaySceneDataResult>& result) override;
    void OnConfirm();
    void Close(Action<> pop);

    Handle<Engine::ButtonController> ConfirmButton_;
    Handle<Engine::ButtonController> CloseButton_;
    Handle<View::PopupView> PopupView_;

    bool Closing_ = false;
};

class LightningTutorialModalScene : public QuilloBaseOverlayScene<LightningTutorialModalSceneData> {
    REFLECTED(LightningTutorialModalScene);

public:
    Task<> DidLoad() override;
    void OnBackClick() override;

private:
    /// The explanation stays due.
    void DeeplinkForceClose(const Ref<DeeplinkOverlaySceneDataResult>& result) override;

    Handle<View::PopupView> PopupView_;
    Handle<Engine::ButtonController> CloseButton_;

    bool Closing_ = false;
};

/// Its result tells the home whether to lead the player to the feature.
class FeatureUnlockedTutorialScene : public QuilloBaseOverlayScene<FeatureUnlockedTutorialSceneData> {
    REFLECTED(FeatureUnlockedTutorialScene);

public:
    /// Fails with ArgumentOutOfRangeError for a feature that has no announcement.
    Task<> DidLoad() override;
    void OnBackClick() override { CloseModal(/*letsGoClicked=*/false); }

private:
    void DeeplinkForceClose(const Ref<DeeplinkOverlaySceneDataResult>& result) override;
    void OnLetsGoClicked();
    void CloseModal(bool letsGoClicked);

    Handle<Engine::ButtonController> PrimaryButton_;
    Handle<Engine::ButtonController> CloseButton_;
    Handle<View::NewFeatureInviteView> ModalView_;
    Handle<Engine::TextController> TitleText_;
    Handle<Engine::TextController> BodyText_;
};

class ReportTutorialScene : public QuilloBaseOverlayScene<ReportTutorialSceneData> {
    REFLECTED(ReportTutorialScene);

public:
    Task<> DidLoad() override;
    void OnBackClick() override { CloseModal(); }

private:
    void CloseModal();

    Handle<Engine::ButtonController> PrimaryButton_;
    Handle<Engine::ButtonController> CloseButton_;
};

}  // namespace Velkor::Quillo::Controller
