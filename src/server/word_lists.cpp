/*
 * Reads one language's categories and words from a YAML file and judges answers against them.
 * KeyOf() reduces listed words and answers alike to bare keys, which are compared for equality
 * first, then as singular and plural, then for small typing slips. SetWords() fills the word list,
 * the runs of its letters and the alphabetical order together, and the lookups rely on the three
 * agreeing. Load() reads the letters before the categories, because words are filed by them, and
 * weighs them last, because that counts the filed words.
 */
#include "server/word_lists.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <set>

#include "base/lists.h"
#include "base/rounding.h"
#include "base/strings.h"
#include "server/json.h"

namespace Velkor::Server {
namespace {

// A word is rare when it lies in the last part of its letter's list, and is not among the first few.
constexpr double CommonShare = 0.6;
constexpr std::size_t AlwaysCommon = 3;

// A letter can be played when this share of the categories has a word for it.
constexpr double PlayableShare = 0.8;
constexpr int TopWeight = 10;

// Spaces and hyphens drop out, so "ice-cream" and "Ice cream" both give "ICECREAM". A text without
// letters or digits gives an empty key.
std::u32string KeyOf(std::string_view text) {
    std::u32string key;
    for (const char32_t character : Strings::ToUtf32(Strings::ToUpper(Strings::RemoveAccents(text)))) {
        // Spelt out, so that "Straße" and "Strasse" share the key "STRASSE".
        if (character == U'ß') {
            key += U"SS";
        } else if (character == U'Œ') {
            key += U"OE";
        } else if (Chars::IsLetter(character) || Chars::IsDigit(character)) {
            key += character;
        }
    }
    return key;
}

/// How a singular ends, and how its plural ends instead.
struct PluralEnding {
    std::u32string_view Singular;
    std::u32string_view Plural;
};

// Written on the plain forms, where a German plural's umlaut has already gone: "Mäuse" is "MAUSE". An ending added
// to the whole word always counts; of those that replace the end of a singular, only the ones for the longest end that
// it has count, so that the Italian "pesca" (peach) gives "pesche" and not "pesce" (fish).
constexpr PluralEnding EnglishPlurals[] = {{U"", U"S"}, {U"", U"ES"}, {U"Y", U"IES"}};
constexpr PluralEnding GermanPlurals[] = {{U"", U"S"},  {U"", U"E"},  {U"", U"N"},
                                          {U"", U"EN"}, {U"", U"ER"}, {U"IN", U"INNEN"}};
constexpr PluralEnding FrenchPlurals[] = {{U"", U"S"}, {U"", U"X"}, {U"AL", U"AUX"}};
// A longer end shuts out the shorter ones, so it has to list its plurals itself: "AMICO" goes by
// "CO" and never reaches the pair "O" to "I".
constexpr PluralEnding ItalianPlurals[] = {
    {U"O", U"I"},    {U"A", U"E"},    {U"A", U"I"},     {U"E", U"I"},    {U"IO", U"I"},
    {U"CO", U"CHI"}, {U"CO", U"CI"},  {U"GO", U"GHI"},  {U"GO", U"GI"},  {U"CA", U"CHE"},
    {U"GA", U"GHE"}, {U"CIA", U"CE"}, {U"CIA", U"CIE"}, {U"GIA", U"GE"}, {U"GIA", U"GIE"},
};
constexpr PluralEnding PortuguesePlurals[] = {
    {U"", U"S"},     {U"", U"ES"},    {U"AO", U"OES"}, {U"AO", U"AES"}, {U"M", U"NS"},
    {U"AL", U"AIS"}, {U"EL", U"EIS"}, {U"OL", U"OIS"}, {U"UL", U"UIS"}, {U"IL", U"IS"},
};
constexpr PluralEnding SpanishPlurals[] = {{U"", U"S"}, {U"", U"ES"}, {U"Z", U"CES"}};
// A Russian "й" is plain "и", so "музей" and "музеи" already share a key.
constexpr PluralEnding RussianPlurals[] = {
    {U"", U"Ы"},  {U"", U"И"},  {U"", U"А"},  {U"А", U"Ы"},   {U"А", U"И"},   {U"Я", U"И"},      {U"Ь", U"И"},
    {U"О", U"А"}, {U"О", U"И"}, {U"Е", U"Я"}, {U"ЕЦ", U"ЦЫ"}, {U"ОК", U"КИ"}, {U"ЕНОК", U"ЯТА"}, {U"ОНОК", U"АТА"},
};

// An empty or unlisted language falls to English.
std::span<const PluralEnding> PluralsOf(const std::string& language) {
    if (language == "de") return GermanPlurals;
    if (language == "fr") return FrenchPlurals;
    if (language == "it") return ItalianPlurals;
    if (language == "pt") return PortuguesePlurals;
    if (language == "es") return SpanishPlurals;
    if (language == "ru") return RussianPlurals;
    return EnglishPlurals;
}

// Finds the longest replaceable end of the word, then tries the endings allowed for it. For
// "AMICO" that is "CO": against "AMICI" both stems are "AMI", so it matches. Words under three
// characters have no plural here.
bool IsPluralOf(const std::u32string& plural, const std::u32string& word, std::span<const PluralEnding> endings) {
    if (word.size() < 3) return false;
    std::size_t longestEnd = 0;
    for (const PluralEnding& ending : endings) {
        if (word.ends_with(ending.Singular)) longestEnd = std::max(longestEnd, ending.Singular.size());
    }
    return Lists::Any(endings, [&](const PluralEnding& ending) {
        if (!ending.Singular.empty() && ending.Singular.size() != longestEnd) return false;
        if (!word.ends_with(ending.Singular) || !plural.ends_with(ending.Plural)) return false;
        const std::size_t stem = word.size() - ending.Singular.size();
        // Both ends have matched, so neither subtraction can wrap below zero.
        return plural.size() - ending.Plural.size() == stem && plural.compare(0, stem, word, 0, stem) == 0;
    });
}

/// The first of the words that has this key, or else the first that is its singular or plural; `word` gives the word of
/// an element of the list.
template <std::ranges::random_access_range List, typename WordOf>
auto FindWord(const List& words, const std::u32string& key, std::span<const PluralEnding> plurals, WordOf word) {
    // The whole list is searched for an equal key first, so that an exact word far down wins over
    // a plural near the top.
    auto found = std::ranges::find_if(words, [&](const auto& element) { return word(element).Key == key; });
    if (found == std::ranges::end(words)) {
        found = std::ranges::find_if(words, [&](const auto& element) {
            const std::u32string& listed = word(element).Key;
            return IsPluralOf(key, listed, plurals) || IsPluralOf(listed, key, plurals);
        });
    }
    return found;
}

const Word* FindWord(std::span<const Word> words, const std::u32string& key, std::span<const PluralEnding> plurals) {
    const auto found = FindWord(words, key, plurals, [](const Word& word) -> const Word& { return word; });
    return found == words.end() ? nullptr : &*found;
}

/// The insertions, deletions, replacements and swaps of neighbours that turn one text into the other.
int Slips(const std::u32string& from, const std::u32string& to) {
    // Three rows of the table are enough. row[j] is the cost of turning the first i characters of
    // `from` into the first j of `to`; at the start i is 0, so j insertions are needed.
    std::vector<int> older(to.size() + 1), previous(to.size() + 1), row(to.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (std::size_t i = 1; i <= from.size(); ++i) {
        // The rows move back by one and the oldest buffer is reused. With the two swaps the other
        // way round, the row just finished would land in `older`.
        older.swap(previous);
        previous.swap(row);
        row[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= to.size(); ++j) {
            row[j] = std::min({previous[j] + 1, row[j - 1] + 1, previous[j - 1] + (from[i - 1] == to[j - 1] ? 0 : 1)});
            // A swap of neighbours costs one instead of two: "BAER" reaches "BEAR" at i = 3, j = 3
            // through older[1], which is 0, plus 1.
            const bool swapped = i > 1 && j > 1 && from[i - 1] == to[j - 2] && from[i - 2] == to[j - 1];
            if (swapped) row[j] = std::min(row[j], older[j - 2] + 1);
        }
    }
    return row.back();
}

// Goes by the listed word's key, not the answer's: up to 3 characters forgive nothing, 4 to 7 one
// slip, 8 or more two.
int SlipsForgiven(const Word& word) {
    if (word.Key.size() >= 8) return 2;
    return word.Key.size() >= 4 ? 1 : 0;
}

Category ReadCategory(const Json& entry, const std::string& language, const std::vector<std::string>& letters) {
    Category category;
    category.Language = language;
    // The id rests on the language and key alone, so a category can be renamed or refilled without
    // changing it, while a new key makes a new id.
    category.Id = StableId("category/" + language + "/" + entry.at("key").get<std::string>());
    category.Name = entry.at("name");
    category.Description = entry.at("description");
    category.Difficulty = entry.at("difficulty");
    category.Level = entry.at("level");
    category.Weight = entry.at("weight");
    category.SetWords(Strings::Split(entry.at("words").get<std::string>(), ","), letters);
    return category;
}

/// A retired category takes its words from the categories that replaced it, in the order that they are listed.
Category ReadRetired(const Json& entry, const Json& file, const std::string& language,
                     const std::vector<std::string>& letters) {
    const std::vector<std::string> successors = entry.at("words_of");
    const Json& categories = file.at("categories");
    std::string words;
    Json shape;
    for (const std::string& key : successors) {
        const auto found =
            std::ranges::find_if(categories, [&](const Json& category) { return category.at("key") == key; });
        if (found == categories.end())
            throw std::runtime_error("A retired category takes its words from " + key + ", which is not listed.");
        // The first successor is copied as the pattern, which gives the retired category its
        // difficulty, level and weight.
        if (shape.is_null()) shape = *found;
        // Joined with commas, as ReadCategory() splits them. A word that two successors share is
        // kept once, at its first place, because SetWords() drops repeats.
        words += (words.empty() ? "" : ", ") + found->at("words").get<std::string>();
    }
    shape["key"] = entry.at("key");
    shape["name"] = entry.at("name");
    shape["description"] = entry.at("description");
    shape["words"] = words;
    return ReadCategory(shape, language, letters);
}

/// The more words a letter has, the more often it is drawn.
std::vector<WordLists::Letter> WeighLetters(const std::vector<std::string>& letters,
                                            const std::vector<Category>& categories) {
    std::vector<WordLists::Letter> playable;
    int mostWords = 0;
    for (const std::string& letter : letters) {
        const auto counts =
            Lists::Select(categories, [&](const Category& one) { return Lists::Count(one.WordsOf(letter)); });
        // Counts categories, not words: of 12 categories, 0.8 asks for 9.6, so 10 must have a word
        // for the letter.
        if (Lists::CountIf(counts, [](int count) { return count > 0; }) < PlayableShare * Lists::Count(counts))
            continue;
        playable.push_back({letter, std::accumulate(counts.begin(), counts.end(), 0)});
        mostWords = std::max(mostWords, playable.back().Weight);
    }
    // Weight has held the word total until now. Rounding up keeps small totals from falling to 0:
    // if the best letter has 300 words, 45 give 1.5 and so 2, and 4 give 1.
    for (WordLists::Letter& letter : playable) letter.Weight = CeilToInt(1.0 * TopWeight * letter.Weight / mostWords);
    return playable;
}

}  // namespace

// Wrong gives 0, and the points depend on the order of the enumerators.
int PointsOf(Verdict verdict) {
    return static_cast<int>(verdict) - static_cast<int>(Verdict::Wrong);
}

Guid StableId(std::string_view name) {
    return Guid::FromName(Guid(), "quillo/" + std::string(name));
}

// Replaces whatever the category held, so spans and pointers handed out before are no longer
// valid. The order of the words within a letter decides which are rare.
void Category::SetWords(const std::vector<std::string>& words, const std::vector<std::string>& letters) {
    std::set<std::u32string> seen;
    std::map<std::string, std::vector<Word>> byLetter;
    for (const std::string& entry : words) {
        const std::string text = Strings::ToUpper(Strings::Trim(entry));
        Word word{text, Strings::RemoveAccents(text), KeyOf(text)};
        // Drops blank entries, as after a trailing comma, and repeats by key: of "Café" and "cafe"
        // the first stays.
        if (word.Key.empty() || !seen.insert(word.Key).second) continue;
        // An accented initial is filed under its plain letter, unless the alphabet counts it as a letter of its own.
        const std::string initial = Strings::Substring(text, 0, 1);
        // The key is not empty here, so it has a front. "ŒUF" falls under "O" unless "Œ" is among
        // the letters.
        word.Letter = Lists::Contains(letters, initial) ? initial : Strings::ToUtf8(word.Key.front());
        byLetter[word.Letter].push_back(std::move(word));
    }
    words_.clear();
    words_.reserve(seen.size());
    byLetter_.clear();
    for (auto& [letter, list] : byLetter) {
        // Of 10 words the first 6 are common and 4 are rare; of 4, 2.4 rounds up to 3 and one is
        // rare; of 3 or fewer, none is.
        const auto common = static_cast<std::size_t>(CeilToInt(CommonShare * static_cast<double>(list.size())));
        for (std::size_t i = std::max(AlwaysCommon, common); i < list.size(); ++i) list[i].IsRare = true;
        // Taken before the move below, while the size of words_ is still the place where this
        // letter begins.
        byLetter_[letter] = Run{words_.size(), list.size()};
        std::ranges::move(list, std::back_inserter(words_));
    }
    alphabetical_.resize(words_.size());
    std::iota(alphabetical_.begin(), alphabetical_.end(), std::uint32_t{0});
    // Sorts places rather than words, since moving the words would break the runs.
    std::ranges::sort(alphabetical_, {},
                      [this](std::uint32_t word) -> const std::string& { return words_[word].Plain; });
}

std::span<const Word> Category::WordsOf(const std::string& letter) const {
    const auto found = byLetter_.find(letter);
    if (found == byLetter_.end()) return {};
    return std::span<const Word>(words_).subspan(found->second.First, found->second.Count);
}

const Word& Category::Alphabetical(int position) const {
    return words_[Lists::At(alphabetical_, position)];
}

bool Category::HasOnlySingleWords() const {
    // Looks at the text, as keys have lost their spaces.
    return !Lists::Any(words_, [](const Word& word) { return Strings::Contains(word.Text, " "); });
}

// Only an equal key or a plural earns Right or Rare; a near miss is HalfRight even when the word
// is rare. Closest() repeats the first search, which has failed by then, so what it finds is a
// slip.
Verdict Category::Judge(const std::string& letter, std::string_view answer) const {
    if (const Word* word = FindWord(WordsOf(letter), KeyOf(answer), PluralsOf(Language))) {
        return word->IsRare ? Verdict::Rare : Verdict::Right;
    }
    return Closest(letter, answer) ? Verdict::HalfRight : Verdict::Wrong;
}

const Word* Category::Closest(const std::string& letter, std::string_view answer) const {
    const std::u32string key = KeyOf(answer);
    if (const Word* word = FindWord(WordsOf(letter), key, PluralsOf(Language))) return word;
    // One slip is tried over the whole list before two, so the nearest word wins, and among equals
    // the more common.
    for (const int slips : {1, 2}) {
        for (const Word& word : WordsOf(letter)) {
            // The first letter must be right, which also rules out an empty answer. A key more
            // than 2 characters longer cannot be within two slips, so it is not compared.
            // "BANNANA" is one slip from "BANANA", whose 6 characters forgive one.
            const bool comparable = key.starts_with(word.Key.front()) && key.size() <= word.Key.size() + 2;
            if (comparable && slips <= SlipsForgiven(word) && Slips(key, word.Key) == slips) return &word;
        }
    }
    return nullptr;
}

int Category::PositionOf(std::string_view guess) const {
    // Goes by equal keys and plurals alone, without slips, and over the words of all letters.
    const auto found = FindWord(alphabetical_, KeyOf(guess), PluralsOf(Language),
                                [this](std::uint32_t word) -> const Word& { return words_[word]; });
    return found == alphabetical_.end() ? -1 : static_cast<int>(found - alphabetical_.begin());
}

WordLists WordLists::Load(const std::filesystem::path& file) {
    const Json json = LoadYaml(file);
    const std::vector<std::string> letters = Lists::Select(Strings::ToUtf32(json.at("letters").get<std::string>()),
                                                           [](char32_t letter) { return Strings::ToUtf8(letter); });
    WordLists lists;
    // The file's name is the language code that PluralsOf() knows: "de.yaml" gives "de".
    lists.Language = file.stem().string();
    lists.Version = json.at("version");
    for (const Json& entry : json.at("categories")) {
        lists.Categories.push_back(ReadCategory(entry, lists.Language, letters));
    }
    if (json.contains("retired")) {
        for (const Json& entry : json.at("retired"))
            lists.Retired.push_back(ReadRetired(entry, json, lists.Language, letters));
    }
    // Retired categories are not counted, so they have no say in which letters are played.
    lists.Letters = WeighLetters(letters, lists.Categories);
    return lists;
}

std::vector<std::string> WordLists::LettersFromWeight(int minimum) const {
    return Lists::Select(Lists::Where(Letters, [&](const Letter& letter) { return letter.Weight >= minimum; }),
                         &Letter::Text);
}

}  // namespace Velkor::Server
