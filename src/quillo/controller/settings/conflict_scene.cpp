/*
 * Lets the player choose between the account on the device and the one on the server when a social
 * login turns up a conflict. DidLoad fills one card from the account service's local player and
 * the other from the conflict held in the scene data, then wires the buttons. Either way the
 * answer goes to the account service's ResolveConflict; keeping the local account also closes the
 * overlay, while taking the remote one leaves it in place.
 */
#include "base/field_table.h"
#include "base/logging.h"
#include "quillo/controller/scene/quillo_base_scene.h"
#include "quillo/controller/settings/settings_scene_data.h"
#include "quillo/domain/player/player_bank.h"
#include "quillo/domain/player/player_level.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/domain/player/player_refresh.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/account/i_account_service.h"

namespace Velkor::Quillo::Controller {

using Engine::IAudioManager;
using Service::IAccountService;
using Service::TextKey;

/// The card of one of two accounts.
class ConflictItem : public Component {
    REFLECTED(ConflictItem);

public:
    void Init(const Ref<Domain::PlayerLocal>& playerLocal, Action<> confirmCallback,
              const Handle<IAudioManager>& audioManager) {
        Fill(TextKey::social_conflict_device, *playerLocal);
        ConfirmButton_->Init(std::move(confirmCallback), audioManager);
    }

    void Init(const Ref<Domain::PlayerRefresh>& playerCloud, Action<> confirmCallback,
              const Handle<IAudioManager>& audioManager) {
        Fill(TextKey::social_conflict_cloud, *playerCloud);
        ConfirmButton_->Init(std::move(confirmCallback), audioManager);
    }

private:
    // A template because the local and the remote player are passed as different types. It relies
    // only on Level, Bank and Profile being reachable the same way on both, so a member renamed on
    // one of them stops this from compiling.
    template <class Player>
    void Fill(TextKey location, const Player& player) {
        AccountLocation_->SetTextKey(location);
        Level_->SetNumber(player.Level->CurrentLevel);
        Gems_->SetNumber(player.Bank->Gems());
        Coins_->SetNumber(player.Bank->Coins());
        Name_->SetText(player.Profile->Username);
    }

    Handle<Engine::TextController> AccountLocation_;
    Handle<Engine::TextController> Level_;
    Handle<Engine::TextController> Gems_;
    Handle<Engine::TextController> Coins_;
    Handle<Engine::TextController> Name_;
    Handle<Engine::ButtonController> ConfirmButton_;
};

FIELD_TABLE(ConflictItem, (Component), AccountLocation_, Level_, Gems_, Coins_, Name_, ConfirmButton_);

/// The network that the player has just linked belongs to another account: which of the two goes on?
class ConflictScene : public QuilloBaseOverlayScene<ConflictSceneData> {
    REFLECTED(ConflictScene);

public:
    // A deep link must not take the overlay away before the conflict has an answer.
    ConflictScene() { CanBeClosedByDeeplink = false; }

    Task<> DidLoad() override {
        co_await QuilloOverlayScene::DidLoad();
        const auto audio = GetManager<IAudioManager>();
        // One action serves the device card, Cancel and Close, so dismissing the question through
        // these buttons is the same answer as choosing the local account.
        const Action<> keep = Bind(this, &ConflictScene::KeepCurrentAccount);
        DeviceItem_->Init(GetService<IAccountService>()->PlayerLocal(), keep, audio);
        CloudItem_->Init(SceneData()->SocialConnectConflict->Conflict, Bind(this, &ConflictScene::UseCloudAccount),
                         audio);
        CancelButton_->Init(keep, audio);
        CloseButton_->Init(keep, audio);
    }

private:
    void KeepCurrentAccount() {
        Log::I(this, "Jogador mantem conta local");
        // True keeps the local account, and no conflict is handed over because nothing from the
        // remote one is used.
        GetService<IAccountService>()->ResolveConflict(true, SceneData()->LoginType, nullptr);
        PopOverlay();
    }

    /// Restarts the game, which takes this overlay away.
    void UseCloudAccount() {
        Log::I(this, "Jogador usa conta remota");
        // False picks the remote account, so the conflict goes along with the login type. There is
        // no PopOverlay here, unlike in KeepCurrentAccount.
        GetService<IAccountService>()->ResolveConflict(false, SceneData()->LoginType,
                                                       SceneData()->SocialConnectConflict);
    }

    Handle<ConflictItem> DeviceItem_;
    Handle<ConflictItem> CloudItem_;
    Handle<Engine::ButtonController> CancelButton_;
    Handle<Engine::ButtonController> CloseButton_;
};

FIELD_TABLE(ConflictScene, (QuilloOverlayScene), DeviceItem_, CloudItem_, CancelButton_, CloseButton_);

}  // namespace Velkor::Quillo::Controller
