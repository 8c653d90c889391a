/*
 * Checks how a Category judges answers, spells its words and numbers them. Most tests share one
 * small sample whose words and letters are picked to collide: a duplicate, a stray space, accents,
 * and Ñ as a letter of its own. The plural test instead builds a category of one word for each
 * case, so that no other word can affect the verdict.
 */
#include "server/word_lists.h"

#include <gtest/gtest.h>

#include "base/lists.h"
#include "base/strings.h"

namespace Velkor::Server {
namespace {

// The order of the words matters as well as their spelling: of the six different words with C, the
// last two, coral snake and capybara, are the ones judged rare below. Ñ is among the letters but É
// is not, so émeu belongs to E while ñandú doesn't belong to N.
Category Sample() {
    Category category;
    category.SetWords(
        {"cat", " camel", "crocodile", "canary", "coral snake", "capybara", "émeu", "ñandú", "dog", "Cat"},
        {"C", "D", "E", "N", "Ñ"});
    return category;
}

// Case, accents, outer spaces, a hyphen for a space and a plural all leave an answer fully
// accepted. A slip in a longer word gives half: CAMLE swaps two letters of camel, and CROKODYLE
// has two letters wrong.
TEST(CategoryTest, JudgesAnswers) {
    const std::tuple<std::string, std::string, Verdict> cases[] = {
        {"C", "CAT", Verdict::Right},        {"C", " cÁt ", Verdict::Right},
        {"C", "CATS", Verdict::Right},       {"C", "CANARIES", Verdict::Right},
        {"C", "CORAL-SNAKE", Verdict::Rare}, {"C", "CAPYBARA", Verdict::Rare},
        {"C", "CAMLE", Verdict::HalfRight},  {"C", "CROKODYLE", Verdict::HalfRight},
        {"C", "CAR", Verdict::Wrong},    // Too short for a slip to be told from another word.
        {"C", "KAMEL", Verdict::Wrong},  // The letter itself is never forgiven.
        {"C", "DOG", Verdict::Wrong},        {"C", "", Verdict::Wrong},
        {"E", "EMEU", Verdict::Right},       {"Ñ", "ÑANDU", Verdict::Right},
        {"N", "ÑANDU", Verdict::Wrong},
    };
    const Category category = Sample();
    for (const auto& [letter, answer, verdict] : cases) EXPECT_EQ(category.Judge(letter, answer), verdict) << answer;
}

// An ending is forgiven by the rules of the category's own language: GATTI is right for gatto in
// Italian, but CATI is wrong for cat in English. It works from plural to singular too, as with
// Nudeln and NUDEL. With no language set, a plain S still passes.
TEST(CategoryTest, ForgivesThePluralsOfItsLanguage) {
    const std::tuple<std::string, std::string, std::string, Verdict> cases[] = {
        {"de", "Hund", "HUNDE", Verdict::Right},
        {"de", "Katze", "KATZEN", Verdict::Right},
        {"de", "Maus", "MÄUSE", Verdict::Right},
        {"de", "Kind", "KINDER", Verdict::Right},
        {"de", "Lehrerin", "LEHRERINNEN", Verdict::Right},
        {"de", "Delfin", "DELFINE", Verdict::Right},
        {"de", "Nudeln", "NUDEL", Verdict::Right},
        {"fr", "cheval", "CHEVAUX", Verdict::Right},
        {"fr", "gâteau", "GÂTEAUX", Verdict::Right},
        {"fr", "chat", "CHATS", Verdict::Right},
        {"it", "gatto", "GATTI", Verdict::Right},
        {"it", "mela", "MELE", Verdict::Right},
        {"it", "amico", "AMICI", Verdict::Right},
        {"it", "cuoco", "CUOCHI", Verdict::Right},
        {"it", "arancia", "ARANCE", Verdict::Right},
        {"it", "pesca", "PESCHE", Verdict::Right},
        {"it", "pesca", "PESCE", Verdict::HalfRight},  // Another word, a slip away.
        {"it", "gatto", "GATTE", Verdict::HalfRight},
        {"pt", "limão", "LIMÕES", Verdict::Right},
        {"pt", "pão", "PÃES", Verdict::Right},
        {"pt", "animal", "ANIMAIS", Verdict::Right},
        {"pt", "pastel", "PASTÉIS", Verdict::Right},
        {"pt", "homem", "HOMENS", Verdict::Right},
        {"pt", "flor", "FLORES", Verdict::Right},
        {"es", "pez", "PECES", Verdict::Right},
        {"es", "camión", "CAMIONES", Verdict::Right},
        {"es", "pera", "PERAS", Verdict::Right},
        {"ru", "рыба", "РЫБЫ", Verdict::Right},
        {"ru", "собака", "СОБАКИ", Verdict::Right},
        {"ru", "лошадь", "ЛОШАДИ", Verdict::Right},
        {"ru", "огурец", "ОГУРЦЫ", Verdict::Right},
        {"ru", "котёнок", "КОТЯТА", Verdict::Right},
        {"ru", "музей", "МУЗЕИ", Verdict::Right},
        {"ru", "пельмени", "ПЕЛЬМЕНЬ", Verdict::Right},
        {"ru", "окно", "ОКНА", Verdict::Right},
        {"en", "cat", "CATI", Verdict::Wrong},
        {"", "cat", "CATS", Verdict::Right},
    };
    for (const auto& [language, word, answer, verdict] : cases) {
        Category category;
        category.Language = language;
        // No letters are given, so the letter to judge by is taken from the start of the word's
        // Plain form below.
        category.SetWords({word}, {});
        EXPECT_EQ(category.Judge(Strings::Substring(category.Alphabetical(0).Plain, 0, 1), answer), verdict)
            << language << " " << answer;
    }
}

TEST(CategoryTest, WritesAWordWithItsAccentsUnlessTheyHideItsLetter) {
    const Category category = Sample();
    const auto written = [&](const std::string& letter) {
        return Lists::Select(category.WordsOf(letter), [](const Word& word) { return word.Written(); });
    };
    // É is not one of the letters, so the accent would hide the E that the word is listed under,
    // and it is dropped.
    EXPECT_EQ(written("E"), std::vector<std::string>{"EMEU"});
    // Ñ is a letter itself and stays, and the Ú further on hides nothing, so it keeps its accent.
    EXPECT_EQ(written("Ñ"), std::vector<std::string>{"ÑANDÚ"});
    EXPECT_EQ(written("D"), std::vector<std::string>{"DOG"});
}

TEST(CategoryTest, GivesEachWordOneAlphabeticalPosition) {
    const Category category = Sample();
    // Ten words went in, but "cat" and "Cat" are the same one.
    EXPECT_EQ(category.Words().size(), 9U);
    EXPECT_EQ(category.PositionOf("CAMEL"), 0);
    // Six words with C take positions 0 to 5 and DOG takes 6, which puts EMEU at 7.
    EXPECT_EQ(category.PositionOf("EMEU"), 7);
    // Judge gives this misspelling half, but a position needs the word itself.
    EXPECT_EQ(category.PositionOf("CAMLE"), -1);
    for (int position = 0; position < 9; ++position) {
        const Word& word = category.Alphabetical(position);
        EXPECT_EQ(category.PositionOf(word.Text), position) << word.Text;
        // Strictly less, so two words with the same Plain form would fail as well as two in the
        // wrong order.
        if (position > 0) EXPECT_LT(category.Alphabetical(position - 1).Plain, word.Plain);
    }
    // Nine words have positions 0 to 8, so 9 is the first one out of range.
    EXPECT_THROW(category.Alphabetical(9), ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace Velkor::Server
