#include "base/field_table.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/scene/navigable_base_scene.h"
#include "quillo/controller/settings/settings_scene_data.h"
#include "tamsel/engine/alert/alert_manager.h"
#include "tamsel/engine/base_application.h"
#include "tamsel/plugins/web_view/web_view_controller.h"

namespace Velkor::Quillo::Controller {

/// A web page under the game's header. Its links open in the same view.
class WebViewScene : public NavigableBaseScene<WebViewSceneData> {
    REFLECTED(WebViewScene);

public:
    Task<> DidLoad() override {
        co_await NavigableScene::DidLoad();
        HeaderController()
            ->Setup<HeaderSetupWithBackAndTitle>()
            .WithTitle(SceneData()->WebViewTittle)
            .WithBack(Bind(this, &WebViewScene::OnBackClick))
            .Show(1, true);

        Tamsel::Plugins::WebViewConfiguration configuration;
        configuration.Url = SceneData()->WebViewUrl;
        configuration.OpenLinksOnExternalBrowser = false;
        WebViewController_->Init(std::move(configuration));
        WebViewController_->SetActive(true);
        WebViewController_->Show();
    }

    void OnBackClick() override {
        if (!CanNavigate()) return;  // The screen would stay behind, without its page.
        WebViewController_->Close();
        Pop();
    }

private:
    void OnUpdate() override {
        // The page would hide the application's alerts and their buttons, so it steps aside while one is up.
        WebViewController_->SetHidden(Application().GetManager<Tamsel::Engine::AlertManager>()->IsShowingAlert());
    }

    Handle<Tamsel::Plugins::WebViewController> WebViewController_;
};

FIELD_TABLE(WebViewScene, (NavigableScene), WebViewController_);

}  // namespace Velkor::Quillo::Controller
