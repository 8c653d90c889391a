/*
 * Declares the level progression as received: prizes, experience per level, and the levels at
 * which features are unlocked, previewed or reinforced.
 */
#pragma once

#include <string>

#include "quillo/domain/config/xp_road_config.h"
#include "quillo/service/model/conversion.h"

namespace Velkor::Quillo::Service::Model::Response {

struct PremiacaoLevel;
struct Premio;

struct FeatureState : IApiModel {
    REFLECTED(FeatureState);
    Ref<Domain::FeatureState> ToDomain() const;

    bool TodasCategorias = false;
    bool Arcade = false;
    bool Consensus = false;
    bool Marathon = false;
    bool Zen = false;
    bool PalavraSecreta = false;
};

struct XpRoadConfig : IApiModel {
    REFLECTED(XpRoadConfig);
    Ref<Domain::XpRoadConfig> ToDomain() const;

    bool Active = false;
    Ref<Premio> PremioBaseLevelUp;
    Ref<Premio> PremioBaseLevelUpMultiplosDe5;
    // Keyed by the level written as text. Being optional, a map that was not received can be told
    // from an empty one; the conversion demands this map, LevelExpTable and the list of
    // exceptions.
    std::optional<OrderedMap<std::string, Ref<PremiacaoLevel>>> PremioPorLevel;
    std::optional<OrderedMap<std::string, int>> LevelExpTable;
    int LevelReforcoCustomizaveis = 0;
    int LevelReforcoPerfil = 0;
    int LevelDesbloqueioMissoes = 0;
    int LevelDesbloqueioArcade = 0;
    int LevelDesbloqueioMarathon = 0;
    int LevelDesbloqueioRwdDoubleXp = 0;
    int LevelPreviewArcade = 0;
    int LevelPreviewMarathon = 0;
    int LevelPreviewPalavraSecreta = 0;
    int LevelPreviewConsensus = 0;
    int LevelPreviewZen = 0;
    int LevelPreviewMissoes = 0;
    // The qualifier is needed because the member has the same name as its type.
    Ref<Response::FeatureState> FeatureState;
    std::optional<std::vector<int>> ExcecoesPremioLevelUpMultiplosDe5;
};

}  // namespace Velkor::Quillo::Service::Model::Response
