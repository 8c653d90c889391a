/*
 * Holds each offered language's word lists to the rules that the game depends on, and the judge to
 * the answers that it has to accept or refuse. The language codes come from locales.yaml; each
 * code names a YAML file that is read raw, as the expectation, or through WordLists::Load, as the
 * thing under test. Words from the loaded lists, or from the tables below, then go to
 * Category::Judge. The last two tests go through GameData instead, to check how categories are
 * found by id. Tests share no loaded lists, so each can run alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "base/enum.h"
#include "base/files.h"
#include "base/lists.h"
#include "base/strings.h"
#include "server/game_data.h"
#include "server/json.h"
#include "server/word_lists.h"

namespace Velkor::Server {
namespace {

std::filesystem::path ServerFile(const std::filesystem::path& name) {
    for (const std::filesystem::path& root : AssetRoots()) {
        if (std::filesystem::exists(root / "server" / name)) return root / "server" / name;
    }
    throw std::runtime_error("The server's " + name.string() + " is missing.");
}

std::filesystem::path ContentFile(const std::string& language) {
    return ServerFile(std::filesystem::path("content") / (language + ".yaml"));
}

/// Every language that the server offers.
std::vector<std::string> Languages() {
    std::vector<std::string> codes;
    // The document needs a name of its own: at() returns a reference into it, and a temporary
    // would be gone before the loop's first step.
    const Json locales = LoadYaml(ServerFile("locales.yaml"));
    for (const Json& language : locales.at("Languages")) codes.push_back(language.at("Code"));
    return codes;
}

using Shape = std::tuple<std::string, int, int, int>;

// Takes only what has to agree between languages and leaves the words out. The shapes stay in the
// file's order and vectors compare element by element, so the same categories in another order
// count as a difference too.
std::vector<Shape> ShapesOf(const std::string& language) {
    std::vector<Shape> shapes;
    const Json lists = LoadYaml(ContentFile(language));
    for (const Json& entry : lists.at("categories")) {
        shapes.emplace_back(entry.at("key"), entry.at("difficulty"), entry.at("level"), entry.at("weight"));
    }
    return shapes;
}

// The road of levels promises the same categories to every player, whatever the language.
TEST(ContentTest, EveryLanguageHasTheSameCategoriesAtTheSameLevels) {
    const std::vector<Shape> english = ShapesOf("en");
    for (const std::string& language : Languages()) EXPECT_EQ(ShapesOf(language), english) << language;
}

TEST(ContentTest, EveryLetterIsDealtAndHasAnAnswerInEveryCategory) {
    for (const std::string& language : Languages()) {
        const WordLists lists = WordLists::Load(ContentFile(language));
        // The letters are copied into a string here, before the temporary document that holds them
        // is destroyed.
        const std::string letters = LoadYaml(ContentFile(language)).at("letters");
        // Counts code points, not bytes: a Cyrillic letter takes two bytes in UTF-8, so the
        // string's size would be twice the number of letters.
        EXPECT_EQ(Lists::Count(lists.Letters), Lists::Count(Strings::ToUtf32(letters))) << language;
        for (const WordLists::Letter& letter : lists.Letters) {
            for (const Category& category : lists.Categories) {
                EXPECT_FALSE(category.WordsOf(letter.Text).empty())
                    << language << " " << letter.Text << " " << category.Name;
            }
        }
    }
}

TEST(ContentTest, ListsEachWordOnceInACategory) {
    for (const std::string& language : Languages()) {
        const Json categories = LoadYaml(ContentFile(language)).at("categories");
        const WordLists lists = WordLists::Load(ContentFile(language));
        // Pairs the loaded categories with the raw ones by position, so this relies on loading to
        // keep the file's order. If the raw list were shorter, at(i) would throw.
        for (std::size_t i = 0; i < lists.Categories.size(); ++i) {
            // The raw items between commas are the expected count. If a category holds fewer words
            // after loading, some listed item was merged with another or dropped.
            const auto listed = Strings::Split(categories.at(i).at("words").get<std::string>(), ",");
            EXPECT_EQ(Lists::Count(lists.Categories[i].Words()), Lists::Count(listed))
                << language << " " << lists.Categories[i].Name;
        }
    }
}

// Words that look like one another's plural to the judge and are different words all the same.
constexpr std::pair<std::string_view, std::string_view> DifferentWords[] = {
    {"Luca", "Lucas"},
    {"Marco", "Marcos"},
    {"Rúben", "Rubens"},
    {"Leo", "Leon"},
    {"Timo", "Timon"},
    {"Helen", "Helene"},
    {"ворон", "ворона"},
    {"Лев", "Лёва"},
    {"pâté", "pâtes"},
    {"camicia", "camice"},
    {"cameriera", "cameriere"},
    {"cassiera", "cassiere"},
    {"giardiniera", "giardiniere"},
    {"infermiera", "infermiere"},
    {"pasticcera", "pasticcere"},
    {"parrucchiera", "parrucchiere"},
    {"panettiera", "panettiere"},
};

// Looks the pair up in either order, so a table row needs to be written once only. The comparison
// is by Text, not Key, and exact, so accents count.
bool AreDifferentWords(const Word& one, const Word& other) {
    // The table is turned to upper case once, on the first call, because this runs for many pairs
    // and is compared with the Text of loaded words. The row Luca and Lucas is kept as LUCA and
    // LUCAS.
    static const std::vector<std::pair<std::string, std::string>> upper = [] {
        std::vector<std::pair<std::string, std::string>> pairs;
        for (const auto& [first, second] : DifferentWords) {
            pairs.emplace_back(Strings::ToUpper(first), Strings::ToUpper(second));
        }
        return pairs;
    }();
    return Lists::Any(upper, [&](const auto& pair) {
        return (one.Text == pair.first && other.Text == pair.second) ||
               (one.Text == pair.second && other.Text == pair.first);
    });
}

// Only words of nearly one length that differ at most in their last few letters can be forms of one word, which spares
// judging every pair.
bool MayBeFormsOfOneWord(const Word& one, const Word& other) {
    // Bounds both the difference in length and the differing tail. Keys of 5 and 9 elements are 4
    // apart and are ruled out at once. Keys of 8 and 9 that share their first 4 pass, since 4 + 4
    // reaches 8, but with only 3 shared they do not. When the shorter key has 4 elements or fewer,
    // the second check always passes, so short words are sifted by length alone.
    constexpr std::size_t EndingLetters = 4;
    const std::size_t shorter = std::min(one.Key.size(), other.Key.size());
    if (std::max(one.Key.size(), other.Key.size()) - shorter >= EndingLetters) return false;
    // When one key is the beginning of the other, the mismatch is at the shorter one's end and the
    // shared part is its whole length.
    const auto [mismatch, ignored] = std::ranges::mismatch(one.Key, other.Key);
    return static_cast<std::size_t>(mismatch - one.Key.begin()) + EndingLetters >= shorter;
}

/// Judges each word of one letter by each earlier one alone.
void ExpectNoWordTakenForAnother(const Category& category, const std::string& letter) {
    const std::span<const Word> words = category.WordsOf(letter);
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Built only when a word has a later one worth judging, and then used again for the rest
        // of the inner loop, so words without a likely partner cost no category.
        std::optional<Category> alone;
        for (std::size_t j = i + 1; j < words.size(); ++j) {
            // Pairs from the table of different words are skipped before judging, since the judge
            // is known to take one for the other there.
            if (!MayBeFormsOfOneWord(words[i], words[j]) || AreDifferentWords(words[i], words[j])) continue;
            if (!alone) {
                // This category gets the language, one word and its letter and nothing else, so a
                // Right can come only from words[i] and not from words[j] being listed itself.
                alone.emplace().Language = category.Language;
                alone->SetWords({words[i].Text}, {letter});
            }
            // Only Right fails the test; any other verdict passes, Rare included. Each pair is
            // judged one way: the earlier word is the listed one and the later word is typed.
            EXPECT_NE(alone->Judge(letter, words[j].Text), Verdict::Right)
                << category.Language << " " << category.Name << ": " << words[j].Text << " is " << words[i].Text;
        }
    }
}

// A word listed beside its own plural is one answer listed twice: the judge takes either for the other.
TEST(ContentTest, ListsNoWordThatTheJudgeTakesForAnotherOfItsLetter) {
    for (const std::string& language : Languages()) {
        // Looping over a member of the temporary lists keeps the whole temporary alive until the
        // loop ends.
        for (const Category& category : WordLists::Load(ContentFile(language)).Categories) {
            const std::vector<std::string> listed = Lists::Select(category.Words(), &Word::Letter);
            // The letters are taken from the words themselves, and the set makes each letter's
            // words be judged once, however many there are.
            for (const std::string& letter : std::set<std::string>(listed.begin(), listed.end())) {
                ExpectNoWordTakenForAnother(category, letter);
            }
        }
    }
}

// One row of the table below. Accepted is true unless a row says otherwise, so the few rows ending
// in false are words that the judge must refuse, such as the Italian pesce (fish) under produce,
// where pesche (peaches) is right.
struct TypedAnswer {
    std::string_view Language;
    // The category's key as it appears in its id, not the name shown to players.
    std::string_view Category;
    std::string_view Text;
    bool Accepted = true;
};

// What players type first, in both national standards, in the feminine and the plural, and forms that the judge's
// endings cannot fold and so are listed as words of their own.
constexpr TypedAnswer TypedAnswers[] = {
    {"en", "animals", "butterflies"},
    {"en", "transport", "lorry"},
    {"en", "transport", "truck"},
    {"en", "clothes", "trainers"},
    {"en", "clothes", "sneakers"},
    {"en", "jobs", "lorry driver"},
    {"en", "food", "crisps"},
    {"en", "household", "hob"},
    {"en", "jobs", "policewoman"},
    {"en", "household", "living room"},
    {"pt", "transport", "autocarro"},
    {"pt", "transport", "ônibus"},
    {"pt", "household", "geladeira"},
    {"pt", "household", "frigorífico"},
    {"pt", "jobs", "professora"},
    {"pt", "jobs", "juíza"},
    {"pt", "animals", "leões"},
    {"pt", "produce", "ananás"},
    {"pt", "food", "batatas fritas"},
    {"pt", "food", "massa"},
    {"pt", "transport", "busão"},
    {"pt", "household", "guarda-fatos"},
    {"pt", "transport", "eléctrico"},
    {"pt", "jobs", "cirurgiã"},
    {"pt", "animals", "mandarim", false},
    {"es", "transport", "coche"},
    {"es", "transport", "carro"},
    {"es", "produce", "palta"},
    {"es", "produce", "aguacate"},
    {"es", "clothes", "remera"},
    {"es", "jobs", "mesera"},
    {"es", "animals", "peces"},
    {"es", "food", "pochoclo"},
    {"es", "clothes", "calcetas"},
    {"es", "household", "recámara"},
    {"es", "clothes", "tapado"},
    {"es", "transport", "patrulla"},
    {"es", "cities", "Tenerife", false},
    {"de", "produce", "Paradeiser"},
    {"de", "produce", "Karfiol"},
    {"de", "household", "Kasten"},
    {"de", "household", "Polster"},
    {"de", "transport", "Tram"},
    {"de", "jobs", "Köchin"},
    {"de", "animals", "Mäuse"},
    {"de", "sports", "Ski"},
    {"de", "household", "Küche"},
    {"de", "food", "Poulet"},
    {"de", "food", "Eier"},
    {"de", "jobs", "Pflegerin"},
    {"de", "clothes", "Finken"},
    {"fr", "colors", "bleu"},
    {"fr", "animals", "chevaux"},
    {"fr", "jobs", "boulangère"},
    {"fr", "household", "télé"},
    {"fr", "household", "salle de bain"},
    {"fr", "household", "cuiller"},
    {"fr", "produce", "haricots verts"},
    {"fr", "produce", "petits pois"},
    {"fr", "produce", "pommes de terre"},
    {"fr", "cities", "Montréal"},
    {"fr", "clothes", "tuque"},
    {"fr", "clothes", "gougounes"},
    {"fr", "produce", "chicon"},
    {"fr", "jobs", "présidente"},
    {"it", "body", "dita"},
    {"it", "body", "ginocchia"},
    {"it", "jobs", "dottoressa"},
    {"it", "produce", "pesche"},
    {"it", "produce", "pesce", false},
    {"it", "household", "tv"},
    {"it", "animals", "somaro"},
    {"it", "household", "soffitto"},
    {"it", "transport", "pullman"},
    {"it", "jobs", "scienziata"},
    {"it", "clothes", "golf"},
    {"ru", "produce", "картошка"},
    {"ru", "cities", "Питер"},
    {"ru", "cities", "Петербург"},
    {"ru", "animals", "птица"},
    {"ru", "food", "свинина"},
    {"ru", "animals", "львица"},
    {"ru", "animals", "котята"},
    {"ru", "jobs", "артистка"},
    {"ru", "jobs", "продавщица"},
    {"ru", "body", "пальцы"},
    {"ru", "body", "лёгкие"},
    {"ru", "household", "стулья"},
    {"ru", "household", "стиралка"},
    {"ru", "transport", "велик"},
    {"ru", "transport", "подлодка"},
};

/// The letter under which the judge files an answer: its initial, or else the initial without its accent.
std::string LetterOf(const WordLists& lists, std::string_view answer) {
    const std::vector<std::string> dealt = Lists::Select(lists.Letters, &WordLists::Letter::Text);
    // The initial is compared with the dealt letters in upper case, so the case in which an answer
    // is typed makes no difference.
    const std::string upper = Strings::ToUpper(answer);
    const std::string initial = Strings::Substring(upper, 0, 1);
    // The accented initial is tried first, so a language that deals such a letter keeps it. For
    // ônibus that is Ô if it is dealt, and O otherwise. The fallback is returned without a check
    // that it is dealt.
    return Lists::Contains(dealt, initial) ? initial : Strings::Substring(Strings::RemoveAccents(upper), 0, 1);
}

TEST(ContentTest, JudgesTheAnswersThatNativePlayersType) {
    std::map<std::string, WordLists> loaded;
    for (const TypedAnswer& answer : TypedAnswers) {
        const std::string language(answer.Language);
        // Each language is loaded once for all its rows. Asking first matters, because the
        // argument of emplace would load the file even when the entry exists.
        if (!loaded.contains(language)) loaded.emplace(language, WordLists::Load(ContentFile(language)));
        const WordLists& lists = loaded.at(language);
        // Ids are derived from a path of language and key, here for example category/it/produce,
        // so the table can name a category without its generated id.
        const Guid id = StableId("category/" + language + "/" + std::string(answer.Category));
        const auto category = std::ranges::find(lists.Categories, id, &Category::Id);
        // Stops the whole test, because the next line follows the iterator, which must not be done
        // at the end of the list.
        ASSERT_NE(category, lists.Categories.end()) << answer.Category;
        const Verdict verdict = category->Judge(LetterOf(lists, answer.Text), answer.Text);
        // Right and Rare both count as accepted. For a row that expects a refusal, every other
        // verdict will do.
        EXPECT_EQ(verdict == Verdict::Right || verdict == Verdict::Rare, answer.Accepted)
            << language << " " << answer.Category << ": " << answer.Text << " is " << EnumName(verdict);
    }
}

// Each language's lists take some megabytes, so a player's rounds read only those of the player's language.
TEST(ContentTest, FindsACategoryInTheListsReadAlreadyWithoutReadingOthers) {
    const TemporaryFolder folder;
    // Works on a copy, since the test deletes language files further down.
    std::filesystem::copy(ServerFile("locales.yaml").parent_path(), folder.Path(),
                          std::filesystem::copy_options::recursive);
    const GameData data(folder.Path());
    // Asking for the Russian lists makes the data read them while every file is still there. The
    // reference is kept to compare addresses later.
    const Category& animals = data.ListsOf("ru").Categories.front();
    for (const std::string& language : Languages()) {
        // With the other files gone, a lookup that went through the other languages would have
        // nothing to read.
        if (language != "ru") std::filesystem::remove(folder.Path() / "content" / (language + ".yaml"));
    }
    // Compares addresses, not contents: an equal category from a second reading of the file would
    // fail.
    EXPECT_EQ(&data.CategoryOf(animals.Id), &animals);
    EXPECT_EQ(&data.DealtCategoryOf(animals.Id), &animals);
    // A retired category has to be found the same way, from the one language that is loaded.
    EXPECT_EQ(data.CategoryOf(StableId("category/ru/names")).Id, data.ListsOf("ru").Retired.front().Id);
}

// A match dealt while a language had one category of names still has to be judged once that category is split, and
// the old category is found by its id but never offered again.
TEST(ContentTest, AMatchOfARetiredCategoryIsJudgedByTheCategoriesThatReplacedIt) {
    const GameData data(ServerFile("locales.yaml").parent_path());
    for (const std::string& language : Languages()) {
        if (language == "en") continue;
        const WordLists& lists = data.ListsOf(language);
        const Guid id = StableId("category/" + language + "/names");
        // Has to stop the test if the list is empty, because front() on an empty list is
        // undefined.
        ASSERT_EQ(Lists::Count(lists.Retired), 1) << language;
        EXPECT_EQ(lists.Retired.front().Id, id) << language;
        EXPECT_FALSE(Lists::Contains(Lists::Select(lists.Categories, &Category::Id), id)) << language;
        const Category& names = data.CategoryOf(id);
        for (const std::string kind : {"girl_names", "boy_names"}) {
            const Category& successor = data.CategoryOf(StableId("category/" + language + "/" + kind));
            for (const WordLists::Letter& letter : lists.Letters) {
                const std::span<const Word> words = successor.WordsOf(letter.Text);
                // Guards back(), which is undefined on an empty span. A letter without words is
                // reported by the test that wants an answer for every letter in every category.
                if (words.empty()) continue;
                // Takes one sample for each letter and successor, its last word, and has the
                // retired category judge it.
                const Verdict verdict = names.Judge(letter.Text, words.back().Text);
                EXPECT_TRUE(verdict == Verdict::Right || verdict == Verdict::Rare)
                    << language << " " << words.back().Text;
            }
        }
    }
}

}  // namespace
}  // namespace Velkor::Server
