/*
 * Drives a simulated phone through the interfaces that the game uses, and checks what comes back.
 * A typical test sets a switch, makes a request, then steps frames or awaits the answer, and reads
 * the outcome from the task, the screen or the phone's record. These tests share the fixture's
 * Phone and Folder; those that need other options let the first phone go and build another on the
 * same folder. The tests without the fixture check the word tables, the row parser and the web
 * page reader directly.
 */
#include "platform/desktop/simulated_phone.h"

#include <map>
#include <thread>

#include "base/files.h"
#include "platform/desktop/phone_state.h"

#include "base/threads.h"
#include "engine/assets/asset_reader.h"
#include "engine/net/http_transfer.h"
#include "engine/text/rich_text.h"
#include "engine/window/window.h"
#include "platform/desktop/web_page.h"
#include "platform/i_app_environment.h"
#include "platform/i_device.h"
#include "platform/i_share_sheet.h"
#include "platform/i_url_opener.h"
#include "support/base/locale_variables.h"
#include "support/tamsel/phone_fixture.h"
#include "tamsel/jalvo/jalvo_converter.h"
#include "tamsel/plugins/review/review_manager.h"
#include "tamsel/plugins/vibrations/vibrations_manager.h"

namespace Velkor::Platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using SimulatedPhoneTest = PhoneFixture;

TEST_F(SimulatedPhoneTest, AnswersLaterAsItsSwitchSays) {
    Phone->AddOutcomeSwitch("thing");
    for (const auto& [position, outcome] :
         {std::pair{"succeed", Outcome::Succeed}, {"cancel", Outcome::Cancel}, {"fail", Outcome::Fail}}) {
        Phone->SetSwitch("thing", position);
        const Task<Outcome> answer = Phone->DecideAsync("thing");
        // Even a position that settles the outcome beforehand must not complete the task within
        // the call, so callers always meet an answer that comes later.
        EXPECT_FALSE(answer.IsCompleted());
        EXPECT_EQ(Await(answer), outcome);
    }
    // A silent switch leaves the request open however the clock moves on, unlike "cancel" and
    // "fail", which do complete it.
    Device("set thing silent");
    const Task<Outcome> answer = Phone->DecideAsync("thing");
    Advance(5);
    EXPECT_FALSE(answer.IsCompleted());

    // Refused in turn: a position that this switch was not given, as it was added without canAsk;
    // a switch that does not exist; a missing position; and an unknown command.
    for (const char* line : {"set thing ask", "set nothing fail", "set thing", "dance"}) {
        EXPECT_THROW(Device(line), ArgumentError) << line;
    }
}

TEST_F(SimulatedPhoneTest, SpeaksTheLanguageOfItsLocaleWhateverTheApps) {
    const struct {
        const char* Locale;
        // There is no Japanese among the phone's words, so ja-JP expects the English ones.
        std::vector<std::string> Words;
    } cases[] = {
        {"de-DE", {"Simuliert", "Teilen", "Text kopieren", "Schließen"}},
        {"ru", {"Симуляция", "Поделиться", "Скопировать текст", "Закрыть"}},
        {"ja-JP", {"Simulated", "Share", "Copy the text", "Close"}},
    };
    for (const auto& [locale, words] : cases) {
        RestartStage();
        // Let go first, since a plain assignment would build the new phone on the folder while the
        // old one still lived.
        Phone = nullptr;
        Phone = New<SimulatedPhone>(Folder.Path(), PhoneOptions{.Locale = locale});
        Phone->StartApp();
        // With "ask" the phone puts up its share sheet, whose words can then be looked for on the
        // screen.
        Device("set share ask");
        Get<IShareSheet>()->Share({.Text = "https://invite.example"});
        Step();
        for (const std::string& word : words) EXPECT_TRUE(Shown(word)) << locale << ": " << word;
    }
}

TEST_F(SimulatedPhoneTest, StartsTheGameInTheCultureOfItsDevice) {
    // CultureName wins over Locale, and "C" yields the culture with the empty name. With neither
    // given, the variables below decide: LC_ALL is empty, so LC_NUMERIC's de_CH is taken ahead of
    // LANG's fr_FR.
    const struct {
        PhoneOptions Options;
        const char* Current;
    } cases[] = {
        {{.Locale = "de-DE"}, "de-DE"},
        {{.Locale = "ru"}, "ru"},
        {{.Locale = "en", .CultureName = "pt_BR.UTF-8"}, "pt-BR"},
        {{.Locale = "de-DE", .CultureName = "C"}, ""},
        {{}, "de-CH"},
    };
    // Read when the phone is given neither, as a program on this computer would.
    const Testing::LocaleVariables user({"", "ru_RU.UTF-8", "de_CH.UTF-8", "", "fr_FR.UTF-8"});
    for (const auto& [options, current] : cases) {
        RestartStage();
        // The current culture is shared by the whole process, so closing the game has to reset it,
        // or one case would leak into the next.
        EXPECT_EQ(Culture::Current().Name, "") << "with the game closed";
        Phone = nullptr;
        Phone = New<SimulatedPhone>(Folder.Path(), options);
        // The device already knows its culture before the app starts; starting the app is what
        // must make it the current one.
        EXPECT_EQ(Get<IDevice>()->LocaleCulture().Name, current);
        Phone->StartApp();
        EXPECT_EQ(Culture::Current().Name, current);
    }
    RestartStage();
    EXPECT_EQ(Culture::Current().Name, "");
}

/// Counts the frames that it is given, as do the stand-ins below it, whose OnFrame is its own.
struct FrameCounter : StandIn {
    using StandIn::StandIn;
    void OnFrame() override { ++Frames; }
    int Frames = 0;
};
// Declares no OnFrame itself, to show that one inherited from a class between it and StandIn is
// called too.
struct InheritedFrameCounter : FrameCounter {
    using FrameCounter::FrameCounter;
};

TEST_F(SimulatedPhoneTest, AStandInWithAFrameOfItsOwnHasEveryFrame) {
    const Ref<FrameCounter> counter = Phone->Shared<FrameCounter>();
    const Ref<InheritedFrameCounter> inherited = Phone->Shared<InheritedFrameCounter>();
    Step(3);
    EXPECT_EQ(counter->Frames, 3);
    EXPECT_EQ(inherited->Frames, 3);
}

TEST(PhoneWordsTest, EveryLanguageHasEveryWordWithItsPlaceholders) {
    using Table = std::map<std::string, std::string>;
    const auto languages = Tamsel::Jalvo::JalvoConverter().ToObject<std::map<std::string, Table>>(
        Files::Read(AssetRoots().front() / "phone/words.json"));
    // Counts the pieces around each "{}", so "a {} b" gives two. Only equality with the English
    // word matters, not the number itself.
    const auto placeholders = [](const std::string& word) { return Strings::Split(word, "{}").size(); };
    const Table& english = languages.at("en");
    EXPECT_EQ(languages.size(), 7u);
    for (const auto& [language, words] : languages) {
        for (const auto& [key, word] : english) {
            // Has to stop the test when it fails, because at() on the next line would throw for
            // the missing key.
            ASSERT_TRUE(words.contains(key)) << language << " has no " << key;
            EXPECT_EQ(placeholders(words.at(key)), placeholders(word)) << language << ": " << key;
        }
        // Every English key was found above, so an equal size also rules out keys that English
        // lacks.
        EXPECT_EQ(words.size(), english.size()) << language;
    }
}

TEST_F(SimulatedPhoneTest, ASheetTakesTheAnswerAndTheBackKey) {
    Phone->AddOutcomeSwitch("thing", /*canAsk=*/true);
    Device("set thing ask");
    int backTaps = 0;
    EventSystem::Current().BackTapped.Add([&] { ++backTaps; });
    // The tags in the title must appear as typed, which shows that a sheet does not read its text
    // as markup.
    const Sheet sheet{"Buy <b>it</b>?", "", {"Buy", "Break", "Leave"}};

    Task<Outcome> answer = Phone->DecideAsync("thing", sheet);
    Step();
    EXPECT_TRUE(Shown("Simulated") && Shown("Buy <b>it</b>?"));
    // The buttons stand in the order succeed, fail, cancel, so the second one, "Break", answers
    // Fail.
    Tap(Shown("Break"));
    EXPECT_EQ(answer.Result(), Outcome::Fail);

    answer = Phone->DecideAsync("thing", sheet);
    PressKey(Key::Back);
    EXPECT_EQ(answer.Result(), Outcome::Cancel);
    EXPECT_FALSE(Shown("Simulated"));
    // The sheet consumed the first Back key, so the game did not hear of it. With the sheet gone,
    // the second one reaches the game.
    EXPECT_EQ(backTaps, 0);
    PressKey(Key::Back);
    EXPECT_EQ(backTaps, 1);
}

TEST_F(SimulatedPhoneTest, KeepsPrivateStateThroughAWipeOfTheGame) {
    // Quotes, a line break and a letter outside ASCII check that the values survive being written
    // to the file and read again.
    const std::vector<TextMap> rows{{{"name", "a \"b\"\n"}}, {{"name", "ç"}}};
    Phone->State("box").SetRows("rows", rows);
    // Removes only the game's own data. The phone's state lies in "phone" under the same root and
    // must still be there after the reboot.
    fs::remove_all(Get<IAppEnvironment>()->PersistentDataPath());
    Reboot();

    EXPECT_EQ(Phone->State("box").Rows("rows"), rows);
    // Covers every permission bit of the group and of others; none of them may be set on the
    // folder or its files.
    const fs::perms others = fs::perms::group_all | fs::perms::others_all;
    for (const char* path : {"phone", "phone/box.json", "phone/record.log"}) {
        EXPECT_EQ(fs::status(Folder.Path() / path).permissions() & others, fs::perms::none) << path;
    }
}

TEST_F(SimulatedPhoneTest, BoundsItsRecord) {
    Phone->Record().Add("rare", "kept");
    // Offers 1200 lines of 5000 characters, 6,000,000 in all, to press on both the limit of lines
    // and that of the file.
    for (int line = 0; line < 1200; ++line) Phone->Record().Add("chatter", std::string(5000, 'x'));

    EXPECT_EQ(Recorded("chatter").size(), PhoneRecord::LinesPerKind);
    EXPECT_LT(fs::file_size(Folder.Path() / "phone/record.log"), 2 * PhoneRecord::LargestFileBytes);
    // The limit counts per kind, so the flood of chatter must not push out this single older line.
    Device("expect rare kept");
    // Looking for the line above did not use it up, so claiming that there is none still fails.
    EXPECT_THROW(Device("expect no rare"), InvalidOperationError);
}

TEST_F(SimulatedPhoneTest, ShowsWhatCameInsteadOfAnExpectedLine) {
    // None of the nine contains "DudaZen", though "Duda" and "AlavancaDuda" share a part of it.
    for (const char* sound : {"TrocaDeTela", "ModalAviso", "Duda", "ModalErro", "TicTimer", "TacTimer", "TicTimer",
                              "TacTimer", "AlavancaDuda"})
        Phone->Record().Add("sound", sound);

    try {
        Device("expect sound DudaZen");
        // Without this the test would pass silently if nothing were thrown, as the check in the
        // handler would never run.
        ADD_FAILURE() << "a line that never came was expected";
    } catch (const InvalidOperationError& error) {
        // The oldest of the nine is left out, and another kind shows nothing of its own.
        EXPECT_THAT(error.what(),
                    testing::EndsWith("sound lines: ModalAviso | Duda | ModalErro | TicTimer | TacTimer | "
                                      "TicTimer | TacTimer | AlavancaDuda"));
    }
    // A kind that has no lines answers with the word "none" and does not throw.
    EXPECT_EQ(Phone->Record().Latest("vibration"), "none");
}

TEST_F(SimulatedPhoneTest, TakesTheLogOfWorkersWhileTheGameRecordsToo) {
    constexpr int Workers = 4;
    constexpr int LinesEach = 300;
    std::vector<std::jthread> workers;
    for (int worker = 0; worker < Workers; ++worker) {
        workers.emplace_back([&] {
            for (int line = 0; line < LinesEach; ++line) Phone->Record().Add("log", "from a worker");
        });
    }
    for (int line = 0; line < LinesEach; ++line) Phone->Record().Add("analytics", "from the game");
    // Destroying each jthread joins it, so all 1200 lines have been offered before they are
    // counted.
    workers.clear();
    EXPECT_EQ(Phone->Record().Count("log", {"from a worker"}), PhoneRecord::LinesPerKind);
    // The workers' lines overflow their own kind only: the 300 from the game are all kept, which
    // needs a limit of at least 300 lines per kind.
    EXPECT_EQ(Phone->Record().Count("analytics"), LinesEach);
}

TEST_F(SimulatedPhoneTest, OpensOnlyWebAndMailAddressesButAlwaysPausesAndResumes) {
    std::vector<bool> pauses;
    Stage::Current().PauseChanged.Add([&](bool paused) { pauses.push_back(paused); });
    for (const char* url : {"https://a.example", "file:///etc/passwd", "mailto:a@b.example", "--help"}) {
        Get<IUrlOpener>()->OpenUrl(url);
        Step();
        // The exchange empties the list for the next address. Refused addresses pause and resume
        // too, so the game sees the same sequence either way.
        EXPECT_THAT(std::exchange(pauses, {}), ElementsAre(true, false));
    }
    EXPECT_THAT(Recorded("url"), ElementsAre("https://a.example", "mailto:a@b.example"));
}

// Transfers refuse an address without its scheme, so the game would only have said that it was offline.
TEST_F(SimulatedPhoneTest, TakesOnlyAServerAddressWithItsScheme) {
    Phone->SetServerUrl("HTTP://127.0.0.1:8750//");
    // Both trailing slashes go, while the scheme keeps its capitals and is accepted in them.
    EXPECT_EQ(Phone->ServerUrl(), "HTTP://127.0.0.1:8750");
    for (const char* url : {"127.0.0.1:8750", "localhost:8750/", "ftp://127.0.0.1", "file:///tmp", ""}) {
        EXPECT_THROW(Phone->SetServerUrl(url), ArgumentError) << url;
    }
    // A refused address leaves the earlier one in force.
    EXPECT_EQ(Phone->ServerUrl(), "HTTP://127.0.0.1:8750");
}

TEST_F(SimulatedPhoneTest, FailsTransfersWhileOffline) {
    Device("set network offline");
    const auto transfer = New<HttpTransfer>(HttpRequest{.Url = "http://127.0.0.1:1"});
    EXPECT_EQ(Await(transfer->Completion()).Error, "No connection");
    // The failed transfer must leave no work running behind it.
    EXPECT_TRUE(BackgroundWork::IsIdle());
}

TEST_F(SimulatedPhoneTest, SharesThroughTheClipboard) {
    Device("set share ask");
    Get<IShareSheet>()->Share({.Subject = "Play with me", .Text = "https://invite.example"});
    Step();
    Tap(Shown("Copy"));
    // Only the text reaches the clipboard; the subject is left out.
    EXPECT_EQ(Clipboard::Text(), "https://invite.example");
}

TEST_F(SimulatedPhoneTest, TheReviewEndsWhetherOrNotTheStoreGrantsOne) {
    const auto review = New<Tamsel::Plugins::ReviewManager>();
    for (const std::string position : {"succeed", "cancel", "fail"}) {
        Device("set review " + position);
        Await(review->ShowDialog());
    }
    // Succeed gives "requested" and "rated", cancel gives "requested" and "closed", and fail gives
    // "refused" alone. The dialog's task completes in all three cases.
    EXPECT_THAT(Recorded("review"), ElementsAre("requested", "rated", "requested", "closed", "refused"));
}

TEST_F(SimulatedPhoneTest, VibratesOnlyWhileThatIsSwitchedOn) {
    const auto vibrations = New<Tamsel::Plugins::VibrationsManager>()->Initialize();
    // Vibrations are still off after Initialize here, so this call and the next must leave no line
    // in the record.
    vibrations->PlayFailure();
    vibrations->PlayEmphasis(1, 1);
    vibrations->SetEnabled(true);
    vibrations->PlayMediumImpact();
    EXPECT_THAT(Recorded("vibration"), ElementsAre("MediumImpact"));
}

TEST(PhoneStateTest, RowsNestedTooDeepAreRefusedAndNeverOverflowTheStack) {
    const auto nested = [](int depth) {
        std::string text = "[";
        for (int i = 0; i < depth; ++i) text += R"({"a":)";
        return text + "1" + std::string(depth, '}') + "]";
    };
    // Three levels give [{"a":{"a":{"a":1}}}]. Nested objects become one dotted key, and the
    // number is kept as text.
    EXPECT_EQ(ParseRows(nested(3)).at(0).At("a.a.a"), "1");
    EXPECT_THROW(ParseRows(nested(200'000)), FormatError);
    EXPECT_THROW(ParseRows("[[" + std::string(200'000, '[') + "]]"), FormatError);

    const fs::path file = fs::temp_directory_path() / "quillo_deep_phone_state.json";
    Files::Write(file, nested(200'000).substr(1));
    // Unlike ParseRows, a state whose file is nested too deep does not throw; it simply has no
    // such value.
    EXPECT_FALSE(PhoneState(file).Get("a").has_value());
    fs::remove(file);
}

TEST(WebPageTest, KeepsTheTextAndTheLinksAndNothingElse) {
    // Title, script and comment vanish with their contents, unclosed list items still end, and the
    // unfinished tag at the end is dropped. The escaped "<size=99>" must stay visible text and not
    // turn into a tag of the markup.
    const WebPage page = WebPage::FromHtml(
        "<!doctype html><title>No</title><script>if (a<b) no()</script><!-- <p>no</p> --><H1>Help</H1>\n"
        "<p>Tom &amp;\n <b>Jerry</b>&#33; &lt;size=99&gt;</p><ul><li><a href='b.html'>one</a><li><A "
        "HREF=/c>two</a></ul>"
        "<a href=\"mailto:a@b.example\">mail</a> <broken",
        "http://host/pages/a.html?x=/y");

    EXPECT_EQ(RichText::Parse(page.Markup, {}).ToUtf8(), "Help\n\nTom & Jerry! <size=99>\n\n• one\n• two\n\nmail");
    // Links keep the order of the page. "b.html" resolves against /pages/ because the slash in the
    // query does not count as part of the path, and "/c" starts from the host.
    EXPECT_THAT(page.Links, ElementsAre("http://host/pages/b.html", "http://host/c", "mailto:a@b.example"));
}

}  // namespace
}  // namespace Velkor::Platform
