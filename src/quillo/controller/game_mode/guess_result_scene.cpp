/*
 * Shows what a match earned and leads the player home past an interstitial. PreparePrize has to
 * run before ShowResult, because the prize it stores, together with XpRoadEnabled(), decides
 * whether nothing, the XP panel or the header plays.
 */
#include "quillo/controller/game_mode/guess_result_scene.h"

#include "base/field_table.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/partida/partida_scene_data.h"
#include "quillo/controller/round_result/xp_road_progression_controller.h"
#include "quillo/domain/premio/premiacao_recebida.h"
#include "quillo/view/game_mode/guess_result_scene_view.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(GuessResultScene, (RoundResultBaseScene), View_);

void GuessResultScene::PreparePrize(Ref<Domain::PremiacaoRecebida> prize,
                                    const Ref<Domain::DoubleXpRewardedInfo>& doubleXp, Domain::OriginXpRoad origin) {
    PremiacaoRecebida = std::move(prize);
    HeaderController()->Hide();
    // The panel needs both a prize and the XP road; in the other cases it is hidden.
    if (PremiacaoRecebida && XpRoadEnabled()) return InitXpPanel(doubleXp, origin);
    XpRoadProgressionController->Hide();
}

void GuessResultScene::ShowResult() {
    if (!PremiacaoRecebida) {
        ShowXpRoadHeader(/*withPrize=*/false);
        View_->Show(/*xpRoad=*/false, nullptr);
    } else if (XpRoadEnabled()) {
        ShowXpRoadHeader(/*withPrize=*/true);
        View_->Show(/*xpRoad=*/true, Bind(this, [this] { AnimateXpPanel(); }));
    } else {
        // Without the XP road the header plays the prize, and reports back through
        // OnLevelUpAnimationEnded.
        HeaderController()
            ->Setup<HeaderSetupWithBackCoinsAndXp>()
            .WithPremiacao(PremiacaoRecebida, Bind(this, &GuessResultScene::OnLevelUpAnimationEnded))
            .WithBack(Bind(this, &GuessResultScene::OnBackClick))
            .Show();
        View_->Show(/*xpRoad=*/false, nullptr);
    }
}

void GuessResultScene::OnLevelUpAnimationEnded() {
    // Only reached with a prize, which is dereferenced unchecked. A new level opens its own scene
    // and skips the coin update below.
    if (PremiacaoRecebida->ProgressaoPremiacaoProgressaoXp->SubiuDeNivel()) return OpenLevelUpScene(Mode());
    // The panel plays only the XP, and the header beside it still shows the coins from before the prize.
    if (XpRoadEnabled()) HeaderController()->UpdateCurrencies(/*firstTimeSetup=*/false);
}

void GuessResultScene::OnBackClick() {
    if (CanBackClick) GoToHome();
}

void GuessResultScene::GoToHome() {
    // The stack is popped in the callback, so the screen stays until the interstitial step is
    // over.
    ShowModeInterstitial(Bind(this, [this] { PopStack(New<RoundResultSceneDataResult>(Mode())); }));
}

Task<> GuessResultScene::WillDisappear() {
    XpRoadProgressionController->CheckSkippAd();
    return RoundResultBaseScene::WillDisappear();
}

}  // namespace Velkor::Quillo::Controller
