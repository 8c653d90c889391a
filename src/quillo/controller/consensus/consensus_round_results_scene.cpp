/*
 * Presents the outcome of a consensus match and offers another round or sharing. Loading prepares
 * the prize, fills the statistics and share screen, and connects the buttons; the result itself is
 * shown once the scene has appeared. The statistics come from the match result, while the profile
 * serves to detect new records and is then updated. Playing again passes through an interstitial
 * before the scene is replaced.
 */
#include "quillo/controller/consensus/consensus_round_results_scene.h"

#include "base/field_table.h"
#include "quillo/controller/consensus/consensus_share_screen_controller.h"
#include "quillo/controller/game_mode/game_mode_scene_data.h"
#include "quillo/domain/consensus/consensus_partida.h"
#include "quillo/domain/consensus/consensus_partida_resultado.h"
#include "quillo/domain/content/categoria.h"
#include "quillo/domain/profile/player_stats.h"
#include "quillo/domain/profile/profile.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/ads/placement_services.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/consensus/i_consensus_service.h"
#include "quillo/service/profile/i_profile_service.h"
#include "quillo/view/consensus/consensus_views.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(ConsensusStatsHolder, (Component), ScoreText_, CategoriaText_, LetterText_, TentativasText_, CorretasText_,
            RecordeDoDiaText_, RecordeDaSemanaText_, NovoRecordDia_, NovoRecordSemana_,
            ConsensusScoreHolderListController_);
FIELD_TABLE(ConsensusRoundResultsScene, (GuessResultScene), PlayAgainButton_, ShareButton_,
            ConsensusShareScreenController_, StatsHolder_);

void ConsensusStatsHolder::Init(const Domain::ConsensusPartidaResultado& partidaResultado,
                                const Ref<Domain::Profile>& profile) {
    const Domain::ConsensusPlayerStatusResumo& resumo = *partidaResultado.PlayerStatsConsensusResumo;
    ScoreText_->SetMarkup(fmt::format("<b>{0}</b>", resumo.Pontuacao));
    CategoriaText_->SetText(resumo.Categoria->Nome);
    LetterText_->SetText(resumo.Letra);
    TentativasText_->SetNumber(resumo.Tentativas);
    CorretasText_->SetNumber(partidaResultado.PalavrasCorretas);
    RecordeDoDiaText_->SetNumber(resumo.MaiorPontuacaoDia);
    RecordeDaSemanaText_->SetNumber(resumo.MaiorPontuacaoSemana);
    ConsensusScoreHolderListController_->Init(*partidaResultado.Partida);

    // The numbers above come from the result, so they are complete even without a profile. Only
    // the record tags and the profile update are skipped.
    if (!profile) return;
    Domain::PlayerStatsConsensus& stored = *profile->StatsConsensus;
    // Both comparisons use the stored records as they were before this match, so they must precede
    // the update below. With a stored day best of 40, a week best of 90 and a score of 60, only
    // the day tag appears. Equalling a record does not count as a new one.
    if (stored.MaiorPontuacaoDia < resumo.Pontuacao) NovoRecordDia_->Show();
    if (stored.MaiorPontuacaoSemana < resumo.Pontuacao) NovoRecordSemana_->Show();
    stored.AtualizarPontuacao(resumo.MaiorPontuacaoDia);
}

Task<> ConsensusRoundResultsScene::DidLoad() {
    co_await GuessResultScene::DidLoad();
    const Ref<Domain::ConsensusPartidaResultado> resultado = SceneData()->PartidaResultado;
    // The prize is only prepared here; ShowResult follows in DidAppear.
    PreparePrize(resultado->PremiacaoRecebida, resultado->DoubleXpRewardedInfo, Domain::OriginXpRoad::ConsensusResult);
    StatsHolder_->Init(*resultado, GetService<Service::IProfileService>()->PlayerProfile());
    ConsensusShareScreenController_->Init(*this, *resultado);

    const auto audio = GetManager<Engine::IAudioManager>();
    // The new round is handed over as the continuation of the interstitial, so this scene stays in
    // place until that action runs.
    PlayAgainButton_->Init(
        Bind(this, [this] { ShowModeInterstitial(Bind(this, &ConsensusRoundResultsScene::OpenConsensusRound)); }),
        audio);
    ShareButton_->Init(Bind(this, &ConsensusRoundResultsScene::Share), audio);
}

Task<> ConsensusRoundResultsScene::DidAppear() {
    // Navigation opens first, since a prize that takes no time to play may ask for the level-up overlay at once.
    co_await GuessResultScene::DidAppear();
    GetManager<Engine::IAudioManager>()->PlaySound(Engine::SoundEffects::EstatisticasConsensus);
    ShowResult();
}

void ConsensusRoundResultsScene::ShowModeInterstitial(Action<> then) {
    ShowInterstitial<Service::IConsensusInterstitialService>(std::move(then));
}

void ConsensusRoundResultsScene::Share() {
    ConsensusShareScreenController_->Share();
    // Reported right after the share call, without waiting for or checking an outcome.
    GetService<Service::IQuilloAnalyticsService>()->share_consensus(SceneData()->PartidaResultado);
}

// The countdown scene receives the data of the round that is to follow it. The language is taken
// from the finished match, so a replay keeps it, and the start is labelled for analytics as a
// repeat.
void ConsensusRoundResultsScene::OpenConsensusRound() {
    Replace(New<GameModeCountdownSceneData>(
        New<ConsensusRoundSceneData>(), SceneData()->PartidaResultado->Partida->Language, AnalyticsIdentifier(),
        Domain::TipoPartidaAnalyticsIdentifier::ConsensusPlayAgain, GetService<Service::IConsensusService>()));
}

}  // namespace Velkor::Quillo::Controller
