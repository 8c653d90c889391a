#pragma once

#include <string>
#include <vector>

#include "quillo/controller/widgets/quillo_pool_controller.h"
#include "quillo/domain/config/power_up_config.h"
#include "quillo/domain/content/categoria.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/view/round_setup/round_setup_views.h"

namespace Velkor::Quillo::Controller {

using CategoryList = std::vector<Ref<Domain::Categoria>>;
/// Pays for a category's replacement and draws it; null when the player cannot pay.
using ReshuffleCategory = Callback<Task<Ref<Domain::Categoria>>(Ref<Domain::Categoria>, Ref<Domain::Custo>)>;

/// What a reel shows on its way to `categoria`: others at random, which repeat only once all of them have been used.
CategoryList DrawDecoys(const CategoryList& todasCategorias, const Ref<Domain::Categoria>& categoria, int count);

/// One card of a reel.
class RoundSetupItemCardController : public Component {
    REFLECTED(RoundSetupItemCardController);

public:
    /// Without `onClick` the card cannot be chosen.
    void Setup(const std::string& text, const Action<>& onClick, const Handle<Engine::IAudioManager>& audioManager,
               View::RoundSetupItemView::GameplayType type);
    void OnValidate(std::vector<std::string>& problems) override;

private:
    Handle<Engine::TextController> CategoryText_;
    Handle<Tamsel::Corvex::DsLayoutChanger> LayoutChanger_;
    Handle<Engine::ButtonController> RoundSetupButton_;
};

/// The reel of one category, which can either be drawn again or be chosen.
class RoundSetupItemController : public Component {
    REFLECTED(RoundSetupItemController);

public:
    using GameplayType = View::RoundSetupItemView::GameplayType;

    Handle<RoundSetupItemController> Init(const Ref<Domain::Categoria>& categoria, Action<> onReshuffling,
                                          Action<> onReshuffled, Action<> onMoveComplete,
                                          const CategoryList& todasCategorias, GameplayType gameplayType);
    void SetupCategoryShuffleOnClick(const ReshuffleCategory& onReshuffleClick, const Ref<Domain::Custo>& custoShuffle,
                                     const Handle<Engine::IAudioManager>& audioManager, bool reshuffleEnabled);
    void SetupCategorySelectionOnClick(const Action<Ref<Domain::Categoria>>& escolherCategoria,
                                       const Handle<Engine::IAudioManager>& audioManager);
    /// Deals the cards of the first spin.
    void Show();
    void CategoryChangeAnimation(bool shuffleAll);
    /// Spins on to another category. False, with nothing changed, for null.
    bool AtualizarCategoria(const Ref<Domain::Categoria>& categoria, bool shuffleAll);

    void RefreshReshuffleCategoryCost(const Ref<Domain::PowerUpConfig>& powerUpConfig);
    void AddReshuffleClickListener(Action<> listener) {
        ReshuffleCategoryButton_->SetClickListener(std::move(listener));
    }
    void RemoveReshuffleClickListener() { ReshuffleCategoryButton_->RemoveClickListener(); }

private:
    void PreparePool();
    void SetupCategoria(const Ref<Domain::Categoria>& categoria, int startingIndex);
    Task<> Reshuffle(ReshuffleCategory reshuffle, Ref<Domain::Custo> custo);

    /// Tells that the cards can be chosen.
    Handle<RectTransform> ButtonsHolder_;
    Handle<Engine::PowerupButtonController> ReshuffleCategoryButton_;
    Handle<RectTransform> CategoryCardsHolder_;
    Handle<RoundSetupItemCardController> CategoryCard_;
    Handle<View::RoundSetupItemView> RoundSetupItemView_;

    GameplayType CurrentGameplayType_ = GameplayType::Classic;
    Action<> OnCardClick_;
    Ref<Domain::Categoria> Categoria_;
    Handle<Engine::IAudioManager> AudioManager_;
    CategoryList TodasCategorias_;
    Action<> OnReshuffling_;
    Action<> OnReshuffled_;
    Action<> OnMoveComplete_;
    Ref<QuilloPoolController<RoundSetupItemCardController>> QuilloPoolController_;
};

/// The reels of a round's categories (templates/round_setup/category_holder). Call Init, one of the two Setup
/// methods and Show; CategoryChangeAnimation then plays the first deal.
class CategoryHolderController : public Component {
    REFLECTED(CategoryHolderController);

public:
    /// `onShuffleComplete` runs whenever the last of the spinning reels has come to rest.
    void Init(const CategoryList& categorias, const CategoryList& todasCategorias,
              const Handle<Engine::IAudioManager>& audioManager, Action<> onShuffleComplete);
    void SetupCategoryShuffleOnClick(const ReshuffleCategory& ressortearCategoria,
                                     const Ref<Domain::Custo>& sortearCategoriaCusto, bool reshuffleEnabled);
    void SetupCategorySelectionOnClick(const Action<Ref<Domain::Categoria>>& escolherCategoria);
    void Show();
    void CategoryChangeAnimation();
    void RefreshPowerUpCosts(const Ref<Domain::PowerUpConfig>& powerUpConfig);
    /// There must be a reel for each.
    void RessortearTodasCategorias(const CategoryList& categorias);

    const std::vector<Handle<RoundSetupItemController>>& RoundSetupItemControllers() const {
        return RoundSetupItemControllers_;
    }

private:
    void OnCategoryShuffling();
    void OnCategoryShuffled();
    void PlayShuffledSound();

    Handle<RectTransform> CategoryHolder_;
    Handle<RoundSetupItemController> RoundSetupItemControllerTemplate_;
    View::RoundSetupItemView::GameplayType GameplayType_ = View::RoundSetupItemView::GameplayType::Classic;

    std::vector<Handle<RoundSetupItemController>> RoundSetupItemControllers_;
    int CategoriesShuffling_ = 0;
    Action<> OnShuffleComplete_;
    bool CanPlayShuffledSound_ = false;
    bool PlayReshuffledSingleSound_ = false;
    Handle<Engine::IAudioManager> AudioManager_;
};

}  // namespace Velkor::Quillo::Controller
