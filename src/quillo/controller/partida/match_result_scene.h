#pragma once

#include "quillo/controller/partida/partida_scene_data.h"
#include "quillo/controller/round_result/base_round_result.h"
#include "quillo/domain/analytics/tipo_partida_analytics_identifier.h"

namespace Velkor::Tamsel::Corvex {
class DsLayoutChanger;
}

namespace Velkor::Quillo::Domain {
class Despesa;
class PartidaLadder;
class PartidaResumo;
class PlayerCollectible;
class PlayerPublico;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Controller {

class SkinSetupController;
class SuggestionCardsHolderController;

/// What the round result and the final score of a classic, zen or ladder match share: the ways out of the match, and
/// into the next one.
class MatchResultScene : public RoundResultBaseScene {
    REFLECTED(MatchResultScene);

protected:
    /// Takes the match and its prize, and dresses the screen in its mode and its players' skins. The first game keeps
    /// its opponent anonymous.
    void SetupMatch(const Ref<Domain::Partida>& partida, bool onboardingOngoing);
    void InitSuggestionCards();

    /// Null for a classic or zen match.
    Ref<Domain::PartidaLadder> PartidaLadder() const;
    /// Null while the match has none.
    Ref<Domain::PlayerPublico> Opponent() const;
    Ref<Domain::PlayerCollectible> PlayerCollectibles() const;
    /// Null for an opponent who is absent or anonymous.
    Ref<Domain::PlayerCollectible> OpponentCollectibles() const;
    bool PrizeRaisedLevel() const;
    bool PlayerHasLife() const;

    /// The prompt for a rating when it is due, or else the interstitial, and then the callback.
    Task<> TryShowAppRateModal(Action<> callback);
    /// Goes on from that prompt, if it is the overlay that has just closed.
    void ResumeAfterAppRateModal() const;
    /// Back to the ladder, or to where the match was started.
    void FinalizaGameplay();
    void LeaveMatch() { TryShowAppRateModal(Bind(this, &MatchResultScene::FinalizaGameplay)); }
    void OpenProfileScene(const Ref<Domain::PlayerPublico>& player);
    /// Null when the player has none, once the alert that says so has closed.
    Task<Ref<Domain::Despesa>> SpendLife();
    /// Into a random match whose round somebody else has created.
    virtual void JoinRandomMatch(const Ref<MatchMakingSceneData>& matchMaking) { ReplaceStack(matchMaking); }

    Handle<Controller::SuggestionCardsHolderController> SuggestionCardsHolderController;
    Ref<Domain::Partida> Partida;
    bool OnboardingOngoing = false;

private:
    Task<> AbrirPartida(Ref<Domain::PartidaResumo> partidaResumo, Domain::TipoPartidaAnalyticsIdentifier tipoPartida);
    Task<> IniciarPartidaAleatoria(Domain::GameMode gameMode);

    Handle<Tamsel::Corvex::DsLayoutChanger> Backdrop_;
    Handle<SkinSetupController> SkinSetupController_;
};

}  // namespace Velkor::Quillo::Controller
