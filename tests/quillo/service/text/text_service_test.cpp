/*
 * Checks how the text service loads a language's strings and turns a key, a count or format
 * arguments into text, together with the downloading of legal texts and the normalising of
 * guesses. The fixture registers a locale and then the text service on a bench, and a test awaits
 * LoadStrings before it expects real texts. The current culture is state that outlives a test, so
 * the tests that change it set the invariant one again.
 */
#include "quillo/service/text/text_service.h"

#include <gmock/gmock.h>

#include "base/console.h"
#include "base/scope_guard.h"
#include "base/strings.h"
#include "quillo/service/string_utils.h"
#include "quillo/service/text/text_downloader_service.h"
#include "support/tamsel/service_bench.h"
#include "tamsel/pellum/locale_service.h"
#include "tamsel/pellum/streaming_assets_reader.h"

namespace Velkor::Quillo::Service {
namespace {

using namespace Tamsel::Pellum;

class TextServiceTest : public testing::Test {
protected:
    Ref<TextService> TextsIn(const std::string& language) {
        // The locale is created before the text service is added, with the requested language as
        // its sole choice.
        bench.Add<ILocaleService, LocaleService>(std::vector<LanguageDefinition>{{language, true}})
            ->CreateOfflineLocale();
        return bench.Add<ITextService, TextService>();
    }

    Testing::ServiceBench bench;
};

// A key kept by number must survive new keys and a new order, so each number is the hash of the key's name. For a new
// key this test names the number to give it.
TEST(TextKeys, EachNumberIsTheHashOfTheName) {
    const auto holds = [](const auto key) {
        const std::string name = EnumName(key);
        EXPECT_EQ(static_cast<int>(key), Strings::StableHash(Strings::ToUtf16(name))) << name;
    };
    // The value unknown is left out of the rule, here and among the plural keys, so its number
    // need not be a hash.
    for (const TextKey key : EnumValues<TextKey>()) {
        if (key != TextKey::unknown) holds(key);
    }
    for (const auto key : EnumValues<PluralVariationTextKey>()) {
        if (key != PluralVariationTextKey::unknown) holds(key);
    }
}

TEST_F(TextServiceTest, TheShippedEnglishHasEveryText) {
    const auto texts = TextsIn("en");
    ASSERT_TRUE(bench.Await(texts->LoadStrings()).Ok);
    for (const TextKey key : EnumValues<TextKey>()) {
        if (key != TextKey::unknown) EXPECT_NE(texts->GetString(key), EnumName(key));
    }
    for (const auto key : EnumValues<PluralVariationTextKey>()) {
        if (key == PluralVariationTextKey::unknown) continue;
        // English has a singular and a plural form, and the counts 1 and 2 reach both.
        for (const int number : {1, 2}) EXPECT_NE(texts->GetString(key, number), EnumName(key));
    }
}

TEST_F(TextServiceTest, AKeysNameStandsInForATextThatIsNotThere) {
    // The reader looks in the bench's own folder, which has no strings file until the write below,
    // so the first load fails with a 404 in its support code.
    bench.Utils.StreamingAssetsReader = New<StreamingAssetsReader>(bench.Folder.Path());
    const auto texts = TextsIn("ru");
    EXPECT_EQ(bench.Await(texts->LoadStrings()).SupportCode->Code(), "20101-404-0-1");
    EXPECT_EQ(texts->GetString(TextKey::tab_home), "tab_home");
    EXPECT_EQ(texts->GetString(PluralVariationTextKey::temp_time_days, 1), "temp_time_days");

    // The plural key gets its "few" form alone. In Russian 22 takes that form, but 11 takes
    // another, so 11 falls back to the key's name.
    Files::Write(bench.Folder.Path() / "strings/strings_ru.json",
                 R"({"tab_home":"   ","gameplay_round":"{1}/{0}","temp_time_days-few":"{0} дня"})");
    ASSERT_TRUE(bench.Await(texts->LoadStrings()).Ok);
    EXPECT_EQ(texts->GetFormat(TextKey::gameplay_round, {3, "II"}), "II/3");
    EXPECT_EQ(texts->GetString(PluralVariationTextKey::temp_time_days, 22), "22 дня");
    // A blank text counts as missing for GetString, while GetFormat hands the blanks back as they
    // are.
    EXPECT_EQ(texts->GetString(TextKey::tab_home), "tab_home");
    EXPECT_EQ(texts->GetFormat(TextKey::tab_home, {}), "   ");

    // Capturing starts after the earlier fallbacks, so the one error expected belongs to the count
    // of 11.
    ConsoleCapture console;
    EXPECT_EQ(texts->GetString(PluralVariationTextKey::temp_time_days, 11), "temp_time_days");
    EXPECT_THAT(console.TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("Chave 'temp_time_days' não encontrada.")));
}

TEST_F(TextServiceTest, APluralTextTakesItsFormByTheCountAndGroupsItsDigitsAsTheCultureDoes) {
    const ScopeGuard restore([] { Culture::SetCurrent(Culture::Invariant()); });
    Culture::SetCurrent(Culture::FromName("ru-RU"));
    const auto texts = TextsIn("ru");
    ASSERT_TRUE(bench.Await(texts->LoadStrings()).Ok);
    const auto points = [&](int count) {
        return texts->GetString(PluralVariationTextKey::marathon_round_results_score_total_card_points, count);
    };
    EXPECT_EQ(points(1), "1 очко");
    // The last digits choose the form: 1501 goes with 1, 1502 with 2, and 1500 takes the form for
    // many. The thousands are parted by a no-break space, which an ordinary space would not match.
    EXPECT_EQ(points(1501), "1\u00A0501 очко");
    EXPECT_EQ(points(1502), "1\u00A0502 очка");
    EXPECT_EQ(points(1500), "1\u00A0500 очков");
}

TEST_F(TextServiceTest, ALegalTextThatCannotBeFetchedIsAFailure) {
    const auto response =
        bench.Await(New<TextDownloaderService>(bench.Utils)->GetConsentText("http://127.0.0.1:1/text"));
    EXPECT_TRUE(response.Fail());
    EXPECT_EQ(response.SupportCode->Code(), "2102-000-0-0");
}

TEST(StringUtilsTest, NormalisesAGuessTheSameInEveryCulture) {
    // Turkish upper-cases i to a dotted capital, so "KIWI" comes out right only if the current
    // culture is ignored. A lower-case "/r" is dropped but "/R" is kept.
    Culture::SetCurrent(Culture::FromName("tr-TR"));
    EXPECT_EQ(StringUtils::NormalizeString(" ação/r "), "ACAO");
    EXPECT_EQ(StringUtils::NormalizeString("kiwi/R"), "KIWI/R");
    Culture::SetCurrent(Culture::Invariant());
}

}  // namespace
}  // namespace Velkor::Quillo::Service
