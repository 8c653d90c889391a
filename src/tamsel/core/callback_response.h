#pragma once

#include <string>
#include <utility>

#include "base/ref.h"

namespace Velkor::Tamsel::Core {

/// A short text that identifies what happened, for the player to quote to support.
class ISupportCode : public virtual Object {
public:
    virtual std::string Code() const = 0;
};

/// A support code that is a given text.
class SupportCode : public ISupportCode {
public:
    explicit SupportCode(std::string internalCode) : internalCode_(std::move(internalCode)) {}

    std::string Code() const override { return internalCode_; }

private:
    std::string internalCode_;
};

template <class T = void>
struct CallbackResponse;

/// The outcome of something that depends on the outside world. Richer results derive from it and may be cut down to it.
template <>
struct CallbackResponse<void> {
    CallbackResponse() = default;
    CallbackResponse(bool ok, Ref<ISupportCode> supportCode) : Ok(ok), SupportCode(std::move(supportCode)) {}

    bool Fail() const { return !Ok; }

    bool Ok = false;
    Ref<ISupportCode> SupportCode;
};

/// An outcome with its product.
template <class T>
struct CallbackResponse : CallbackResponse<void> {
    CallbackResponse() = default;
    CallbackResponse(bool ok, Ref<ISupportCode> supportCode, T response)
        : CallbackResponse<void>(ok, std::move(supportCode)), Data(std::move(response)) {}

    T Data{};
};

template <class T = void>
using ICallbackResponse = CallbackResponse<T>;

}  // namespace Velkor::Tamsel::Core
