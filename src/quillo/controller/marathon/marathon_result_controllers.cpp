/*
 * Fills two views of the same finished run: a card that counts its points into the player's
 * ranking total, and a poster for sharing that sets three of its figures beside the player's
 * profile and skin. The card works in two stages: Init stores the totals before and after the run
 * and shows the first, and ShowResultsAnim later moves to the second through ShowPoints. Init has
 * to come first, as it also stores the text service that ShowPoints needs.
 */
#include "quillo/controller/marathon/marathon_result_controllers.h"

#include <fmt/format.h>

#include "base/field_table.h"
#include "quillo/controller/profile/profile_card_controllers.h"
#include "quillo/controller/skins/skin_setup_controller.h"
#include "quillo/domain/marathon/marathon_partida_resultado.h"
#include "quillo/domain/marathon/marathon_ranking.h"
#include "quillo/domain/marathon/marathon_stats.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/engine/profile/profile_picture_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/image/i_image_fetcher_service.h"
#include "quillo/service/text/i_text_service.h"
#include "quillo/view/marathon/marathon_scene_views.h"
#include "quillo/view/ranking/ranking_item_views.h"
#include "tamsel/engine/scene/base_scene.h"

namespace Velkor::Quillo::Controller {

using namespace Service;

namespace {

// The backslash makes the colon a literal separator: 2 minutes and 5 seconds read 02:05.
constexpr const char* RunTimeFormat = "mm\\:ss";

}  // namespace

FIELD_TABLE(MarathonResultStatsController, (Component), PlayerPosition_, PlayerPointsText_, PlayerAddPointsText_,
            ProfilePictureController_, RankingItemView_, PalavrasCorretasText_, PalavrasRarasText_, MaxStreakText_,
            TempoText_, MarathonResultStatsView_);

void MarathonResultStatsController::Init(const Domain::MarathonPartidaResultado& resultado,
                                         const Ref<IImageFetcherService>& imageFetcherService,
                                         const Ref<ITextService>& textService) {
    TextService_ = textService;
    const auto player = resultado.PlayerRanking;
    ProfilePictureController_->Init(player, imageFetcherService);
    PlayerPosition_->SetNumber(player->Posicao);
    RankingItemView_->Setup(player->Posicao, /*isSelf=*/false, /*showPrize=*/false);

    const Domain::PlayerStatsMarathonResumo& stats = *resultado.Stats;
    PalavrasCorretasText_->SetNumber(stats.PalavrasCorretas);
    PalavrasRarasText_->SetNumber(stats.PalavrasRaras);
    MaxStreakText_->SetNumber(stats.MaxStreak);
    TempoText_->SetText(stats.MaiorTempo.ToString(RunTimeFormat));

    const int runPoints = resultado.MarathonScore->Pontuacao;
    // The ranking total already includes this run. With a total of 120 and 30 points from the run,
    // the card starts at 90, announces +30 and counts up to 120.
    PontuacaoInicial_ = player->Pontuacao - runPoints;
    PontuacaoFinal_ = player->Pontuacao;
    PlayerAddPointsText_->SetText(fmt::format("+{}", runPoints));
    ShowPoints(PontuacaoInicial_);
}

void MarathonResultStatsController::ShowResultsAnim() {
    // ShowPoints serves the values on the way, and the last callback writes the stored total, so
    // the card ends on the exact number whatever step the animation stopped at.
    MarathonResultStatsView_->PlayAddScore(PontuacaoInicial_, PontuacaoFinal_,
                                           Bind(this, &MarathonResultStatsController::ShowPoints),
                                           Bind(this, [this] { ShowPoints(PontuacaoFinal_); }));
}

void MarathonResultStatsController::ShowPoints(int points) {
    PlayerPointsText_->SetText(
        TextService_->GetString(PluralVariationTextKey::marathon_round_results_score_total_card_points, points));
}

FIELD_TABLE(MarathonShareScreenController, (BaseScreenShareController), PlayerProfile_, PalavrasCorretasText_,
            MaxStreakText_, TempoText_, SkinSetup_);

void MarathonShareScreenController::Init(const Tamsel::Engine::BaseScene& scene,
                                         const Domain::PlayerStatsMarathonResumo& stats) {
    BaseScreenShareController::Init(scene, {PlayerProfile_->GetProfilePictureController()});
    // The poster shows the local account's player, while the card above uses the player's ranking
    // entry.
    const auto player = scene.GetService<IAccountService>()->PlayerLocal();
    SkinSetup_->Setup(player->Collectibles, nullptr);
    PlayerProfile_->Init(player, scene.GetService<IImageFetcherService>(), /*hideNameIfMissing=*/true,
                         /*showCreatorBadge=*/false);

    PalavrasCorretasText_->SetNumber(stats.PalavrasCorretas);
    MaxStreakText_->SetNumber(stats.MaxStreak);
    TempoText_->SetText(stats.MaiorTempo.ToString(RunTimeFormat));
}

}  // namespace Velkor::Quillo::Controller
