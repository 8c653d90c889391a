#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/enum.h"
#include "base/guid.h"

namespace Velkor::Server {

NAMED_ENUM(Verdict, Wrong = 1, HalfRight, Right, Rare);

/// 1 for a half-right answer, 2 for a right one, 3 for a rare one.
int PointsOf(Verdict verdict);

/// The id of something that a data file defines. It is the same in every run.
Guid StableId(std::string_view name);

struct Word {
    std::string Text;    ///< Upper case, with its accents.
    std::string Plain;   ///< Upper case, without them.
    std::u32string Key;  ///< The plain form's letters and digits: what answers are compared with.
    bool IsRare = false;
    std::string Letter;  ///< The one that it is listed under.

    /// With its accents, unless the first of them would hide the letter.
    const std::string& SpeltFor(const std::string& letter) const { return Text.starts_with(letter) ? Text : Plain; }
    /// As it is shown and typed: spelt for the letter that it is listed under.
    const std::string& Written() const { return SpeltFor(Letter); }
};

/// The accepted words of one category in one language.
class Category {
public:
    Guid Id;
    std::string Language;  ///< Whose plurals are forgiven; English's when empty.
    std::string Name;
    std::string Description;
    int Difficulty = 0;
    int Level = 1;
    int Weight = 0;

    /// Takes the words with the most common first, and the language's letters.
    void SetWords(const std::vector<std::string>& words, const std::vector<std::string>& letters);

    /// The most common first.
    std::span<const Word> WordsOf(const std::string& letter) const;
    /// Every word, those of each letter together.
    std::span<const Word> Words() const { return words_; }
    /// The word at that place in the alphabetical list, which PositionOf() gives.
    const Word& Alphabetical(int position) const;
    bool HasOnlySingleWords() const;

    Verdict Judge(const std::string& letter, std::string_view answer) const;
    /// The listed word that the answer is or nearly is, or null.
    const Word* Closest(const std::string& letter, std::string_view answer) const;
    /// The guess's place in the alphabetical list, or -1.
    int PositionOf(std::string_view guess) const;

private:
    struct Run {
        std::size_t First = 0;
        std::size_t Count = 0;
    };

    // A server may hold the words of every language, so each word is held once: the runs of its letters lie in this
    // list one after another, and the alphabetical list names places in it.
    std::vector<Word> words_;
    std::map<std::string, Run> byLetter_;
    std::vector<std::uint32_t> alphabetical_;
};

/// The categories and letters of one language.
struct WordLists {
    struct Letter {
        std::string Text;
        int Weight = 0;  ///< From 1 to 10.
    };

    std::string Language;
    int Version = 1;
    std::vector<Letter> Letters;  ///< Without those that have too few answers to be played.
    std::vector<Category> Categories;
    /// Categories that are no longer dealt, which matches already under way still name.
    std::vector<Category> Retired;

    static WordLists Load(const std::filesystem::path& file);

    std::vector<std::string> LettersFromWeight(int minimum) const;
};

}  // namespace Velkor::Server
