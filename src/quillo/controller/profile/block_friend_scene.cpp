/*
 * Asks for confirmation in a pop-up and then sends the block request. DidLoad wires the buttons
 * and picks texts and layout by AfterReport. Block sends the request, offers itself as the retry
 * when that fails, and ends either with a success text or, after a report, by closing. Cancelling
 * and closing both go through OnBackClick, which pops the overlay.
 */
#include "base/field_table.h"
#include "quillo/controller/profile/profile_scene_data.h"
#include "quillo/controller/scene/quillo_base_scene.h"
#include "quillo/engine/alert/connection_error_alert_controller.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/social/i_friends_service.h"
#include "quillo/view/profile/pop_up_block_player_view.h"
#include "tamsel/engine/load/loading_manager.h"

namespace Velkor::Quillo::Controller {

using Service::TextKey;
using View::BlockPreset;

/// Asks before it blocks a player. After a report it closes by itself, since the report has its own last page.
class BlockFriendScene : public QuilloBaseOverlayScene<BlockFriendSceneData> {
    REFLECTED(BlockFriendScene);

public:
    Task<> DidLoad() override {
        co_await QuilloOverlayScene::DidLoad();
        const auto audio = GetManager<Engine::IAudioManager>();
        ConfirmBlockButton_->Init(Bind(this, &BlockFriendScene::Block), audio);
        CancelBlockButton_->Init(Bind(this, &BlockFriendScene::OnBackClick), audio);
        CloseButton_->Init(Bind(this, &BlockFriendScene::OnBackClick), audio);

        const bool afterReport = SceneData()->AfterReport;
        MainText_->SetTextKey(afterReport ? TextKey::profile_block_friend_popup_confirmation_after_report_text
                                          : TextKey::profile_block_friend_popup_confirmation_text);
        PopUpView_->SetLayout(afterReport ? BlockPreset::ReportBlock : BlockPreset::ConfirmBlock);
        ConfirmButtonText_->SetTextKey(TextKey::profile_block_friend_popup_confirm_button);
    }

    void OnBackClick() override { PopOverlay(); }

private:
    Task<> Block() {
        PopUpView_->SetLayout(BlockPreset::BlockSuccesful);
        ConfirmButtonText_->SetTextKey(TextKey::profile_block_friend_popup_ok_button);
        // The same button now closes the pop-up, so a second tap cannot send another request.
        ConfirmBlockButton_->Init(Bind(this, &BlockFriendScene::OnBackClick), GetManager<Engine::IAudioManager>());

        auto loading = GetManager<Tamsel::Engine::LoadingManager>()->ShowScoped();
        const auto response = co_await GetService<Service::IFriendsService>()->BlockPlayer(SceneData()->Player);
        // Released by hand because the guard would otherwise last until the coroutine ends, and so
        // through the whole awaited retry offer.
        loading.Release();
        // The scene may have gone during the request, so its members are not used past this point
        // unless it still exists.
        if (SceneDestroyed()) co_return;

        // A failure keeps deeplinks from closing the overlay while the retry is on offer; the last
        // callback below allows it again, and so does a retry that succeeds.
        CanBeClosedByDeeplink = response.Ok;
        if (!response.Ok) {
            co_return co_await Engine::OfferRetry(*this, response, Bind(this, &BlockFriendScene::Block),
                                                  Bind(this, [this] { CanBeClosedByDeeplink = true; }));
        }
        // After a report the overlay closes here, without setting the success text.
        if (SceneData()->AfterReport) co_return OnBackClick();
        MainText_->SetTextKey(TextKey::profile_block_friend_popup_success_text);
    }

    Handle<View::PopUpBlockPlayerView> PopUpView_;
    Handle<Engine::ButtonController> ConfirmBlockButton_;
    Handle<Engine::TextController> ConfirmButtonText_;
    Handle<Engine::ButtonController> CancelBlockButton_;
    Handle<Engine::ButtonController> CloseButton_;
    Handle<Engine::TextController> MainText_;
};

FIELD_TABLE(BlockFriendScene, (QuilloOverlayScene), PopUpView_, ConfirmBlockButton_, ConfirmButtonText_,
            CancelBlockButton_, CloseButton_, MainText_);

}  // namespace Velkor::Quillo::Controller
