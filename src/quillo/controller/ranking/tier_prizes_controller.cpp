/*
 * Fills the prize panel of a league tier. TierPrizesController::Show discards the objects of the
 * previous tier, instantiates fresh ones from templates, lets each fill itself from the same
 * TierInfo and finally hands both to the view. The block of access prizes exists only while it has
 * a collectible to offer, whereas the block of top prizes is made every time. CollectibleToWin is
 * the one rule for what counts as still to win, used both to decide on a block and to fill its
 * card.
 */
#include "quillo/controller/ranking/tier_prizes_controller.h"

#include <algorithm>

#include "base/field_table.h"
#include "base/format.h"
#include "quillo/controller/premio/prize_item_controllers.h"
#include "quillo/domain/collectibles/collectible.h"
#include "quillo/domain/liga/tier_info.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/view/ranking/tier_views.h"

namespace Velkor::Quillo::Controller {
namespace {

/// The prize's first collectible, unless the player already has it.
Ref<Domain::CollectibleResumo> CollectibleToWin(const Domain::Premiacao& premiacao) {
    // The check for collectibles must stay first, since front() on an empty list is undefined.
    // Only the first entry counts: if it is unlocked the result is null, whatever follows it.
    if (!premiacao.PossuiCollectibles() || premiacao.Collectibles.front()->Desbloqueado) return nullptr;
    return premiacao.Collectibles.front();
}

void ShowOnCard(const Handle<CollectiblePrizeCardController>& card, const Ref<Domain::CollectibleResumo>& collectible) {
    // Set in both directions, so a card that was visible is hidden again when there is nothing to
    // win.
    card->SetActive(collectible != nullptr);
    if (collectible) card->Setup(collectible);
}

}  // namespace

/// The gems of a run of positions that all earn the same.
class RankPrizeCardController : public Component {
    REFLECTED(RankPrizeCardController);

public:
    // The run must not be empty. Its ends give the label and its first entry the gems: positions
    // 4, 5 and 6 show as "4-6", a lone position 1 as "1".
    void Show(const std::vector<Ref<Domain::PremioLiga>>& run) {
        SetActive(true);
        const Domain::PremioLiga& first = *run.front();
        PositionText_->SetText(run.size() == 1 ? std::to_string(first.Posicao)
                                               : Strings::Format("{0}-{1}", first.Posicao, run.back()->Posicao));
        PrizeText_->SetNumber(first.QuantidadeDe(Domain::PremioType::Gems));
    }

private:
    Handle<Engine::TextController> PositionText_;
    Handle<Engine::TextController> PrizeText_;
};

FIELD_TABLE(RankPrizeCardController, (Component), PositionText_, PrizeText_);

/// What the best positions earn.
class RankingTopPrizesController : public Component {
    REFLECTED(RankingTopPrizesController);

public:
    void Show(const Domain::TierInfo& tierInfo) {
        const auto& runs = tierInfo.RangesDePremiosRepetidos;
        // Stops at the shorter list. With five runs and three cards the last two runs are not
        // shown; with two runs the third card stays as the template has it.
        for (std::size_t i = 0; i < std::min(runs.size(), RankingPrizeCardControllers_.size()); ++i) {
            RankingPrizeCardControllers_[i]->Show(runs[i]);
        }
        ShowOnCard(CollectiblePrizeCardController_, CollectibleToWin(*tierInfo.PremiacaoPorPromocao));
    }

private:
    std::vector<Handle<RankPrizeCardController>> RankingPrizeCardControllers_;
    Handle<CollectiblePrizeCardController> CollectiblePrizeCardController_;
};

FIELD_TABLE(RankingTopPrizesController, (Component), RankingPrizeCardControllers_, CollectiblePrizeCardController_);

/// What everyone earns for reaching the tier.
class RankingAllPrizesController : public Component {
    REFLECTED(RankingAllPrizesController);

public:
    void Show(const Domain::TierInfo& tierInfo) {
        ShowOnCard(CollectiblePrizeCardController_, CollectibleToWin(*tierInfo.PremiacaoDeAcesso));
    }

private:
    Handle<CollectiblePrizeCardController> CollectiblePrizeCardController_;
};

FIELD_TABLE(RankingAllPrizesController, (Component), CollectiblePrizeCardController_);

FIELD_TABLE(TierPrizesController, (Component), AllPrizesTemplate_, TopPrizesTemplate_, TierPrizesView_);

void TierPrizesController::Show(const Domain::TierInfo& tierInfo) {
    // Reset to null because the block below may not create a new one, and the view would otherwise
    // receive the handle of a destroyed object.
    if (RankingAllPrizesController_) std::exchange(RankingAllPrizesController_, nullptr)->DestroyObject();
    // Needs no reset, as a new object always takes its place below.
    if (RankingTopPrizesController_) RankingTopPrizesController_->DestroyObject();

    if (CollectibleToWin(*tierInfo.PremiacaoDeAcesso)) {
        RankingAllPrizesController_ = Instantiate(AllPrizesTemplate_, this);
        RankingAllPrizesController_->Show(tierInfo);
    }
    RankingTopPrizesController_ = Instantiate(TopPrizesTemplate_, this);
    RankingTopPrizesController_->Show(tierInfo);
    // Comes last because the view needs both handles; the one for the access prizes may be null.
    // The flag is true whenever the promotion has collectibles, even if the player already owns
    // the first.
    TierPrizesView_->Setup(RankingTopPrizesController_, RankingAllPrizesController_,
                           tierInfo.PremiacaoPorPromocao->PossuiCollectibles());
}

}  // namespace Velkor::Quillo::Controller
