/*
 * Shows a downloaded text about the player's data, with buttons for erasing it and, where
 * available, for privacy options. DidLoad hides the content and then runs LoadText, which ends
 * either in ShowText or in a retry that runs LoadText again. ShowText wires the text and the
 * buttons before it reveals them. Links in the text open in a web view scene, and erasing goes
 * through a confirmation overlay.
 */
#include "base/field_table.h"
#include "engine/input/pointer.h"
#include "engine/text/text_label.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/scene/quillo_base_scene.h"
#include "quillo/controller/settings/settings_scene_data.h"
#include "quillo/controller/widgets/loading_controllers.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/consent/i_consent_manager_plataform_service.h"
#include "quillo/service/text/i_text_downloader_service.h"
#include "tamsel/engine/load/loading_manager.h"

namespace Velkor::Quillo::Controller {

using namespace Service;

/// A rich text whose links can be tapped.
class DataManagementTextController : public Component, public IPointerClickHandler {
    REFLECTED(DataManagementTextController);

public:
    /// Takes the link's id and a title for its page.
    using LinkAction = Action<const std::string&, const std::string&>;

    // Returns the component itself so that a call can be chained. The action is kept for later
    // taps.
    Handle<DataManagementTextController> Init(const std::string& text, LinkAction openWebViewLink) {
        TextController_->SetMarkup(text);
        OpenWebViewLink_ = std::move(openWebViewLink);
        return this;
    }

    void OnPointerClick(const PointerEvent& event) override {
        // A tap that hits no link does nothing. A hit passes on the link found under the pointer,
        // with an empty title.
        if (const auto link = TextController_->TextRenderer()->FindLink(event.Position)) OpenWebViewLink_(*link, "");
    }

private:
    Handle<Engine::TextController> TextController_;
    LinkAction OpenWebViewLink_;
};

FIELD_TABLE(DataManagementTextController, (Component), TextController_);

/// Tells, in the server's words, what is kept about the player, and offers to erase it.
class DataManagementScene : public QuilloBaseScene<DataManagementSceneData> {
    REFLECTED(DataManagementScene);

public:
    Task<> DidLoad() override {
        co_await QuilloScene::DidLoad();
        // The loading controller is set up before LoadText, which uses it both for the wait and
        // for the retry.
        ContainerLoadingController_->Init(GetService<IQuilloAnalyticsService>(), GetManager<Engine::IAudioManager>());
        HeaderController()
            ->Setup<HeaderSetupWithBackAndTitle>()
            .WithTitle(TextKey::data_management_page_tittle)
            .WithBack(Bind(this, &DataManagementScene::OnBackClick))
            .Show(1, true);
        // These stay hidden while the text is on its way and after a failed download, so the
        // player can't reach buttons that have no action yet. ShowText brings them back.
        EraseDataButton_->SetActive(false);
        DataManagementContainer_->SetActive(false);
        PrivacyOptionsButton_->SetActive(false);
        co_await LoadText();
    }

    void OnBackClick() override { Pop(); }

private:
    Task<> LoadText() {
        auto loading = GetManager<Tamsel::Engine::LoadingManager>()->ShowScoped(ContainerLoadingController_);
        const auto response = co_await GetService<ITextDownloaderService>()->GetDataManagementText();
        // The player may leave during the download. Nothing below may touch the scene's components
        // once it is gone.
        if (SceneDestroyed()) co_return;
        // The wait ends before the outcome is shown, since ShowRetry uses the same loading
        // controller.
        loading.Release();
        // A retry starts LoadText from the top, with a new loading scope and a new request. For
        // example, a failure followed by a success passes here twice and reaches ShowText once.
        if (!response.Ok)
            co_return ContainerLoadingController_->ShowRetry(response, Bind(this, &DataManagementScene::LoadText));
        ShowText(response.Data);
    }

    void ShowText(const std::string& text) {
        const auto audio = GetManager<Engine::IAudioManager>();
        DataManagementTextController_->Init(text, Bind(this, &DataManagementScene::OpenWebViewLink));
        EraseDataButton_->Init(Bind(this, &DataManagementScene::OnEraseDataButtonClick), audio);
        // Where the consent service has no form to offer, the button is neither wired nor shown
        // and keeps the hidden state from DidLoad.
        if (GetService<IConsentManagerPlataformService>()->CanShowPrivacyOptionsForm()) {
            PrivacyOptionsButton_->Init(Bind(this, &DataManagementScene::OnPrivacyOptionsCLick), audio);
            PrivacyOptionsButton_->SetActive(true);
        }
        EraseDataButton_->SetActive(true);
        // Revealed last, when the text and the buttons are ready.
        DataManagementContainer_->SetActive(true);
    }

    void OpenWebViewLink(const std::string& linkID, const std::string& webViewTittle) {
        // The link's id, not an address, is what the web view scene receives.
        Push(New<WebViewSceneData>(linkID, webViewTittle));
    }

    void OnEraseDataButtonClick() { PushOverlay(New<EraseDataConfirmationSceneData>(), true); }
    void OnPrivacyOptionsCLick() { GetService<IConsentManagerPlataformService>()->ShowPrivacyOptionsForm(); }

    Handle<GameObject> DataManagementContainer_;
    Handle<ContainerLoadingController> ContainerLoadingController_;
    Handle<DataManagementTextController> DataManagementTextController_;
    Handle<Engine::ButtonController> EraseDataButton_;
    Handle<Engine::ButtonController> PrivacyOptionsButton_;
};

FIELD_TABLE(DataManagementScene, (QuilloScene), DataManagementContainer_, ContainerLoadingController_,
            DataManagementTextController_, EraseDataButton_, PrivacyOptionsButton_);

}  // namespace Velkor::Quillo::Controller
