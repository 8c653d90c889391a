#pragma once

#include <exception>
#include <string>
#include <utility>

#include "base/errors.h"
#include "tamsel/core/callback_response.h"

namespace Velkor::Tamsel::Plugins {

/// The attribution service could not make a link; the message is its own.
struct GenerateInviteLinkException : Error {
    using Error::Error;
};

class AttributionSupportCode : public Core::ISupportCode {
public:
    explicit AttributionSupportCode(std::exception_ptr exception = nullptr) : Exception(std::move(exception)) {}

    /// Empty without an exception.
    std::string Code() const override;

    std::exception_ptr Exception;
};

using IAttributionSupportCode = AttributionSupportCode;

/// An outcome whose support code is an AttributionSupportCode.
template <class T>
struct AttributionResponse : Core::CallbackResponse<T> {
    static AttributionResponse CreateSuccessResponse(T data) {
        return {{true, New<AttributionSupportCode>(), std::move(data)}};
    }
    static AttributionResponse CreateFailResponse(T data, std::exception_ptr exception) {
        return {{false, New<AttributionSupportCode>(std::move(exception)), std::move(data)}};
    }
};

}  // namespace Velkor::Tamsel::Plugins
