#include <algorithm>

#include "base/lists.h"
#include "base/strings.h"
#include "server/missions.h"
#include "server/routes/routes.h"
#include "server/wallet.h"

namespace Velkor::Server {
namespace {

/// The secret is among the best-known words of its letter.
constexpr double WellKnownShare = 0.35;

Json GetContent(const Call& call) {
    const std::vector<Category>& categories = call.Data.ListsOf(call.Request().Text("Lang")).Categories;
    return {{"Categorias", ArrayOf(categories, [](const Category& category) { return category.Id.ToString(); })}};
}

/// Prefers words without spaces or signs, which a player cannot be expected to guess at.
const Word& DrawSecret(const Call& call, const Category& category) {
    std::vector<const Word*> candidates;
    for (const std::string& letter : call.Data.ListsOf(call.Request().Text("Lang")).LettersFromWeight(1)) {
        const std::span<const Word> words = category.WordsOf(letter);
        for (int i = 0; i < Lists::Count(words) * WellKnownShare; ++i) candidates.push_back(&Lists::At(words, i));
    }
    if (candidates.empty()) throw Refusal("The category is not of that language.");
    const auto simple = Lists::Where(
        candidates, [](const Word* word) { return word->Text.find_first_of(" -'.") == std::string::npos; });
    const std::vector<const Word*>& choices = simple.empty() ? candidates : simple;
    if (!call.Data.Rules.SecretWord.LongestSecrets) return *call.Dice.Pick(choices);
    return **std::ranges::max_element(choices, {}, [](const Word* word) { return Strings::Length(word->Text); });
}

Json Start(const Call& call) {
    const Category& category = call.Data.DealtCategoryOf(call.Request().Id("Categoria"));
    const Word& secret = DrawSecret(call, category);
    call.Me().SecretWord = SecretWordGame{category.Id, secret.Plain};
    // A new match: the end of the last one, even if its answer was lost, is no longer sent again, and the end of this
    // one may well have the very same body.
    call.Me().LastAnswered = {};
    return {{"Categoria", category.Id.ToString()},
            {"PalavraSecreta", secret.Written()},
            {"PosicaoPalavraSecreta", category.PositionOf(secret.Plain)},
            {"TotalPalavras", category.Words().size()}};
}

Json Guess(const Call& call) {
    const Category& category = call.Data.CategoryOf(call.Request().Id("Categoria"));
    return {{"Resposta", {{"Posicao", category.PositionOf(call.Request().Text("Resposta"))}}}};
}

/// Giving up before the first guess earns nothing.
Reward Conclude(const Call& call, const SecretWordGame& game) {
    const SecretWordRules& rules = call.Data.Rules.SecretWord;
    const int guesses = std::clamp(call.Request().Int("Tentativas"), 0, 1000);
    Charge(call, call.Me(), call.Request().Objects("Despesas"));
    ModeRecord& record = CountMatch(call, call.Me(), GameMode::SecretWord, 0);
    record.Guesses += guesses;
    if (!Lists::Contains(record.Categories, game.Category)) record.Categories.push_back(game.Category);
    if (!call.Request().Flag("Vitoria")) return guesses > 0 ? rules.PlayPrize : Reward();
    CountWin(call, call.Me(), GameMode::SecretWord);
    return rules.PlayPrize + rules.WinPrize + (guesses <= rules.QuickWinGuesses ? rules.QuickWinPrize : Reward());
}

/// The request names no match and can come again, so only the first one after a start counts.
Json Finish(const Call& call) {
    const std::optional<SecretWordGame> game = std::exchange(call.Me().SecretWord, std::nullopt);
    const Reward reward = game ? Conclude(call, *game) : Reward();
    return MatchEndJson(call, reward.Xp, {{"Premiacao", Award(call, call.Me(), reward)}});
}

}  // namespace

Routes SecretWordRoutes() {
    return {
        {"palavrasecreta/conteudo", GetContent},
        {"palavrasecreta/partida", Start},
        {"palavrasecreta/play", Guess},
        {"palavrasecreta/terminarpartida", Finish, RouteKind::Once},
    };
}

}  // namespace Velkor::Server
