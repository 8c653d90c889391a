/*
 * Shows the consent text with buttons for the privacy policy, the terms of use and OK. The two
 * links push a web view over this scene, so the player comes back here to accept. OK pops the
 * scene with a result, which LaunchScene looks for when it appears again to carry on with the
 * boot.
 */
#include "base/field_table.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/launch/launch_scene_data.h"
#include "quillo/controller/scene/navigable_base_scene.h"
#include "quillo/controller/settings/settings_scene_data.h"
#include "quillo/domain/settings/consent.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/settings/i_consent_service.h"
#include "quillo/service/text/i_text_service.h"

namespace Velkor::Quillo::Controller {

/// The privacy gate of the first launch. OK only closes it; a later boot step tells the server.
class ConsentScene : public NavigableBaseScene<ConsentSceneData> {
    REFLECTED(ConsentScene);

public:
    Task<> DidLoad() override {
        HeaderController()->Hide(0);
        ConsentDescriptionText_->SetText(Consent()->ConsentText);

        const auto audio = GetManager<Engine::IAudioManager>();
        PrivacyPolicyButton_->Init(Bind(this, &ConsentScene::OpenPrivacyLink), audio);
        TermsOfUseButton_->Init(Bind(this, &ConsentScene::OpenTermsOfUseLink), audio);
        OkButton_->Init(Bind(this, &ConsentScene::Close), audio);
        return CompletedTask();
    }

private:
    // Asks the service on every call, so the scene holds no copy of the texts and addresses.
    Ref<Domain::Consent> Consent() const { return GetService<Service::IConsentService>()->Consent(); }

    void OpenPrivacyLink() { OpenPage(Consent()->PrivacyPolicyUrl, Service::TextKey::settings_privacy_link); }
    void OpenTermsOfUseLink() { OpenPage(Consent()->TermsOfServiceUrl, Service::TextKey::settings_terms_of_use_link); }
    // The title is a text key, turned into a string only when the page opens.
    void OpenPage(const std::string& url, Service::TextKey title) {
        Push(New<WebViewSceneData>(url, GetService<Service::ITextService>()->GetString(title)));
    }
    // The result carries no data; its presence is the signal. Without it LaunchScene::DidAppear
    // would run the earlier boot phases again.
    void Close() { Pop(New<ConsentSceneDataResult>()); }

    Handle<Engine::TextController> ConsentDescriptionText_;
    Handle<Engine::ButtonController> PrivacyPolicyButton_;
    Handle<Engine::ButtonController> TermsOfUseButton_;
    Handle<Engine::ButtonController> OkButton_;
};

FIELD_TABLE(ConsentScene, (NavigableScene), ConsentDescriptionText_, PrivacyPolicyButton_, TermsOfUseButton_,
            OkButton_);

}  // namespace Velkor::Quillo::Controller
