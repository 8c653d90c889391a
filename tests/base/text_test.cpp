/*
 * Compares the text, number, date and rounding helpers with exact expected results, so one changed
 * character of output counts as a failure. The formatting tables hold strings that Format has
 * already made, so an exception from it ends the test before the loop compares anything. The time
 * zone test puts a zone and a clock in place as local objects and asks for dates while both live.
 */
#include <gmock/gmock.h>

#include <utility>

#include "base/clock.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/rounding.h"
#include "base/strings.h"
#include "support/base/central_european_time.h"

namespace Velkor {
namespace {

using Strings::Format;

TEST(Format, WritesNumbersSpansAndDates) {
    const Culture german = Culture::FromName("de_DE");
    // Doubled braces print one brace, so {{{2}}} gives {True}. With F0, -0.2 becomes 0 and loses
    // its sign, while mm\:ss cuts 65.5 seconds to 01:05 instead of rounding. A decimal product
    // adds up the places of its factors: 10.00 times 0.7 has 2 + 1 places and prints 7.000. An
    // empty optional prints nothing.
    const std::pair<std::string, std::string> cases[] = {
        {Format("{1}-{0:000} {{{2}}}", 7, "a", true), "a-007 {True}"},
        {Format("{0:D2} {1:X2} {2:0.#} {3:0.#} {4:F0}", -3, 171, 2.0, 2.56, -0.2), "-03 AB 2 2.6 0"},
        {Format("{0} {1} {2} {3}", 1e15, 1.5e-7, 0.1f, 0.0001), "1E+15 1.5E-07 0.1 0.0001"},
        {Format("{0:N0} {0:#,##0.00}", 1234567), "1,234,567 1,234,567.00"},
        {Format(german, "{0:N1} {1:d}", 1234.5, DateTime(2025, 3, 9)), "1.234,5 9.3.2025"},
        {Format("{0:mm\\:ss} {0}", TimeSpan::FromSeconds(65.5)), "01:05 00:01:05.5000000"},
        {Format("{0}", DateTime(2025, 3, 9, 8, 7, 6)), "03/09/2025 08:07:06"},
        {Format("{0} {1}", Decimal::Parse("10.00") * Decimal(7, 1), Decimal::Parse("-0.05")), "7.000 -0.05"},
        {Format("{0}{1}", U'Ж', std::optional<int>()), "Ж"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    EXPECT_THROW(Format("{1}", 0), FormatError);
    EXPECT_THROW(Format("{0", 0), FormatError);
}

// Without a pattern a date shows in the culture's general form: its short date and its long time, on a clock of 12 or
// 24 hours as the culture keeps it.
TEST(Format, WritesADateInTheGeneralFormOfTheCulture) {
    const DateTime afternoon(2025, 3, 9, 14, 7, 6);
    const DateTime midnight(2025, 3, 9, 0, 5, 0);
    const std::pair<std::string, std::string> cases[] = {
        {Format("{0} {1:h:mm a}", afternoon, midnight), "03/09/2025 14:07:06 12:05 AM"},
        {Format(Culture::FromName("en-US"), "{0} {1}", afternoon, midnight),
         "3/9/2025 2:07:06 PM 3/9/2025 12:05:00 AM"},
        {Format(Culture::FromName("de-DE"), "{0}", afternoon), "9.3.2025 14:07:06"},
        {Format(Culture::FromName("ru-RU"), "{0}", midnight), "09.03.2025 00:05:00"},
        {Format(Culture::FromName("en-US"), "{0:'at' h 'a' a}", afternoon), "at 2 a PM"},
    };
    // Locale data may put a narrow no-break space before AM or PM; swapping it for a plain one
    // lets the table use ordinary spaces.
    for (const auto& [actual, expected] : cases) EXPECT_EQ(Strings::Replace(actual, "\u202f", " "), expected);
}

TEST(Parsing, RoundTripsAndRefusesWhatIsMalformed) {
    // The last text is the largest span: 9223372036854775807 ticks of 100 nanoseconds, the top of
    // a signed 64-bit integer.
    for (const char* text : {"00:00:08", "-3.04:05:06.0000070", "10675199.02:48:05.4775807"}) {
        EXPECT_EQ(TimeSpan::Parse(text).ToString(), text);
    }
    for (const char* text : {"0001-01-01T00:00:00", "2024-02-29T23:59:59.12Z", "9999-12-31T23:59:59.9999999"}) {
        EXPECT_EQ(DateTime::Parse(text).ToString(), text);
    }
    EXPECT_EQ(DateTimeOffset::Parse("2025-01-01T00:30:00-03:00").UtcDateTime(), DateTime(2025, 1, 1, 3, 30));

    // Three parsers share the loop, so a text here must be malformed as a span, a date and an id
    // alike. 10675199.23:00:00 has the form of a span but lies beyond the largest one.
    for (const char* text :
         {"", "8", "24:00:00", "00:60:00", "00:00:01.", "10675199.23:00:00", "2025-02-30", "1.2.3"}) {
        EXPECT_FALSE(TimeSpan::TryParse(text) || DateTime::TryParse(text) || Guid::TryParse(text)) << text;
    }
    EXPECT_FALSE(Decimal::TryParse("1.2.3") || Decimal::TryParse("1e30"));
}

TEST(Guid, NameBasedMatchesThePublishedExample) {
    const Guid dns = Guid::Parse("6BA7B8109DAD11D180B400C04FD430C8");
    EXPECT_EQ(Guid::FromName(dns, "www.example.com").ToString(), "2ed6657d-e927-568b-95e1-2665a8aea6a2");
}

TEST(DateTime, ConvertsWithTheOffsetOfThatDate) {
    const Testing::CentralEuropeanTime zone;
    // 23:30 UTC is 00:30 on 30 March in a zone one hour ahead, so Today is already the next date.
    const VirtualClock clock(DateTime(2025, 3, 29, 23, 30));
    EXPECT_EQ(DateTime::Today().ToString(), "2025-03-30T00:00:00+01:00");
    // Midnight of 31 March falls after the switch to summer time, so two hours come off, not the
    // one that holds at the clock's own time.
    EXPECT_EQ(DateTime::Today().AddDays(1).ToUniversalTime().ToString(), "2025-03-30T22:00:00Z");
    // Taking an hour off the smallest date would leave the range, so it stays put.
    EXPECT_EQ(DateTime::MinValue().ToUniversalTime(), DateTime::MinValue());
}

TEST(Strings, WorksOnCodePoints) {
    EXPECT_EQ(Strings::ToUpper("straße ёж"), "STRAßE ЁЖ");
    EXPECT_EQ(Strings::ToUpper("i", Culture::FromName("tr-TR")), "İ");
    EXPECT_EQ(Strings::ToTitleCase("SÃO paulo d'OESTE"), "São Paulo D'oeste");
    EXPECT_EQ(Strings::RemoveAccents("Ação"), "Acao");
    EXPECT_EQ(Strings::Trim("\u00A0 é\t"), "é");
    EXPECT_EQ(Strings::ToLowerAscii("<B>ÉÀ"), "<b>ÉÀ");
    // Start and length count code points, not bytes: two of six letters are skipped, and the
    // length of 10 stops at the end.
    EXPECT_EQ(Strings::Substring("привет", 2, 10), "ивет");
    EXPECT_EQ(Strings::ToUtf32("a\xFF"), U"a\uFFFD");
    EXPECT_EQ(Strings::UnescapeUri(Strings::EscapeUri("é &%") + "%z"), "é &%%z");
}

TEST(Strings, UpperCaseKeepsTheAccentsOfEveryLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"éboueur, électricien, employé", "ÉBOUEUR, ÉLECTRICIEN, EMPLOYÉ"},
        {"œuf, ça, île, où", "ŒUF, ÇA, ÎLE, OÙ"},
        {"ação, à, são, ônibus", "AÇÃO, À, SÃO, ÔNIBUS"},
        {"ñandú, pingüino", "ÑANDÚ, PINGÜINO"},
        {"äpfel, öl, übel", "ÄPFEL, ÖL, ÜBEL"},
        {"perché, così", "PERCHÉ, COSÌ"},
        {"ёлка, йогурт", "ЁЛКА, ЙОГУРТ"},
        // A combining accent stays on its letter.
        {"e\u0301cole", "E\u0301COLE"},
    };
    for (const auto& [text, upper] : cases) EXPECT_EQ(Strings::ToUpper(text), upper) << text;
}

TEST(Rounding, HalvesGoToEven) {
    // 0.5 and 2.5 go down to 0 and 2, while 1.5 goes up to 2. A value beyond the range of int ends
    // at INT32_MAX.
    EXPECT_THAT((std::array{RoundToInt(0.5), RoundToInt(1.5), RoundToInt(2.5), RoundToInt(-1.5), RoundToInt(1e30)}),
                testing::ElementsAre(0, 2, 2, -2, INT32_MAX));
}

}  // namespace
}  // namespace Velkor
