/*
 * Fills a modal with the contents of a chest. The scene's Load takes the prizes and the skin ids
 * out of its scene data and hands them to the modal controller, which makes one card for each from
 * a template and then fits the grid to their number. When the collectibles are to stay a mystery,
 * no cards are made, and the grid gets a spacing of its own instead.
 */
#include "quillo/controller/premio/chest_prize_modal_scene.h"

#include "base/field_table.h"
#include "base/lists.h"
#include "engine/layout/grid_layout_group.h"
#include "quillo/domain/collectibles/collectible.h"
#include "quillo/domain/premio/premiacao.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/view/skins/skin_views.h"
#include "quillo/view/widgets/counter_views.h"
#include "quillo/view/widgets/prize_views.h"

namespace Velkor::Quillo::Controller {

using Domain::PremioType;

namespace {

constexpr int BalloonColumns = 3;
const Vector2 MysterySpacing{100, 5};

}  // namespace

FIELD_TABLE(PrizeController, (Component), CollectibleName_, CurrencyQuantity_, CoinsImage_, GemsImage_, XpImage_,
            SkinIconView_);

Handle<PrizeController> PrizeController::InitPremio(const Domain::Premio& premio) {
    ShowCollectible(false);
    CoinsImage_->SetActive(premio.Tipo == PremioType::Coins);
    GemsImage_->SetActive(premio.Tipo == PremioType::Gems);
    // The three tests exclude one another, so at most one icon shows; a prize of a further type
    // would show its quantity alone.
    XpImage_->SetActive(premio.Tipo == PremioType::Xp);
    CurrencyQuantity_->SetNumber(premio.Quantidade);
    return this;
}

Handle<PrizeController> PrizeController::InitCollectible(const std::string& skinId) {
    ShowCollectible(true);
    // ShowCollectible leaves the three currency icons as they are, so they are turned off here;
    // otherwise one that is active in the template would show beside the skin.
    for (const auto& image : {CoinsImage_, GemsImage_, XpImage_}) image->SetActive(false);
    SkinIconView_->Setup(skinId);
    return this;
}

void PrizeController::ShowCollectible(bool isCollectible) {
    CurrencyQuantity_->SetActive(!isCollectible);
    CollectibleName_->SetActive(isCollectible);
    SkinIconView_->SetActive(isCollectible);
}

FIELD_TABLE(ChestPrizeModalController, (Component), BalloonRect_, BalloonGrid_, Prize_, SparklesView_,
            ChestPrizeModalView_);

Handle<ChestPrizeModalController> ChestPrizeModalController::Init(const std::vector<Ref<Domain::Premio>>& premios,
                                                                  const std::vector<std::string>& collectibles,
                                                                  bool goldenChest, bool showMysteryCollectibles) {
    SparklesView_->ShowSparkles();
    TotalPrizes_ += Lists::Count(premios);
    ChestPrizeModalView_->Setup(goldenChest, showMysteryCollectibles);
    // Leaves before the cards and the column rule, so the grid keeps the constraint it had, and
    // the collectibles aren't counted in TotalPrizes_ either.
    if (showMysteryCollectibles) {
        BalloonGrid_->SetSpacing(MysterySpacing);
        return this;
    }
    for (const auto& premio : premios) Instantiate(Prize_, BalloonRect_)->InitPremio(*premio);
    TotalPrizes_ += Lists::Count(collectibles);
    for (const std::string& skinId : collectibles) Instantiate(Prize_, BalloonRect_)->InitCollectible(skinId);
    // TotalPrizes_ is complete only here, after both additions. Two prizes and one collectible
    // make 3 and fix the columns; one of each makes 2 and leaves the grid flexible.
    BalloonGrid_->SetConstraint(TotalPrizes_ >= BalloonColumns ? GridConstraint::FixedColumnCount
                                                               : GridConstraint::Flexible);
    BalloonGrid_->SetConstraintCount(BalloonColumns);
    return this;
}

FIELD_TABLE(PrizeModalController, (Component), CloseButton_);

Handle<PrizeModalController> PrizeModalController::Init(Action<> onCloseClicked,
                                                        const Handle<Engine::IAudioManager>& audioManager) {
    CloseButton_->Init(std::move(onCloseClicked), audioManager);
    return this;
}

FIELD_TABLE(ChestPrizeModalScene, (QuilloOverlayScene), ChestPrizeModalController_, PrizeModalController_);

Task<> ChestPrizeModalScene::Load() {
    co_await QuilloOverlayScene::Load();
    // The close button takes the same way out as OnBackClick.
    PrizeModalController_->Init(Bind(this, &ChestPrizeModalScene::OnBackClick), GetManager<Engine::IAudioManager>());
    const Ref<ChestPrizeModalSceneData> data = SceneData();
    const auto skinIds =
        Lists::Select(data->Premiacao->Collectibles, [](const auto& each) { return each->Identificador; });
    ChestPrizeModalController_->Init(data->Premiacao->Premios, skinIds, data->GoldenChest,
                                     data->ShowMysteryCollectibles);
}

}  // namespace Velkor::Quillo::Controller
