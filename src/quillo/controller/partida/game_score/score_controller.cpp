/*
 * Builds the final score in two phases. `Init` fills both cards, the tally of wins and the
 * outcome, but leaves the points and rare words at 0 with their real values stored. `Show` then
 * starts both cards and the entrance of the whole block, so it has to come after `Init`. Prizes
 * have a small item of their own, which only writes a type and an amount.
 */
#include "quillo/controller/partida/game_score/score_controller.h"

#include "base/field_table.h"
#include "engine/controls/button.h"
#include "quillo/controller/profile/profile_card_controllers.h"
#include "quillo/controller/widgets/counter_controllers.h"
#include "quillo/domain/ladder/partida_ladder.h"
#include "quillo/domain/partida/rodada_resultado.h"
#include "quillo/domain/player/player_publico.h"
#include "quillo/domain/premio/premio.h"
#include "quillo/domain/profile/player_stats.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/view/game_score/game_score_view.h"
#include "quillo/view/round_result/score_view.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(PlayerResultCardController, (Component), PlayerProfileController_, ProfileButton_, ScoreView_,
            RareNumberedTagController_);
FIELD_TABLE(ScoreController, (Component), PlayerResultCardController_, OpponentResultCardController_, PlayerScore_,
            OpponentScore_, DrawText_, GameScoreView_);
FIELD_TABLE(GameRewardItemController, (Component), TypeText_, AmountText_);

namespace {

using Outcome = View::GameScoreView::Resultado;

Outcome OutcomeOf(const Domain::RodadaResultado& resultado) {
    // The tie is tested first, because what is left after it is read as a defeat whenever the
    // player did not win.
    if (resultado.Empatou()) return Outcome::Empate;
    return resultado.JogadorGanhou() ? Outcome::Vitoria : Outcome::Derrota;
}

}  // namespace

Handle<PlayerResultCardController> PlayerResultCardController::Init(
    const Ref<Domain::PartidaPlayer>& player, const Ref<Service::IImageFetcherService>& imageFetcherService,
    OpenProfileAction openProfile, const Handle<Engine::IAudioManager>& audioManager, float score, int raras) {
    const auto publico = player ? player->PlayerPublico : nullptr;
    PlayerProfileController_->Init(publico, imageFetcherService, /*hideNameIfMissing=*/true,
                                   /*showCreatorBadge=*/false);
    // A handler is added here, not replaced, so `Init` should run once for each card. A second run
    // would add a second sound and a second opening of the profile to the same click.
    ProfileButton_->OnClick.Add(Bind(this, [=] {
        audioManager->PlaySound(Engine::SoundEffects::NavegacaoCliqueBotao);
        // A card without a player still makes the click sound but leads nowhere.
        if (publico) openProfile(publico);
    }));
    // Kept for `Show`; until then the card reads 0.
    Score_ = score;
    Raras_ = raras;
    ScoreView_->SetupScore(0);
    RareNumberedTagController_->SetupRare(0, audioManager);
    return this;
}

void PlayerResultCardController::Show() {
    // The real value is set from the callback handed to the view's own `Show`, not beside it, so
    // the count does not start before the view asks for it.
    ScoreView_->Show(Bind(this, [this] { ScoreView_->UpdateScore(Score_); }));
    RareNumberedTagController_->Show(Bind(this, [this] { RareNumberedTagController_->UpdateRare(Raras_, nullptr); }));
}

Handle<ScoreController> ScoreController::Init(const Ref<Domain::Partida>& partida, const OpenProfileAction& openProfile,
                                              const Handle<Engine::IAudioManager>& audioManager,
                                              const Ref<Service::IImageFetcherService>& imageFetcherService,
                                              bool isPrimeiroPlayer, bool xpRoad, bool onboarding) {
    const auto& resultado = *partida->RodadaResultado;
    PlayerResultCardController_->Init(partida->Player, imageFetcherService, openProfile, audioManager,
                                      resultado.PontuacaoAbsolutaPlayer(), resultado.RarasPlayer());
    // During onboarding the opponent's card gets no identity, yet still receives their points and
    // rare words.
    OpponentResultCardController_->Init(onboarding ? nullptr : partida->Oponente, imageFetcherService, openProfile,
                                        audioManager, resultado.PontuacaoAbsolutaOponente(), resultado.RarasOponente());
    // `Versus` may be null, and both tallies are then blank, not 0.
    PlayerScore_->SetText(partida->Versus ? std::to_string(partida->Versus->PlayerVitorias) : "");
    OpponentScore_->SetText(partida->Versus ? std::to_string(partida->Versus->OponenteVitorias) : "");
    if (isPrimeiroPlayer) DrawText_->SetTextKey(Service::TextKey::classic_new_screen_title);
    // A first player has nobody to be compared with yet, so the result is not consulted for the
    // outcome.
    GameScoreView_->Setup(isPrimeiroPlayer ? Outcome::PrimeiroPlayer : OutcomeOf(resultado), xpRoad,
                          partida.Is<Domain::PartidaLadder>());
    return this;
}

// The task ends when `GameScoreView_` completes it. The two cards run alongside, and their
// counting is not awaited.
Task<> ScoreController::Show() {
    PlayerResultCardController_->Show();
    OpponentResultCardController_->Show();
    const TaskCompletionSource<> shown;
    GameScoreView_->Show(shown.Completer());
    return shown.GetTask();
}

Handle<GameRewardItemController> GameRewardItemController::Init(const Domain::Premio& reward) {
    // The text is the enumerator's own name, so renaming one changes what the player reads.
    TypeText_->SetText(std::string(EnumName(reward.Tipo)));
    AmountText_->SetNumber(reward.Quantidade);
    return this;
}

}  // namespace Velkor::Quillo::Controller
