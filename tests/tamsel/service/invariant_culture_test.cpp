#include <gmock/gmock.h>

#include <filesystem>
#include <map>

#include "base/culture.h"
#include "base/files.h"
#include "base/scope_guard.h"
#include "support/tamsel/service_bench.h"
#include "tamsel/analytics/analytics_event.h"
#include "tamsel/data_mapper/database.h"
#include "tamsel/data_mapper/session.h"
#include "tamsel/jalvo/jalvo_converter.h"
#include "tamsel/pellum/file_cache.h"
#include "tamsel/scripted_server.h"
#include "tamsel/service/api_caller.h"
#include "tamsel/service/base_crypto.h"
#include "tamsel/service/http_data.h"

namespace Velkor::Tamsel::Service {
namespace InvariantCultureTest {

namespace fs = std::filesystem;

/// A document with every kind of number and time that the store and the server are given.
struct Reading : DataMapper::IRoot {
    REFLECTED(Reading);
    Reading() { Id = Guid::Parse("3f2504e0-4f89-41d3-9a0c-0305e82c3301"); }
    double Ratio = 1234.125;
    float Half = 2.5f;
    Decimal Price = Decimal::Parse("1234.50");
    DateTime When{2025, 3, 9, 8, 7, 6};
    TimeSpan Played = TimeSpan::FromSeconds(65.5);
    int Count = 1234567;
};
FIELD_TABLE(Reading, (), Id, Ratio, Half, Price, When, Played, Count);

enum class Code { Send = 1202 };
constexpr ServiceEndPointCode Send{Code::Send, "partida", "/play"};

struct Cipher : BaseCrypto {
    Cipher() : BaseCrypto(Guid::Parse("3f2504e0-4f89-41d3-9a0c-0305e82c3301")) {}
};

/// What a run of the writers leaves: every file of the app's folder by its path, and each request's body.
std::map<std::string, std::string> WrittenBy(const std::string& culture) {
    Culture::SetCurrent(Culture::FromName(culture));
    Testing::ScriptedServer server;
    Testing::ServiceBench bench{server.Url()};
    std::map<std::string, std::string> written;

    const auto api =
        New<ApiCaller>(bench.Utils.HttpCaller, server.Url(), "1.2.3", 45, 1, New<Cipher>(), HttpData::Names());
    api->SetupLanguage("de");
    api->SetupCountry("de");
    HttpData data;
    data.AddField("ratio", 0.125).AddField("half", 2.5f).AddField("request", Reading());
    bench.Await(api->Call(Send, data, false));
    for (const auto& request : server.Requests()) written["request " + request.path] = request.body;

    const auto event = New<Analytics::AnalyticsEvent>(
        "round_sent",
        Analytics::AnalyticsParameters{{"ratio", 0.125}, {"half", 2.5f}, {"price", Decimal::Parse("0.99")}});
    event->Date = DateTime(2025, 3, 9, 8, 7, 6);
    event->Id = Guid::Parse("00000000-0000-0000-0000-00000000000a");
    const auto session = bench.Utils.DatabaseManager->CreateSession();
    session->Save(New<Reading>());
    session->Save(event);
    session->Complete();
    bench.Await(bench.Utils.FileCache->Initialize());
    bench.Await(bench.Utils.FileCache->Set("picture", "bytes"));
    DataMapper::Database::Flush();

    for (const auto& entry : fs::recursive_directory_iterator(bench.Folder.Path())) {
        if (entry.is_regular_file()) written[fs::relative(entry, bench.Folder.Path())] = Files::Read(entry.path());
    }
    return written;
}

// Numbers, dates and spans go to the server, the store and the cache in one form on every device, whose culture only
// changes what the player is shown.
TEST(InvariantCultureTest, NoDeviceCultureChangesWhatIsStoredOrSent) {
    const ScopeGuard restore([] { Culture::SetCurrent(Culture::Invariant()); });
    const auto invariant = WrittenBy("");
    ASSERT_THAT(invariant, testing::Contains(testing::Key("request /api/partida/play")));
    EXPECT_THAT(invariant.at("request /api/partida/play"), testing::HasSubstr(R"("ratio":"0.125","half":"2.5")"));
    for (const char* culture : {"de-DE", "ru-RU", "fr-FR", "pt-BR", "ar-EG", "hi-IN"}) {
        const auto written = WrittenBy(culture);
        EXPECT_THAT(written, testing::SizeIs(invariant.size())) << culture;
        for (const auto& [what, text] : invariant) EXPECT_EQ(written.at(what), text) << culture << ": " << what;
    }

    // And what was written in one culture reads back the same in another.
    const Jalvo::JalvoConverter model(Jalvo::JalvoSettings::ModelSettings());
    const std::string text = model.ToJsonString(Reading());
    Culture::SetCurrent(Culture::FromName("de-DE"));
    EXPECT_EQ(model.ToJsonString(model.ToObject<Reading>(text)), text);
}

}  // namespace InvariantCultureTest
}  // namespace Velkor::Tamsel::Service
