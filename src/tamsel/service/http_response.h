#pragma once

#include <optional>
#include <string>
#include <utility>

#include "base/ordered_map.h"
#include "base/time_span.h"
#include "tamsel/service/service_code.h"

namespace Velkor::Tamsel::Service {

/// The diagnosis of one transfer.
struct HttpSupportCode {
    bool HasError() const { return IsNetworkError || IsHttpError || IsDataProcessingError; }
    std::string ToString() const;

    IUriCode UriCode;
    /// Zero when no response arrived; absent when nothing was transferred.
    std::optional<int> HttpStatusCode;
    std::string Error;
    bool IsNetworkError = false;
    bool IsHttpError = false;
    /// The data arrived but could not be used.
    bool IsDataProcessingError = false;
    bool HasInternet = false;
    TimeSpan ElapsedTime;
};

/// The bytes or text of a response; absent when the transfer timed out or the file could not be read.
using Body = std::optional<std::string>;

template <class T = void>
struct HttpResponse;

/// The outcome of a transfer. Failures are reported here, never thrown.
template <>
struct HttpResponse<void> {
    bool Fail() const { return SupportCode.HasError(); }

    /// The same outcome with other data, and without the headers.
    template <class U>
    HttpResponse<U> ChangeData(U newData) const {
        return {{SupportCode, {}}, std::move(newData)};
    }

    HttpSupportCode SupportCode;
    /// Their names are in lower case.
    OrderedMap<std::string, std::string> Headers;
};

template <class T>
struct HttpResponse : HttpResponse<void> {
    T Data{};
};

using IHttpSupportCode = HttpSupportCode;
template <class T = void>
using IHttpResponse = HttpResponse<T>;

}  // namespace Velkor::Tamsel::Service
