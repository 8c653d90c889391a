/*
 * Turns one fuzz input into one server answer and takes it through the same steps as the game:
 * unzipping, parsing, reading the envelope, then building the model and converting it to the
 * domain. The first byte chooses an entry from a fixed table, and that entry knows the model's
 * type and what else its conversion needs. Those extras come from a small game state built anew
 * for each input, some of it read from samples in the corpus. An Error anywhere on the way means
 * that the input was refused; other exceptions pass through to the caller.
 */
#include <functional>
#include <vector>

#include "base/files.h"
#include "fuzz/entries.h"
#include "quillo/domain/config/game_mode_config.h"
#include "quillo/domain/config/power_up_config.h"
#include "quillo/domain/events_hall/notification_tracker.h"
#include "quillo/domain/marathon/marathon_rodada_setup.h"
#include "quillo/domain/marathon/marathon_stats.h"
#include "quillo/service/model/ads/reward_collect.h"
#include "quillo/service/model/avatar/avatar.h"
#include "quillo/service/model/collectibles/collectible_list.h"
#include "quillo/service/model/config/config.h"
#include "quillo/service/model/consensus/consensus.h"
#include "quillo/service/model/content/conteudo.h"
#include "quillo/service/model/daily/daily_goal.h"
#include "quillo/service/model/ladder/ladder.h"
#include "quillo/service/model/ladder/partida_ladder.h"
#include "quillo/service/model/liga/liga_prizes.h"
#include "quillo/service/model/liga/liga_ranking.h"
#include "quillo/service/model/marathon/marathon.h"
#include "quillo/service/model/marathon/marathon_partida.h"
#include "quillo/service/model/mission/missao_list.h"
#include "quillo/service/model/mission/missao_resumo.h"
#include "quillo/service/model/partida/partida.h"
#include "quillo/service/model/partida/partida_resumo.h"
#include "quillo/service/model/player/player.h"
#include "quillo/service/model/profile/profile.h"
#include "quillo/service/model/secret_word/palavra_secreta.h"
#include "quillo/service/model/settings/consent.h"
#include "quillo/service/model/shop/product.h"
#include "quillo/service/model/shop/quillo_purchase.h"
#include "quillo/service/model/social/invite_friends_redeem.h"
#include "quillo/service/text/i_text_downloader_service.h"
#include "support/service/only_english.h"
#include "tamsel/pellum/locale_models.h"
#include "tamsel/plugins/iap/base_shop_service.h"
#include "tamsel/service/api_response.h"
#include "tamsel/service/gzipper.h"

namespace Velkor::Fuzz {
namespace {

using namespace Quillo;
using namespace Quillo::Service::Model;
using Domain::Samples::English;
using Tamsel::Jalvo::JalvoConverter;
using Tamsel::Jalvo::JalvoSettings;
using Tamsel::Jalvo::Json;

// Fixed for all conversions that ask for them, so that a result depends on the input's bytes and
// not on where a match was opened.
constexpr auto Origin = Domain::SceneAnalyticsIdentifier::Home;
constexpr auto Kind = Domain::TipoPartidaAnalyticsIdentifier::HomeMatchCard;

// The envelope, the record and the corpus samples are all read with these settings, so a sample is
// decoded just as an input is.
JalvoConverter Converter() {
    return JalvoConverter(JalvoSettings::ModelSettings());
}

/// What the conversions are given besides the record: the state of a game in English that is one category strong.
/// Each answer gets its own, since conversions may change what they are given.
struct Situation {
    // The expense is made by Me, the same player that the conversions are given.
    Ref<Domain::Despesa> Spend(int coins) const {
        return Me->FazerDespesa(New<Domain::Custo>(Domain::CustoType::Coins, coins));
    }

    /// The record of an answer of the corpus, as a model.
    template <class Model>
    static Ref<Model> Sample(const std::string& name) {
        // Drops the byte that picks the model and parses the rest as it stands, without unzipping,
        // so a sample named here must be stored as plain JSON. The path is relative to the working
        // directory. Samples are read while an answer is being decoded, so an Error from a spoilt
        // one makes DecodeAnswer give false, as if the input itself had been refused.
        return Converter().ToObject<Ref<Model>>(
            Json::Parse(Files::Read("tests/fuzz/corpus/answers/" + name).substr(1))["Record"]);
    }

    // Builds the run that a MarathonPartida record is converted against, from the corpus's own
    // content sample and the one category in Content.
    Ref<Domain::MarathonPartida> MarathonRun() const {
        const auto conteudo = Sample<Response::MarathonConteudo>("marathon_conteudo")->ToDomain(Content);
        // The weights are looked up under "en", so Content must stay in the language that Language
        // and Languages stand for.
        const auto weights = New<Domain::CategoriesConfig>()->Setup({Content})->CategoriesLocalInfoPerLanguage.at("en");
        const auto setup = New<Domain::MarathonRodadaSetup>(Language, Content, conteudo, weights, [] {});
        const auto run =
            New<Domain::MarathonPartida>(setup, TimeSpan::FromSeconds(60), TimeSpan(), Spend(20), Origin, Kind);
        // Done before the run is handed out, so that the conversion meets a run that has been
        // through this step and not one just constructed.
        run->SortearNovaRodada(1, false);
        return run;
    }

    // A ConsensusPartidaResultado is converted against this match. The mode has the same arguments
    // as in the decoder for ConsensusPartida, so the sample is converted here as it is when it
    // comes in as an input; change both together.
    Ref<Domain::ConsensusPartida> ConsensusMatch() const {
        return Sample<Response::ConsensusPartida>("consensus_partida")
            ->ToDomain(New<Domain::ConsensusGameMode>(Domain::GameMode::Consensus, 1, 4), Language, Content, Origin,
                       Kind);
    }

    // Both the attempt and the result of a secret word match need a match to belong to. Each call
    // converts the sample afresh, so a decoder may change the match it gets.
    Ref<Domain::SecretWordPartida> SecretWordMatch() const {
        return Sample<Response::PalavraSecretaPartida>("palavra_secreta_partida")
            ->ToDomain(Language, Content, Reveal, Origin, Kind);
    }

    // Members are initialised in the order in which they are declared, and some are built from
    // earlier ones: Content from Fruit, MarathonRules and Reveal from Price. Moving one above what
    // it uses would have it read a Ref that is not yet constructed.
    Ref<Service::ILanguageService> Languages = New<Service::OnlyEnglish>();
    Ref<Domain::PlayerLocal> Me = Domain::Samples::Player();
    Ref<Domain::ILanguage> Language = English();
    Ref<Domain::Categoria> Fruit = New<Domain::Categoria>(Guid::Parse("00000000-0000-0000-0000-000000000030"), "Fruit",
                                                          "Edible", 1, 0, false, Domain::DificuldadeCategoria::Easy);
    // Goes by way of an update, as content from the server does in the decoder for
    // ConteudoPorIdiomaList.
    Ref<Domain::LanguageContent> Content = Domain::Samples::ContentUpdate({Fruit})->ToLanguageContent();
    Ref<Domain::NotificationTracker> Tracker = New<Domain::NotificationTracker>();
    Ref<Domain::Custo> Price = New<Domain::Custo>(Domain::CustoType::Gems, 5);
    Ref<Domain::MarathonConfig> MarathonRules = New<Domain::MarathonConfig>(Price);
    Ref<Domain::PowerUpLetterRevealConfig> Reveal =
        New<Domain::PowerUpLetterRevealConfig>(Price, 5, Domain::PowerupType::DicaPalavraSecreta);
};

/// Downloads every text at once.
struct Texts : Service::ITextDownloaderService {
    Task<ServiceResponse<std::string>> GetDataManagementText() override { co_return Text(); }
    Task<ServiceResponse<std::string>> GetConsentText(std::string) override { co_return Text(); }
    // Both calls give this one text and await nothing, so converting a consent needs no network
    // and gives the same result on each run.
    static ServiceResponse<std::string> Text() { return {true, {}, "", nullptr, "We care."}; }
};

using Decoder = std::function<void(const Json& record, const Situation& given)>;

/// Reads the record as the caller does, and converts it as the service that asked does. A null record is null here.
template <class Model, class Convert>
Decoder As(Convert convert) {
    // The model's type is fixed inside the lambda, which lets decoders of unrelated models share
    // one table. The lambda keeps its own copy of convert, since the table outlives the call that
    // made it. Nothing is caught here: an Error from reading or converting goes up to
    // DecodeAnswer.
    return [convert](const Json& record, const Situation& given) {
        convert(Converter().ToObject<Ref<Model>>(record), given);
    };
}

/// Every answer the game asks for, in the order in which the first byte picks them; new ones go at the end, so that
/// the corpus keeps its meaning.
const std::vector<Decoder>& Decoders() {
    using namespace Response;
    using S = const Situation&;
    // Built at the first call and kept for the whole run. The position is the number that the
    // first byte carries: 0 is Config, 12 is ConteudoPorIdiomaList. An entry put in the middle
    // would shift those after it, and corpus files would then be decoded as other models. Seven
    // bits pick the entry, so no more than 128 can be reached.
    static const std::vector<Decoder> decoders{
        As<Config>([](const auto& m, S) { m->ToDomain(); }),
        As<PlayerSocialConnect>([](const auto& m, S) { ToDomainOrNull(m); }),
        As<PlayerResumoList>([](const auto& m, S) { m->ToDomain(); }),
        As<PlayerFollow>([](const auto& m, S) { m->ToDomain(); }),
        As<InviteFriendsRedeem>([](const auto& m, S) { m->ToDomain(); }),
        As<ProfileOponente>([](const auto& m, S) { m->ToDomain(); }),
        As<Profile>([](const auto& m, S) { m->ToDomain(); }),
        As<AvatarList>([](const auto& m, S) { m->ToDomain(); }),
        As<LadderResumoList>([](const auto& m, S g) { m->ToDomain(g.Tracker); }),
        As<LadderAgendadaList>([](const auto& m, S) { m->ToDomain(); }),
        As<PlayerRefresh>([](const auto& m, S) { m->ToDomain()->ToPlayerLocal(New<Domain::AuthData>(Guid()), false); }),
        As<PlayerRegister>([](const auto& m, S) { m->ToDomain()->ToPlayerLocal(m->GetAuthData(), true); }),
        As<ConteudoPorIdiomaList>([](const auto& m, S) {
            for (const auto& update : m->ToDomain()) update->ToLanguageContent();
        }),
        As<PartidaResumoList>([](const auto& m, S g) { m->ToDomain(g.Languages); }),
        As<DesafioList>([](const auto& m, S) { m->ToDomain(); }),
        As<SugestaoPartida>([](const auto& m, S g) { m->ToDomain(g.Languages); }),
        As<Partida>(
            [](const auto& m, S g) { m->ToDomain(g.Languages, g.Me, Origin, Kind, TimeSpan::FromSeconds(22)); }),
        As<PlayerPublico>([](const auto& m, S) { m->ToDomain(); }),
        As<MissaoList>([](const auto& m, S) { m->ToDomain(); }),
        As<MissaoResumo>([](const auto& m, S) { m->ToDomain(); }),
        As<MissaoProgressoTroca>(
            [](const auto& m, S) { m->ToDomain(Domain::PeriodoType::Daily, 1, TimeSpan::FromHours(3)); }),
        As<MissaoProgressoPremiacao>(
            [](const auto& m, S) { m->ToDomain(Domain::PeriodoType::Weekly, 0, TimeSpan::FromHours(3)); }),
        As<Consent>([](const auto& m, S) {
            // The conversion gives a task, so a failure may be held in it instead of thrown at
            // once. Asking for the result brings it out inside DecodeAnswer's try. A task that is
            // not completed is left alone, as nothing here would carry it on.
            const auto consent = m->ToDomain(New<Texts>());
            if (consent.IsCompleted()) consent.Result();
        }),
        As<Marathon>([](const auto& m, S g) { m->ToDomain(g.MarathonRules); }),
        As<MarathonResumo>([](const auto& m, S g) { m->ToDomain(g.Tracker); }),
        As<MarathonConteudo>([](const auto& m, S g) { m->ToDomain(g.Content); }),
        As<PlayerDailyGoalCollect>([](const auto& m, S) { m->ToDomain(); }),
        As<PlayerDailyGoal>([](const auto& m, S) { m->ToDomain(); }),
        As<TierList>([](const auto& m, S) { m->ToDomain(); }),
        As<LigaResultado>([](const auto& m, S) { m->ToDomain(false, Domain::TierLiga::Silver); }),
        As<LigaRanking>([](const auto& m, S) { m->ToDomain(); }),
        As<LigaRankingAmigos>([](const auto& m, S) { m->ToDomain(); }),
        As<CollectibleList>([](const auto& m, S) { m->ToDomain({"theme"}, {"timer"}, {"frame"}); }),
        As<RewardConfigCollect>([](const auto& m, S) { m->ToDomain(); }),
        As<TimedRewardConfigCollect>([](const auto& m, S) { m->ToDomain(); }),
        As<ConsensusRespostaRodada>([](const auto& m, S) { m->ToDomain(); }),
        As<ConsensusPartidaResultado>([](const auto& m, S g) { m->ToDomain(g.ConsensusMatch()); }),
        As<ConsensusConteudo>([](const auto& m, S g) { m->ToDomain(g.Content); }),
        As<ConsensusPartida>([](const auto& m, S g) {
            m->ToDomain(New<Domain::ConsensusGameMode>(Domain::GameMode::Consensus, 1, 4), g.Language, g.Content,
                        Origin, Kind);
        }),
        As<ProfileUpdate>([](const auto& m, S) { m->ToDomain(); }),
        As<PartidaLadder>([](const auto& m, S g) {
            // The match belongs to a ladder that its own record does not hold, so one is taken
            // from the corpus sample.
            const auto ladder = Situation::Sample<Ladder>("ladder")->ToDomain(false);
            m->ToDomain(ladder, g.Languages, g.Me, Domain::DespesaType::Gems, Origin, Kind, TimeSpan());
        }),
        As<Ladder>([](const auto& m, S) { m->ToDomain(true); }),
        As<CategoriaComHintList>([](const auto& m, S) { m->ToDomain(); }),
        As<MarathonPartida>([](const auto& m, S g) {
            // Kept in a variable because both arguments must come from one run: calling
            // MarathonRun twice would pair a run with the setup of another.
            const auto run = g.MarathonRun();
            m->ToDomain(run->RodadaSetup, run);
        }),
        As<MarathonPartidaResult>([](const auto& m, S g) { m->ToDomain(g.MarathonRules, true); }),
        As<PalavraSecretaConteudo>([](const auto& m, S g) { m->ToDomain(g.Language, g.Content); }),
        As<PalavraSecretaPartida>(
            [](const auto& m, S g) { m->ToDomain(g.Language, g.Content, g.Reveal, Origin, Kind); }),
        As<PalavraSecretaTentativa>([](const auto& m, S g) {
            // Shares Reveal with the match built next, so that the mode and the match agree on the
            // rules of the reveal.
            const auto mode = New<Domain::SecretWordGameMode>(Domain::GameMode::SecretWord, 1, 5.0f, 20.0f, g.Reveal);
            const auto match = g.SecretWordMatch();
            match->IncreaseSubmitCount();
            m->ToDomain(mode, "LIME", match);
        }),
        As<PalavraSecretaPartidaResultado>([](const auto& m, S g) { m->ToDomain(g.SecretWordMatch()); }),
        As<Tamsel::Plugins::ProductListModel<Product>>([](const auto& m, S) {
            // The only product that the store knows here. A record needs this id to get through
            // the whole conversion; others end at the price lookup.
            const Tamsel::Plugins::IapProductMap prices{
                {"quillo.coins.pack1", New<Tamsel::Plugins::IapProduct>(true, Decimal::Parse("0.99"), "$0.99", "USD")}};
            for (const auto& product : m->Products) {
                // Caught for each product and not around the loop, so that one without a price
                // does not keep those after it from being converted. Only the failed lookup is
                // swallowed; any other exception ends the whole answer.
                try {
                    NotNull(product, "product")->ToDomain(prices);
                } catch (const KeyNotFoundError&) {
                    // The store did not list it: the shop leaves it out.
                }
            }
        }),
        As<QuilloPurchase>([](const auto& m, S) { m->ToDomain(); }),
        As<Tamsel::Pellum::Model::CountriesList>([](const auto& m, S) { m->ToDomain(); }),
        As<Tamsel::Pellum::Model::LanguagesList>([](const auto& m, S) {
            // The flag is true for English alone, so a list that holds it and other languages
            // takes the conversion through both values.
            for (const auto& language : m->Languages) language.ToDomain(language.Code == "en");
        }),
    };
    return decoders;
}

}  // namespace

bool DecodeAnswer(std::string_view bytes) {
    // Without a first byte there is nothing to pick a decoder by, and bytes[0] must not be read.
    if (bytes.empty()) return false;
    // Unsigned, so that the byte is a number from 0 to 255 even where char is signed.
    const auto choice = static_cast<unsigned char>(bytes[0]);
    // The low seven bits pick the entry and wrap around at the table's size, so every byte picks
    // one. With 53 entries, 0x8C is entry 12 in a gzipped body, and 53 is Config again. Bytes past
    // the end change their meaning when the table grows, so corpus files should use a number below
    // its size.
    const Decoder& decode = Decoders()[(choice & 0x7F) % Decoders().size()];
    try {
        // As the API caller decodes an answer, and as the service then converts its record.
        std::string body(bytes.substr(1));
        // Inside the try, so that a body that is not valid gzip is refused with an Error like any
        // other bad input.
        if (choice & 0x80) body = Tamsel::Service::GZipper::UnZip(body);
        const Json json = Json::ParseObject(body);
        // The result is dropped: this is done for the Error that a malformed envelope raises,
        // which in the game comes before the record is looked at.
        Converter().ToObject<Tamsel::Service::ApiResponseModel>(json);
        // The temporary Situation lasts until the decoder returns, so decoders may use it by
        // reference but must not keep it.
        decode(json["Record"], Situation());
        return true;
    } catch (const Error&) {
        // Only Error counts as a refusal. Anything else leaves the function, and the corpus test
        // then reports it.
        return false;
    }
}

}  // namespace Velkor::Fuzz
