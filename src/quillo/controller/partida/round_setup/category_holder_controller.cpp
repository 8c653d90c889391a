/*
 * Spins one reel of cards for each category of a round. An item fills its reel with decoys around
 * the drawn category and leaves the movement to its view; the holder creates the items, passes
 * clicks and costs on to them, and counts the running spins in CategoriesShuffling_. Init comes
 * first, then one of the two click setups, which also give the items their audio manager, then
 * Show to fill the reels and CategoryChangeAnimation to spin them. A later redraw, of one category
 * or all, refills the reels and spins again.
 */
#include "quillo/controller/partida/round_setup/category_holder_controller.h"

#include <utility>

#include "base/field_table.h"
#include "base/lists.h"
#include "base/random.h"
#include "quillo/domain/custo/custo.h"
#include "tamsel/corvex/design_system/ds_layout_changer.h"

namespace Velkor::Quillo::Controller {

using namespace Domain;
using Engine::IAudioManager;
using Engine::SoundEffects;

FIELD_TABLE(RoundSetupItemCardController, (Component), CategoryText_, LayoutChanger_, RoundSetupButton_);
FIELD_TABLE(RoundSetupItemController, (Component), ButtonsHolder_, ReshuffleCategoryButton_, CategoryCardsHolder_,
            CategoryCard_, RoundSetupItemView_);
FIELD_TABLE(CategoryHolderController, (Component), CategoryHolder_, RoundSetupItemControllerTemplate_, GameplayType_);

namespace {

// Positions on a reel, counted from the card in view as a spin begins. After a spin, those up to 1 are there already.
constexpr int FirstPosition = -1;
// Three cards are left from the last spin: the drawn one has moved from 5 to 0, and its neighbours
// from 4 and 6 to -1 and 1.
constexpr int FirstRefilledPosition = 2;
constexpr int CategoryPosition = 5;
constexpr int LastPosition = 6;

// Covers a full reel, which takes 8 cards for the positions -1 to 6.
constexpr int PooledCards = 10;

}  // namespace

// Repeats a decoy only when the others run out: with 3 others and a count of 7 the picks are 0, 1,
// 2, 0, 1, 2, 0 from the shuffled list.
CategoryList DrawDecoys(const CategoryList& todasCategorias, const Ref<Categoria>& categoria, int count) {
    CategoryList others;
    for (const Ref<Categoria>& each : todasCategorias) {
        const auto isSame = [&](const Ref<Categoria>& other) { return other->Id == each->Id; };
        // Ids decide, so a category that is listed twice is taken once, and the drawn one is left
        // out.
        if (!isSame(categoria) && std::ranges::none_of(others, isSame)) others.push_back(each);
    }
    // With no other category the drawn one has to fill the reel, as the modulo below needs a size
    // above zero.
    if (others.empty()) others.push_back(categoria);
    Random::Shared().Shuffle(others);

    CategoryList decoys;
    for (int i = 0; i < count; ++i) decoys.push_back(others[i % others.size()]);
    return decoys;
}

void RoundSetupItemCardController::Setup(const std::string& text, const Action<>& onClick,
                                         const Handle<IAudioManager>& audioManager,
                                         View::RoundSetupItemView::GameplayType type) {
    LayoutChanger_->ChangeTo(type);
    CategoryText_->SetText(text);
    // Only the selection setup provides an action; in a reel set up for shuffling the cards can't
    // be tapped.
    if (onClick) {
        RoundSetupButton_->Init(onClick, audioManager);
    } else {
        RoundSetupButton_->SetInteractable(false);
    }
}

void RoundSetupItemCardController::OnValidate(std::vector<std::string>& problems) {
    RequireLayouts<View::RoundSetupItemView::GameplayType>(problems, LayoutChanger_);
}

Handle<RoundSetupItemController> RoundSetupItemController::Init(const Ref<Categoria>& categoria, Action<> onReshuffling,
                                                                Action<> onReshuffled, Action<> onMoveComplete,
                                                                const CategoryList& todasCategorias,
                                                                GameplayType gameplayType) {
    Categoria_ = categoria;
    OnReshuffling_ = std::move(onReshuffling);
    OnReshuffled_ = std::move(onReshuffled);
    TodasCategorias_ = todasCategorias;
    CurrentGameplayType_ = gameplayType;
    PreparePool();
    // The holder's action runs first, then the inactive cards go back to the pool, where the next
    // refill can take them.
    OnMoveComplete_ = Bind(this, [this, onMoveComplete] {
        onMoveComplete();
        QuilloPoolController_->ReturnInactiveObjectsToPool();
    });
    return this;
}

void RoundSetupItemController::PreparePool() {
    QuilloPoolController_ = New<QuilloPoolController<RoundSetupItemCardController>>(CategoryCard_, PooledCards, this);
}

void RoundSetupItemController::SetupCategoryShuffleOnClick(const ReshuffleCategory& onReshuffleClick,
                                                           const Ref<Custo>& custoShuffle,
                                                           const Handle<IAudioManager>& audioManager,
                                                           bool reshuffleEnabled) {
    RoundSetupItemView_->Setup(CategoryCardsHolder_, CategoryPosition, SiblingIndex(), GameplayType::Classic);
    const auto reshuffle = [this, onReshuffleClick, custoShuffle] { Reshuffle(onReshuffleClick, custoShuffle); };
    ReshuffleCategoryButton_->Init(Bind(this, reshuffle), audioManager, custoShuffle->Valor());
    ReshuffleCategoryButton_->SetActive(reshuffleEnabled);
    AudioManager_ = audioManager;
}

void RoundSetupItemController::SetupCategorySelectionOnClick(const Action<Ref<Categoria>>& escolherCategoria,
                                                             const Handle<IAudioManager>& audioManager) {
    RoundSetupItemView_->Setup(CategoryCardsHolder_, CategoryPosition, SiblingIndex(), GameplayType::SecretWord);
    // Categoria_ is read at the tap, so a card, even a decoy, chooses the category drawn at that
    // moment.
    OnCardClick_ = Bind(this, [this, escolherCategoria] { escolherCategoria(Categoria_); });
    AudioManager_ = audioManager;
    ButtonsHolder_->SetActive(true);
}

void RoundSetupItemController::Show() {
    SetupCategoria(Categoria_, FirstPosition);
}

void RoundSetupItemController::CategoryChangeAnimation(bool shuffleAll) {
    RoundSetupItemView_->CategoryChangeAnimation(shuffleAll, OnReshuffled_, OnMoveComplete_);
}

// A null category leaves the reel as it is, and the false result tells Reshuffle not to announce a
// spin.
bool RoundSetupItemController::AtualizarCategoria(const Ref<Categoria>& categoria, bool shuffleAll) {
    if (!categoria) return false;
    SetupCategoria(categoria, FirstRefilledPosition);
    CategoryChangeAnimation(shuffleAll);
    return true;
}

void RoundSetupItemController::RefreshReshuffleCategoryCost(const Ref<PowerUpConfig>& powerUpConfig) {
    ReshuffleCategoryButton_->SetCost(powerUpConfig->SortearCategoria->Custo->Valor());
}

// Adds the cards from `startingIndex` to LastPosition, in reel order. From -1 that is 7 decoys
// with the category put in at index 6, so 8 cards; from 2 it is 4 decoys and index 3, so 5 cards.
// Both ways the category lands on CategoryPosition. The click action and audio manager are handed
// to the cards here, so they must be set before.
void RoundSetupItemController::SetupCategoria(const Ref<Categoria>& categoria, int startingIndex) {
    Categoria_ = categoria;
    CategoryList reel = DrawDecoys(TodasCategorias_, categoria, LastPosition - startingIndex);
    reel.insert(reel.begin() + (CategoryPosition - startingIndex), categoria);
    for (const Ref<Categoria>& each : reel) {
        QuilloPoolController_->GetFromPool(CategoryCardsHolder_)
            ->Setup(each->Nome, OnCardClick_, AudioManager_, CurrentGameplayType_);
    }
}

// The parameters are taken by value because they have to outlive the wait for the draw. Without a
// drawn category OnReshuffling_ is not called, so the holder plays no sound and counts no spin.
Task<> RoundSetupItemController::Reshuffle(ReshuffleCategory reshuffle, Ref<Custo> custo) {
    const Ref<Categoria> drawn = co_await reshuffle(Categoria_, custo);
    if (AtualizarCategoria(drawn, false)) OnReshuffling_();
}

void CategoryHolderController::Init(const CategoryList& categorias, const CategoryList& todasCategorias,
                                    const Handle<IAudioManager>& audioManager, Action<> onShuffleComplete) {
    OnShuffleComplete_ = std::move(onShuffleComplete);
    AudioManager_ = audioManager;
    CanPlayShuffledSound_ = true;
    PlayReshuffledSingleSound_ = false;
    RoundSetupItemControllers_.clear();
    for (const Ref<Categoria>& categoria : categorias) {
        const auto item = Instantiate(RoundSetupItemControllerTemplate_, CategoryHolder_);
        item->Init(categoria, Bind(this, &CategoryHolderController::OnCategoryShuffling),
                   Bind(this, &CategoryHolderController::OnCategoryShuffled),
                   Bind(this, &CategoryHolderController::PlayShuffledSound), todasCategorias, GameplayType_);
        RoundSetupItemControllers_.push_back(item);
    }
    // Counts the opening spin in advance, as CategoryChangeAnimation adds nothing; later redraws
    // add their own.
    CategoriesShuffling_ = Lists::Count(categorias);
}

void CategoryHolderController::SetupCategoryShuffleOnClick(const ReshuffleCategory& ressortearCategoria,
                                                           const Ref<Custo>& sortearCategoriaCusto,
                                                           bool reshuffleEnabled) {
    for (const auto& item : RoundSetupItemControllers_) {
        item->SetupCategoryShuffleOnClick(ressortearCategoria, sortearCategoriaCusto, AudioManager_, reshuffleEnabled);
    }
}

void CategoryHolderController::SetupCategorySelectionOnClick(const Action<Ref<Categoria>>& escolherCategoria) {
    for (const auto& item : RoundSetupItemControllers_)
        item->SetupCategorySelectionOnClick(escolherCategoria, AudioManager_);
}

void CategoryHolderController::Show() {
    for (const auto& item : RoundSetupItemControllers_) item->Show();
}

void CategoryHolderController::CategoryChangeAnimation() {
    // With no items there is no spin, so the sound must not play either.
    if (RoundSetupItemControllers_.empty()) return;
    for (const auto& item : RoundSetupItemControllers_) item->CategoryChangeAnimation(true);
    AudioManager_->PlaySound(SoundEffects::SorteioTodasCategorias);
}

void CategoryHolderController::RefreshPowerUpCosts(const Ref<PowerUpConfig>& powerUpConfig) {
    for (const auto& item : RoundSetupItemControllers_) item->RefreshReshuffleCategoryCost(powerUpConfig);
}

// Categories go to the items by index, so the list has to keep the order given to Init and must
// not be longer.
void CategoryHolderController::RessortearTodasCategorias(const CategoryList& categorias) {
    CanPlayShuffledSound_ = true;
    AudioManager_->PlaySound(SoundEffects::SorteioTodasCategorias);
    for (int i = 0; i < Lists::Count(categorias); ++i) {
        Lists::At(RoundSetupItemControllers_, i)->AtualizarCategoria(categorias[i], true);
        ++CategoriesShuffling_;
    }
}

void CategoryHolderController::OnCategoryShuffling() {
    CanPlayShuffledSound_ = true;
    // Has PlayShuffledSound choose the ending for one category instead of the one for all.
    PlayReshuffledSingleSound_ = true;
    AudioManager_->PlaySound(SoundEffects::UsoDado);
    AudioManager_->PlaySound(SoundEffects::SorteioUmaCategoria);
    ++CategoriesShuffling_;
}

void CategoryHolderController::OnCategoryShuffled() {
    // After Init with 5 categories the fifth call runs the action; a single redraw later goes from
    // 0 to 1 and back, and runs it again.
    if (--CategoriesShuffling_ == 0) OnShuffleComplete_();
}

// Each item calls this when its move is complete, but only the first call finds the flag set, so 5
// reels spun together give one sound. The second flag is cleared along with it, or the next full
// spin would end with the sound for a single category.
void CategoryHolderController::PlayShuffledSound() {
    if (!std::exchange(CanPlayShuffledSound_, false)) return;
    const bool single = std::exchange(PlayReshuffledSingleSound_, false);
    AudioManager_->PlaySound(single ? SoundEffects::FinalizacaoSorteioUmaCategoria
                                    : SoundEffects::FinalizacaoSorteioTodasCategorias);
}

}  // namespace Velkor::Quillo::Controller
