#pragma once

#include <exception>
#include <string>
#include <type_traits>
#include <utility>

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

    ApiSupportCode SupportCode;
};

/// An answer with its record.
template <class T>
struct ApiResponse : ApiResponse<void> {
    /// The service's result: when the answer is ok, with what `convert(record)` gives as its data.
    template <class F>
    ServiceResponse<std::decay_t<std::invoke_result_t<F&, T&>>> Convert(F convert) const {
        if (!Ok) return *this;
        return {convert(*Record), *this};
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
