/*
 * Answers requests for languages, countries, word content, hints and word reports. A handler takes
 * the Call, reads the request and the game data in call.Data, and returns its answer as Json. The
 * content handler compares versions per language, so a client with current lists downloads nothing
 * new. The three report handlers differ in where they read their fields and meet in FileReport,
 * which does the saving.
 */
#include <algorithm>

#include "base/lists.h"
#include "base/strings.h"
#include "server/matches.h"
#include "server/routes/routes.h"

namespace Velkor::Server {
namespace {

Json LocalesJson(const std::vector<LocaleEntry>& locales) {
    return ArrayOf(locales,
                   [](const LocaleEntry& locale) { return Json{{"Code", locale.Code}, {"Name", locale.Name}}; });
}

Json ListLanguages(const Call& call) {
    return {{"Languages", LocalesJson(call.Data.Languages)}};
}

Json ListCountries(const Call& call) {
    // The copy is translated and sorted for this caller, so the list in call.Data keeps its own
    // names and order.
    std::vector<LocaleEntry> countries = call.Data.Countries;
    for (LocaleEntry& country : countries) country.Name = call.Translate(country.Name);
    // Sorting must follow the translation, or the order would be that of the untranslated names.
    std::ranges::stable_sort(countries,
                             [](const auto& a, const auto& b) { return Strings::Compare(a.Name, b.Name) < 0; });
    return {{"Countries", LocalesJson(countries)}};
}

// Packs all categories of one language into a single theme. The theme's name is translated into
// the language of the lists, which need not be the caller's.
Json ContentJson(const Call& call, const WordLists& lists) {
    const Json theme = {{"Id", StableId("categories/" + lists.Language).ToString()},
                        {"Categorias", ArrayOf(lists.Categories, CategoryJson)},
                        {"Name", call.Data.Translate("Classic", lists.Language)},
                        {"IconeUrl", call.Url("pictures/words.svg")}};
    const Json weights = ArrayOf(lists.Letters, [](const WordLists::Letter& letter) {
        return Json{{"Letra", letter.Text}, {"Peso", letter.Weight}};
    });
    return {{"Language", lists.Language},
            {"Version", lists.Version},
            {"Temas", Json::array({theme})},
            {"Letras", lists.LettersFromWeight(1)},
            {"LetrasComPeso", weights}};
}

Json ListContent(const Call& call) {
    const bool ignoreVersion = call.Body.Flag("ignoreVersion");
    Json updates = Json::array();
    for (const Fields& held : call.Body.Objects("categorias")) {
        const WordLists& lists = call.Data.ListsOf(held.Text("Language"));
        // A client that holds version 3 gets the language again from version 4 on, or at once with
        // ignoreVersion. Languages that the body does not name are left out.
        if (ignoreVersion || lists.Version > held.Int("Version")) updates.push_back(ContentJson(call, lists));
    }
    return {{"ConteudoPorIdioma", updates}};
}

/// What the player nearly wrote, or else the most common word.
std::string Suggest(const Category& category, const std::string& letter, const std::string& attempt) {
    // Closest gives null when it finds no match; then the letter's first word serves, or an empty
    // text if the category has no word for that letter.
    if (const Word* meant = category.Closest(letter, attempt)) return meant->Text;
    const std::span<const Word> words = category.WordsOf(letter);
    return words.empty() ? "" : words.front().SpeltFor(letter);
}

/// A hint is the larger half of a word, put into the answer field for the player to finish.
Json ListHints(const Call& call) {
    const std::string letter = call.Request().Text("Letra");
    return {{"Hints", ArrayOf(call.Request().Objects("Categorias"), [&](const Fields& asked) {
                 const Category& category = call.Data.CategoryOf(asked.Id("Categoria"));
                 const std::string word = Suggest(category, letter, asked.OptionalText("Contains"));
                 // The division drops the remainder before 1 is added: of 5 letters 3 are shown,
                 // of 6 letters 4, and a one-letter word is shown whole.
                 return Json{{"Categoria", category.Id.ToString()},
                             {"TextoHint", Strings::Substring(word, 0, Strings::Length(word) / 2 + 1)},
                             {"TextoCompleto", word}};
             })}};
}

// Saves the category by name rather than by id, under the caller's id, and answers with a null
// Json.
Json FileReport(const Call& call, const char* mode, const Guid& category, const std::vector<std::string>& words,
                int reason) {
    const Json details = {{"Category", call.Data.CategoryOf(category).Name}, {"Words", words}, {"Reason", reason}};
    call.Saved.AddReport(call.Me().Id, mode, details);
    return nullptr;
}

Json ReportWord(const Call& call) {
    // This request has its fields directly in the body, with keys in lower case, unlike the two
    // reports below, which read call.Request().
    return FileReport(call, "word", call.Body.Id("categoria"), {call.Body.Text("palavra")}, call.Body.Int("tipo"));
}

Json ReportConsensusWords(const Call& call) {
    const Fields report = call.Request();
    return FileReport(call, "consensus", report.Id("Categoria"), report.Texts("Valores"), report.Int("Tipo"));
}

Json ReportSecretWord(const Call& call) {
    const Fields report = call.Request();
    return FileReport(call, "secret word", report.Id("Categoria"), {report.Text("Palavra")}, report.Int("Tipo"));
}

}  // namespace

// The handlers above are local to this file, so a new one can be reached only after it gets a row
// here.
Routes ContentRoutes() {
    return {
        {"language/list", ListLanguages, RouteKind::Open},
        {"country/list", ListCountries, RouteKind::Open},
        {"categoria/list", ListContent},
        {"palavra/hint", ListHints},
        {"palavra/report", ReportWord, RouteKind::Once},
        {"palavra/reportconsensus", ReportConsensusWords, RouteKind::Once},
        {"palavra/reportsecreta", ReportSecretWord, RouteKind::Once},
    };
}

}  // namespace Velkor::Server
