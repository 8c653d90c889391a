/*
 * Lets a script play a marathon run without knowing its words beforehand. Both commands read the
 * current round from the game's own service, then run ordinary script lines built from it, so
 * typing and checking take the same path as written commands.
 */
#include "base/strings.h"
#include "driver/game_host.h"
#include "driver/session.h"
#include "quillo/domain/content/categoria.h"
#include "quillo/domain/marathon/marathon_partida.h"
#include "quillo/domain/marathon/marathon_rodada_setup.h"
#include "quillo/service/marathon/i_marathon_service.h"
#include "tamsel/engine/base_application.h"

namespace Velkor::Drive {
namespace {

// Looked up afresh on each call, because the run moves on between commands.
Ref<Quillo::Domain::MarathonRodada> CurrentWord() {
    const auto run =
        Tamsel::Engine::BaseApplication::Instance()->GetService<Quillo::Service::IMarathonService>()->Partida();
    if (!run) throw CommandError("no marathon run has started");
    return run->RodadaAtual;
}

// The answer comes from the driver's server, asked with the round's letter and category; a refusal
// fails the command before anything is typed.
void TypeAnswer(Session& session, Arguments& arguments) {
    const auto asked = CurrentWord();
    const Server::CommandResult word = session.Host<GameHost>().Command({"word", asked->Letra, asked->Categoria->Nome});
    if (!word.Ok) throw CommandError(word.Text);

    std::string answer = word.Text;
    // Only the initial changes: "casa" is typed as "ċasa".
    if (arguments.Accept("accented")) {
        // Most letters take a dot above.
        answer = Strings::Compose(Strings::Substring(answer, 0, 1) + "\u0307") + Strings::Substring(answer, 1);
    }
    session.RunLine("type " + answer);
}

void ExpectCurrentWord(Session& session, Arguments&) {
    session.RunLine("expect text LetterTile \"" + CurrentWord()->Letra + "\"");
    session.RunLine("expect text CategoryText \"" + CurrentWord()->Categoria->Nome + "\"");
}

const bool Registered = RegisterCommands({
    {"marathon type", "[accented]",
     "type a right answer to the run's current word, or one with an accent on its initial", TypeAnswer},
    {"marathon expect", "", "the screen shows the letter and category that the run is at", ExpectCurrentWord},
});

}  // namespace
}  // namespace Velkor::Drive
