/*
 * Builds the strip of league tiers and the panel that describes one of them. Init adds an item per
 * tier and picks its click by comparing the tier with the player's own: the current tier brings
 * back the league's list, the others open the info panel. The list and the panel take turns, so
 * each of the two handlers hides one before it shows the other. The panel loads its data from the
 * ranking service each time it is shown and offers a retry if that fails.
 */
#include "quillo/controller/ranking/tier_selector_controller.h"

#include "base/field_table.h"
#include "engine/controls/button.h"
#include "quillo/controller/ranking/ranking_extensions.h"
#include "quillo/controller/ranking/tier_prizes_controller.h"
#include "quillo/controller/widgets/loading_controllers.h"
#include "quillo/domain/liga/tier_info.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/liga/i_ranking_service.h"
#include "quillo/service/text/i_text_service.h"
#include "quillo/view/ranking/tier_views.h"

namespace Velkor::Quillo::Controller {

using namespace Service;
using Domain::TierLiga;

class TierItemController : public Component {
    REFLECTED(TierItemController);

public:
    void Init(TierLiga tierLiga, bool isClickable, bool lockedTier, Action<> onClick, bool isActive,
              const Handle<Engine::IAudioManager>& audioManager) {
        TierItemView_->Setup(RankingExtensions::ToTierItemView(tierLiga), lockedTier, isActive);
        // The handler is added to those already there, so Init is meant to run once per item; a
        // second run would play the sound and call onClick twice. The captures are copies, since
        // the handler outlives this call.
        ActionButton_->OnClick.Add([=] {
            audioManager->PlaySound(Engine::SoundEffects::NavegacaoCliqueBotao);
            onClick();
        });
        ActionButton_->SetInteractable(isClickable);
    }

private:
    Handle<View::TierItemView> TierItemView_;
    Handle<Button> ActionButton_;
};

FIELD_TABLE(TierItemController, (Component), TierItemView_, ActionButton_);

FIELD_TABLE(TierInfoController, (Component), TierContent_, TierIconView_, TierNameText_, TierPrizesController_,
            ContainerLoading_);

// Must run before Show, which reaches the services through Scene_.
void TierInfoController::Init(const Handle<NavigableScene>& scene) {
    Scene_ = scene;
    ContainerLoading_->Init(scene->GetService<IQuilloAnalyticsService>(), scene->GetManager<Engine::IAudioManager>());
    Hide();
}

Task<> TierInfoController::Show(TierLiga tier) {
    SetActive(true);
    return GetTierInfo(tier);
}

// One attempt at loading, which the retry button starts again from the top with the same tier. The
// old content is hidden first, so a previous tier's prizes never stand beside the spinner or an
// error.
Task<> TierInfoController::GetTierInfo(TierLiga tier) {
    TierContent_->SetActive(false);
    const auto loadingKey = Scene_->GetManager<Tamsel::Engine::LoadingManager>()->Show(ContainerLoading_);
    const auto response = co_await Scene_->GetService<IRankingService>()->GetTierInfo(tier);
    // The panel can be destroyed while the request is under way, so this check comes before any
    // member is used again.
    if (IsDestroyed()) co_return;
    loadingKey.Hide();
    // Data is read only past this point, once the response is known to have succeeded.
    if (response.Fail())
        co_return ContainerLoading_->ShowRetry(response, Bind(this, [this, tier] { return GetTierInfo(tier); }));

    const Domain::TierInfo& info = *response.Data;
    TierContent_->SetActive(true);
    TierIconView_->SetIcon(RankingExtensions::ToTierItemView(info.Tier), false);
    TierNameText_->SetVariables(
        {Scene_->GetService<ITextService>()->GetString(RankingExtensions::ToTextKey(info.Tier))});
    TierPrizesController_->Show(info);
}

FIELD_TABLE(TierSelectorController, (Component), TierHolder_, ItemTemplate_, TierInfoController_, LeagueListing_,
            CurrentLeagueView_);

void TierSelectorController::Init(TierLiga tierAtual, const Handle<NavigableScene>& scene) {
    TierInfoController_->Init(scene);
    for (const TierLiga tier : scene->GetService<IRankingService>()->TierLigas()) {
        const bool isCurrent = tier == tierAtual;
        // Read before the item is instantiated, so the child count equals the index the item is
        // about to get: with two children already in the holder, the current tier gets index 2.
        if (isCurrent) CurrentLeagueView_->SetCurrentLeague(TierHolder_->ChildCount());
        Action<> onClick = Bind(this, [this, tier] { return ShowTierInfo(tier); });
        if (isCurrent) onClick = Bind(this, &TierSelectorController::ShowLeagueListing);
        const auto item = Instantiate(ItemTemplate_, TierHolder_);
        // Lower tiers are neither clickable nor locked, the current one is clickable and unlocked,
        // and higher ones are clickable and locked. This relies on TierLiga values rising with the
        // tier.
        item->Init(tier, /*isClickable=*/tier >= tierAtual, /*lockedTier=*/tier > tierAtual, onClick, isCurrent,
                   scene->GetManager<Engine::IAudioManager>());
        if (isCurrent) CurrentLeagueRect_ = item->GetTransform();
    }
}

void TierSelectorController::ShowLeagueListing() {
    TierInfoController_->Hide();
    LeagueListing_->SetActive(true);
}

Task<> TierSelectorController::ShowTierInfo(TierLiga tier) {
    LeagueListing_->SetActive(false);
    return TierInfoController_->Show(tier);
}

}  // namespace Velkor::Quillo::Controller
