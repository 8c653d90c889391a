/*
 * Defines what a service's operation returns: an outcome, optionally with a product, and a support
 * code that sums up what happened. ServiceResponse<void> holds the outcome, and ServiceResponse<T>
 * derives from it and adds Data. Implicit constructors let API and HTTP answers, and results with
 * other products, be returned directly from an operation. The factories cover outcomes that do not
 * come from such an answer.
 */
#pragma once

#include <concepts>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "base/enum.h"
#include "tamsel/core/callback_response.h"
#include "tamsel/service/service_code.h"

namespace Velkor::Tamsel::Service {

// Declarations are enough here, because the constructors and factories below take these types by
// reference. HttpResponse's default argument is left out, as it stands in its own header and may
// be given only once.
struct ApiSupportCode;
struct HttpSupportCode;
template <class T>
struct ApiResponse;
template <class T>
struct HttpResponse;

// HTTP answers yield only Ok or Error; an API answer passes on its own status.
NAMED_ENUM(ServiceResponseStatus, Ok = 0, Error = 1, AuthenticationError = 2, Maintenance = 3, InputError = 4,
           MustUpdate = 5);

/// Endpoint, HTTP status, exception flag and connectivity flag: "1205-200-0-1".
class ServiceSupportCode : public Core::ISupportCode {
public:
    static Ref<ServiceSupportCode> CreateFromApi(const ApiSupportCode& apiSupportCode);
    static Ref<ServiceSupportCode> CreateFromHttp(const HttpSupportCode& httpSupportCode);
    static Ref<ServiceSupportCode> CreateRaw(ServiceCode endPointCode, bool hasInternet, bool hasException,
                                             std::optional<int> httpStatus, std::exception_ptr exception);
    /// For an outcome that was decided on the device: "1501-N1-N1-N1".
    static Ref<ServiceSupportCode> CreateEmpty(ServiceCode endPointCode);

    std::string Code() const override;

    std::string EndPointCode;
    // CreateEmpty relies on this default, while the other factories overwrite it.
    bool HasInternet = true;
    // Kept apart from Exception: CreateRaw takes the two separately, so the flag can be set
    // without an exception to go with it.
    bool HasException = false;
    std::optional<int> HttpStatus;
    std::exception_ptr Exception;

private:
    // Makes Code() ignore the status and both flags. Only CreateEmpty sets it.
    bool isEmpty_ = false;
};

using IServiceSupportCode = ServiceSupportCode;

template <class T = void>
struct ServiceResponse;

/// The result of a service's operation. An answer of the API or HTTP caller converts to it: `co_return answer;`
template <>
struct ServiceResponse<void> : Core::CallbackResponse<> {
    ServiceResponse() = default;
    ServiceResponse(bool ok, ServiceResponseStatus status, std::string msg, Ref<IServiceSupportCode> supportCode);
    ServiceResponse(const ApiResponse<void>& apiResponse);
    // Takes an HttpResponse with any data, since those derive from HttpResponse<void>. The data
    // and headers are not carried over. It must stay implicit for `co_return answer;` to work.
    ServiceResponse(const HttpResponse<void>& httpResponse);

    static ServiceResponse CreateSuccessEmptyServiceResponse(ServiceCode endPointCode);
    static ServiceResponse CreateFailEmptyServiceResponse(ServiceCode endPointCode);
    static ServiceResponse CreateRawServiceResponse(ServiceCode endPointCode, bool ok,
                                                    ServiceResponseStatus responseStatus, std::string msg,
                                                    bool hasInternet, bool hasException, std::optional<int> httpStatus,
                                                    std::exception_ptr exception);

    // Starts as Error, so a result that nobody filled in does not carry the status Ok.
    ServiceResponseStatus Status = ServiceResponseStatus::Error;
    std::string Msg;
    /// The same object as SupportCode.
    Ref<IServiceSupportCode> ServiceSupportCode;
};

/// A result with its product, which is meaningful only when it is ok: `co_return {data, answer};`
/// Any other result or answer converts to one without data, to pass a failure on: `if (!answer.Ok) co_return answer;`
template <class T>
struct ServiceResponse : ServiceResponse<void> {
    using Outcome = ServiceResponse<void>;

    ServiceResponse() = default;
    // The outcome is taken as the base type, so an API or HTTP answer given as the second argument
    // converts to it on the way in.
    ServiceResponse(T data, Outcome outcome) : Outcome(std::move(outcome)), Data(std::move(data)) {}
    ServiceResponse(bool ok, ServiceResponseStatus status, std::string msg, Ref<IServiceSupportCode> supportCode,
                    T data)
        : Outcome(ok, status, std::move(msg), std::move(supportCode)), Data(std::move(data)) {}

    // Copies the outcome whole and leaves Data at its default. A successful result would stay ok
    // with a product that was never set, so use this to pass on failures.
    ServiceResponse(const Outcome& outcome) : Outcome(outcome) {}
    // This one and the next are needed although Outcome has the same conversions: going from an
    // answer to Outcome and then to this type would take two user-defined conversions, and the
    // language applies only one implicitly.
    ServiceResponse(const ApiResponse<void>& apiResponse) : Outcome(apiResponse) {}
    ServiceResponse(const HttpResponse<void>& httpResponse) : Outcome(httpResponse) {}
    // Chosen over the Outcome constructor when the products convert, and keeps the data: a
    // ServiceResponse<int> with 3 becomes a ServiceResponse<double> with 3.0. A
    // ServiceResponse<std::string> turned into a ServiceResponse<int> takes the other path and
    // ends with 0.
    template <std::convertible_to<T> U>
    ServiceResponse(const ServiceResponse<U>& other) : Outcome(other), Data(other.Data) {}

    // The factories here hide those of the same name in the base, so a call on this type must
    // supply the product.
    static ServiceResponse CreateSuccessEmptyServiceResponse(T data, ServiceCode endPointCode) {
        return {std::move(data), Outcome::CreateSuccessEmptyServiceResponse(endPointCode)};
    }

    // The data is stored even though the result has failed, so callers must test Ok before they
    // use it.
    static ServiceResponse CreateFailEmptyServiceResponse(T data, ServiceCode endPointCode) {
        return {std::move(data), Outcome::CreateFailEmptyServiceResponse(endPointCode)};
    }

    static ServiceResponse CreateRawServiceResponse(T data, ServiceCode endPointCode, bool ok,
                                                    ServiceResponseStatus responseStatus, std::string msg,
                                                    bool hasInternet, bool hasException, std::optional<int> httpStatus,
                                                    std::exception_ptr exception) {
        return {std::move(data), Outcome::CreateRawServiceResponse(endPointCode, ok, responseStatus, std::move(msg),
                                                                   hasInternet, hasException, httpStatus, exception)};
    }

    T Data{};
};

template <class T = void>
using IServiceResponse = ServiceResponse<T>;

}  // namespace Velkor::Tamsel::Service
