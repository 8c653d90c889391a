#include "quillo/controller/premio/premios_holder_controller.h"

#include <optional>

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
    PyramidCursor_[0] = PyramidCursor_[1] = 0;
    CurrentRowHolder_ = FirstRowHolder_;
    PyramidPremioInstance_ = 0;
    // Features, collectibles and avatars take callbacks and borrowed icons on each fill, so only a new item is sure
    // to look and sound as the template does.
    for (const FeatureType feature : features)
        PlaceInPyramid(FeatureTemplate_, NextPyramidRow(), /*reusable=*/false)->Init(feature, AudioManager_);
    if (categoria)
        PlaceInPyramid(CategoryTemplate_, NextPyramidRow(), /*reusable=*/true)->Init(categoria, AudioManager_);
    for (const auto& avatar : levelInfo.Avatares) {
        PlaceInPyramid(AvatarTemplate_, NextPyramidRow(), /*reusable=*/false)
            ->Init(services.GetService<Service::IImageFetcherService>(), AudioManager_, avatar);
    }
    for (const auto& collectible : Premiacao_->Collectibles) {
        PlaceInPyramid(CollectibleTemplate_, NextPyramidRow(), /*reusable=*/false)
            ->Setup(collectible, AudioManager_, Bind(this, [this, collectible] { Collect(collectible, GameMode_); }));
    }
    for (const auto& premio : Premiacao_->Premios) {
        const Handle<PremioItemController> itemTemplate = TemplateFor(premio->Tipo);
        if (!itemTemplate || Premiacao_->QuantidadeDe(premio->Tipo) == 0) continue;
        PremioItemControllerDictionary_[premio->Tipo] =
            PlaceInPyramid(itemTemplate, SecondRowHolder_, /*reusable=*/true)->Init(AudioManager_, premio->Quantidade);
    }
    for (size_t rowIndex = 0; rowIndex < 2; ++rowIndex) RemovePyramidItemsFrom(rowIndex, PyramidCursor_[rowIndex]);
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
    const size_t rowIndex = row == FirstRowHolder_ ? 0 : 1;
    std::vector<PyramidPlace>& places = PyramidPlaces_[rowIndex];
    const size_t place = PyramidCursor_[rowIndex]++;
    if (place < places.size()) {
        const PyramidPlace& there = places[place];
        if (reusable && there.Reusable && there.Template == itemTemplate.Get() && there.Item) {
            return there.Item.template As<T>();
        }
        RemovePyramidItemsFrom(rowIndex, place);
    }
    const Handle<T> item = AddItem(itemTemplate, row);
    places.push_back({itemTemplate.Get(), item, reusable});
    return item;
}

void PremiosHolderController::RemovePyramidItemsFrom(size_t rowIndex, size_t place) {
    std::vector<PyramidPlace>& places = PyramidPlaces_[rowIndex];
    for (size_t index = place; index < places.size(); ++index) {
        if (places[index].Item) places[index].Item->DestroyObjectNow();
    }
    if (place < places.size()) places.resize(place);
}

void PremiosHolderController::DeletePyramidObjects() {
    for (const auto& row : {FirstRowHolder_, SecondRowHolder_}) {
        for (const auto& item : row->Children()) item->DestroyObjectNow();
    }
    for (auto& places : PyramidPlaces_) places.clear();
    PremioItemControllerDictionary_.clear();
}

}  // namespace Velkor::Quillo::Controller
