#pragma once

#include <exception>
#include <string>
#include <type_traits>
#include <utility>

#include "base/errors.h"
#include "base/reflected.h"
#include "tamsel/service/http_response.h"
#include "tamsel/service/service_response.h"

namespace Velkor::Tamsel::Service {

using ApiResponseModelStatus = ServiceResponseStatus;
using ApiResponseStatus = ServiceResponseStatus;

/// The envelope of every answer of the game server, apart from its record. As made, it stands for no answer at all.
struct ApiResponseModel {
    REFLECTED(ApiResponseModel);

    bool Ok = false;
    ApiResponseModelStatus Status = ApiResponseModelStatus::Error;
    std::string Msg;
};

/// The diagnosis of a call: that of its transfer, and what went wrong in decoding the answer.
struct ApiSupportCode : HttpSupportCode {
    std::string ToString() const;

    ServiceEndPointCode ApiEndPointCode;
    std::exception_ptr ApiException;
};

template <class T = void>
struct ApiResponse;

/// What a call to the game server came to. It converts to a ServiceResponse.
template <>
struct ApiResponse<void> : ApiResponseModel {
    bool Fail() const { return !Ok; }

    /// This answer failed, as one that cannot be read fails, when turning its record into the game's model raised
    /// `error` by a rule of the model; `error` is thrown again when it is not such a rule's (see IsRefusal).
    ApiResponse RefusedByModel(std::exception_ptr error) const;

    /// The errors by which the game's model refuses what it is given: an argument refused (a blank name, an amount
    /// out of range, an unknown kind), a text of the wrong form, a null where an object is needed, a key not found,
    /// and a state that the values given do not allow. Cancellation, the other errors of the program (a wrong cast, an
    /// operation not supported, input and output) and those of the standard library are not refusals.
    static bool IsRefusal(const std::exception_ptr& error);

    ApiSupportCode SupportCode;
};

/// An answer with its record.
template <class T>
struct ApiResponse : ApiResponse<void> {
    /// The service's result: when the answer is ok, with what `convert(record)` gives as its data. A record that
    /// breaks a rule of the game's model makes a failed result instead, with the refusal in its support code, as an
    /// answer that cannot be read does. Each way in which a service turns a record into the model goes through here,
    /// so that such an answer reaches the service's caller as a failure it can offer to retry rather than as an error
    /// that ends the caller's task. `convert` should do no more than convert: what it has changed before it raised
    /// the error stays changed, and what it needs of the service is best found before, where an error of the
    /// service's own is not taken for the answer's.
    template <class F>
    ServiceResponse<std::decay_t<std::invoke_result_t<F&, T&>>> Convert(F convert) const {
        if (!Ok) return *this;
        try {
            return {convert(*Record), *this};
        } catch (const Error&) {
            return RefusedByModel(std::current_exception());
        }
    }

    /// The same through the record's own conversion: `co_return answer.ToDomain(player);`
    template <class... Args>
    auto ToDomain(Args&&... args) const {
        return Convert([&](T& record) { return record.ToDomain(std::forward<Args>(args)...); });
    }

    Ref<T> Record;
};

using IApiSupportCode = ApiSupportCode;
template <class T = void>
using IApiResponse = ApiResponse<T>;

}  // namespace Velkor::Tamsel::Service
