/*
 * Describes failed calls and decides which errors in converting a record count as a bad answer.
 * RefusedByModel sorts the error through IsRefusal, then either throws it again or gives a failed
 * response that keeps the transfer's diagnosis.
 */
#include "tamsel/service/api_response.h"

#include "base/field_table.h"
#include "base/logging.h"

namespace Velkor::Tamsel::Service {

FIELD_TABLE(ApiResponseModel, (), Ok, Status, Msg);

std::string ApiSupportCode::ToString() const {
    // The base is named because a plain ToString() would call this method again without end.
    return HttpSupportCode::ToString() + "\nApiEndpoint: " + ApiEndPointCode.EndPoint() +
           "\nApiException: " + (ApiException ? Describe(ApiException).Message : "null");
}

ApiResponse<> ApiResponse<>::RefusedByModel(std::exception_ptr error) const {
    if (!IsRefusal(error)) std::rethrow_exception(error);
    // The server has sent what the game cannot hold: worth a line, though the player only sees a failed call.
    Log::E("ApiCaller", error, SupportCode.ApiEndPointCode.EndPoint());
    ApiSupportCode supportCode = SupportCode;
    supportCode.ApiException = std::move(error);
    // The fresh envelope drops the server's: an answer with Ok true becomes Ok false, status Error
    // and no message.
    return {ApiResponseModel(), std::move(supportCode)};
}

// Throws the error again to sort it by type, so it must hold an exception; a null pointer may not
// be rethrown.
bool ApiResponse<>::IsRefusal(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const CancelledError&) {
        return false;
    } catch (const ArgumentError&) {
        return true;
    } catch (const FormatError&) {
        return true;
    } catch (const NullReferenceError&) {
        return true;
    } catch (const KeyNotFoundError&) {
        return true;
    } catch (const InvalidOperationError&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace Velkor::Tamsel::Service
