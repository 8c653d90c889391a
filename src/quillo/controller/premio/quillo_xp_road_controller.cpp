/*
 * Runs the XP road, a scrolling list of level cards. A data object per level works out where its
 * bar starts and ends, and the controller hands these objects by index to a few recycled card
 * items. Whether a bar has already moved is kept in the data, since an item may show another level
 * next. A card with a reward opens, waits for its button, collects and closes through a chain of
 * callbacks. The cards draw prize items from shared spares, which a background loop tops up in
 * quiet frames.
 */
#include "quillo/controller/premio/quillo_xp_road_controller.h"

#include <algorithm>
#include <utility>

#include "base/field_table.h"
#include "base/logging.h"
#include "engine/render/canvas.h"
#include "engine/scene/stage.h"
#include "quillo/controller/premio/premios_holder_controller.h"
#include "quillo/domain/config/xp_road_config.h"
#include "quillo/domain/player/player_level.h"
#include "quillo/domain/premio/premiacao_recebida.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/view/premio/xp_road_views.h"
#include "tamsel/util/safe_area.h"

namespace Velkor::Quillo::Controller {

using Engine::SoundEffects;
using View::KinemationPreset;

// TotalXp reads the member LevelInfo, as the parameter has been moved from by then; LevelInfo must
// therefore be declared before TotalXp in the class.
QuilloXpRoadData::QuilloXpRoadData(Ref<Domain::LevelInfo> levelInfo, const Domain::PlayerLevel& playerLevel,
                                   const Ref<Domain::PremiacaoRecebida>& premiacaoRecebida,
                                   Ref<Domain::Categoria> categoria, std::vector<Domain::FeatureType> features)
    : LevelInfo(std::move(levelInfo)),
      Categoria(std::move(categoria)),
      Features(std::move(features)),
      TotalXp(LevelInfo->RequiredExpFromPreviousLevel) {
    // The bar of a card is filled during the level before it. For the card of level 5 this is 4: a
    // player at level 6 sees it full, one at level 4 sees it partly filled, and at level 3 neither
    // case below applies, so the fields keep their initial values.
    const int levelBefore = LevelInfo->Level - 1;
    if (!premiacaoRecebida) {
        if (levelBefore < playerLevel.CurrentLevel) StandAt(1, TotalXp);
        if (levelBefore == playerLevel.CurrentLevel) StandAt(playerLevel.XpPercent(), playerLevel.Xp);
        return;
    }

    const auto& steps = premiacaoRecebida->ProgressaoPremiacaoProgressaoXp->ProgressaoPorLevel;
    // Cards below the level at which the gain began were complete already, so they stand full and
    // don't move. The list of steps must not be empty here.
    if (levelBefore < steps.at(0)->LevelInicial) StandAt(1, TotalXp);
    // A gain whose steps start at levels 3 and 4 gives the cards of levels 4 and 5 a bar that runs
    // from the step's start to its end, and marks both as having a reward.
    for (const auto& step : steps) {
        if (step->LevelInicial != levelBefore) continue;
        StartingXpPercentage = step->PorcentagemInicial();
        EndingXpPercentage = step->PorcentagemFinal();
        StartingXp = step->XpInicial;
        EndingXp = step->XpFinal;
        CardHasReward = true;
    }
}

// With start and end alike, the bar has no distance to run.
void QuilloXpRoadData::StandAt(float percentage, int xp) {
    StartingXpPercentage = EndingXpPercentage = percentage;
    StartingXp = EndingXp = xp;
}

void QuilloXpRoadData::Expand() {
    Log::V(this, "Collect start");
}

void QuilloXpRoadData::Collapse() {
    Log::V(this, "Collect end");
}

// The card

FIELD_TABLE(QuilloXpRoadItem, (View::DynamicContentItemBase), ButtonController_, LevelText_, XpText_, XpRoadCardView_,
            XpRoadCardLayoutAdjuster_, CardCanvas_, CardCanvasCollectOrder_, CollapsedPremiosHolderController_,
            BgPremiosHolderController_, ExpandedPremiosHolderController_);

// Must come before the card gets its data, because filling the prize rows uses Scene_.
void QuilloXpRoadItem::Setup(const Handle<NavigableScene>& scene, HeaderAndNavbarAction updateHeaderAndNavbarState) {
    Scene_ = scene;
    AudioManager_ = scene->GetManager<Engine::IAudioManager>();
    UpdateHeaderAndNavbarState_ = std::move(updateHeaderAndNavbarState);
}

void QuilloXpRoadItem::ToggleContent(bool value) {
    Log::I(this, fmt::format("Value: {} obj index: {}", value, SiblingIndex()));
    CardCanvas_->SetActive(value);
    ContentBar()->SetActive(value);
}

// The expanded row gets no shared spares; its items are deleted when the card closes.
void QuilloXpRoadItem::ShareSpares(const Ref<SparePrizeItems>& prizes, const Ref<SparePrizeItems>& pattern) const {
    CollapsedPremiosHolderController_->ShareSpares(prizes);
    BgPremiosHolderController_->ShareSpares(pattern);
}

// The second row is asked only when the first lacks nothing, so a call makes one item at most and
// the cost is spread over frames.
bool QuilloXpRoadItem::PrepareSpare(const Handle<GameObject>& shelf, const SpareNeeds& needs) const {
    return CollapsedPremiosHolderController_->PrepareSpare(shelf, needs) ||
           BgPremiosHolderController_->PrepareSpare(shelf, needs);
}

void QuilloXpRoadItem::OnCardDataUpdate() {
    const QuilloXpRoadData& data = *CardData();
    LevelText_->SetVariables({data.LevelInfo->Level});
    ShowXp();
    // Items are recycled, so whether a bar has moved is a matter of its data.
    ContentBar()->Setup(data.XpUpdated ? data.EndingXpPercentage : data.StartingXpPercentage, data.EndingXpPercentage,
                        data.XpUpdated ? data.EndingXp : data.StartingXp, data.EndingXp, data.TotalXp);
    Fill(*CollapsedPremiosHolderController_);
    Fill(*BgPremiosHolderController_);
    // The expanded prizes are filled just for cards that have a reward to collect, which spares
    // the others a third set of items.
    if (data.CardHasReward) Fill(*ExpandedPremiosHolderController_);
    XpRoadCardView_->UpdateBackgroundByLevel(data.LevelInfo->Level);
    XpRoadCardLayoutAdjuster_->SetupXpBar();
}

// The scene is passed twice because it serves as both the service provider and the manager
// provider.
void QuilloXpRoadItem::Fill(PremiosHolderController& prizes) const {
    const QuilloXpRoadData& data = *CardData();
    prizes.Init(*Scene_, *Scene_, *data.LevelInfo, SceneId::XpRoad, data.Categoria, data.Features);
}

void QuilloXpRoadItem::ShowXp() {
    const QuilloXpRoadData& data = *CardData();
    XpText_->SetText(fmt::format("{}/{}", data.XpUpdated ? data.EndingXp : data.StartingXp, data.TotalXp));
}

void QuilloXpRoadItem::ChangeStatus(bool locked) {
    XpRoadCardView_->ChangeStatus(locked);
    XpRoadCardLayoutAdjuster_->SetupXpBar();
}

void QuilloXpRoadItem::OnContentBarAnimate() {
    AudioManager_->PlaySound(SoundEffects::RecebimentoXp);
}

// The flag is set before ShowXp, which reads it to choose between the two amounts: a bar that ran
// from 30 to 80 of 100 changes its text from "30/100" to "80/100".
void QuilloXpRoadItem::DynamicContentBarAnimationFinished() {
    CardData()->XpUpdated = true;
    ShowXp();
}

void QuilloXpRoadItem::OnUnlockPlay(Action<> onComplete) {
    AudioManager_->PlaySound(SoundEffects::CadeadoExplode);
    XpRoadCardView_->Unlock(Bind(this, [this, onComplete] {
        AudioManager_->PlaySound(SoundEffects::AberturaComemorativa);
        onComplete();
    }));
}

// Starts the chain OnExpand, Collect, OnCollapse, OnCollapsed. The two callbacks are stored
// because they are called only in the last two steps. Until OnCollapsed, the card's canvas sorts
// by its own order instead of its parent's.
void QuilloXpRoadItem::OnExpand(Action<> onCollapseStart, Action<> onCollapseEnd) {
    OnCollapseStart_ = std::move(onCollapseStart);
    OnCollapseEnd_ = std::move(onCollapseEnd);
    CardCanvas_->SetOverrideSorting(true);
    CardCanvas_->SetSortingOrder(CardCanvasCollectOrder_);
    ButtonController_->SetBlockRaycasts(false);  // Until there is somewhere for the prizes to fly.
    XpRoadCardView_->Open(Bind(this, [this] {
        const Domain::Premiacao& prizes = *CardData()->LevelInfo->Premiacao;
        // The second flag depends on the prizes: a set with neither coins nor gems, such as one of
        // collectibles alone, passes true and false.
        UpdateHeaderAndNavbarState_(/*showNavbar=*/true, prizes.PossuiPremiosDeCoins() || prizes.PossuiPremiosDeGems());
        ButtonController_->SetBlockRaycasts(true);
    }));
    ButtonController_->Init(Bind(this, &QuilloXpRoadItem::Collect), AudioManager_);
    AudioManager_->PlaySound(SoundEffects::ExpansaoBox);
}

void QuilloXpRoadItem::Collect() {
    // Blocked at once, so that a second tap can't start the collection again while the animation
    // runs.
    ButtonController_->SetBlockRaycasts(false);
    XpRoadCardView_->Collect(Bind(this, &QuilloXpRoadItem::OnCollapse));
}

void QuilloXpRoadItem::OnCollapse() {
    OnCollapseStart_();
    XpRoadCardView_->Close(Bind(this, &QuilloXpRoadItem::OnCollapsed));
    AudioManager_->PlaySound(SoundEffects::ContracaoBox);
}

// Undoes what OnExpand set up, once the closing animation is over; deleting the expanded items any
// sooner would make them vanish from a card still in view.
void QuilloXpRoadItem::OnCollapsed() {
    OnCollapseEnd_();
    UpdateHeaderAndNavbarState_(false, false);
    CardCanvas_->SetOverrideSorting(false);
    ExpandedPremiosHolderController_->DeletePyramidObjects();
}

// The list

FIELD_TABLE(QuilloXpRoadController, (View::DynamicContentScrollBase), SafeArea_, BgKinemator_, BottomOffset_);

// The list, scene and spares are set before PrepareContent, whose callback ContentUpdate reads
// them. The index focusedLevel - 1 is the card of the next level: for 4 it is index 3, the card of
// level 5, whose bar is the one being filled.
void QuilloXpRoadController::Setup(std::vector<Ref<QuilloXpRoadData>> xpRoadDataList,
                                   const Handle<NavigableScene>& scene, int focusedLevel,
                                   HeaderAndNavbarAction updateHeaderAndNavbarState) {
    SafeArea_->ForceUpdate();
    XpRoadDataList_ = std::move(xpRoadDataList);
    Scene_ = scene;
    UpdateHeaderAndNavbarState_ = std::move(updateHeaderAndNavbarState);
    if (!SparePrizes_) SparePrizes_ = New<SparePrizeItems>();
    if (!SparePatternPrizes_) SparePatternPrizes_ = New<SparePrizeItems>();
    OnCardExpandStart.Add(Bind(this, [this] { BgKinemator_->PlayAnimation(KinemationPreset::Intro); }));
    OnCardCollapseStart.Add(Bind(this, [this] { BgKinemator_->PlayAnimation(KinemationPreset::Outro); }));
    // The first card is that of level 2.
    PrepareContent(Bind(this, &QuilloXpRoadController::ContentUpdate), focusedLevel - 1, Lists::Count(XpRoadDataList_));
    // The shelf also marks that the loop has been started, so a later Setup doesn't start a second
    // one. It is inactive, which hides whatever is made under it.
    if (!SpareShelf_) {
        SpareShelf_ = GameObject::Create("Spares", GetObject());
        SpareShelf_->SetActive(false);
        [[maybe_unused]] const Task<> prepared = PrepareSpares();
    }
}

// Works out the needs once, then loops without end. It counts the items in view, so it must start
// after PrepareContent.
Task<> QuilloXpRoadController::PrepareSpares() {
    // The most that the cards in view at once unlock.
    const std::size_t inView = Items().size();
    SpareNeeds needs;
    // A window as wide as the view slides over the list. With three cards in view and 1, 0, 2 and
    // 2 features on four cards, the windows hold 3 and 4, so 4 are needed. If the list is shorter
    // than the view, no window fits and the needs stay at zero.
    for (std::size_t first = 0; first + inView <= XpRoadDataList_.size(); ++first) {
        SpareNeeds here;
        for (std::size_t index = first; index < first + inView; ++index) {
            const QuilloXpRoadData& card = *XpRoadDataList_[index];
            here.Features += Lists::Count(card.Features);
            here.Categories += card.Categoria ? 1 : 0;
            here.Collectibles += Lists::Count(card.LevelInfo->Premiacao->Collectibles);
            here.Avatars += Lists::Count(card.LevelInfo->Avatares);
            const Domain::Premiacao& prizes = *card.LevelInfo->Premiacao;
            for (const auto& premio : prizes.Premios) {
                // An entry whose type totals zero in the set is not counted as needing an item.
                if (prizes.QuantidadeDe(premio->Tipo) == 0) continue;
                here.Coins += premio->Tipo == Domain::PremioType::Coins ? 1 : 0;
                here.Gems += premio->Tipo == Domain::PremioType::Gems ? 1 : 0;
            }
        }
        // The highest count is taken for each kind by itself, so the figures may come from
        // different windows.
        needs = {std::max(needs.Features, here.Features),
                 std::max(needs.Categories, here.Categories),
                 std::max(needs.Collectibles, here.Collectibles),
                 std::max(needs.Avatars, here.Avatars),
                 std::max(needs.Coins, here.Coins),
                 std::max(needs.Gems, here.Gems)};
    }
    while (true) {
        // A frame that opens a screen or moves the list has work enough of its own.
        do {
            // At least one frame passes before each attempt, so no two spares are made in the same
            // frame.
            co_await NextFrame();
        } while (Stage::Current().HasLoadedSceneThisFrame() || IsMoving());
        // The cards share their spares, so any of them can make those that are lacking.
        const auto cards = DynamicContentItemList();
        // Without cards there is nothing to make items with, which counts as nothing made and
        // leads to the longer wait.
        const bool made = !cards.empty() && cards.front()->PrepareSpare(SpareShelf_, needs);
        // Once all is made, what a scroll takes is made again in the quiet frames that follow it.
        if (!made) co_await WaitSeconds(1);
    }
}

void QuilloXpRoadController::ContentUpdate(const Handle<QuilloXpRoadItem>& item, int index) {
    // An index outside the list leaves the item as it is.
    if (index < 0 || index >= Lists::Count(XpRoadDataList_)) return;
    item->Setup(Scene_, UpdateHeaderAndNavbarState_);
    // The spares are handed over before the data, so that filling the rows can already draw on
    // them.
    item->ShareSpares(SparePrizes_, SparePatternPrizes_);
    item->UpdateCard(Lists::At(XpRoadDataList_, index));
}

void QuilloXpRoadController::OnAnimationStarted() {
    Scene_->GetManager<Engine::IAudioManager>()->PlaySound(SoundEffects::LevelUp);
}

}  // namespace Velkor::Quillo::Controller
