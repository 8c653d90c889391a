/*
 * Frames calls to the server and turns what comes back into an envelope and, where asked for, a
 * record. CallInterno adds the common fields and headers, awaits the transfer, has a worker
 * decrypt, unzip and parse the body, and then offers the response to the listener, which can end
 * the call. The language, and the token for calls that carry one, must be set beforehand.
 */
#include "tamsel/service/api_caller.h"

#include "base/strings.h"
#include "base/threads.h"
#include "tamsel/service/base_crypto.h"
#include "tamsel/service/gzipper.h"
#include "tamsel/service/http_caller.h"
#include "tamsel/util/bytes.h"

namespace Velkor::Tamsel::Service {
namespace {

/// Says how the server has packed the body.
constexpr const char* EncodingHeader = "vlkr-response";

}  // namespace

ApiCaller::ApiCaller(Ref<IHttpCaller> httpCaller, std::string baseUrl, std::string appVersion, int buildNumber,
                     int deviceType, Ref<ICrypto> crypto, const HttpData::Names& fixedHeaders)
    : httpCaller_(std::move(httpCaller)),
      baseUrl_(std::move(baseUrl)),
      appVersion_(std::move(appVersion)),
      buildNumber_(buildNumber),
      deviceType_(deviceType),
      crypto_(std::move(crypto)),
      headers_{{"appVersion", appVersion_}} {
    // A fixed header named appVersion replaces the one set above.
    for (const auto& [name, value] : fixedHeaders) headers_[name] = value;
}

HttpData ApiCaller::ClearDefaultApiFields(HttpData data) {
    for (const char* name : {"token", "country", "lang", "appVersion", "deviceType"}) data.RemoveField(name);
    return data;
}

// A decoding error travels inside the response, whereas missing set-up and cancellation are thrown
// to whoever awaits the task.
Task<ApiResponse<>> ApiCaller::CallInterno(ServiceEndPointCode endPoint, HttpData data, bool withToken,
                                           RecordReader readRecord) {
    if (Strings::IsBlank(language_)) throw InvalidOperationError("ApiCaller language not set.");
    SetupHttpData(data, withToken);
    const UriCode apiUrl{endPoint.Code(), baseUrl_ + "/api/" + endPoint.EndPoint()};
    const auto transfer = co_await httpCaller_->PostJson(apiUrl, std::move(data));

    // Assigned only once Decode has returned: if the server sends Ok as true but the record fails
    // to convert, this stays not ok and apiException holds the reason.
    ApiResponseModel envelope;
    std::exception_ptr apiException;
    try {
        if (!transfer.Fail()) {
            envelope = co_await RunOnWorker(
                [self = Ref<ApiCaller>(this), transfer, readRecord] { return self->Decode(transfer, readRecord); });
        }
    } catch (const CancelledError&) {
        throw;
    } catch (const std::exception&) {
        apiException = std::current_exception();
    }

    const ApiResponse<> response{envelope, {transfer.SupportCode, endPoint, apiException}};
    if (apiResponseListener_) {
        // An optional never set lets the response through, while one whose listener has gone
        // cancels the call. The copy keeps this call on the same listener even if another is set
        // during the wait.
        const Weak<IApiResponseListener> listener = *apiResponseListener_;
        if (!listener || !co_await listener->OnApiResponse(response)) throw CancelledError();
    }
    co_return response;
}

void ApiCaller::SetupHttpData(HttpData& data, bool withToken) const {
    if (withToken) {
        if (token_.IsEmpty()) throw InvalidOperationError("ApiCaller token not set.");
        data.AddField("token", token_);
    }
    data.AddField("lang", language_)
        .AddField("country", country_)
        .AddField("appVersion", appVersion_)
        .AddField("buildNumber", buildNumber_)
        .AddField("deviceType", deviceType_);
    for (const auto& [name, value] : headers_) data.AddHeader(name, value);
}

ApiResponseModel ApiCaller::Decode(const HttpResponse<Body>& response, const RecordReader& readRecord) const {
    const auto json = Jalvo::Json::ParseObject(DecryptAndUnzipData(response));
    const auto envelope = Converter().ToObject<ApiResponseModel>(json);
    if (readRecord) readRecord(json["Record"]);
    return envelope;
}

std::string ApiCaller::DecryptAndUnzipData(const HttpResponse<Body>& response) const {
    if (!response.Data) return {};
    const std::string* header = response.Headers.Find(EncodingHeader);
    const std::string encoding = header ? *header : "";

    std::string bytes = *response.Data;
    // Unpacks from the outside in: a header naming both means zipped first and enciphered last, so
    // decryption must precede unzipping. With neither word, or no header, the bytes are taken as
    // they are.
    if (Strings::Contains(encoding, "crypto")) bytes = crypto_->Decrypt(bytes);
    if (Strings::Contains(encoding, "gzip")) bytes = GZipper::UnZip(bytes);
    return Util::ByteExtension::ToText(bytes);
}

}  // namespace Velkor::Tamsel::Service
