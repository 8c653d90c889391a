#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "base/guid.h"
#include "base/task.h"
#include "tamsel/service/api_response.h"
#include "tamsel/service/http_data.h"

namespace Velkor::Tamsel::Service {

class ICrypto;
class IHttpCaller;

/// Sees every answer before its caller does.
class IApiResponseListener : public virtual Object {
public:
    /// False takes the answer over: the caller does not get it.
    virtual Task<bool> OnApiResponse(ApiResponse<> response) = 0;
};

/// Frames every request to the game server and decodes every answer.
///
///     const auto answer = co_await ApiCaller->Call<Response::Partida>(Partida_Get, HttpData().AddField("id", id));
///     co_return answer.ToDomain(player);
///
/// A transfer that fails or an answer that cannot be decoded gives a response that is not ok. When the listener takes
/// an answer over (maintenance, a required update, an unknown player) or has gone with its application, there is no
/// response: the task ends as cancelled, and so do those that await it.
class ApiCaller : public virtual Object {
public:
    ApiCaller(Ref<IHttpCaller> httpCaller, std::string baseUrl, std::string appVersion, int buildNumber, int deviceType,
              Ref<ICrypto> crypto, const HttpData::Names& fixedHeaders);

    void SetupToken(const Guid& token) { token_ = token; }
    void SetupLanguage(std::string language) { language_ = std::move(language); }
    void SetupCountry(std::string country) { country_ = std::move(country); }
    void SetApiResponseListener(const Weak<IApiResponseListener>& listener) { apiResponseListener_ = listener; }

    /// T is the model of the answer's record; leave it out when there is none.
    template <class T = void>
    Task<ApiResponse<T>> Call(ServiceEndPointCode endPoint, HttpData data = {}, bool withToken = true) {
        if constexpr (std::is_void_v<T>) {
            co_return co_await CallInterno(endPoint, std::move(data), withToken, nullptr);
        } else {
            const auto record = New<Ref<T>>();
            const RecordReader read = [record](const Jalvo::Json& json) {
                *record = Converter().ToObject<Ref<T>>(json);
            };
            const ApiResponse<> response = co_await CallInterno(endPoint, std::move(data), withToken, read);
            co_return {response, *record};
        }
    }

    template <class T = void>
    Task<ApiResponse<T>> Call(ServiceEndPointCode endPoint, bool withToken) {
        return Call<T>(endPoint, HttpData(), withToken);
    }

    /// The data without the fields that identify the player, the locale, the version and the device.
    static HttpData ClearDefaultApiFields(HttpData data);

private:
    /// Runs on a worker.
    using RecordReader = Action<const Jalvo::Json&>;

    static Jalvo::JalvoConverter Converter() { return Jalvo::JalvoConverter(Jalvo::JalvoSettings::ModelSettings()); }

    Task<ApiResponse<>> CallInterno(ServiceEndPointCode endPoint, HttpData data, bool withToken,
                                    RecordReader readRecord);
    void SetupHttpData(HttpData& data, bool withToken) const;
    ApiResponseModel Decode(const HttpResponse<Body>& response, const RecordReader& readRecord) const;
    std::string DecryptAndUnzipData(const HttpResponse<Body>& response) const;

    const Ref<IHttpCaller> httpCaller_;
    const std::string baseUrl_;
    const std::string appVersion_;
    const int buildNumber_;
    const int deviceType_;
    const Ref<ICrypto> crypto_;
    HttpData::Names headers_;
    std::string language_;
    std::string country_;
    Guid token_;
    std::optional<Weak<IApiResponseListener>> apiResponseListener_;
};

using IApiCaller = ApiCaller;

}  // namespace Velkor::Tamsel::Service
