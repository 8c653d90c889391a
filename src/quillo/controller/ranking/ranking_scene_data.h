#pragma once

#include "quillo/domain/liga/player_liga.h"
#include "quillo/engine/quillo_scene_data.h"

namespace Velkor::Quillo::Controller {

/// How the last league ended for the player.
class LigaResultadoSceneData : public SceneDataOf<"LigaResultado", SceneId::LigaResultado> {};

class LigaResultadoResult : public ISceneDataResult {};

/// The leagues and their prizes.
class LeagueInfoSceneData : public SceneDataOf<"LeagueInfo", SceneId::LeagueInfo> {
public:
    explicit LeagueInfoSceneData(Domain::TierLiga tierAtual) : TierAtual(tierAtual) {}

    const Domain::TierLiga TierAtual;
};

/// Explains the ranking.
class RankingInfoSceneData : public NotifiedSceneDataOf<"RankingInfo", SceneId::RankingInfo> {
public:
    explicit RankingInfoSceneData(bool isFirstTimeShowing) : IsFirstTimeShowing(isFirstTimeShowing) {}

    const bool IsFirstTimeShowing;
};

class RankingInfoSceneDataResult : public ISceneDataResult {};

}  // namespace Velkor::Quillo::Controller
