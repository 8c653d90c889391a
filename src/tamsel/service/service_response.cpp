/*
 * Builds service results and their support codes from API answers, HTTP answers or values given
 * directly. The conversions first make a ServiceSupportCode through one of its factories and then
 * delegate to the main constructor, which stores it. The text of the code is put together only
 * when Code() is called.
 */
#include "tamsel/service/service_response.h"

#include <fmt/format.h>

#include "tamsel/service/api_response.h"

namespace Velkor::Tamsel::Service {

Ref<ServiceSupportCode> ServiceSupportCode::CreateFromApi(const ApiSupportCode& apiSupportCode) {
    return CreateRaw(apiSupportCode.ApiEndPointCode, apiSupportCode.HasInternet, apiSupportCode.ApiException != nullptr,
                     apiSupportCode.HttpStatusCode, apiSupportCode.ApiException);
}

// Does not go through CreateRaw, which wants a ServiceCode: the address already carries its code
// as text. HasException keeps its default of false, as HTTP failures are reported without an
// exception.
Ref<ServiceSupportCode> ServiceSupportCode::CreateFromHttp(const HttpSupportCode& httpSupportCode) {
    const auto code = New<ServiceSupportCode>();
    code->EndPointCode = httpSupportCode.UriCode.Code;
    code->HasInternet = httpSupportCode.HasInternet;
    code->HttpStatus = httpSupportCode.HttpStatusCode;
    return code;
}

Ref<ServiceSupportCode> ServiceSupportCode::CreateRaw(ServiceCode endPointCode, bool hasInternet, bool hasException,
                                                      std::optional<int> httpStatus, std::exception_ptr exception) {
    const auto code = New<ServiceSupportCode>();
    code->EndPointCode = endPointCode.Code();
    code->HasInternet = hasInternet;
    code->HasException = hasException;
    code->HttpStatus = httpStatus;
    code->Exception = std::move(exception);
    return code;
}

// The other fields keep their defaults, so HasInternet reads true here although connectivity was
// not looked at.
Ref<ServiceSupportCode> ServiceSupportCode::CreateEmpty(ServiceCode endPointCode) {
    const auto code = New<ServiceSupportCode>();
    code->EndPointCode = endPointCode.Code();
    code->isEmpty_ = true;
    return code;
}

// A 503 from operation 1205 gives "1205-503-0-1". With no status, an exception and no internet it
// gives "1205--1-0": the field is left empty but its hyphens stay. A status of zero prints as
// "000", which keeps it apart from an absent one.
std::string ServiceSupportCode::Code() const {
    if (isEmpty_) return EndPointCode + "-N1-N1-N1";
    const std::string httpStatusCode = HttpStatus ? fmt::format("{:03}", *HttpStatus) : "";
    return fmt::format("{}-{}-{:d}-{:d}", EndPointCode, httpStatusCode, HasException, HasInternet);
}

// The reference is copied into the base and into ServiceSupportCode, so the two share one object;
// moving it into the first could leave the second without it.
ServiceResponse<>::ServiceResponse(bool ok, ServiceResponseStatus status, std::string msg,
                                   Ref<IServiceSupportCode> supportCode)
    : CallbackResponse(ok, supportCode), Status(status), Msg(std::move(msg)), ServiceSupportCode(supportCode) {}

ServiceResponse<>::ServiceResponse(const ApiResponse<>& apiResponse)
    : ServiceResponse(apiResponse.Ok, apiResponse.Status, apiResponse.Msg,
                      IServiceSupportCode::CreateFromApi(apiResponse.SupportCode)) {}

// HTTP answers bring no message and no finer status, so Msg is empty and a failure of whatever
// kind becomes Error.
ServiceResponse<>::ServiceResponse(const HttpResponse<>& httpResponse)
    : ServiceResponse(!httpResponse.Fail(),
                      httpResponse.Fail() ? ServiceResponseStatus::Error : ServiceResponseStatus::Ok, "",
                      IServiceSupportCode::CreateFromHttp(httpResponse.SupportCode)) {}

ServiceResponse<> ServiceResponse<>::CreateSuccessEmptyServiceResponse(ServiceCode endPointCode) {
    return {true, ServiceResponseStatus::Ok, "", IServiceSupportCode::CreateEmpty(endPointCode)};
}

ServiceResponse<> ServiceResponse<>::CreateFailEmptyServiceResponse(ServiceCode endPointCode) {
    return {false, ServiceResponseStatus::Error, "", IServiceSupportCode::CreateEmpty(endPointCode)};
}

// The flag and status are stored as given and not checked against each other, so the caller must
// keep ok and responseStatus in agreement.
ServiceResponse<> ServiceResponse<>::CreateRawServiceResponse(ServiceCode endPointCode, bool ok,
                                                              ServiceResponseStatus responseStatus, std::string msg,
                                                              bool hasInternet, bool hasException,
                                                              std::optional<int> httpStatus,
                                                              std::exception_ptr exception) {
    return {ok, responseStatus, std::move(msg),
            IServiceSupportCode::CreateRaw(endPointCode, hasInternet, hasException, httpStatus, std::move(exception))};
}

}  // namespace Velkor::Tamsel::Service
