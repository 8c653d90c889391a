/*
 * Loads the avatars, lets the player edit name and picture, and sends both in a single update.
 * GetAvatars runs during Load and sets CancelLoad_, which the later stages read: without a list,
 * DidLoad leaves the form unfilled and DidAppear closes the overlay. The form's own exits go
 * through PopScene, which tells the opener before popping.
 */
#include "base/field_table.h"
#include "base/strings.h"
#include "engine/controls/text_field.h"
#include "quillo/controller/profile/profile_avatar_selector_controller.h"
#include "quillo/controller/profile/profile_scene_data.h"
#include "quillo/controller/scene/quillo_base_scene.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/engine/alert/connection_error_alert_controller.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/profile/profile_picture_controller.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/image/i_image_fetcher_service.h"
#include "quillo/service/profile/i_avatar_service.h"
#include "quillo/service/profile/i_profile_service.h"
#include "tamsel/engine/alert/alert_manager.h"
#include "tamsel/engine/load/loading_manager.h"

namespace Velkor::Quillo::Controller {

using namespace Service;

/// Lets the player change their name and picture. Nothing is kept until the server has accepted both.
class EditProfileScene : public QuilloBaseOverlayScene<EditProfileSceneData> {
    REFLECTED(EditProfileScene);

public:
    Task<> Load() override {
        CancelLoad_ = false;
        return GetAvatars();
    }

    Task<> DidLoad() override {
        co_await QuilloOverlayScene::DidLoad();
        if (!CancelLoad_) FillForm();
    }

    Task<> DidAppear() override {
        co_await QuilloOverlayScene::DidAppear();
        if (CancelLoad_) PopScene();
    }

    void OnBackClick() override { PopScene(); }

protected:
    void DeeplinkForceClose(const Ref<DeeplinkOverlaySceneDataResult>& result) override {
        // This way out does not call PopScene, so the opener is told here.
        SceneData()->OnClose();
        QuilloOverlayScene::DeeplinkForceClose(result);
    }

private:
    static constexpr int MinNameLength = 2;

    // Runs again as its own retry callback, in which case the inner run stores the list and the
    // outer one then goes on below.
    Task<> GetAvatars() {
        const auto response = co_await GetService<IAvatarService>()->List();
        if (SceneDestroyed()) co_return;
        if (response.Ok) {
            AvatarList_ = response.Data;
        } else {
            // Deeplinks may not close the overlay while the retry is on offer.
            CanBeClosedByDeeplink = false;
            co_await Engine::OfferRetryAboveAll(*this, response, Bind(this, &EditProfileScene::GetAvatars));
        }
        CanBeClosedByDeeplink = true;
        // The list decides, not the response: after a successful retry, the response held here is
        // still the failed one, while AvatarList_ is already set.
        CancelLoad_ = !AvatarList_;
    }

    void FillForm() {
        const auto audio = GetManager<Engine::IAudioManager>();
        const auto images = GetService<IImageFetcherService>();
        const auto player = GetService<IAccountService>()->PlayerLocal();
        // Picking an avatar changes only the picture shown; nothing is sent before SubmitChanges.
        const auto preview =
            Bind(this, [this](const std::string& url) { ProfilePictureController_->UpdatePicture(url); });
        ProfileAvatarSelectorController_->Init(AvatarList_, images, preview, audio);
        ProfilePictureController_->Init(player, images);
        CloseButton_->Init(Bind(this, &EditProfileScene::OnBackClick), audio);
        SubmitChangesButton_->Init(Bind(this, &EditProfileScene::SubmitChanges), audio);
        // Added before the text is set, so that if setting it raises the event, the current name
        // goes through the length check too.
        UsernameInputField_->OnValueChanged.Add(Bind(this, &EditProfileScene::OnUsernameStringChanged));
        UsernameInputField_->SetText(player->Profile->Username);
    }

    /// A name is measured in UTF-16 units: a character beyond the basic plane, such as most emoji, counts twice.
    void OnUsernameStringChanged(const std::string& username) {
        // One plain letter gives 1 and turns the button off, while a single emoji beyond the basic
        // plane gives 2 and turns it on. The text is not trimmed, so spaces count.
        SubmitChangesButton_->SetInteractable(std::ssize(Strings::ToUtf16(username)) >= MinNameLength);
    }

    // Reads the picture and the name from the controls at each run, so a retry sends what the form
    // holds at that moment.
    Task<> SubmitChanges() {
        auto loading = GetManager<Tamsel::Engine::LoadingManager>()->ShowScoped();
        const auto response = co_await GetService<IProfileService>()->Update(
            ProfileAvatarSelectorController_->AvatarSelecionado(), UsernameInputField_->Text());
        // Released before the retry offer, which is awaited and would otherwise keep the loading
        // indicator up.
        loading.Release();
        if (SceneDestroyed()) co_return;
        if (!response.Ok) {
            CanBeClosedByDeeplink = false;
            co_return co_await Engine::OfferRetry(*this, response, Bind(this, &EditProfileScene::SubmitChanges));
        }
        // The opener gets the new profile first and hears of the closing after that, through
        // PopScene. A failed update returns above and changes nothing for the opener.
        SceneData()->OnProfileUpdate(response.Data);
        PopScene();
    }

    void PopScene() {
        if (!CanNavigate()) return;  // The opener is told only once, and only of a closing that happens.
        SceneData()->OnClose();
        PopOverlay();
    }

    Handle<Engine::ProfilePictureController> ProfilePictureController_;
    Handle<ProfileAvatarSelectorController> ProfileAvatarSelectorController_;
    Handle<TextField> UsernameInputField_;
    Handle<Engine::ButtonController> CloseButton_;
    Handle<Engine::MainButtonController> SubmitChangesButton_;

    Ref<Domain::AvatarIdentificavelList> AvatarList_;
    /// The player gave up on the load, so the overlay closes as soon as it has appeared.
    bool CancelLoad_ = false;
};

FIELD_TABLE(EditProfileScene, (QuilloOverlayScene), ProfilePictureController_, ProfileAvatarSelectorController_,
            UsernameInputField_, CloseButton_, SubmitChangesButton_);

}  // namespace Velkor::Quillo::Controller
