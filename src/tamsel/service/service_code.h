#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Velkor::Tamsel::Service {

/// An address, and the code that stands for it in support codes.
struct UriCode {
    std::string Code;
    std::string Uri;
};

/// The number of an operation, from any module's enumeration of codes.
class ServiceCode {
public:
    template <class E>
        requires std::is_enum_v<E>
    constexpr ServiceCode(E baseCode) : BaseCode(static_cast<int>(baseCode)) {}

    /// At least four digits.
    std::string Code() const;

    int BaseCode;
};

/// An operation of the game server.
class ServiceEndPointCode : public ServiceCode {
public:
    /// The action begins with a slash. Both texts are literals.
    constexpr ServiceEndPointCode(ServiceCode code, std::string_view area, std::string_view action)
        : ServiceCode(code), area_(area), action_(action) {}

    /// The path below the root of the API.
    std::string EndPoint() const;

private:
    std::string_view area_;
    std::string_view action_;
};

/// A plain download, or the reading of a packaged file.
class ServiceUriCode : public ServiceCode {
public:
    ServiceUriCode(ServiceCode code, std::string uri) : ServiceCode(code), Uri(std::move(uri)) {}

    operator UriCode() const { return {Code(), Uri}; }

    std::string Uri;
};

using IUriCode = UriCode;
using IApiEndPointCode = ServiceEndPointCode;

}  // namespace Velkor::Tamsel::Service
