#pragma once

#include <utility>

#include "base/callback.h"
#include "quillo/domain/analytics/analytics_identifiers.h"
#include "quillo/domain/gameplay/game_mode.h"
#include "quillo/engine/quillo_scene_data.h"

namespace Velkor {
class Canvas;
}

namespace Velkor::Tamsel::Engine {
class LoadingKey;
}

namespace Velkor::Quillo::Domain {
class Mission;
class Premiacao;
class PremiacaoRecebida;
class Product;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Controller {

NAMED_ENUM(PremioSceneType, NoChestWithButtons = 0, NoChestAutoHide, ChestWithButtons, ShopPack);

NAMED_ENUM(DoubleRewardedType, Daily = 0, Missions, NoDoubleReward);

/// The overlay that hands over a prize.
class PremioSceneData : public SceneDataOf<"Premio", SceneId::Premio> {
public:
    PremioSceneData(Controller::PremioSceneType sceneType, bool useOverlayDataResult, Action<> callback);
    PremioSceneData(Ref<Domain::Premiacao> premiacao, Controller::PremioSceneType sceneType, Action<> callback,
                    bool useOverlayDataResult, bool goldenChest, Controller::DoubleRewardedType doubleRewardedType,
                    Domain::GameMode gameMode);
    /// A mission's prize or, without a mission, the missions' chest.
    PremioSceneData(Ref<Domain::Premiacao> premiacao, Action<> callback, bool goldenChest,
                    Ref<Domain::Mission> mission);
    /// A pack bought in the shop.
    PremioSceneData(Ref<Domain::Product> product, Action<> callback, bool aboveAll);

    Ref<Domain::Product> Product;
    /// Replaced by the sum once the prize has been doubled.
    Ref<Domain::Premiacao> Premiacao;
    Ref<Domain::Mission> Mission;
    bool GoldenChest = false;
    /// Close with an OverlaySceneDataResult rather than a PremioSceneDataResult.
    bool UseOverlayDataResult;
    Controller::PremioSceneType PremioSceneType;
    Action<> PremioCallback;
    Controller::DoubleRewardedType DoubleRewardedType = Controller::DoubleRewardedType::Daily;
    bool AboveAll = false;
    Domain::GameMode GameMode = Domain::GameMode::Unknown;
};

class PremioSceneDataResult : public ISceneDataResult {};

/// The prize for a new level.
class PremioLevelUpSceneData : public SceneDataOf<"PremioLevelUp", SceneId::PremioLevelUp> {
public:
    explicit PremioLevelUpSceneData(Ref<Domain::PremiacaoRecebida> premiacaoRecebida)
        : PremiacaoRecebida(std::move(premiacaoRecebida)) {}

    Ref<Domain::PremiacaoRecebida> PremiacaoRecebida;
};

class PremioLevelUpSceneDataResult : public ISceneDataResult {};

/// The levels ahead and their prizes.
class XpRoadSceneData : public SceneDataOf<"XpRoad", SceneId::XpRoad> {
public:
    XpRoadSceneData(Domain::OriginXpRoad openedFrom, Ref<Tamsel::Engine::LoadingKey> loadingKey,
                    Ref<Domain::PremiacaoRecebida> premiacaoRecebida, Domain::GameMode gameMode,
                    Handle<Canvas> baseCanvas, int sortingOrder)
        : OpenedFrom(openedFrom),
          LoadingKey(std::move(loadingKey)),
          PremiacaoRecebida(std::move(premiacaoRecebida)),
          GameMode(gameMode),
          BaseCanvas(std::move(baseCanvas)),
          SortingOrder(sortingOrder) {}

    bool FromLevelUp() const { return static_cast<bool>(PremiacaoRecebida); }

    const Domain::OriginXpRoad OpenedFrom;
    /// Shown by the opener; the road hides it once its data has arrived.
    Ref<Tamsel::Engine::LoadingKey> LoadingKey;
    /// The prize whose XP is played; null when the road is only being looked at.
    const Ref<Domain::PremiacaoRecebida> PremiacaoRecebida;
    const Domain::GameMode GameMode;
    /// The opener's canvas, hidden while the road is shown; may be null.
    const Handle<Canvas> BaseCanvas;
    /// Added to the header's.
    const int SortingOrder;
};

class XpRoadSceneDataResult : public ISceneDataResult {
public:
    explicit XpRoadSceneDataResult(bool fromLevelUp) : FromLevelUp(fromLevelUp) {}

    const bool FromLevelUp;
};

/// What a chest holds.
class ChestPrizeModalSceneData : public NotifiedSceneDataOf<"ChestPrizeModal", SceneId::LadderChestPrize> {
public:
    ChestPrizeModalSceneData(Ref<Domain::Premiacao> premiacao, bool showMysteryCollectibles, bool goldenChest)
        : Premiacao(std::move(premiacao)), ShowMysteryCollectibles(showMysteryCollectibles), GoldenChest(goldenChest) {}

    Ref<Domain::Premiacao> Premiacao;
    bool ShowMysteryCollectibles;
    bool GoldenChest;
};

}  // namespace Velkor::Quillo::Controller
