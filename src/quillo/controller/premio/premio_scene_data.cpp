/*
 * Builds the data of the prize overlay; each fuller constructor delegates to the first one and
 * then overwrites the defaults that do not suit its case.
 */
#include "quillo/controller/premio/premio_scene_data.h"

namespace Velkor::Quillo::Controller {

// Leaves DoubleRewardedType at its default, Daily, which is why the other constructors set it.
PremioSceneData::PremioSceneData(Controller::PremioSceneType sceneType, bool useOverlayDataResult, Action<> callback)
    : UseOverlayDataResult(useOverlayDataResult), PremioSceneType(sceneType), PremioCallback(std::move(callback)) {}

PremioSceneData::PremioSceneData(Ref<Domain::Premiacao> premiacao, Controller::PremioSceneType sceneType,
                                 Action<> callback, bool useOverlayDataResult, bool goldenChest,
                                 Controller::DoubleRewardedType doubleRewardedType, Domain::GameMode gameMode)
    : PremioSceneData(sceneType, useOverlayDataResult, std::move(callback)) {
    Premiacao = std::move(premiacao);
    GoldenChest = goldenChest;
    DoubleRewardedType = doubleRewardedType;
    GameMode = gameMode;
}

// The mission decides both the look and the offer: with one, there is no chest and the prize may
// be doubled; with null, a chest appears without an offer. It is moved into its member last, after
// the tests that read it.
PremioSceneData::PremioSceneData(Ref<Domain::Premiacao> premiacao, Action<> callback, bool goldenChest,
                                 Ref<Domain::Mission> mission)
    : PremioSceneData(mission ? PremioSceneType::NoChestWithButtons : PremioSceneType::ChestWithButtons, true,
                      std::move(callback)) {
    Premiacao = std::move(premiacao);
    GoldenChest = goldenChest;
    DoubleRewardedType = mission ? DoubleRewardedType::Missions : DoubleRewardedType::NoDoubleReward;
    Mission = std::move(mission);
}

PremioSceneData::PremioSceneData(Ref<Domain::Product> product, Action<> callback, bool aboveAll)
    : PremioSceneData(PremioSceneType::ShopPack, false, std::move(callback)) {
    Product = std::move(product);
    AboveAll = aboveAll;
    DoubleRewardedType = DoubleRewardedType::NoDoubleReward;
}

}  // namespace Velkor::Quillo::Controller
