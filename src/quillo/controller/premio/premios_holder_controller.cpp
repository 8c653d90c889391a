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
    Services_ = &services;
    AudioManager_ = managers.GetManager<Engine::IAudioManager>();
    Premiacao_ = premiacao;
    Origin_ = origin;
    GameMode_ = gameMode;
    IsPremioLevelUp_ = isPremioLevelUp;
}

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
    // The items that stay alike are filled again rather than made anew; those left over go at the end.
    PremioItemControllerDictionary_.clear();
    SparePyramidItems_ = std::exchange(PyramidItems_, {});
    CurrentRowHolder_ = FirstRowHolder_;
    PyramidPremioInstance_ = 0;
    // A feature without a look leaves its item as it was, and an avatar's picture is loaded by an image that goes
    // once it is shown, so only new items are sure to look as their templates do.
    for (const FeatureType feature : features) {
        PlaceInPyramid(FeatureTemplate_, NextPyramidRow(), FeatureItemController::HasLook(feature))
            ->Init(feature, AudioManager_);
    }
    if (categoria)
        PlaceInPyramid(CategoryTemplate_, NextPyramidRow(), /*reusable=*/true)->Init(categoria, AudioManager_);
    for (const auto& avatar : levelInfo.Avatares) {
        PlaceInPyramid(AvatarTemplate_, NextPyramidRow(), /*reusable=*/false)
            ->Init(services.GetService<Service::IImageFetcherService>(), AudioManager_, avatar);
    }
    for (const auto& collectible : Premiacao_->Collectibles) {
        PlaceInPyramid(CollectibleTemplate_, NextPyramidRow(), /*reusable=*/true)
            ->Setup(collectible, AudioManager_, Bind(this, [this, collectible] { Collect(collectible, GameMode_); }));
    }
    for (const auto& premio : Premiacao_->Premios) {
        const Handle<PremioItemController> itemTemplate = TemplateFor(premio->Tipo);
        if (!itemTemplate || Premiacao_->QuantidadeDe(premio->Tipo) == 0) continue;
        PremioItemControllerDictionary_[premio->Tipo] =
            PlaceInPyramid(itemTemplate, SecondRowHolder_, /*reusable=*/true)->Init(AudioManager_, premio->Quantidade);
    }
    for (const PyramidItem& spare : std::exchange(SparePyramidItems_, {})) {
        if (spare.Item) spare.Item->DestroyObjectNow();
    }
    return this;
}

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
    PremioItemControllerDictionary_[premio.Tipo] = AddItem(itemTemplate, row)->Init(AudioManager_, premio.Quantidade);
}

void PremiosHolderController::InstantiateCollectible(const Ref<Domain::CollectibleResumo>& collectible,
                                                     const Handle<GameObject>& row) {
    AddItem(CollectibleTemplate_, row)->Setup(collectible, AudioManager_, Bind(this, [this, collectible] {
                                                  Collect(collectible, GameMode_);
                                              }));
}

Handle<GameObject> PremiosHolderController::NextPyramidRow() {
    const Handle<GameObject> row = CurrentRowHolder_;
    // The first thing unlocked stands alone on top; the rest share the lower row with the currencies.
    CurrentRowHolder_ = ++PyramidPremioInstance_ > 0 ? SecondRowHolder_ : FirstRowHolder_;
    return row;
}

void PremiosHolderController::UpdatePremiacaoDoubleReward(const Ref<Domain::Premiacao>& premiacao) {
    Premiacao_ = premiacao;
    for (const auto& [type, item] : PremioItemControllerDictionary_) {
        if (const int amount = premiacao->QuantidadeDe(type); amount != 0) item->Init(AudioManager_, amount);
    }
}

void PremiosHolderController::ForceCollectUpdate() {
    if (!Premiacao_) return;
    for (const auto& collectible : Premiacao_->Collectibles) Collect(collectible, Domain::GameMode::Unknown);
}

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

template <class T>
Handle<T> PremiosHolderController::PlaceInPyramid(const Handle<T>& itemTemplate, const Handle<GameObject>& row,
                                                  bool reusable) {
    const auto spare = std::ranges::find_if(SparePyramidItems_, [&](const PyramidItem& item) {
        return reusable && item.Reusable && item.Template == itemTemplate.Get() && item.Row == row && item.Item;
    });
    if (spare == SparePyramidItems_.end()) {
        const Handle<T> item = AddItem(itemTemplate, row);
        PyramidItems_.push_back({itemTemplate.Get(), row, item, reusable});
        return item;
    }
    const Handle<T> item = spare->Item.template As<T>();
    PyramidItems_.push_back(*spare);
    SparePyramidItems_.erase(spare);
    // It goes where a new item would, in the row and among the items that its animator plays in turn.
    item->SetAsLastSibling();
    if (const auto holder = row->GetComponent<Tamsel::Corvex::Kinem::KinematorHolder>()) {
        const auto kinemator = item->template GetComponent<View::KinematorBase>();
        std::erase(holder->KinematorList, kinemator);
        holder->KinematorList.push_back(kinemator);
    }
    return item;
}

void PremiosHolderController::DeletePyramidObjects() {
    for (const auto& row : {FirstRowHolder_, SecondRowHolder_}) {
        for (const auto& item : row->Children()) item->DestroyObjectNow();
    }
    PyramidItems_.clear();
    PremioItemControllerDictionary_.clear();
}

}  // namespace Velkor::Quillo::Controller
