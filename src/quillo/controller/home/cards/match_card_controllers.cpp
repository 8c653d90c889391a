/*
 * Fills the cards for a running match, a received challenge and a new random match, and maps
 * between the enumerations they use. Each Init calls SetupCard, fills in the texts and pictures,
 * and starts the entrance last, since Show throws on a card that was not set up. The challenge and
 * random cards act through the base class's click. The match card acts through its view's button
 * instead, and JogarOuCutucar then chooses between nudging the opponent and opening the match. It
 * also keeps its summary, because a nudge refreshes the card from it.
 */
#include "quillo/controller/home/cards/match_card_controllers.h"

#include <algorithm>

#include "base/field_table.h"
#include "quillo/controller/game_mode/game_mode_setup_controller.h"
#include "quillo/domain/player/player_resumo.h"
#include "quillo/engine/profile/profile_picture_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/partida/i_partida_service.h"

namespace Velkor::Quillo::Controller {

using namespace Domain;
using namespace Service;
using Engine::IAudioManager;

FIELD_TABLE(MatchCardController, (BaseCardController), MatchCardView_, NameText_, FooterText_, ExpireText_,
            ProfilePictureController_, GameModeSetup_);
FIELD_TABLE(DesafioItemController::CardStyle, (), TipoDesafio, Background, HeaderTextKey);
FIELD_TABLE(DesafioItemController, (BaseCardController), PlayerNameText_, TipoText_, ProfilePictureController_,
            BackgroundHolder_, CardStyles_);
FIELD_TABLE(PartidaAleatoriaController, (BaseCardController), GameModeController_, FooterText_);

Handle<MatchCardController> MatchCardController::Init(const Ref<PartidaResumo>& partidaResumo,
                                                      const Ref<IPartidaService>& partidaService,
                                                      const Ref<IImageFetcherService>& imageFetcherService,
                                                      Action<Ref<PartidaResumo>> abrirPartida,
                                                      const Handle<IAudioManager>& audioManager, int index) {
    // The call is still needed without an action: the entrance at the end of Init relies on its
    // flag and its audio manager.
    SetupCard(audioManager, CardType::MatchCard, nullptr);  // The view's button acts.
    PartidaResumo_ = partidaResumo;
    PartidaService_ = partidaService;
    AbrirPartida_ = std::move(abrirPartida);
    // Reads PartidaResumo_, so it has to follow that assignment, and it has to precede
    // UpdateCardState, which hands the type to the view.
    MatchType_ = GetMatchCardType();

    // A match can be without an opponent; the picture controller then gets null, and
    // SetOpponentName falls back to a general text.
    const Ref<IDisplayPlayer> opponent = partidaResumo->Oponente ? partidaResumo->Oponente->PlayerResumo : nullptr;
    ProfilePictureController_->Init(opponent, imageFetcherService);
    GameModeSetup_->Init(partidaResumo->GameMode);
    SetOpponentName();
    // The cast drops the fraction: 5.8 hours left shows as 5, and less than one hour as 0.
    ExpireText_->SetVariables({static_cast<int>(partidaResumo->ExpiraEm().TotalHours())});
    UpdateCardState();
    ShowWithEntrySound(index, HomeAnimatedCards);
    return this;
}

MatchCardController::MatchCardType MatchCardController::GetMatchCardType() const {
    return CardExtensions::ToMatchCardType(*PartidaResumo_);
}

void MatchCardController::SetOpponentName() {
    if (!PartidaResumo_->Oponente) return NameText_->SetTextKey(TextKey::home_card_opponent);
    NameText_->SetText(PartidaResumo_->Oponente->PlayerResumo->DisplayName());
}

// Runs at set-up and again after a nudge. PodeAgir is asked each time, so the button follows what
// the summary says at that moment.
void MatchCardController::UpdateCardState() {
    SetFooterText();
    MatchCardView_->Setup(CardExtensions::ToMatchCardType(MatchType_),
                          Bind(this, &MatchCardController::JogarOuCutucar));
    MatchCardView_->SetInteractable(PartidaResumo_->PodeAgir());
}

void MatchCardController::SetFooterText() {
    // A released nudge outranks the status, in the same order as in ToMatchCardType and
    // JogarOuCutucar; keep the three alike, or the footer would promise something other than what
    // the tap does.
    if (PartidaResumo_->NudgeLiberado) return FooterText_->SetTextKey(TextKey::home_card_nudge_button);
    switch (PartidaResumo_->Status) {
        case PartidaStatus::SeuTurno:
            return FooterText_->SetTextKey(TextKey::home_card_your_turn_button);
        case PartidaStatus::VerResultado:
            return FooterText_->SetTextKey(TextKey::home_card_result);
        case PartidaStatus::Finalizada:
            return FooterText_->SetTextKey(TextKey::home_card_ended);
        // Waiting has no footer text of its own, so the one in place stays.
        case PartidaStatus::Aguardando:
            return;
        default:
            throw ArgumentOutOfRangeError("Status");
    }
}

void MatchCardController::JogarOuCutucar() {
    if (PartidaResumo_->NudgeLiberado) return Cutucar();
    AbrirPartida_(PartidaResumo_);
}

// The refresh follows the call directly and rereads the same summary object, so it shows what
// Cutucar has changed in it by then.
void MatchCardController::Cutucar() {
    PartidaService_->Cutucar(PartidaResumo_);
    UpdateCardState();
    MatchCardView_->Shake();
}

Handle<DesafioItemController> DesafioItemController::Init(const Ref<Desafio>& desafio,
                                                          const Ref<IImageFetcherService>& imageFetcherService,
                                                          const Handle<IAudioManager>& audioManager,
                                                          Action<Ref<Desafio>> openDesafio, int index) {
    // The action holds the challenge, so the tap opens the one the card was filled from. As a
    // MatchCard it does not count as keeping the player on this screen.
    SetupCard(audioManager, CardType::MatchCard, [openDesafio, desafio] { openDesafio(desafio); });
    PlayerNameText_->SetText(desafio->Player->DisplayName());
    SetStyle(desafio->TipoDesafio);
    ProfilePictureController_->Init(Ref<IDisplayPlayer>(desafio->Player), imageFetcherService);
    ShowWithEntrySound(index, HomeAnimatedCards);
    return this;
}

void DesafioItemController::SetStyle(TipoDesafio tipoDesafio) {
    // CardStyles_ needs an entry for each kind of challenge that can arrive; with duplicates the
    // first one wins. A missing entry throws before the card's entrance starts.
    const auto style = std::ranges::find(CardStyles_, tipoDesafio, &CardStyle::TipoDesafio);
    if (style == CardStyles_.end()) throw InvalidOperationError("The card has no style for this challenge.");
    TipoText_->SetTextKey(style->HeaderTextKey);
    // Each call adds another background under the holder, so this is meant to run once per card.
    Instantiate(style->Background, BackgroundHolder_);
}

Handle<PartidaAleatoriaController> PartidaAleatoriaController::Init(Action<Domain::GameMode> iniciarPartida,
                                                                    Domain::GameMode gameMode,
                                                                    const Handle<IAudioManager>& audioManager,
                                                                    int index) {
    SetupCard(audioManager, CardType::RandomMatchCard, [iniciarPartida, gameMode] { iniciarPartida(gameMode); });
    GameModeController_->Init(gameMode);
    const bool isZen = gameMode == Domain::GameMode::Zen;
    // Only Zen and Classic have a footer text here; another mode, such as Marathon, throws before
    // the entrance.
    if (!isZen && gameMode != Domain::GameMode::Classic) throw ArgumentOutOfRangeError("gameMode");
    FooterText_->SetTextKey(isZen ? TextKey::card_Start_Zen_CTA : TextKey::card_Start_Classic_CTA);
    ShowWithEntrySound(index, HomeAnimatedCards);
    return this;
}

// The order of the tests decides: a match in Aguardando with its nudge released is Poke, not
// WaitingOpponent. What is left over also ends as WaitingOpponent, including Finalizada.
MatchCardController::MatchCardType CardExtensions::ToMatchCardType(const PartidaResumo& partida) {
    using enum MatchCardController::MatchCardType;
    if (partida.NudgeLiberado) return Poke;
    if (partida.Status == PartidaStatus::VerResultado) return Result;
    return partida.Status == PartidaStatus::SeuTurno ? YourTurn : WaitingOpponent;
}

// Translates case by case, so the controller's and the view's enumerations need not share their
// numbers. A new match type needs a case here, or setting up its card throws.
View::MatchCardView::MatchCardType CardExtensions::ToMatchCardType(MatchCardController::MatchCardType matchCardType) {
    using Card = MatchCardController::MatchCardType;
    using Look = View::MatchCardView::MatchCardType;
    switch (matchCardType) {
        case Card::YourTurn:
            return Look::YourTurn;
        case Card::WaitingOpponent:
            return Look::WaitingOpponent;
        case Card::Poke:
            return Look::Poke;
        case Card::Result:
            return Look::Result;
        default:
            throw ArgumentOutOfRangeError("matchCardType");
    }
}

// The cast holds only while both enumerations keep the same numbers from SimilarAverageScore to
// Rematch; reordering one would report wrong kinds without an error. A value outside that range
// becomes Unknown instead of an undefined identifier.
TipoPartidaAnalyticsIdentifier CardExtensions::ToTipoPartidaAnalyticsIdentifier(TipoDesafio tipoDesafio) {
    // The two enumerations number the five kinds alike.
    const bool isKnown = tipoDesafio >= TipoDesafio::SimilarAverageScore && tipoDesafio <= TipoDesafio::Rematch;
    return isKnown ? static_cast<TipoPartidaAnalyticsIdentifier>(tipoDesafio) : TipoPartidaAnalyticsIdentifier::Unknown;
}

}  // namespace Velkor::Quillo::Controller
