#include <algorithm>
#include <iterator>

#include "base/lists.h"
#include "base/strings.h"
#include "server/consensus_scores.h"
#include "server/missions.h"
#include "server/routes/routes.h"
#include "server/wallet.h"

// The hidden words of a consensus match are the most common ones of a category and letter.

namespace Velkor::Server {
namespace {

constexpr int FewestHiddenWords = 3;

/// The hidden words are shown with all their accents, the initial's too ("ÉBOUEUR" for an E), since the letter stands
/// on its own tile. The game reads that letter from the first word, so the first is the most common one that begins
/// with the letter itself; the others keep their order.
std::vector<std::string> HiddenWords(const Call& call, const Category& category, const std::string& letter) {
    std::vector<const Word*> words;
    for (const Word& word : category.WordsOf(letter)) {
        if (words.size() == call.Data.Rules.Consensus.WordPoints.size()) break;
        if (word.SpeltFor(letter).starts_with(letter)) words.push_back(&word);
    }
    const auto first = std::ranges::find_if(words, [&](const Word* word) { return word->Text.starts_with(letter); });
    if (first != words.end()) std::rotate(words.begin(), first, std::next(first));
    std::vector<std::string> hidden;
    for (const Word* word : words) hidden.push_back(hidden.empty() ? word->SpeltFor(letter) : word->Text);
    return hidden;
}

/// A match stored by an earlier version holds the plain form of a word whose accented initial hid the letter.
int PositionOf(const ConsensusGame& game, const Word& word) {
    const int shown = Lists::IndexOf(game.Hidden, word.Text);
    return shown >= 0 ? shown : Lists::IndexOf(game.Hidden, word.SpeltFor(game.Letter));
}

/// Offers the pairs that fill a whole board, or at least as much of one as the category can.
std::vector<std::string> LettersFor(const Call& call, const WordLists& lists, const Category& category) {
    const std::vector<std::string> letters = lists.LettersFromWeight(1);
    const auto count = [&](const std::string& letter) { return Lists::Count(HiddenWords(call, category, letter)); };
    const int wanted = std::max(FewestHiddenWords, std::ranges::max(Lists::Select(letters, count)) - 1);
    return Lists::Where(letters, [&](const std::string& letter) { return count(letter) >= wanted; });
}

Json GetContent(const Call& call) {
    const WordLists& lists = call.Data.ListsOf(call.Request().Text("Lang"));
    Json enabled = Json::array();
    for (const Category& category : lists.Categories) {
        const std::vector<std::string> letters = LettersFor(call, lists, category);
        if (!letters.empty()) enabled.push_back({{"Categoria", category.Id.ToString()}, {"Letras", letters}});
    }
    return {{"CategoriasHabilitadas", enabled}};
}

int PointsAt(const Call& call, int position) {
    return Lists::At(call.Data.Rules.Consensus.WordPoints, position);
}

/// Everybody knows the first letter, so the hint goes on from there.
std::string HintFor(const std::string& word) {
    return Strings::Substring(word, 0, Strings::Length(word) > 6 ? 3 : 2) + "...";
}

/// No record makes the client draw another pair.
Json Start(const Call& call) {
    const Category& category = call.Data.DealtCategoryOf(call.Request().Id("Categoria"));
    ConsensusGame game{.Id = Guid::NewGuid(), .Category = category.Id, .Letter = call.Request().Text("Letra")};
    game.Hidden = HiddenWords(call, category, game.Letter);
    if (game.Hidden.empty()) return nullptr;
    call.Me().Consensus = game;
    int position = 0;
    const Json words = ArrayOf(game.Hidden, [&](const std::string& word) {
        return Json{{"ValorNormalizado", word},
                    {"Tamanho", Lists::CountIf(Strings::ToUtf32(word), Chars::IsLetter)},
                    {"Hint", HintFor(word)},
                    {"Pontuacao", PointsAt(call, position++)},
                    {"Relacionadas", Json::array()}};
    });
    return {{"Partida", game.Id.ToString()}, {"Categoria", category.Id.ToString()}, {"PalavrasConsensus", words}};
}

ConsensusGame& RequestedGame(const Call& call) {
    std::optional<ConsensusGame>& game = call.Me().Consensus;
    if (!game || game->Id != call.Request().Id("Partida")) throw Refusal("Unknown match.");
    return *game;
}

Json Guess(const Call& call) {
    ConsensusGame& game = RequestedGame(call);
    const Word* meant = call.Data.CategoryOf(game.Category).Closest(game.Letter, call.Request().Text("Resposta"));
    const int position = meant ? PositionOf(game, *meant) : -1;
    // A word found or a wrong guess made already is no new guess, as the player loses no energy for it.
    const std::string text = call.Request().Text("Resposta");
    if (position >= 0 ? !Lists::Contains(game.Found, position) : !Lists::Contains(game.Wrong, text)) {
        ++game.Guesses;
        if (position >= 0) game.Found.push_back(position);
        if (position < 0) game.Wrong.push_back(text);
    }
    return {{"Resposta", {{"Posicao", position}, {"Resultado", position >= 0 ? Verdict::Right : Verdict::Wrong}}}};
}

void CountGame(const Call& call, const ConsensusGame& game, int score) {
    Account& me = call.Me();
    ModeRecord& record = CountMatch(call, me, GameMode::Consensus, Lists::Count(game.Found));
    record.Guesses += game.Guesses;
    record.BestScore = std::max(record.BestScore, score);
    if (!Lists::Contains(record.Categories, game.Category)) record.Categories.push_back(game.Category);
    if (game.Found.size() == game.Hidden.size()) CountWin(call, me, GameMode::Consensus);
    me.ConsensusWordsHidden += Lists::Count(game.Hidden);
    AddConsensusScore(call, me, score);
}

/// Giving up before the first guess earns nothing.
Reward PrizeFor(const ConsensusRules& rules, const ConsensusGame& game) {
    if (game.Guesses == 0) return {};
    const Reward reward = rules.PlayPrize + rules.PrizePerWord * Lists::Count(game.Found);
    return game.Found.size() == game.Hidden.size() ? reward + rules.WinPrize : reward;
}

Json Finish(const Call& call) {
    const ConsensusGame game = RequestedGame(call);
    Account& me = call.Me();
    me.Consensus.reset();
    Charge(call, me, call.Request().Objects("Despesas"));
    int score = 0;
    for (const int position : game.Found) score += PointsAt(call, position);
    CountGame(call, game, score);
    const Json stats = With(ConsensusBestsJson(call, me), {{"PalavrasCorretas", game.Found.size()},
                                                           {"Categoria", game.Category.ToString()},
                                                           {"Letra", game.Letter},
                                                           {"Tentativas", game.Guesses},
                                                           {"Pontuacao", score}});
    const Reward reward = PrizeFor(call.Data.Rules.Consensus, game);
    return MatchEndJson(
        call, reward.Xp,
        {{"Partida", game.Id.ToString()}, {"PlayerStatsConsensus", stats}, {"Premiacao", Award(call, me, reward)}});
}

}  // namespace

Routes ConsensusRoutes() {
    return {
        {"palavraconsensus/conteudo", GetContent},
        {"palavraconsensus/partida", Start},
        {"palavraconsensus/play", Guess, RouteKind::Once},
        {"palavraconsensus/terminarpartida", Finish, RouteKind::Once},
    };
}

}  // namespace Velkor::Server
