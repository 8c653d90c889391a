/*
 * Feeds a fuzzed record to the game's services as though the server had sent it, and checks that
 * they end in a response. The first byte of an input picks a call and the rest is the record. The
 * call sets up what it needs against the local server, then hands a lambda to Serve, which arms
 * the HTTP stand for one endpoint, runs the lambda and puts the booted services back. One booted
 * game is shared by the inputs, so state left by one can reach the next unless it is restored or
 * fetched again. EndServedGame has to be called to free that game.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "base/logging.h"
#include "base/strings.h"
#include "fuzz/entries.h"
#include "quillo/domain/avatar/avatar.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/consensus/consensus_partida.h"
#include "quillo/domain/consensus/consensus_rodada_setup.h"
#include "quillo/domain/content/categoria.h"
#include "quillo/domain/custo/custo.h"
#include "quillo/domain/custo/despesa.h"
#include "quillo/domain/daily/daily_goal.h"
#include "quillo/domain/ladder/ladder.h"
#include "quillo/domain/ladder/partida_ladder.h"
#include "quillo/domain/marathon/marathon.h"
#include "quillo/domain/marathon/marathon_partida.h"
#include "quillo/domain/mission/mission.h"
#include "quillo/domain/mission/mission_list.h"
#include "quillo/domain/partida/partida.h"
#include "quillo/domain/partida/rodada_setup.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/domain/player/player_resumo.h"
#include "quillo/domain/profile/report_reason.h"
#include "quillo/domain/secret_word/secret_word_partida.h"
#include "quillo/domain/secret_word/secret_word_rodada_setup.h"
#include "quillo/service/ads/i_quillo_ad_service.h"
#include "quillo/service/ads/placement_services.h"
#include "quillo/service/collectibles/collectible_service.h"
#include "quillo/service/config/config_service.h"
#include "quillo/service/consensus/consensus_service.h"
#include "quillo/service/content/language_content_service.h"
#include "quillo/service/daily/daily_goal_service.h"
#include "quillo/service/endpoints.h"
#include "quillo/service/ladder/ladder_service.h"
#include "quillo/service/liga/ranking_service.h"
#include "quillo/service/marathon/marathon_service.h"
#include "quillo/service/mission/mission_service.h"
#include "quillo/service/partida/gameplay_classic_service.h"
#include "quillo/service/partida/partida_service.h"
#include "quillo/service/player/i_player_service.h"
#include "quillo/service/profile/avatar_service.h"
#include "quillo/service/profile/profile_service.h"
#include "quillo/service/secret_word/secret_word_service.h"
#include "quillo/service/settings/consent_service.h"
#include "quillo/service/social/friends_service.h"
#include "quillo/service/social/i_social_service.h"
#include "support/service/game_bench.h"
#include "tamsel/service/http_caller.h"

namespace Velkor::Fuzz {
namespace {

using namespace Quillo;
using namespace Quillo::Domain;
using namespace Quillo::Service;
using Tamsel::Service::Body;
using Tamsel::Service::HttpData;
using Tamsel::Service::HttpResponse;
using Tamsel::Service::ProgressSink;
using Tamsel::Service::ServiceEndPointCode;
using Tamsel::Service::UriCode;

/// What an entry reports when a service's call ended in anything but its response: the fuzzer takes it for a fault.
struct EscapedFromService : std::logic_error {
    using std::logic_error::logic_error;
};

/// Answers the calls of one endpoint with the record under test, in an envelope that is ok, and passes every other
/// call on to the local server.
class AnswerStand : public Tamsel::Service::IHttpCaller {
public:
    // Resets the count, so that what Disarm returns covers this one arming. The code must not be
    // empty, since PostJson takes an empty code as disarmed.
    void Arm(std::string code, std::string record) {
        Code_ = std::move(code);
        Record_ = std::move(record);
        Served_ = 0;
    }
    /// How many calls it answered since it was armed.
    int Disarm() {
        // An empty code sends later calls to the local server again; the count stays as it is
        // until the next Arm.
        Code_.clear();
        return Served_;
    }

    Task<HttpResponse<Body>> PostJson(UriCode uriCode, HttpData data, ProgressSink progress) override {
        // With nothing armed, as during the boot and the setup before Serve, the call goes to the
        // network. While armed, calls to other endpoints still do, so a service that needs two
        // endpoints gets one real answer and one made from the record.
        if (Code_.empty() || uriCode.Code != Code_) return Network_->PostJson(uriCode, std::move(data), progress);
        ++Served_;
        HttpResponse<Body> response;
        // The response has the outward signs of success, status 200 with internet, so that what
        // the service makes of it depends on the record and not on a failure of the transport.
        response.SupportCode.UriCode = uriCode;
        response.SupportCode.HttpStatusCode = 200;
        response.SupportCode.HasInternet = true;
        // The record goes in as raw text, neither parsed nor escaped: {"A":1} ends the body as
        // "Record":{"A":1}}, while an empty record, or one cut off inside an object, makes the
        // whole body malformed JSON. Services thus meet bodies that cannot be parsed as well as
        // records of the wrong shape.
        response.Data = R"({"Ok":true,"Status":0,"Msg":"","Record":)" + Record_ + "}";
        return TaskFromResult(std::move(response));
    }
    Task<HttpResponse<Body>> GetBytes(UriCode uriCode, ProgressSink progress) override {
        // Byte downloads are not answered from the record, even while the stand is armed.
        return Network_->GetBytes(uriCode, progress);
    }

private:
    Ref<Tamsel::Service::IHttpCaller> Network_ = New<Tamsel::Service::HttpCaller>();
    std::string Code_;
    std::string Record_;
    int Served_ = 0;
};

/// Keeps what a failure that nobody awaited leaves in the log: a call that was not awaited has no other way out.
class DroppedFailures : public ILoggerSink {
public:
    void V(std::string_view, std::string_view, std::string_view, std::string_view) override {}
    void I(std::string_view, std::string_view, std::string_view, std::string_view) override {}
    void E(std::string_view owner, std::string_view, const ErrorDetails& exception, std::string_view) override {
        const std::lock_guard lock(Mutex_);
        // Only lines owned by "Task" count, and only between Watch and Stop. Failures logged
        // during the boot or the setup, and errors logged under another owner, are left out.
        if (Watching_ && owner == "Task") Lines_.push_back(exception.Message);
    }

    void Watch() {
        const std::lock_guard lock(Mutex_);
        Watching_ = true;
        Lines_.clear();
    }
    std::vector<std::string> Stop() {
        const std::lock_guard lock(Mutex_);
        Watching_ = false;
        // Takes the lines out and leaves the list empty, so that a failure is reported for one
        // call only.
        return std::exchange(Lines_, {});
    }

private:
    // Guards both the flag and the lines, which E, Watch and Stop all touch.
    std::mutex Mutex_;
    bool Watching_ = false;
    std::vector<std::string> Lines_;
};

/// The game without its screens, booted once against the local server, whose calls the inputs answer one at a time.
class ServedGame : public GameBench {
public:
    ServedGame() {
        // Stand_ is made by its member initialiser before this body runs. It is put in place
        // before Restart and is still disarmed, so the calls of the boot can pass through it to
        // the local server.
        Bench.Transport = Stand_;
        Bench.Restart();
        Logger::Instance()->RegisterLoggerSink(Dropped_);
        Start(12);
        // Serve reads the id of the player's Liga for "@liga" at every call, so the player has to
        // be in a league before the first input.
        Switch("league join");
        // Enough for every spending of every input.
        Switch("wallet coins 1000000");
        Switch("wallet gems 1000000");
    }

    // The base bench has a virtual TestBody; this one is made with new and driven by ServeAnswer,
    // so there is nothing to run here.
    void TestBody() override {}

    /// The player as the server knows them, whatever an earlier record made of them on the device: with no spending to
    /// send, the answer is the server's account of the player.
    void TakePlayerFromServer() { Data(Get<IPlayerService>()->SincronizarDespesas({})); }

    /// Texts of the record that stand for what the game holds, as "@partida" for the id of the match of the call.
    using Names = std::vector<std::pair<std::string, std::string>>;

    /// Whether the call, made while the endpoint's calls get the record, ended in a response that is ok. Besides the
    /// names given, "@player" stands for the player's id, "@liga" for their league's and "@server" for the server's
    /// address.
    template <class Call>
    bool Serve(const ServiceEndPointCode& endPoint, Call call, Names names = {}) {
        const std::string route = endPoint.EndPoint();
        names.emplace_back("@player", Player()->Id.ToString());
        names.emplace_back("@liga", Player()->Liga->Id.ToString());
        names.emplace_back("@server", Server.BaseUrl());
        std::string record = Record;
        // Names are replaced in a copy, so Record keeps the input's own text. The caller's names
        // go first and the three shared ones after them, as plain text wherever they stand:
        // {"Id":"@partida"} gets the id of the match at hand. This lets an input refer to ids that
        // exist only once the setup has run.
        for (const auto& [name, value] : names) record = Strings::Replace(record, name, value);
        // Arming and watching come after the setup and the names, so neither the calls made by the
        // setup nor the failures logged during it are counted.
        Stand_->Arm(endPoint.Code(), std::move(record));
        Dropped_->Watch();
        // Has to run once on each way out. It disarms and restores before it can throw, so that
        // the next input finds the booted services and a disarmed stand even after a failure.
        const auto stop = [&] {
            const int served = Stand_->Disarm();
            Restore();
            const auto dropped = Dropped_->Stop();
            // One dropped failure is enough to fail the call, even if its response was ok; the
            // message names the first.
            if (!dropped.empty()) throw EscapedFromService(route + ", not awaited: " + dropped.front());
            return served;
        };
        bool ok = true;
        try {
            // decltype looks at the type without making the call. A call that returns nothing,
            // such as the one that loads the friend list, cannot say whether it went well, so ok
            // stays true and the count of served calls decides.
            if constexpr (std::is_void_v<decltype(call())>) {
                call();
            } else {
                ok = Await(call());
            }
            // What the call left to go on by itself.
            Bench.RunFor(TimeSpan::FromSeconds(1));
        } catch (const Error& error) {
            // If there is a dropped failure as well, stop throws its own report, which then takes
            // the place of the one below.
            stop();
            throw EscapedFromService(route + ": " + error.what());
        } catch (...) {
            stop();
            throw;
        }
        // stop stands first so that it runs even when ok is false. A call that did not reach the
        // armed endpoint gives false, since the record was not tried: two answers served and an ok
        // response give true, none served gives false whatever the response.
        return stop() > 0 && ok;
    }

    /// A new instance of the service in place of the booted one, until the call is over.
    template <class Interface, class Class, class... Args>
    Ref<Class> Fresh(Args&&... args) {
        // Saves the booted service before Add puts the new one in its place. Restore, run by
        // Serve, brings it back, so a Fresh has to be followed by a Serve. Replace an interface
        // once per call: a second Fresh would save the first replacement, and Restore would end on
        // that one.
        Replaced_.emplace_back(typeid(Interface), Bench.App->Services.at(typeid(Interface)));
        return Bench.Add<Interface, Class>(std::forward<Args>(args)...);
    }

    /// "@categoria1" and on for the ids of the categories, in their order.
    static Names CategoriesOf(const std::vector<Ref<Categoria>>& categories) {
        Names names;
        for (std::size_t i = 0; i < categories.size(); ++i) {
            names.emplace_back("@categoria" + std::to_string(i + 1), categories[i]->Id.ToString());
        }
        return names;
    }
    static Names MatchOf(const PartidaIdentificavel& partida) { return {{"@partida", partida.Id.ToString()}}; }

    using GameBench::AnswerRound;
    using GameBench::Config;
    using GameBench::Kind;
    using GameBench::Language;
    using GameBench::Origin;
    using GameBench::Player;
    using ServerBench::Data;
    using ServerBench::Get;
    using ServerBench::Switch;

    Ref<Despesa> Spend(int coins) const {
        return Get<IPlayerService>()->FazerDespesa(New<Custo>(CustoType::Coins, coins));
    }

    /// A classic match of the player's own, its round prepared and answered.
    Ref<Partida> PlayedRound() {
        // The steps follow a round: challenge, letter, preparation, answers. TerminarRodada is
        // left to the caller, which either serves that step with the record or ends the round
        // against the local server to reach a later one. Call this outside the lambda given to
        // Serve, while the stand is disarmed.
        const auto classic = Get<IGameplayClassicService>();
        const auto partida = Data(classic->DesafiarPlayer(Get<IPlayerService>()->FazerDespesaFree(), Language(),
                                                          GameMode::Classic, Opponent(), Origin, Kind));
        // The letter is drawn before PrepararRodada; a match without a RodadaCreator skips the
        // draw.
        if (const auto setup = partida->RodadaCreator) setup->SetCurrentLetter(setup->SortearLetra());
        Data(classic->PrepararRodada(partida));
        AnswerRound(*partida);
        return partida;
    }

    // Takes the first of the list, so the local server has to offer at least one opponent.
    Ref<PlayerResumo> Opponent() { return Data(Get<IPartidaService>()->GetOpponentList(Language())).at(0); }

    Ref<MarathonPartida> MarathonRun() {
        const auto marathons = Get<IMarathonService>();
        // The value of the response is dropped and the match is read back from the service. It
        // therefore has to be the booted service, the one that Get also gives to the calls that go
        // on with the match.
        Data(marathons->GetPartida(Language(), Get<IPlayerService>()->FazerDespesaFree(), Origin, Kind));
        return marathons->Partida();
    }

    Ref<SecretWordPartida> SecretWordMatch() {
        const auto secretWord = Get<ISecretWordService>();
        const auto offer = Data(secretWord->GetSecretWordRodadaSetup(Language()));
        // The draw comes before CategoriasSorteadas is read, and its first entry becomes the
        // category. That choice has to be made before GetPartida, which is not passed a category.
        offer->SortearOpcoesDaRodada(3);
        secretWord->SetCategoria(offer->CategoriasSorteadas.at(0));
        Data(secretWord->GetPartida(Language(), nullptr, Origin, Kind));
        return secretWord->Partida();
    }

    Ref<ConsensusPartida> ConsensusMatch() {
        const auto consensus = Get<IConsensusService>();
        Data(consensus->GetPartida(Language(), nullptr, Origin, Kind));
        return consensus->Partida();
    }

    Ref<Ladder> OpenLadder() {
        const auto ladders = Get<ILadderService>();
        return Data(ladders->GetLadder(ladders->HomeCardLadderResumo(), false));
    }

    // Takes the second mission of the daily list, so that list must hold at least two.
    Ref<Mission> DailyMission() { return Data(Get<IMissionService>()->GetMissionList())->Diaria->Missions.at(1); }

    /// The record that the endpoint's calls get.
    std::string Record;

private:
    template <class T>
    bool Await(const Task<ServiceResponse<T>>& task) {
        // A response that is not ok is an accepted end of a call: it makes Serve return false,
        // whereas an exception is reported as a fault.
        return Bench.Await(task).Ok;
    }
    bool Await(const Task<>& task) {
        // A plain task has no response to look at, so reaching its end counts as ok.
        Bench.Await(task);
        return true;
    }

    void Restore() {
        // Works in the order of saving and then empties the list, so that a later call does not
        // put the same services back again. For calls that use Get alone the list is empty and
        // nothing changes.
        for (const auto& [type, service] : Replaced_) Bench.App->Services[type] = service;
        Replaced_.clear();
    }

    // The same object as Bench.Transport, kept here under its own type so that Serve can arm and
    // disarm it.
    Ref<AnswerStand> Stand_ = New<AnswerStand>();
    Ref<DroppedFailures> Dropped_ = New<DroppedFailures>();
    std::vector<std::pair<std::type_index, Ref<Tamsel::Core::IService>>> Replaced_;
};

using Call = std::function<bool(ServedGame&)>;

/// Each service's call that turns an answer's record into the game's model, in the order in which the first byte picks
/// them; new ones go at the end, so that the corpus keeps its meaning.
const std::vector<Call>& Calls() {
    using G = ServedGame&;
    // Built once, on the first use. What stands before Serve runs with the stand disarmed, against
    // the local server; what stands in the inner lambda runs with the record in play. Fresh gives
    // a call a new service that does not hold what the booted one has loaded, while Get lets it go
    // on from the state of the booted one.
    static const std::vector<Call> calls{
        [](G g) {
            const auto config = g.Fresh<IConfigService, ConfigService>();
            return g.Serve(EndPoints::Config_Get, [&] {
                // LoadConfig starts the load and the next call waits for it. Both are inside the
                // lambda, since a load begun before Serve could be answered by the local server
                // instead of the record.
                config->LoadConfig();
                return config->WaitForLoadConfigCallCompletion();
            });
        },
        [](G g) {
            const auto contents = g.Fresh<ILanguageContentService, LanguageContentService>();
            return g.Serve(EndPoints::Categoria_List, [&] {
                contents->UpdateLocalContent();
                return contents->GetOrUpdateContent(g.Language());
            });
        },
        [](G g) {
            const auto classic = g.Get<IGameplayClassicService>();
            return g.Serve(EndPoints::Partida_Random, [&] {
                return classic->IniciarPartidaAleatoria(g.Get<IPlayerService>()->FazerDespesaFree(), g.Language(),
                                                        GameMode::Classic, g.Origin, g.Kind);
            });
        },
        [](G g) {
            // Looked up outside the lambda, so that the opponent comes from the local server and
            // only the challenge runs with the record.
            const auto opponent = g.Opponent();
            const auto classic = g.Get<IGameplayClassicService>();
            return g.Serve(EndPoints::Player_Publico, [&] {
                return classic->DesafiarPlayer(g.Get<IPlayerService>()->FazerDespesaFree(), g.Language(),
                                               GameMode::Classic, opponent, g.Origin, g.Kind);
            });
        },
        [](G g) {
            const auto classic = g.Get<IGameplayClassicService>();
            const auto partida =
                g.Data(classic->DesafiarPlayer(g.Get<IPlayerService>()->FazerDespesaFree(), g.Language(),
                                               GameMode::Classic, g.Opponent(), g.Origin, g.Kind));
            partida->RodadaCreator->SetCurrentLetter(partida->RodadaCreator->SortearLetra());
            // Palavra_Hint is served in three of the calls, here and for RevelaRespostas and
            // PegarDica, as each reads the record through a different method. The ids of the
            // chosen categories go in as names, so the record can speak of the categories of this
            // very round.
            return g.Serve(
                EndPoints::Palavra_Hint, [&] { return classic->PrepararRodada(partida); },
                g.CategoriesOf(partida->RodadaCreator->CategoriasEscolhidas));
        },
        [](G g) {
            const auto partida = g.PlayedRound();
            // The round is answered but not yet ended, so TerminarRodada is the step that meets
            // the record.
            return g.Serve(
                EndPoints::Partida_Play, [&] { return g.Get<IGameplayClassicService>()->TerminarRodada(partida); },
                g.MatchOf(*partida));
        },
        [](G g) {
            const auto classic = g.Get<IGameplayClassicService>();
            // Here the round is ended against the local server first, so AbrirPartida reads the
            // record for a match whose round has already been sent.
            const auto partida = g.Data(classic->TerminarRodada(g.PlayedRound()));
            return g.Serve(
                EndPoints::Partida_Get, [&] { return classic->AbrirPartida(partida, g.Origin, g.Kind); },
                g.MatchOf(*partida));
        },
        [](G g) {
            const auto matches = g.Fresh<IPartidaService, PartidaService>();
            return g.Serve(EndPoints::Partida_List, [&] { return matches->UpdateResumos(); });
        },
        [](G g) {
            const auto matches = g.Fresh<IPartidaService, PartidaService>();
            return g.Serve(EndPoints::Partida_Desafios, [&] { return matches->GetDesafios(); });
        },
        [](G g) {
            const auto matches = g.Get<IPartidaService>();
            return g.Serve(EndPoints::Partida_Oponentes, [&] { return matches->GetOpponentList(g.Language()); });
        },
        [](G g) {
            const auto matches = g.Get<IPartidaService>();
            return g.Serve(EndPoints::Partida_Sugestoes, [&] { return matches->GetSuggestionList({}); });
        },
        [](G g) {
            const auto partida = g.Data(g.Get<IGameplayClassicService>()->TerminarRodada(g.PlayedRound()));
            return g.Serve(EndPoints::Palavra_Hint, [&] { return g.Get<IPartidaService>()->RevelaRespostas(partida); });
        },
        [](G g) {
            const auto marathons = g.Fresh<IMarathonService, MarathonService>();
            return g.Serve(EndPoints::Marathon_Get, [&] { return marathons->GetMarathon(); });
        },
        [](G g) {
            const auto marathons = g.Fresh<IMarathonService, MarathonService>();
            return g.Serve(EndPoints::Marathon_Resumo, [&] {
                marathons->MarathonBoot();
                return marathons->WaitForMarathonBootCallCompletion();
            });
        },
        [](G g) {
            const auto marathons = g.Fresh<IMarathonService, MarathonService>();
            return g.Serve(EndPoints::Marathon_Conteudo, [&] {
                return marathons->GetPartida(g.Language(), g.Get<IPlayerService>()->FazerDespesaFree(), g.Origin,
                                             g.Kind);
            });
        },
        [](G g) {
            const auto run = g.MarathonRun();
            // The word itself matters little: when the play call goes out, the stand answers it,
            // so the record stands for the server's verdict on "zzzz".
            return g.Serve(
                EndPoints::Marathon_Play, [&] { return g.Get<IMarathonService>()->ValidateRodada("zzzz", run); },
                g.MatchOf(*run));
        },
        [](G g) {
            const auto run = g.MarathonRun();
            return g.Serve(EndPoints::Palavra_Hint, [&] { return g.Get<IMarathonService>()->PegarDica(run); });
        },
        [](G g) {
            const auto run = g.MarathonRun();
            return g.Serve(
                EndPoints::Marathon_Terminar_Partida, [&] { return g.Get<IMarathonService>()->TerminarPartida(run); },
                g.MatchOf(*run));
        },
        [](G g) {
            const auto secretWord = g.Fresh<ISecretWordService, SecretWordService>();
            // Runs before Serve arms the stand, so it belongs to the setup and not to what the
            // record is meant to answer.
            secretWord->LoadData();
            return g.Serve(EndPoints::Secret_Word_Conteudo,
                           [&] { return secretWord->GetSecretWordRodadaSetup(g.Language()); });
        },
        [](G g) {
            const auto secretWord = g.Get<ISecretWordService>();
            // The same steps as SecretWordMatch up to GetPartida, which is left to the lambda so
            // that the record can answer it.
            const auto offer = g.Data(secretWord->GetSecretWordRodadaSetup(g.Language()));
            offer->SortearOpcoesDaRodada(3);
            secretWord->SetCategoria(offer->CategoriasSorteadas.at(0));
            return g.Serve(EndPoints::Secret_Word_Partida,
                           [&] { return secretWord->GetPartida(g.Language(), nullptr, g.Origin, g.Kind); });
        },
        [](G g) {
            const auto partida = g.SecretWordMatch();
            return g.Serve(
                EndPoints::Secret_Word_Play,
                [&] { return g.Get<ISecretWordService>()->ValidateGuess("zzzz", partida); }, g.MatchOf(*partida));
        },
        [](G g) {
            const auto partida = g.SecretWordMatch();
            return g.Serve(
                EndPoints::Secret_Word_Terminar_Partida,
                [&] { return g.Get<ISecretWordService>()->TerminarPartida(partida); }, g.MatchOf(*partida));
        },
        [](G g) {
            const auto consensus = g.Fresh<IConsensusService, ConsensusService>();
            // This entry and the next make the same GetPartida call with a different endpoint
            // under test. Here the content comes from the record, and a call to Consensus_Partida
            // would pass to the local server; the next entry turns that round and uses the booted
            // service.
            return g.Serve(EndPoints::Consensus_Conteudo,
                           [&] { return consensus->GetPartida(g.Language(), nullptr, g.Origin, g.Kind); });
        },
        [](G g) {
            const auto consensus = g.Get<IConsensusService>();
            return g.Serve(EndPoints::Consensus_Partida,
                           [&] { return consensus->GetPartida(g.Language(), nullptr, g.Origin, g.Kind); });
        },
        [](G g) {
            const auto partida = g.ConsensusMatch();
            return g.Serve(
                EndPoints::Consensus_Play, [&] { return g.Get<IConsensusService>()->ValidateAnswer("zzzz", partida); },
                g.MatchOf(*partida));
        },
        [](G g) {
            const auto partida = g.ConsensusMatch();
            // Besides the match, the record can name the category of its current round. Both ids
            // are taken before TerminarPartida runs, so they are those of the match as it was
            // played.
            return g.Serve(
                EndPoints::Consensus_Terminar_Partida,
                [&] { return g.Get<IConsensusService>()->TerminarPartida(partida); },
                {{"@partida", partida->Id.ToString()}, {"@categoria1", partida->Rodada->Categoria->Id.ToString()}});
        },
        [](G g) {
            const auto ladders = g.Fresh<ILadderService, LadderService>();
            return g.Serve(EndPoints::Ladder_List, [&] { return ladders->UpdateLadderList(); });
        },
        [](G g) {
            const auto ladders = g.Get<ILadderService>();
            return g.Serve(EndPoints::Ladder_Agendada_List, [&] { return ladders->GetAndUpdateLadderAgendadasList(); });
        },
        [](G g) {
            // The summary comes from the booted service, so this line has to stand before Fresh;
            // after it, Get would find the new instance in its place.
            const auto resumo = g.Get<ILadderService>()->HomeCardLadderResumo();
            const auto ladders = g.Fresh<ILadderService, LadderService>();
            return g.Serve(EndPoints::Ladder_Get, [&] { return ladders->GetLadder(resumo, false); });
        },
        [](G g) {
            const auto ladders = g.Fresh<ILadderService, LadderService>();
            // The new instance loads its list from the local server and is waited for before the
            // stand is armed, so GetLaddersParaHome starts with a list while the single ladders
            // come from the record.
            ladders->GetLadderList();
            g.Data(ladders->WaitForGetLadderListCallCompletion());
            return g.Serve(EndPoints::Ladder_Get, [&] { return ladders->GetLaddersParaHome(); });
        },
        [](G g) {
            const auto ladder = g.OpenLadder();
            return g.Serve(EndPoints::Ladder_Partida, [&] {
                return g.Get<ILadderService>()->GetPartidaLadder(ladder, g.Spend(0), g.Origin, g.Kind);
            });
        },
        [](G g) {
            const auto ladders = g.Get<ILadderService>();
            // A ladder match is prepared and answered as in PlayedRound, but no letter is set
            // here, and TerminarRodadaLadder ends it at an endpoint of its own.
            const auto partida = g.Data(ladders->GetPartidaLadder(g.OpenLadder(), g.Spend(0), g.Origin, g.Kind));
            g.Data(g.Get<IGameplayClassicService>()->PrepararRodada(partida));
            g.AnswerRound(*partida);
            return g.Serve(
                EndPoints::Partida_Play_Ladder, [&] { return ladders->TerminarRodadaLadder(partida); },
                g.MatchOf(*partida));
        },
        [](G g) {
            const auto missions = g.Fresh<IMissionService, MissionService>();
            return g.Serve(EndPoints::Mission_List, [&] { return missions->GetMissionList(); });
        },
        [](G g) {
            const auto missions = g.Fresh<IMissionService, MissionService>();
            return g.Serve(EndPoints::Mission_Resumo, [&] { return missions->GetMissionResumo(); });
        },
        [](G g) {
            const auto mission = g.DailyMission();
            const auto cost = g.Config()->MissionConfig->CustoTrocar;
            return g.Serve(EndPoints::Mission_Change, [&] {
                return g.Get<IMissionService>()->ChangeMission(mission, g.Get<IPlayerService>()->FazerDespesa(cost));
            });
        },
        [](G g) {
            // Switched before DailyMission fetches the list, so that the list comes from a server
            // that has already been told to complete the missions.
            g.Switch("missions complete");
            const auto mission = g.DailyMission();
            return g.Serve(EndPoints::Mission_Collect,
                           [&] { return g.Get<IMissionService>()->CollectMission(mission); });
        },
        [](G g) {
            const auto daily = g.Fresh<IDailyGoalService, DailyGoalService>();
            return g.Serve(EndPoints::DailyGoal_Get, [&] { return daily->UpdateDaily(); });
        },
        [](G g) {
            g.Switch("missions complete");
            const auto daily = g.Get<IDailyGoalService>();
            // The goal is fetched after the switch and before Collect, which takes no argument and
            // so has to work on what the service already holds.
            g.Data(daily->UpdateDaily());
            return g.Serve(EndPoints::DailyGoal_Collect, [&] { return daily->Collect(); });
        },
        [](G g) {
            const auto ranking = g.Fresh<IRankingService, RankingService>();
            return g.Serve(EndPoints::Liga_Tiers, [&] { return ranking->GetTierInfosList(); });
        },
        [](G g) {
            const auto ranking = g.Get<IRankingService>();
            return g.Serve(EndPoints::Liga_Resultado, [&] { return ranking->GetLeagueResult(); });
        },
        [](G g) {
            const auto ranking = g.Get<IRankingService>();
            return g.Serve(EndPoints::Liga_Ranking, [&] { return ranking->GetLeague(); });
        },
        [](G g) {
            const auto ranking = g.Get<IRankingService>();
            return g.Serve(EndPoints::Liga_Ranking_Amigos, [&] { return ranking->GetRankingFriends({}); });
        },
        [](G g) {
            const auto profiles = g.Fresh<IProfileService, ProfileService>();
            return g.Serve(EndPoints::Profile_Me, [&] { return profiles->GetProfile(g.Player()); });
        },
        [](G g) {
            const auto opponent = g.Opponent();
            return g.Serve(EndPoints::Profile_Other, [&] { return g.Get<IProfileService>()->GetProfile(opponent); });
        },
        [](G g) {
            const auto avatars = g.Data(g.Get<IAvatarService>()->List());
            return g.Serve(EndPoints::Profile_Update, [&] {
                return g.Get<IProfileService>()->Update(avatars->Avatares.at(0), g.Player()->Profile->Username);
            });
        },
        [](G g) {
            const auto opponent = g.Opponent();
            return g.Serve(EndPoints::Player_Report, [&] {
                return g.Get<IProfileService>()->ReportPlayer(opponent, ReportReason::Outro, nullptr);
            });
        },
        [](G g) {
            const auto avatars = g.Get<IAvatarService>();
            return g.Serve(EndPoints::Avatar_List, [&] { return avatars->List(); });
        },
        [](G g) {
            const auto opponent = g.Opponent();
            return g.Serve(EndPoints::Player_Follow, [&] {
                return g.Get<IFriendsService>()->AddFriend(opponent, TipoAmizadeAnalyticsIdentifier::FindViaName);
            });
        },
        [](G g) {
            const auto friends = g.Fresh<IFriendsService, FriendsService>();
            // The lambda returns nothing, so a failure of the load shows only if it is thrown at
            // once, comes up in the second that Serve lets run, or is left in the log that
            // Dropped_ keeps.
            return g.Serve(EndPoints::Player_Following, [&] { friends->LoadFriendList(); });
        },
        [](G g) {
            // Counts over all inputs, so the text is "a1", then "a2" and so on. No search repeats
            // an earlier text, and an answer kept for one could not stand in for the call. The
            // same input therefore sends a different text when it is run again.
            static int searches = 0;
            const auto social = g.Get<ISocialService>();
            return g.Serve(EndPoints::Player_Search,
                           [&] { return social->SearchQuilloPlayers("a" + std::to_string(++searches)); });
        },
        [](G g) {
            const auto player = g.Get<IPlayerService>();
            // The same method as in TakePlayerFromServer, but with a spending to send. The record
            // may change the player on the device; the next ServeAnswer fetches the player again
            // before its own call.
            return g.Serve(EndPoints::Player_Cobrar,
                           [&] { return player->SincronizarDespesas({player->FazerDespesaFree()}); });
        },
        [](G g) {
            const auto consent = g.Fresh<IConsentService, ConsentService>();
            return g.Serve(EndPoints::Consent_Get, [&] {
                consent->GetConsent();
                return consent->WaitForGetConsentCallCompletion();
            });
        },
        [](G g) {
            // Fresh passes the three lists on to the constructor of CollectibleService.
            const auto collectibles = g.Fresh<ICollectibleService, CollectibleService>(
                std::vector<std::string>{"default", "ocean"}, std::vector<std::string>{"default"},
                std::vector<std::string>{"default"});
            return g.Serve(EndPoints::Collectible_List, [&] { return collectibles->GetCollectiblesList(); });
        },
        [](G g) {
            const auto ads = g.Get<IQuilloAdService>();
            // The template argument picks the reward. This one is served at Reward_Collect and the
            // shop's, in the next entry, at TimedReward_Collect, so the record is tried at both
            // endpoints.
            return g.Serve(EndPoints::Reward_Collect,
                           [&] { return ads->CollectReward<ICategoryCoinsRewardedService>(); });
        },
        [](G g) {
            const auto ads = g.Get<IQuilloAdService>();
            return g.Serve(EndPoints::TimedReward_Collect,
                           [&] { return ads->CollectReward<IShopCoinsRewardedService>(); });
        },
    };
    return calls;
}

// Null until the first input that is not empty, and again after EndServedGame. A plain pointer
// frees nothing when the program ends, so the game lives until EndServedGame deletes it.
ServedGame* Game = nullptr;

}  // namespace

bool ServeAnswer(std::string_view bytes) {
    if (bytes.empty()) return false;
    // If the boot throws, Game stays null and the next input tries to boot again.
    if (!Game) Game = new ServedGame;
    // Copies the bytes, so the game does not depend on the input's buffer afterwards. An input of
    // one byte gives an empty record, which is still served.
    Game->Record = bytes.substr(1);
    // Has to come before the picked call, while the stand is disarmed, so that the player's
    // account is the server's and not the record.
    Game->TakePlayerFromServer();
    const auto& calls = Calls();
    // The cast keeps the byte within 0 to 255 whether or not char is signed, and the remainder
    // makes each value a valid index: byte 2 picks the third entry, the random match. A new entry
    // changes the divisor, so it is the bytes below the old size that are sure to keep their call.
    return calls[static_cast<unsigned char>(bytes[0]) % calls.size()](*Game);
}

void EndServedGame() {
    // Game is set to null before the delete, so a second call, or one made when no input booted
    // the game, deletes a null pointer and does nothing. A later ServeAnswer would boot a new
    // game.
    delete std::exchange(Game, nullptr);
}

}  // namespace Velkor::Fuzz
