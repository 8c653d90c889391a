/*
 * Fills the poster of a match from the `Partida` in one pass through `Init`. The local
 * `ToViewResult` turns the domain's result into the view's, and the profiles, scores, letter,
 * answers and skins are then set one by one. The player must be there, while the opponent may be
 * missing, in which case null is handed on in place of their data.
 */
#include "quillo/controller/partida/game_score/game_score_share_screen_controller.h"

#include "base/field_table.h"
#include "quillo/controller/partida/round_result/response_item.h"
#include "quillo/controller/profile/profile_card_controllers.h"
#include "quillo/controller/skins/skin_setup_controller.h"
#include "quillo/domain/partida/partida.h"
#include "quillo/domain/player/player_publico.h"
#include "quillo/engine/general/game_mode_extensions.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/image/i_image_fetcher_service.h"
#include "quillo/view/game_score/game_score_view.h"
#include "quillo/view/round_result/score_view.h"
#include "tamsel/engine/scene/base_scene.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(GameScoreShareScreenController, (BaseScreenShareController), GameScoreShareScreenView_, PlayerProfile_,
            OpponentProfile_, PlayerScore_, OpponentScore_, LetterText_, Responses_, SkinSetup_);

namespace {

// A state other than win, loss or tie becomes `Unknown` instead of failing.
View::GameScoreShareScreenView::Result ToViewResult(Domain::ResultadoState state) {
    using Result = View::GameScoreShareScreenView::Result;
    switch (state) {
        case Domain::ResultadoState::Vitoria:
            return Result::Victory;
        case Domain::ResultadoState::Derrota:
            return Result::Defeat;
        case Domain::ResultadoState::Empate:
            return Result::Tie;
        default:
            return Result::Unknown;
    }
}

}  // namespace

Handle<GameScoreShareScreenController> GameScoreShareScreenController::Init(const Tamsel::Engine::BaseScene& scene,
                                                                            const Ref<Domain::Partida>& partida) {
    // Dereferenced without a check, so the round must already have its result when this is called.
    const auto& resultado = *partida->RodadaResultado;
    const auto player = partida->Player->PlayerPublico;
    // Without an `Oponente`, both this and the collectibles below are null, and the calls further
    // down receive them as such.
    const auto opponent = partida->Oponente ? partida->Oponente->PlayerPublico : nullptr;
    const auto opponentCollectibles = opponent ? opponent->Collectibles : nullptr;
    const auto images = scene.GetService<Service::IImageFetcherService>();

    // The base class is given one picture for a lone player and two when there is an opponent.
    Pictures pictures{PlayerProfile_->GetProfilePictureController()};
    if (opponent) pictures.push_back(OpponentProfile_->GetProfilePictureController());
    BaseScreenShareController::Init(scene, pictures);

    GameScoreShareScreenView_->Setup(ToViewResult(resultado.ResultadoState),
                                     Engine::GameModeExtensions::ToViewState(partida->GameMode()));
    PlayerProfile_->Init(player, images, /*hideNameIfMissing=*/true, /*showCreatorBadge=*/false);
    OpponentProfile_->Init(opponent, images, /*hideNameIfMissing=*/true, /*showCreatorBadge=*/false);
    PlayerScore_->SetupScore(resultado.PontuacaoAbsolutaPlayer());
    OpponentScore_->SetupScore(resultado.PontuacaoAbsolutaOponente());
    LetterText_->SetText(resultado.Letra);
    // The poster has a fixed set of answer slots, and the slots beyond the answers are switched
    // off. With 5 slots and 3 answers, slots 0 to 2 are filled and 3 and 4 are hidden. Answers
    // beyond the last slot are left out.
    for (std::size_t i = 0; i < Responses_.size(); ++i) {
        const bool isUsed = i < resultado.Respostas.size();
        Responses_[i]->SetActive(isUsed);
        if (isUsed) Responses_[i]->Init(resultado.Respostas[i], player->Collectibles, opponentCollectibles);
    }
    SkinSetup_->Setup(player->Collectibles, opponentCollectibles);
    return this;
}

}  // namespace Velkor::Quillo::Controller
