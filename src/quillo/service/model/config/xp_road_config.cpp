/*
 * Converts the level progression to the domain. The received prizes, exceptions and experience
 * table are first collected in a LevelTableRules, which then builds the level list. The remaining
 * levels and flags are copied across one by one.
 */
#include "quillo/service/model/config/xp_road_config.h"

#include "base/field_table.h"
#include "quillo/service/model/premio/premiacao.h"

namespace Velkor::Quillo::Service::Model::Response {

FIELD_TABLE(FeatureState, (), TodasCategorias, Arcade, Consensus, Marathon, Zen, PalavraSecreta);
FIELD_TABLE(XpRoadConfig, (), Active, PremioBaseLevelUp, PremioBaseLevelUpMultiplosDe5, PremioPorLevel, LevelExpTable,
            LevelReforcoCustomizaveis, LevelReforcoPerfil, LevelDesbloqueioMissoes, LevelDesbloqueioArcade,
            LevelDesbloqueioMarathon, LevelDesbloqueioRwdDoubleXp, LevelPreviewArcade, LevelPreviewMarathon,
            LevelPreviewPalavraSecreta, LevelPreviewConsensus, LevelPreviewZen, LevelPreviewMissoes, FeatureState,
            ExcecoesPremioLevelUpMultiplosDe5);

Ref<Domain::FeatureState> FeatureState::ToDomain() const {
    // Six booleans are passed by position, so a swapped pair would compile and unlock the wrong
    // feature.
    return New<Domain::FeatureState>(TodasCategorias, Arcade, Consensus, Marathon, Zen, PalavraSecreta);
}

Ref<Domain::XpRoadConfig> XpRoadConfig::ToDomain() const {
    // Every rule has to be filled in before BuildLevelTable runs in the initializer below.
    Domain::LevelTableRules rules;
    rules.PremioBaseLevelUp = PremioBaseLevelUp->ToDomain();
    rules.PremioBaseLevelUpMultiplosDe5 = PremioBaseLevelUpMultiplosDe5->ToDomain();
    rules.ExcecoesPremioLevelUpMultiplosDe5 =
        Required(ExcecoesPremioLevelUpMultiplosDe5, "excecoesPremioLevelUpMultiplosDe5");
    rules.LevelExpTable = Required(LevelExpTable, "levelExpTable");
    // The level key is passed on as text, just as received. Each prize in the map is converted on
    // the way.
    for (const auto& [level, premiacao] : Required(PremioPorLevel, "premioPorLevel"))
        rules.PremioPorLevel.Add(level, premiacao->ToDomain());

    // Naming the fields keeps the many int levels from being mixed up. The initializers must
    // follow the declaration order of the domain struct. Some names change on the way:
    // LevelDesbloqueioArcade becomes LevelUnlockLadder, and LevelReforcoCustomizaveis becomes
    // LevelReinforcementCollectibles.
    return New<Domain::XpRoadConfig>(Domain::XpRoadConfig{
        .Enabled = Active,
        .LevelInfoList = rules.BuildLevelTable(),
        .FeaturesUnlocked = FeatureState->ToDomain(),
        .LevelReinforcementCollectibles = LevelReforcoCustomizaveis,
        .LevelReinforcementProfile = LevelReforcoPerfil,
        .LevelUnlockMissions = LevelDesbloqueioMissoes,
        .LevelUnlockLadder = LevelDesbloqueioArcade,
        .LevelUnlockMarathon = LevelDesbloqueioMarathon,
        .LevelDesbloqueioRwdDoubleXp = LevelDesbloqueioRwdDoubleXp,
        .LevelPreviewArcade = LevelPreviewArcade,
        .LevelPreviewMarathon = LevelPreviewMarathon,
        .LevelPreviewPalavraSecreta = LevelPreviewPalavraSecreta,
        .LevelPreviewConsensus = LevelPreviewConsensus,
        .LevelPreviewZen = LevelPreviewZen,
        .LevelPreviewMissoes = LevelPreviewMissoes,
    });
}

}  // namespace Velkor::Quillo::Service::Model::Response
