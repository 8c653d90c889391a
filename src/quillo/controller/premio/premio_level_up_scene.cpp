/*
 * Fills the level-up overlay from the received prize, plays its reveal and closes it once the
 * prize has been collected. Load prepares the texts, items and buttons, and DidAppear starts the
 * animation. Both buttons and the back key go through OnBackClick, which lets the view finish
 * collecting before Close pops the overlay. A deeplink takes a shorter way, through Hide.
 */
#include "quillo/controller/premio/premio_level_up_scene.h"

#include <utility>

#include "base/field_table.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/premio/premios_holder_controller.h"
#include "quillo/domain/premio/premiacao_recebida.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/text/i_text_service.h"
#include "quillo/view/premio/premio_view.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(PremioLevelUpScene, (QuilloOverlayScene), LevelUpTittle_, BadgeText_, PremiosHolderController_,
            ContinueButton_, CloseButton_, PremioView_);

Task<> PremioLevelUpScene::Load() {
    co_await QuilloOverlayScene::Load();
    const Ref<Domain::PremiacaoRecebida> prize = SceneData()->PremiacaoRecebida;
    const auto& levels = prize->ProgressaoPremiacaoProgressaoXp->ProgressaoPorLevel;
    // Several levels can be gained at once and the last entry is the one announced: entries
    // starting at levels 5, 6 and 7 announce 7. The list must not be empty.
    const int level = levels.at(levels.size() - 1)->LevelInicial;
    LevelUpTittle_->SetText(
        GetService<Service::ITextService>()->GetString(Service::PluralVariationTextKey::level_up_tittle, level));
    BadgeText_->SetNumber(level);
    PremiosHolderController_->Init(*this, *this, prize, SceneId::PremioLevelUp, Domain::GameMode::Unknown,
                                   /*isPremioLevelUp=*/true);
    for (const auto& button : {ContinueButton_, CloseButton_}) {
        button->Init(Bind(this, &PremioLevelUpScene::OnBackClick), GetManager<Engine::IAudioManager>());
    }
    PremioView_->Setup(View::PremioView::PremioViewSceneType::NoChestWithButtons, nullptr, /*isGoldenChest=*/false,
                       /*hasDoubleReward=*/false);
}

Task<> PremioLevelUpScene::DidAppear() {
    co_await QuilloOverlayScene::DidAppear();
    PremioView_->Show();
}

void PremioLevelUpScene::OnBackClick() {
    // The latch is set only when navigation is allowed, so a refused tap does not block the next
    // one. Once it is set, further taps cannot start a second collection.
    if (!CanNavigate() || std::exchange(Collecting_, true)) return;
    PremioView_->Collect(Bind(this, &PremioLevelUpScene::Close));
}

void PremioLevelUpScene::Close() {
    HeaderController()->HighlightCurrencies(false);
    PopOverlay(New<PremioLevelUpSceneDataResult>());
}

void PremioLevelUpScene::DeeplinkForceClose(const Ref<DeeplinkOverlaySceneDataResult>& result) {
    // Recorded first, because this path does not call the view's Collect.
    PremiosHolderController_->ForceCollectUpdate();
    PremioView_->Hide(Bind(this, [this, result] {
        HeaderController()->HighlightCurrencies(false);
        QuilloOverlayScene::DeeplinkForceClose(result);
    }));
}

}  // namespace Velkor::Quillo::Controller
