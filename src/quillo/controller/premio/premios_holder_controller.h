#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "quillo/domain/feature/feature.h"
#include "quillo/domain/premio/premio.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/engine/quillo_scene_data.h"
#include "tamsel/core/i_service.h"

namespace Velkor::Quillo::Domain {
class Categoria;
class CollectibleResumo;
class LevelInfo;
class Premiacao;
class Product;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Controller {

class AvatarItemController;
class CategoryItemController;
class CollectiblePrizeCardController;
class FeatureItemController;
class PremioItemController;
class ShopPackItemController;

/// The items that alike rows of a recycling list have no use for at present, set aside, hidden, for any of those rows
/// to fill again instead of making new ones.
class SparePrizeItems final : public Object {
public:
    /// What a row holds or has set aside. A fill that gives an item its whole look may take any of them.
    struct Item {
        const void* Template = nullptr;
        Handle<GameObject> Row;
        Handle<Component> Item;
        /// It still looks as its template made it, and so will do for a fill that leaves the item as it is.
        bool AsTemplate = false;
    };
    std::vector<Item> Items;

    /// How many of them came from that template.
    int CountOf(const void* itemTemplate) const;
};

/// How many items of each kind that may be made ahead a row's spares should hold.
struct SpareNeeds {
    int Features = 0;
    int Categories = 0;
    int Collectibles = 0;
    int Avatars = 0;
    int Coins = 0;
    int Gems = 0;
};

/// Turns a prize set, a level or a bought product into items, and records the collectibles among them as new once
/// they are collected. An asset needs only the rows and templates of the forms that its screen uses.
class PremiosHolderController : public Component {
    REFLECTED(PremiosHolderController);

public:
    /// A prize set. That of a level-up shows no XP.
    Handle<PremiosHolderController> Init(const Tamsel::Core::IServiceProvider& services,
                                         const Tamsel::Core::IManagerProvider& managers,
                                         const Ref<Domain::Premiacao>& premiacao, SceneId origin,
                                         Domain::GameMode gameMode, bool isPremioLevelUp);
    /// A level of the XP road, as a pyramid: the first thing that it unlocks stands above all the rest.
    Handle<PremiosHolderController> Init(const Tamsel::Core::IServiceProvider& services,
                                         const Tamsel::Core::IManagerProvider& managers,
                                         const Domain::LevelInfo& levelInfo, SceneId origin,
                                         const Ref<Domain::Categoria>& categoria,
                                         const std::vector<Domain::FeatureType>& features);
    /// A product of the shop.
    Handle<PremiosHolderController> Init(const Handle<Engine::IAudioManager>& audioManager,
                                         const Ref<Domain::Product>& product);

    /// Shows the amounts of the doubled set on the items that there are.
    void UpdatePremiacaoDoubleReward(const Ref<Domain::Premiacao>& premiacao);
    /// Collects the collectibles without waiting for their flights.
    void ForceCollectUpdate();
    void DeletePyramidObjects();
    /// The rows of the level form set their left-over items aside there, and take from there what they lack.
    void ShareSpares(Ref<SparePrizeItems> spares) { SharedSpares_ = std::move(spares); }
    /// Makes, hidden under the shelf, one item of a kind of which the shared spares hold fewer than needed. False when
    /// none is lacking.
    bool PrepareSpare(const Handle<GameObject>& shelf, const SpareNeeds& needs);

private:
    void Keep(const Tamsel::Core::IServiceProvider& services, const Tamsel::Core::IManagerProvider& managers,
              const Ref<Domain::Premiacao>& premiacao, SceneId origin, Domain::GameMode gameMode, bool isPremioLevelUp);
    Handle<PremioItemController> TemplateFor(Domain::PremioType type) const;
    void InstantiatePremio(const Domain::Premio& premio, const Handle<GameObject>& row);
    void InstantiateCollectible(const Ref<Domain::CollectibleResumo>& collectible, const Handle<GameObject>& row);
    Handle<GameObject> NextPyramidRow();
    /// How an item's fill treats what an earlier fill left on it.
    enum class Refill {
        /// The fill sets the whole look: any item of the template will do.
        Whole,
        /// The fill leaves the item as it is: only an item that still looks as its template made it will do.
        AsTemplate,
    };
    /// An item of the given template at the end of the row: one of the last fill's, or else one set aside by an alike
    /// row, when it may be filled so; otherwise a new one.
    template <class T>
    Handle<T> PlaceInPyramid(const Handle<T>& itemTemplate, const Handle<GameObject>& row, Refill refill);
    std::optional<SparePrizeItems::Item> TakeSpare(std::vector<SparePrizeItems::Item>& spares, const void* itemTemplate,
                                                   const Handle<GameObject>& row, Refill refill) const;
    /// Hides what the last fill left over for another row to take, or destroys it when no row shares its spares.
    void SetAsideSpares();
    void Collect(const Ref<Domain::CollectibleResumo>& collectible, Domain::GameMode gameMode);

    Handle<GameObject> PremioItemHolder_;
    Handle<GameObject> CollectiblesHolder_;
    Handle<GameObject> FirstRowHolder_;
    Handle<GameObject> SecondRowHolder_;
    Handle<PremioItemController> CoinsTemplate_;
    Handle<PremioItemController> GemsTemplate_;
    Handle<PremioItemController> XpTemplate_;
    Handle<CollectiblePrizeCardController> CollectibleTemplate_;
    Handle<ShopPackItemController> CoinsPackTemplate_;
    Handle<ShopPackItemController> GemsPackTemplate_;
    Handle<ShopPackItemController> NoAdsPackTemplate_;
    Handle<ShopPackItemController> InfiniteLivesPackTemplate_;
    Handle<FeatureItemController> FeatureTemplate_;
    Handle<CategoryItemController> CategoryTemplate_;
    Handle<AvatarItemController> AvatarTemplate_;

    Weak<const Tamsel::Core::IServiceProvider> Services_;
    Handle<Engine::IAudioManager> AudioManager_;
    Ref<Domain::Premiacao> Premiacao_;
    SceneId Origin_ = SceneId::Unknown;
    Domain::GameMode GameMode_ = Domain::GameMode::Unknown;
    bool IsPremioLevelUp_ = false;
    Handle<GameObject> CurrentRowHolder_;
    int PyramidPremioInstance_ = 0;
    std::map<Domain::PremioType, Handle<PremioItemController>> PremioItemControllerDictionary_;
    std::vector<Ref<Domain::CollectibleResumo>> SavedCollectibles_;

    /// What the rows of the pyramid hold, in order, so that filling them again with the next level of a recycled card
    /// keeps the items that stay alike.
    std::vector<SparePrizeItems::Item> PyramidItems_;
    /// During a fill, the items of the last one that are not placed yet.
    std::vector<SparePrizeItems::Item> SparePyramidItems_;
    Ref<SparePrizeItems> SharedSpares_;
};

}  // namespace Velkor::Quillo::Controller
