/*
 * Sends real HTTP requests from ApiCaller and the HTTP caller to a scripted loopback server and
 * checks the framing, the decoding, the time limits and the way failures are reported. Most tests
 * script an answer, await a call on the bench and compare the support code. That code joins four
 * parts with dashes: the endpoint's number, the HTTP status, 1 if the answer arrived but could not
 * be used, and a last digit that is 0 where the connection breaks or falls silent. Time limits run
 * on the bench's clock, which a test moves with Step, while the network runs in real time.
 */
#include "tamsel/service/api_caller.h"

#include <gmock/gmock.h>
#include <semaphore>

#include "base/console.h"
#include "support/tamsel/service_bench.h"
#include "tamsel/scripted_server.h"
#include "tamsel/service/base_crypto.h"
#include "tamsel/service/gzipper.h"
#include "tamsel/service/http_caller.h"
#include "tamsel/service/models.h"
#include "tamsel/util/bytes.h"

namespace Velkor::Tamsel::Service {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Util::Base64::Decode;

// The encoded constants below hold exactly this text, so a change here means making them again.
constexpr const char* Envelope = R"({"Ok":true,"Status":0,"Msg":null,"Record":{"Word":"zebra"}})";

// Made from Envelope with the commands `gzip -n` and `openssl enc -aes-128-cbc`; the key by 4096 runs of
// `openssl dgst -sha1`.
constexpr const char* VectorKey = "3f2504e0-4f89-41d3-9a0c-0305e82c3301";
constexpr const char* Enciphered =
    "VVS4ZOH4oKWEB0GVyGTWVWFNiTiNq5rTya/ABm6GHcYyeBWRWHSXPRjjszpLO3pD3h0f3JMBfpZet4pX4Fv/PQ==";
constexpr const char* ZippedAndEnciphered =
    "R/Ea/n6D92pYGI/3iOqpzJ/6a3CstYWsAMwYv69Tcq1aD8LFUXO/Ajal9g6T9YYad8HSGKMg5pQOBdI3E69yHw5cqB6Keuz0"
    "oJMk8PlGHus=";
constexpr const char* Zipped =
    "H4sIAAAAAAAAA6tW8s9WsiopKk3VUQouSSwpLVayMtBR8i1OV7LKK83J0VEKSk3OL0pRsqpWCgfTSlWpSUWJSrW1AF+WvJY7"
    "AAAA";

// Support codes pad the number to four digits: Nudge gives 1205 and Download gives 0007.
enum class TestCode { Nudge = 1205, Download = 7 };
constexpr ServiceEndPointCode Nudge{TestCode::Nudge, "partida", "/nudge"};
constexpr const char* NudgePath = "/api/partida/nudge";

// The default key is the one the constants were enciphered with; an empty key is refused with
// ArgumentError.
struct Cipher : BaseCrypto {
    explicit Cipher(const Guid& key = Guid::Parse(VectorKey)) : BaseCrypto(key) {}
};

// The record of a test answer. Word is required: a record of {} makes the response fail instead of
// giving an empty word.
struct WordModel : IApiModel {
    INLINE_FIELD_TABLE(WordModel, (), Word);
    std::string ToDomain() const { return Word; }
    std::string Word;
};

class ApiCallerTest : public testing::Test {
protected:
    // A call needs a language, and by default a token too, or it throws before anything is sent.
    // The listener is the bench's application, which notes in App->Requests what it is asked to
    // take over.
    ApiCallerTest() {
        api->SetupLanguage("en");
        api->SetupToken(Guid::Parse("00000000-0000-0000-0000-00000000000a"));
        api->SetApiResponseListener(bench.App->GetService<IBaseApplicationService>().Cast<IApiResponseListener>());
    }

    ServiceResponse<std::string> CallForWord() { return bench.Await(api->Call<WordModel>(Nudge)).ToDomain(); }
    UriCode Download() const { return ServiceUriCode(TestCode::Download, server.Url() + "/file"); }

    /// Hands over what the network brings while the clock stands still.
    void DrainUntil(const std::function<bool()>& done) {
        while (!done()) MainThread::Settle(std::chrono::milliseconds(5));
    }

    // Declared first because the bench and the caller take its address, and therefore destroyed
    // last, after everything that may still be talking to it.
    Testing::ScriptedServer server;
    Testing::ServiceBench bench{server.Url()};
    Ref<IHttpCaller> http = bench.Utils.HttpCaller;
    Ref<ApiCaller> api = New<ApiCaller>(http, server.Url(), "1.2.3", 45, 1, New<Cipher>(), HttpData::Names());
};

TEST_F(ApiCallerTest, FramesTheRequest) {
    HttpData data;
    // Numbers and flags given as plain fields are sent as text, 5 as "5" and true as "True",
    // whereas an enum goes as its number, and lists and models go as JSON. The caller's own fields
    // follow those of the test.
    data.AddField("count", 5).AddField("flag", true).AddField("kind", TestCode::Download);
    data.AddField("ids", std::vector{1, 2}).AddField("request", WordModel{.Word = "ação"});
    bench.Await(api->Call(Nudge, data));
    api->SetupCountry("br");
    // The false leaves the token out of the body, even though one is set up.
    bench.Await(api->Call(Nudge, false));

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method + " " + requests[0].path, "POST /api/partida/nudge");
    EXPECT_EQ(requests[0].body, R"({"count":"5","flag":"True","kind":7,"ids":[1,2],"request":{"Word":"ação"},)"
                                R"("token":"00000000-0000-0000-0000-00000000000a","lang":"en","country":"",)"
                                R"("appVersion":"1.2.3","buildNumber":"45","deviceType":"1"})");
    EXPECT_EQ(requests[0].get_header_value("content-type"), "application/json");
    EXPECT_EQ(requests[0].get_header_value("cache-control"), "no-cache");
    EXPECT_EQ(requests[0].get_header_value("appVersion"), "1.2.3");
    EXPECT_EQ(requests[1].body,
              R"({"lang":"en","country":"br","appVersion":"1.2.3","buildNumber":"45","deviceType":"1"})");
}

TEST_F(ApiCallerTest, SendsNothingThatCannotBeFramed) {
    // The caller adds lang itself, so a field of that name would appear twice and is refused.
    EXPECT_THROW(bench.Await(api->Call(Nudge, HttpData().AddField("lang", "pt"))), ArgumentError);
    api->SetupToken({});
    EXPECT_THROW(bench.Await(api->Call(Nudge)), InvalidOperationError);
    // A blank language counts as none, and it is required even of a call that goes without a
    // token.
    api->SetupLanguage(" ");
    EXPECT_THROW(bench.Await(api->Call(Nudge, false)), InvalidOperationError);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(ApiCallerTest, DecodesAsTheHeaderSays) {
    // The encoding names are matched in lower case, so CRYPTO GZIP leaves the plain body alone.
    // With both names, in either order and with a comma or a space between them, the body is
    // deciphered first and then unzipped, the reverse of how it was made.
    const std::pair<std::string, std::string> cases[] = {
        {"", Envelope},
        {"CRYPTO GZIP", Envelope},
        {"gzip", Decode(Zipped)},
        {"crypto", Decode(Enciphered)},
        {"gzip,crypto", Decode(ZippedAndEnciphered)},
        {"crypto gzip", Cipher().Encrypt(GZipper::Zip(Envelope))},
    };
    for (const auto& [encoding, body] : cases) {
        server.Answer(NudgePath, body, 200, {{"Vlkr-Response", encoding}});
        const auto response = CallForWord();
        EXPECT_EQ(response.Data, "zebra") << encoding;
        EXPECT_EQ(response.SupportCode->Code(), "1205-200-0-1") << encoding;
    }
    EXPECT_THROW(Cipher{Guid()}, ArgumentError);
}

TEST(GZipperTest, UnzipsUpToTheLimit) {
    const std::string text(5000, 'a');
    // The limit is inclusive: 5000 bytes pass with a limit of 5000 and fail with 4999.
    EXPECT_EQ(GZipper::UnZip(GZipper::Zip(text), text.size()), text);
    EXPECT_THROW(GZipper::UnZip(GZipper::Zip(text), text.size() - 1), FormatError);
}

TEST_F(ApiCallerTest, AnAnswerThatCannotBeUsedIsAFailedResponse) {
    // Most rows arrive with status 200 but cannot be turned into a word, so the third part of the
    // code is 1. The 100,000 open brackets check that deep nesting is refused rather than followed
    // until the stack runs out. The last two rows keep a 0 there: one has a plain body labelled as
    // gzip for the transfer itself, the other a readable envelope under HTTP status 503.
    const struct {
        std::string Body;
        int Status;
        httplib::Headers Headers;
        std::string SupportCode;
    } cases[] = {
        {"", 200, {}, "1205-200-1-1"},
        {"<html>", 200, {}, "1205-200-1-1"},
        {std::string(100'000, '['), 200, {}, "1205-200-1-1"},
        {R"({"Ok":true,"Status":0,"Msg":""})", 200, {}, "1205-200-1-1"},
        {R"({"Ok":true,"Status":0,"Msg":"","Record":{}})", 200, {}, "1205-200-1-1"},
        {Envelope, 200, {{"vlkr-response", "crypto"}}, "1205-200-1-1"},
        {Decode(Zipped).substr(0, 40), 200, {{"vlkr-response", "gzip"}}, "1205-200-1-1"},
        // A whole envelope, but one that unzips past the limit.
        {GZipper::Zip(Envelope + std::string(GZipper::LargestUnzippedBytes, ' ')),
         200,
         {{"vlkr-response", "gzip"}},
         "1205-200-1-1"},
        {Envelope, 200, {{"Content-Encoding", "gzip"}}, "1205-200-0-1"},
        {R"({"Ok":false,"Status":3,"Msg":"","Record":null})", 503, {}, "1205-503-0-1"},
    };
    for (const auto& each : cases) {
        server.Answer(NudgePath, each.Body, each.Status, each.Headers);
        const auto response = CallForWord();
        EXPECT_TRUE(response.Fail());
        EXPECT_EQ(response.Status, ServiceResponseStatus::Error);
        EXPECT_EQ(response.SupportCode->Code(), each.SupportCode) << each.Body.substr(0, 60);
    }
    // The 503 row carries status 3, which under HTTP 200 would be handed to the application; the
    // HTTP error takes precedence.
    EXPECT_TRUE(bench.App->Requests.empty());
}

TEST_F(ApiCallerTest, ARecordThatTheModelRefusesIsAFailedResponse) {
    server.Answer(NudgePath, Envelope);
    const auto answer = bench.Await(api->Call<WordModel>(Nudge));
    ConsoleCapture console;
    // Taking the error by value as auto keeps its exact type when it is thrown, and that type
    // decides whether Convert turns it into a failed response or lets it through.
    const auto convertThrowing = [&](auto error) {
        return answer.Convert([&](const WordModel&) -> std::string { throw error; });
    };
    const ServiceResponse<std::string> refusals[] = {
        convertThrowing(ArgumentNullError("Name can't be null or empty")),
        convertThrowing(ArgumentOutOfRangeError("peso")),
        convertThrowing(FormatError("not a date")),
        convertThrowing(NullReferenceError("jogador")),
        convertThrowing(KeyNotFoundError("xx")),
        convertThrowing(InvalidOperationError("Can't create round without a letter")),
    };
    for (const auto& refused : refusals) {
        EXPECT_TRUE(refused.Fail());
        EXPECT_EQ(refused.Status, ServiceResponseStatus::Error);
        EXPECT_EQ(refused.Msg, "");
        // The HTTP status is still 200, since the transfer went well; the refusal shows in the
        // third part.
        EXPECT_EQ(refused.SupportCode->Code(), "1205-200-1-1");
        EXPECT_NE(refused.ServiceSupportCode->Exception, nullptr);
    }
    EXPECT_EQ(Describe(refusals[0].ServiceSupportCode->Exception).Message, "Name can't be null or empty");
    // The server has sent what the game cannot hold, which is worth a line in the log.
    const auto errors = console.TakeErrors();
    ASSERT_EQ(errors.size(), std::size(refusals));
    EXPECT_THAT(errors[0], HasSubstr("ArgumentNullError: Name can't be null or empty (partida/nudge)"));

    // What is not the answer's fault stays an error of the caller's task.
    EXPECT_THROW(convertThrowing(InvalidCastError()), InvalidCastError);
    EXPECT_THROW(convertThrowing(NotSupportedError()), NotSupportedError);
    EXPECT_THROW(convertThrowing(std::logic_error("")), std::logic_error);
    EXPECT_THROW(convertThrowing(CancelledError()), CancelledError);
    // Convert leaves the answer as it was, so it can still be turned into its word after all the
    // refusals.
    EXPECT_EQ(answer.ToDomain().Data, "zebra");
}

TEST_F(ApiCallerTest, AnAnswerThatIsCutShortIsAConnectionError) {
    server.On(NudgePath, [](httplib::Response& response) {
        // Promises 1000 bytes, writes 20 and then breaks off by returning false. The status line
        // has arrived by then, which is why the code below says 200 and not 000.
        response.set_content_provider(1000, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
            sink.write(Envelope, 20);
            return false;
        });
    });
    const auto response = CallForWord();
    EXPECT_TRUE(response.Fail());
    EXPECT_EQ(response.SupportCode->Code(), "1205-200-0-0");
}

TEST_F(ApiCallerTest, ASilentServerIsGivenUpAfterEightSeconds) {
    server.On(NudgePath, [this](httplib::Response&) { server.Stall(); });
    const auto call = api->Call(Nudge);
    // Waits in real time until the server holds the request, with the clock still at zero. After
    // that 7.9 seconds leave the call open, and 0.2 more make 8.1 and end it.
    DrainUntil([&] { return !server.Requests().empty(); });

    bench.Step(TimeSpan::FromSeconds(7.9));
    EXPECT_FALSE(call.IsCompleted());
    bench.Step(TimeSpan::FromSeconds(0.2));
    ASSERT_TRUE(call.IsCompleted());
    EXPECT_EQ(ServiceResponse<>(call.Result()).SupportCode->Code(), "1205-000-0-0");
}

TEST_F(ApiCallerTest, EachChunkRenewsTheTimeLimit) {
    // Starts at 1, so the first byte goes out at once and each later one waits for a release. It
    // is shared because the server's copies of the handler may outlive this test's body.
    const auto mayContinue = std::make_shared<std::counting_semaphore<>>(1);
    server.On("/file", [=, this](httplib::Response& response) {
        response.set_content_provider(4, "text/plain", [=, this](size_t offset, size_t, httplib::DataSink& sink) {
            // Bytes 0 to 2 wait for their turn; the fourth stalls, so progress stops at 0.75.
            offset < 3 ? mayContinue->acquire() : server.Stall();
            return sink.write("x", 1);
        });
    });
    float progress = 0;
    const auto download = http->GetBytes(Download(), [&](float value) { progress = value; });
    for (const float expected : {0.25f, 0.5f, 0.75f}) {
        // The second condition ends the wait if the download fails early, where progress alone
        // would loop forever.
        DrainUntil([&] { return progress == expected || download.IsCompleted(); });
        bench.Step(TimeSpan::FromSeconds(7));
        EXPECT_FALSE(download.IsCompleted());
        mayContinue->release();
    }

    // The last byte came 7 seconds ago, so 1.2 more make 8.2 and pass the limit, although the
    // whole download has by now lasted over 22 seconds. The three bytes received are not handed
    // over.
    bench.Step(TimeSpan::FromSeconds(1.2));
    EXPECT_EQ(download.Result().Data, std::nullopt);
    EXPECT_EQ(ServiceResponse<>(download.Result()).SupportCode->Code(), "0007-200-0-0");
}

TEST_F(ApiCallerTest, DownloadsOnlyFromTheWeb) {
    const std::string local = bench.Folder.Path() / "secret";
    Files::Write(local, "secret");
    // The second address below is a web address, but it redirects to the local file, so the check
    // has to hold for redirects too.
    server.Answer("/file", "", 302, {{"Location", "file://" + local}});
    for (const std::string& url :
         {"file://" + local, Download().Uri, std::string(), std::string("http://127.0.0.1:1/")}) {
        const auto response = bench.Await(http->GetString({"0001", url}));
        EXPECT_TRUE(response.SupportCode.IsNetworkError) << url;
        EXPECT_NE(response.Data, "secret");
    }
}

TEST_F(ApiCallerTest, TheApplicationTakesSomeAnswersOver) {
    // The default message is blank, and a blank one is not passed to the application: of the
    // messages here, Hello alone is recorded.
    const auto call = [&](const std::string& ok, int status, const std::string& message = " ") {
        server.Answer(NudgePath, fmt::format(R"({{"Ok":{},"Status":{},"Msg":"{}"}})", ok, status, message));
        return bench.Await(api->Call(Nudge));
    };
    EXPECT_TRUE(call("true", 2, "Hello").Ok);
    EXPECT_EQ(call("false", 4).Status, ApiResponseStatus::InputError);
    // These three are handed to the application and the caller's task is cancelled, whereas 4
    // comes back to the caller as a response and the unknown 6 throws.
    for (const int status : {2, 3, 5}) EXPECT_THROW(call("false", status), CancelledError);
    EXPECT_THROW(call("false", 6), ArgumentOutOfRangeError);
    EXPECT_THAT(bench.App->Requests,
                ElementsAre("Message Hello", "InvalidPlayer", "AppInMaintenance", "OnNeedToUpdateApp"));
}

TEST_F(ApiCallerTest, AnAnswerThatOutlivesItsApplicationIsDropped) {
    server.Answer(NudgePath, Envelope);
    const auto call = api->Call(Nudge);
    // The call belongs to the application that was running when it began, so its answer is not
    // delivered to the next one.
    bench.Restart();
    EXPECT_THROW(bench.Await(call), CancelledError);
}

TEST(ServiceResponseTest, LabelsResultsMadeOnTheDevice) {
    // No server took part, so the three parts after the endpoint's number read N1. In the raw code
    // below, a missing HTTP status leaves its part empty, hence the two dashes in a row.
    EXPECT_EQ(ServiceResponse<int>::CreateSuccessEmptyServiceResponse(3, Nudge).SupportCode->Code(), "1205-N1-N1-N1");
    EXPECT_EQ(ServiceSupportCode::CreateRaw(Nudge, false, true, std::nullopt, nullptr)->Code(), "1205--1-0");
}

TEST(HttpSupportCodeTest, DescribesATransferInSixLines) {
    // IsNetworkError is left at its default and still gets a line, as False; the code 0007 does
    // not appear in the text.
    const HttpSupportCode code{.UriCode = {"0007", "http://127.0.0.1/file"},
                               .HttpStatusCode = 503,
                               .Error = "busy",
                               .IsHttpError = true,
                               .HasInternet = true};
    EXPECT_EQ(code.ToString(),
              "HttpStatusCode: 503\nError: busy\nIsNetworkError: False\nIsHttpError: True\n"
              "HasInternet: True\nHttpUrl: http://127.0.0.1/file");
}

}  // namespace
}  // namespace Velkor::Tamsel::Service
