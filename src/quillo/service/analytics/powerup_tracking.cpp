/*
 * Reports the use of a power-up as a currency_spent event. The public methods gather what the
 * power-up touched into a PowerupUse, through UseIn or, for a full shuffle, in shuffle_all, and
 * adjust the fields that differ. The private currency_spent then adds the cost, the origin and the
 * player's wallet and sends the event. Nothing here charges the player or changes the match. State
 * is read as it stands, so a method that reports a replacement expects the new category or letter
 * to be in place already.
 */
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/game_mode_config.h"
#include "quillo/domain/config/global_config.h"
#include "quillo/domain/config/power_up_config.h"
#include "quillo/domain/consensus/consensus_partida.h"
#include "quillo/domain/consensus/consensus_rodada_setup.h"
#include "quillo/domain/custo/custo.h"
#include "quillo/domain/marathon/marathon_partida.h"
#include "quillo/domain/marathon/marathon_rodada_setup.h"
#include "quillo/domain/partida/partida.h"
#include "quillo/domain/partida/rodada_jogavel.h"
#include "quillo/domain/partida/rodada_resultado.h"
#include "quillo/domain/partida/rodada_setup.h"
#include "quillo/domain/secret_word/secret_word_partida.h"
#include "quillo/service/analytics/analytics_mappings.h"
#include "quillo/service/analytics/i_tracker_context.h"
#include "quillo/service/analytics/quillo_analytics_service.h"
#include "quillo/service/analytics/shared_facts.h"

namespace Velkor::Quillo::Service {

using namespace Domain;

void QuilloAnalyticsService::powerup_shuffleone(const Ref<Partida>& partida, const Ref<Categoria>& categoryBefore,
                                                const Ref<Categoria>& categoryAfter, const Ref<Custo>& custo,
                                                SceneAnalyticsIdentifier origin) {
    // The new category counts as the one used and the old one as swapped: for a change from A to
    // B, category_id holds B and swapped_category_id holds A. No letter is passed, so it stays
    // empty.
    PowerupUse use = UseIn(partida, PowerUps()->SortearCategoria->Tipo, {categoryAfter->Id});
    use.SwappedCategoryIds = {categoryBefore->Id};
    currency_spent(use, *custo, origin);
}

void QuilloAnalyticsService::powerup_shuffleall(const Ref<Partida>& partida,
                                                const std::vector<Ref<Categoria>>& categoriesBefore,
                                                const std::vector<Ref<Categoria>>& categoriesAfter,
                                                const Ref<Custo>& custo, SceneAnalyticsIdentifier origin) {
    // The match supplies the mode, the language and the round id. The item type comes from
    // SortearTodasCategorias, while the form that takes a language uses another config entry.
    shuffle_all(GetGameModeAnalyticsIdentifier(partida), partida->Language->Code, partida->Id, categoriesBefore,
                categoriesAfter, *custo, origin, PowerUps()->SortearTodasCategorias->Tipo);
}

void QuilloAnalyticsService::powerup_shuffleall(const Ref<ILanguage>& language,
                                                const std::vector<Ref<Categoria>>& categoriesBefore,
                                                const std::vector<Ref<Categoria>>& categoriesAfter,
                                                const Ref<Custo>& custo, SceneAnalyticsIdentifier origin) {
    // No match is at hand here, so the mode is fixed to SecretWord and a default Guid goes out as
    // the round id.
    shuffle_all(ParseGameModeToAnalyticsIdentifier(GameMode::SecretWord), language->Code, Guid(), categoriesBefore,
                categoriesAfter, *custo, origin, PowerUps()->SortearCategoriaPalavraSecreta->Tipo);
}

void QuilloAnalyticsService::shuffle_all(int gameMode, std::string lang, Guid roundId,
                                         const std::vector<Ref<Categoria>>& categoriesBefore,
                                         const std::vector<Ref<Categoria>>& categoriesAfter, const Custo& custo,
                                         SceneAnalyticsIdentifier origin, PowerupType itemId) {
    // Letter and SwappedLetter are left out and so keep their empty defaults. lang came in by
    // value, so moving from it does not touch the caller's string.
    const PowerupUse use = {
        .Type = itemId,
        .GameMode = gameMode,
        .Language = std::move(lang),
        .RoundId = roundId,
        .CategoryIds = IdsOf(categoriesAfter),
        .SwappedCategoryIds = IdsOf(categoriesBefore),
    };
    currency_spent(use, custo, origin);
}

void QuilloAnalyticsService::powerup_shuffleall(const Ref<Partida>& partida,
                                                const std::vector<Ref<Categoria>>& categoriasTrocadas,
                                                const Ref<Custo>& custo, SceneAnalyticsIdentifier origin) {
    // Picks the overload with both lists, so this does not recurse. CategoriasEscolhidas is read
    // now: if the setup did not yet hold the new draw, the old categories would be reported on
    // both sides.
    powerup_shuffleall(partida, categoriasTrocadas, partida->RodadaCreator->CategoriasEscolhidas, custo, origin);
}

void QuilloAnalyticsService::powerup_respin(const Ref<Partida>& partida, const std::string& letterBefore,
                                            const Ref<Custo>& custo, SceneAnalyticsIdentifier origin) {
    const RodadaSetup& setup = *partida->RodadaCreator;
    // setup.Letra must already be the new letter: for a spin from B to M, letter is M and
    // swapped_letter is B.
    PowerupUse use = UseIn(partida, PowerUps()->GirarRoleta->Tipo, IdsOf(setup.CategoriasEscolhidas), setup.Letra);
    use.SwappedLetter = letterBefore;
    currency_spent(use, *custo, origin);
}

void QuilloAnalyticsService::powerup_hint(const Ref<Partida>& partida, const Ref<Categoria>& categoria,
                                          const Ref<Custo>& custo, SceneAnalyticsIdentifier origin) {
    PowerupUse use = UseIn(partida, PowerUps()->Dica->Tipo, {categoria->Id}, partida->RodadaAtual->Letra);
    // UseIn has filled in the match's id; it is replaced so that round_id names the current round.
    use.RoundId = partida->RodadaAtual->Id;
    currency_spent(use, *custo, origin);
}

void QuilloAnalyticsService::powerup_revealword(const Ref<Partida>& partida, const Ref<Custo>& custo,
                                                SceneAnalyticsIdentifier origin) {
    // Works on RodadaResultado instead of RodadaAtual, so a result must exist; the letter and the
    // round id both come from it.
    const RodadaResultado& round = *partida->RodadaResultado;
    PowerupUse use = UseIn(partida, PowerUps()->RevelarResposta->Tipo, IdsOf(round.Respostas), round.Letra);
    use.RoundId = round.Id;
    currency_spent(use, *custo, origin);
}

void QuilloAnalyticsService::powerup_skip(const Ref<MarathonPartida>& partida, const Ref<MarathonRodada>& rodadaPulada,
                                          const Ref<Custo>& custoSkip, SceneAnalyticsIdentifier origin) {
    const MarathonRodada& round = *partida->RodadaAtual;
    // RodadaAtual is already the round that followed the skipped one. It gives the used category
    // and letter, while rodadaPulada gives the swapped ones. The type is a fixed enum value here
    // and is not read from the config.
    PowerupUse use = UseIn(partida, PowerupType::MarathonSkip, {round.Categoria->Id}, round.Letra);
    // Replaces the match's language, set by UseIn, with that of the app.
    use.Language = context_->AppLanguageCode();
    use.RoundId = round.Id;
    use.SwappedCategoryIds = {rodadaPulada->Categoria->Id};
    use.SwappedLetter = rodadaPulada->Letra;
    currency_spent(use, *custoSkip, origin);
}

void QuilloAnalyticsService::powerup_dica_marathon(const Ref<MarathonPartida>& partida, const Ref<Custo>& custo,
                                                   SceneAnalyticsIdentifier origin) {
    const MarathonRodada& round = *partida->RodadaAtual;
    // Takes the category and letter from the round but keeps the language and id that UseIn reads
    // from the match, unlike powerup_skip.
    currency_spent(UseIn(partida, PowerUps()->DicaMarathon->Tipo, {round.Categoria->Id}, round.Letra), *custo, origin);
}

void QuilloAnalyticsService::powerup_dica_consensus(const Ref<ConsensusPartida>& partida, const Ref<Custo>& custo,
                                                    SceneAnalyticsIdentifier origin) {
    const ConsensusRodada& round = *partida->Rodada;
    currency_spent(UseIn(partida, PowerUps()->DicaConsensus->Tipo, {round.Categoria->Id}, round.Letra), *custo, origin);
}

void QuilloAnalyticsService::powerup_tamanho_resposta(const Ref<ConsensusPartida>& partida, const Ref<Custo>& custo,
                                                      SceneAnalyticsIdentifier origin) {
    const ConsensusRodada& round = *partida->Rodada;
    // Same facts as powerup_dica_consensus, from the same round; the config entry that gives the
    // item type is the difference.
    currency_spent(UseIn(partida, PowerUps()->TamanhoResposta->Tipo, {round.Categoria->Id}, round.Letra), *custo,
                   origin);
}

void QuilloAnalyticsService::powerup_dica_palavra_secreta(const Ref<SecretWordPartida>& partida,
                                                          const Ref<Custo>& custo, SceneAnalyticsIdentifier origin) {
    // This type is configured under SecretWord and not in the shared group that PowerUps returns.
    // The letter sent with it is the first of the secret word.
    const PowerupType type = context_->Config()->SecretWord->PowerUpLetterRevealConfig->Tipo;
    currency_spent(UseIn(partida, type, {partida->Categoria->Id}, partida->SecretWord->FirstLetter()), *custo, origin);
}

void QuilloAnalyticsService::powerup_arrows(const Ref<SecretWordPartida>& partida, const Ref<Custo>& custo,
                                            SceneAnalyticsIdentifier origin) {
    // No letter is passed, so the letter entry of the extras is empty.
    currency_spent(UseIn(partida, PowerUps()->OrdenacaoPalavras->Tipo, {partida->Categoria->Id}), *custo, origin);
}

Ref<PowerUpConfig> QuilloAnalyticsService::PowerUps() const {
    // Fetched anew on each call, so a config replaced in the context is picked up at the next use.
    // The config must be loaded, since no step of the chain is checked for null.
    return context_->Config()->GlobalConfig->PowerUpConfig;
}

QuilloAnalyticsService::PowerupUse QuilloAnalyticsService::UseIn(const Ref<PartidaIdentificavel>& partida,
                                                                 PowerupType type, std::vector<Guid> categoryIds,
                                                                 std::string letter) {
    // The swapped fields are left out, and callers set them afterwards where something was
    // replaced. The id is the match's; callers that have a round of their own overwrite it.
    return {
        .Type = type,
        .GameMode = GetGameModeAnalyticsIdentifier(partida),
        .Language = partida->Language->Code,
        .RoundId = partida->Id,
        .CategoryIds = std::move(categoryIds),
        .Letter = std::move(letter),
    };
}

void QuilloAnalyticsService::currency_spent(const PowerupUse& use, const Custo& custo,
                                            SceneAnalyticsIdentifier origin) {
    // The same six entries are handed over for each power-up, with the swapped ones empty when
    // nothing was replaced.
    const std::string extras = CreateExtraParams({
        {"category_id", IEnumerableToFormattedString(use.CategoryIds)},
        {"swapped_category_id", IEnumerableToFormattedString(use.SwappedCategoryIds)},
        {"letter", use.Letter},
        {"swapped_letter", use.SwappedLetter},
        {"round_id", ToParameter(use.RoundId)},
        {"game_mode", use.GameMode},
    });
    // Amount and currency type come from custo alone, but WalletExtras reads the player now: the
    // balances include this expense only if the caller has already booked it.
    Send(Catalogue::currency_spent, {Key::item_type(EnumName(ItemType::Powerup)), Key::item_id(EnumName(use.Type)),
                                     Key::item_origin(EnumName(origin)), Key::currency_amount(custo.Valor()),
                                     Key::currency_type(EnumName(custo.Tipo())), Key::lang(use.Language),
                                     WalletExtras(*context_->PlayerLocal()), Key::extra_params(extras)});
}

}  // namespace Velkor::Quillo::Service
