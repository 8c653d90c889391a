/*
 * Turns a prize, a level's unlocks or a bought product into item objects in the rows of a scene.
 * The prize and product versions of Init only add items. The level version can run repeatedly: it
 * turns the items of the last fill into spares, refills those that fit, creates what is lacking
 * and sets the rest aside, for other holders if they share a pool. Currency items are remembered
 * by type so that a doubling can refill them. Collect saves and reports collectibles, whether
 * called from an item or from ForceCollectUpdate.
 */
#include "quillo/controller/premio/premios_holder_controller.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/field_table.h"
#include "base/lists.h"
#include "quillo/controller/premio/prize_item_controllers.h"
#include "quillo/domain/collectibles/collectible.h"
#include "quillo/domain/config/xp_road_config.h"
#include "quillo/domain/premio/premiacao.h"
#include "quillo/domain/shop/product.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/collectibles/i_collectible_service.h"
#include "quillo/service/image/i_image_fetcher_service.h"
#include "tamsel/corvex/kinem/kinemator_holder.h"

namespace Velkor::Quillo::Controller {

using Domain::FeatureType;
using Domain::PremioType;
using Tamsel::Core::IManagerProvider;
using Tamsel::Core::IServiceProvider;

namespace {

/// The objects in the flight of a product that has no amount.
constexpr int LifetimePackAmount = 10;

/// A row's animator looks for its items only once, and the rows of the XP road are filled again and again.
template <class T>
Handle<T> AddItem(const Handle<T>& itemTemplate, const Handle<GameObject>& row) {
    const Handle<T> item = Instantiate(itemTemplate, row);
    if (const auto holder = row->GetComponent<Tamsel::Corvex::Kinem::KinematorHolder>()) {
        holder->KinematorList.push_back(item->template GetComponent<View::KinematorBase>());
    }
    return item;
}

// The first flag that is set wins, so a product with both Arcade and Zen yields Arcade. Without a
// flag there is no feature and the caller adds no item.
std::optional<FeatureType> UnlockedFeature(const Domain::Product& product) {
    if (product.Arcade) return FeatureType::Arcade;
    if (product.Marathon) return FeatureType::Marathon;
    if (product.Consensus) return FeatureType::Consensus;
    if (product.PalavraSecreta) return FeatureType::PalavraSecreta;
    if (product.Zen) return FeatureType::Zen;
    return std::nullopt;
}

}  // namespace

FIELD_TABLE(PremiosHolderController, (Component), (PremioItemHolder_, Optional), (CollectiblesHolder_, Optional),
            (FirstRowHolder_, Optional), (SecondRowHolder_, Optional), CoinsTemplate_, GemsTemplate_,
            (XpTemplate_, Optional), CollectibleTemplate_, (CoinsPackTemplate_, Optional),
            (GemsPackTemplate_, Optional), (NoAdsPackTemplate_, Optional), (InfiniteLivesPackTemplate_, Optional),
            (FeatureTemplate_, Optional), (CategoryTemplate_, Optional), (AvatarTemplate_, Optional));

void PremiosHolderController::Keep(const IServiceProvider& services, const IManagerProvider& managers,
                                   const Ref<Domain::Premiacao>& premiacao, SceneId origin, Domain::GameMode gameMode,
                                   bool isPremioLevelUp) {
    // Only the address is kept, and Collect uses it much later, so the provider must outlive this
    // controller's use of it.
    Services_ = &services;
    AudioManager_ = managers.GetManager<Engine::IAudioManager>();
    Premiacao_ = premiacao;
    Origin_ = origin;
    GameMode_ = gameMode;
    IsPremioLevelUp_ = isPremioLevelUp;
}

// Does not clear the rows, so a second call would add its items next to the first ones.
Handle<PremiosHolderController> PremiosHolderController::Init(const IServiceProvider& services,
                                                              const IManagerProvider& managers,
                                                              const Ref<Domain::Premiacao>& premiacao, SceneId origin,
                                                              Domain::GameMode gameMode, bool isPremioLevelUp) {
    Keep(services, managers, premiacao, origin, gameMode, isPremioLevelUp);
    for (const auto& premio : premiacao->Premios) InstantiatePremio(*premio, PremioItemHolder_);
    for (const auto& collectible : premiacao->Collectibles) InstantiateCollectible(collectible, CollectiblesHolder_);
    return this;
}

Handle<PremiosHolderController> PremiosHolderController::Init(const IServiceProvider& services,
                                                              const IManagerProvider& managers,
                                                              const Domain::LevelInfo& levelInfo, SceneId origin,
                                                              const Ref<Domain::Categoria>& categoria,
                                                              const std::vector<FeatureType>& features) {
    Keep(services, managers, levelInfo.Premiacao, origin, Domain::GameMode::Unknown, /*isPremioLevelUp=*/true);
    // The items that stay alike are filled again rather than made anew; those left over are set aside or destroyed.
    PremioItemControllerDictionary_.clear();
    // The old items must leave PyramidItems_ before the fill starts, because PlaceInPyramid
    // appends to that list while it takes from the spares.
    SparePyramidItems_ = std::exchange(PyramidItems_, {});
    CurrentRowHolder_ = FirstRowHolder_;
    PyramidPremioInstance_ = 0;
    // The order of these loops is the order on screen. The first thing placed gets the top row, so
    // a feature goes before the category, the avatars and the collectibles.
    for (const FeatureType feature : features) {
        // A feature without a look of its own may only refill an item that still looks as its
        // template does; one with a look can take over any feature item.
        PlaceInPyramid(FeatureTemplate_, NextPyramidRow(),
                       FeatureItemController::HasLook(feature) ? Refill::Whole : Refill::AsTemplate)
            ->Init(feature, AudioManager_);
    }
    if (categoria) PlaceInPyramid(CategoryTemplate_, NextPyramidRow(), Refill::Whole)->Init(categoria, AudioManager_);
    for (const auto& avatar : levelInfo.Avatares) {
        PlaceInPyramid(AvatarTemplate_, NextPyramidRow(), Refill::Whole)
            ->Init(services.GetService<Service::IImageFetcherService>(), AudioManager_, avatar);
    }
    for (const auto& collectible : Premiacao_->Collectibles) {
        PlaceInPyramid(CollectibleTemplate_, NextPyramidRow(), Refill::Whole)
            ->Setup(collectible, AudioManager_, Bind(this, [this, collectible] { Collect(collectible, GameMode_); }));
    }
    for (const auto& premio : Premiacao_->Premios) {
        // Currencies go straight to the second row and do not advance NextPyramidRow. XP finds no
        // template here, because Keep was told that this is a level-up prize.
        const Handle<PremioItemController> itemTemplate = TemplateFor(premio->Tipo);
        if (!itemTemplate || Premiacao_->QuantidadeDe(premio->Tipo) == 0) continue;
        PremioItemControllerDictionary_[premio->Tipo] =
            PlaceInPyramid(itemTemplate, SecondRowHolder_, Refill::Whole)->Init(AudioManager_, premio->Quantidade);
    }
    // Has to follow the last placement, since whatever is still a spare now is hidden or
    // destroyed.
    SetAsideSpares();
    return this;
}

// Premiacao_ is not set here, so on a controller filled only this way ForceCollectUpdate has
// nothing to do. The first matching branch decides the single item: a product with both permanent
// no-ads and infinite lives shows the no-ads pack. One that matches nothing adds no item.
Handle<PremiosHolderController> PremiosHolderController::Init(const Handle<Engine::IAudioManager>& audioManager,
                                                              const Ref<Domain::Product>& product) {
    AudioManager_ = audioManager;
    const auto addPack = [&](const Handle<ShopPackItemController>& packTemplate, int amount) {
        AddItem(packTemplate, PremioItemHolder_)->SetProduct(product)->Init(audioManager, amount);
    };
    if (product->CoinProduct()) {
        addPack(CoinsPackTemplate_, product->Coins);
    } else if (product->GemsProduct()) {
        addPack(GemsPackTemplate_, product->Gemas);
    } else if (product->NoAdsPermanente) {
        addPack(NoAdsPackTemplate_, LifetimePackAmount);
    } else if (product->VidasInfinitas) {
        addPack(InfiniteLivesPackTemplate_, LifetimePackAmount);
    } else if (const auto feature = UnlockedFeature(*product)) {
        AddItem(FeatureTemplate_, PremioItemHolder_)->Init(*feature, audioManager);
    }
    return this;
}

// Null means that the type is not displayed, which holds for lives, for XP in a level-up and for a
// holder whose optional XP template is unset. Callers must test for it. A type not listed here
// throws.
Handle<PremioItemController> PremiosHolderController::TemplateFor(PremioType type) const {
    switch (type) {
        case PremioType::Coins:
            return CoinsTemplate_;
        case PremioType::Gems:
            return GemsTemplate_;
        case PremioType::Xp:
            return IsPremioLevelUp_ ? nullptr : XpTemplate_;
        case PremioType::Vidas:
            return nullptr;
        default:
            throw ArgumentOutOfRangeError(EnumName(type));
    }
}

void PremiosHolderController::InstantiatePremio(const Domain::Premio& premio, const Handle<GameObject>& row) {
    const Handle<PremioItemController> itemTemplate = TemplateFor(premio.Tipo);
    if (!itemTemplate || Premiacao_->QuantidadeDe(premio.Tipo) == 0) return;
    // Remembered so that UpdatePremiacaoDoubleReward can refill this item in place.
    PremioItemControllerDictionary_[premio.Tipo] = AddItem(itemTemplate, row)->Init(AudioManager_, premio.Quantidade);
}

// Collectibles stay out of the dictionary, so a doubling does not refill them. GameMode_ is read
// when the callback runs, not when the item is made.
void PremiosHolderController::InstantiateCollectible(const Ref<Domain::CollectibleResumo>& collectible,
                                                     const Handle<GameObject>& row) {
    AddItem(CollectibleTemplate_, row)->Setup(collectible, AudioManager_, Bind(this, [this, collectible] {
                                                  Collect(collectible, GameMode_);
                                              }));
}

// Each call uses up a place, so it must be made exactly once per item. With two features and a
// category, the first call returns FirstRowHolder_ and raises the counter to 1, and the other two
// return SecondRowHolder_.
Handle<GameObject> PremiosHolderController::NextPyramidRow() {
    const Handle<GameObject> row = CurrentRowHolder_;
    // The first thing unlocked stands alone on top; the rest share the lower row with the currencies.
    CurrentRowHolder_ = ++PyramidPremioInstance_ > 0 ? SecondRowHolder_ : FirstRowHolder_;
    return row;
}

// Refills existing items only: a coins item showing 50 shows 100 if that is the new total. A type
// whose total is zero keeps its old display, and a type without an item gets none.
void PremiosHolderController::UpdatePremiacaoDoubleReward(const Ref<Domain::Premiacao>& premiacao) {
    Premiacao_ = premiacao;
    for (const auto& [type, item] : PremioItemControllerDictionary_) {
        if (const int amount = premiacao->QuantidadeDe(type); amount != 0) item->Init(AudioManager_, amount);
    }
}

// Makes sure that collectibles are recorded even if their items have not called back. There is no
// prize after a product fill, hence the early return.
void PremiosHolderController::ForceCollectUpdate() {
    if (!Premiacao_) return;
    for (const auto& collectible : Premiacao_->Collectibles) Collect(collectible, Domain::GameMode::Unknown);
}

// Only the save is held back for a collectible already in SavedCollectibles_; the analytics event
// goes out on each call.
void PremiosHolderController::Collect(const Ref<Domain::CollectibleResumo>& collectible, Domain::GameMode gameMode) {
    // Each record counts on the tab's badge, and a visit takes only one away.
    if (!Lists::Contains(SavedCollectibles_, collectible)) {
        SavedCollectibles_.push_back(collectible);
        Services_->GetService<Service::ICollectibleService>()->SaveNewCollectible(
            collectible, Domain::CollectibleFlag::RecemDesbloqueado);
    }
    Services_->GetService<Service::IQuilloAnalyticsService>()->item_unlocked(
        Origin_, Services_->GetService<Service::IAccountService>()->PlayerLocal(), gameMode, FeatureType::Unknown,
        nullptr, collectible, nullptr);
}

// Templates are compared by address. Entries whose item has been destroyed are left out: three
// entries for a template, one of them dead, count as 2.
int SparePrizeItems::CountOf(const void* itemTemplate) const {
    return static_cast<int>(
        std::ranges::count_if(Items, [&](const Item& spare) { return spare.Template == itemTemplate && spare.Item; }));
}

namespace {

// An item that leaves a row must also leave its animator's list, or the row would go on playing
// it. A row without an animator needs nothing.
void RemoveFromAnimator(const Handle<GameObject>& row, const Handle<View::KinematorBase>& kinemator) {
    if (const auto holder = row->GetComponent<Tamsel::Corvex::Kinem::KinematorHolder>()) {
        std::erase(holder->KinematorList, kinemator);
    }
}

}  // namespace

// Finds the first spare made from this template and removes it from the list. A null row accepts a
// spare from any row. AsTemplate accepts only spares whose flag is still set, while Whole accepts
// both kinds.
std::optional<SparePrizeItems::Item> PremiosHolderController::TakeSpare(std::vector<SparePrizeItems::Item>& spares,
                                                                        const void* itemTemplate,
                                                                        const Handle<GameObject>& row,
                                                                        Refill refill) const {
    // Items of rows that have gone since are gone with them.
    std::erase_if(spares, [](const SparePrizeItems::Item& spare) { return !spare.Item; });
    const auto found = std::ranges::find_if(spares, [&](const SparePrizeItems::Item& spare) {
        if (spare.Template != itemTemplate || (row && spare.Row != row)) return false;
        return refill == Refill::Whole || spare.AsTemplate;
    });
    if (found == spares.end()) return std::nullopt;
    // Copied before the erase, which invalidates the iterator.
    SparePrizeItems::Item spare = *found;
    spares.erase(found);
    return spare;
}

// Looks for an item in three steps: this holder's own spares from the same row, then the shared
// pool from any row, then a new instance. In each case the item is entered in PyramidItems_, so
// that the next fill can reuse it.
template <class T>
Handle<T> PremiosHolderController::PlaceInPyramid(const Handle<T>& itemTemplate, const Handle<GameObject>& row,
                                                  Refill refill) {
    std::optional<SparePrizeItems::Item> spare = TakeSpare(SparePyramidItems_, itemTemplate.Get(), row, refill);
    // The rows that share their spares are alike, so an item set aside by any of them fits this one.
    if (!spare && SharedSpares_) spare = TakeSpare(SharedSpares_->Items, itemTemplate.Get(), nullptr, refill);
    if (!spare) {
        const Handle<T> item = AddItem(itemTemplate, row);
        PyramidItems_.push_back({itemTemplate.Get(), row, item, refill == Refill::AsTemplate});
        return item;
    }
    // The cast relies on the spare having been made from this very template, which TakeSpare
    // checked by address.
    const Handle<T> item = spare->Item.template As<T>();
    // The flag survives only while every fill has asked for AsTemplate. One Whole refill clears it
    // for good, and the item can then no longer serve a feature without a look.
    PyramidItems_.push_back({itemTemplate.Get(), row, item, spare->AsTemplate && refill == Refill::AsTemplate});
    // It goes where a new item would, in the row and among the items that its animator plays in turn.
    const auto kinemator = item->template GetComponent<View::KinematorBase>();
    // Removed before being appended again below, even within the same row, so that it is listed
    // once and in the new order. If a row lists A and B and the fill takes B and then A, the list
    // becomes A, B and then B, A.
    if (spare->Row) RemoveFromAnimator(spare->Row, kinemator);
    if (spare->Row != row) item->SetParent(row);
    item->SetAsLastSibling();
    item->SetActive(true);
    if (const auto holder = row->GetComponent<Tamsel::Corvex::Kinem::KinematorHolder>()) {
        holder->KinematorList.push_back(kinemator);
    }
    return item;
}

// Makes at most one item per call, so a caller can spread the work by calling until it returns
// false. With an empty pool and a need for two features and one coins item, three calls return
// true and the fourth returns false. Without a shared pool it returns false at once.
bool PremiosHolderController::PrepareSpare(const Handle<GameObject>& shelf, const SpareNeeds& needs) {
    if (!SharedSpares_) return false;
    const auto prepare = [&](const auto& itemTemplate, int wanted) {
        if (!itemTemplate || SharedSpares_->CountOf(itemTemplate.Get()) >= wanted) return false;
        // Made under a hidden shelf, it starts only where a fill places it, as a new item would.
        SharedSpares_->Items.push_back({itemTemplate.Get(), shelf, Instantiate(itemTemplate, shelf), true});
        return true;
    };
    // The first template that is short of spares ends the chain. XP is absent because the level-up
    // fill does not show it.
    return prepare(FeatureTemplate_, needs.Features) || prepare(CategoryTemplate_, needs.Categories) ||
           prepare(CollectibleTemplate_, needs.Collectibles) || prepare(AvatarTemplate_, needs.Avatars) ||
           prepare(CoinsTemplate_, needs.Coins) || prepare(GemsTemplate_, needs.Gems);
}

// Without a shared pool nobody else could use the leftovers, so they are destroyed. Otherwise they
// are taken from their row's animator, hidden and put in the pool. They stay children of their old
// row until PlaceInPyramid moves them.
void PremiosHolderController::SetAsideSpares() {
    for (SparePrizeItems::Item& spare : std::exchange(SparePyramidItems_, {})) {
        if (!spare.Item) continue;
        if (!SharedSpares_) {
            spare.Item->DestroyObjectNow();
            continue;
        }
        // Needs the row and the item, so it comes before the spare is moved into the pool.
        RemoveFromAnimator(spare.Row, spare.Item->GetComponent<View::KinematorBase>());
        spare.Item->SetActive(false);
        SharedSpares_->Items.push_back(std::move(spare));
    }
}

// Also destroys pooled items that still hang under these rows. Their pool entries then hold dead
// handles, which CountOf ignores and TakeSpare erases.
void PremiosHolderController::DeletePyramidObjects() {
    for (const auto& row : {FirstRowHolder_, SecondRowHolder_}) {
        for (const auto& item : row->Children()) item->DestroyObjectNow();
    }
    // Both collections refer to the objects just destroyed; emptied, they offer the next fill no
    // spares and a doubling no items.
    PyramidItems_.clear();
    PremioItemControllerDictionary_.clear();
}

}  // namespace Velkor::Quillo::Controller
