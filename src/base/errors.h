#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Velkor {

/// The base of every error that the program throws; it remembers where it was made.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message = {});

    std::string StackTrace() const;

protected:
    /// For an error that is never reported, so that making it does not walk the stack.
    struct Untraced {};
    Error(const std::string& message, Untraced) : std::runtime_error(message) {}

private:
    std::vector<void*> Frames_;
};

/// The object's state does not allow the call.
struct InvalidOperationError : Error {
    using Error::Error;
};

/// An argument was refused. The message is the argument's name, or a sentence on what is wrong with it.
struct ArgumentError : Error {
    using Error::Error;
};

struct ArgumentNullError : ArgumentError {
    using ArgumentError::ArgumentError;
};

struct ArgumentOutOfRangeError : ArgumentError {
    using ArgumentError::ArgumentError;
};

struct KeyNotFoundError : Error {
    using Error::Error;
};

struct NullReferenceError : Error {
    using Error::Error;
};

struct InvalidCastError : Error {
    using Error::Error;
};

struct NotSupportedError : Error {
    using Error::Error;
};

/// A text does not have the form that was expected of it.
struct FormatError : Error {
    using Error::Error;
};

struct IoError : Error {
    using Error::Error;
};

/// Ends a task quietly: nobody logs it, and it travels on to whoever awaits that task. Waits end so when what they
/// belong to goes, often many at once, so it does not walk the stack to remember where it was made.
struct CancelledError : Error {
    CancelledError() : Error("The operation was cancelled.", Untraced{}) {}
};

/// What a log needs to know of an error.
struct ErrorDetails {
    std::string TypeName;  ///< Dotted, with its namespace.
    std::string Message;
    std::string StackTrace;
};

ErrorDetails Describe(const std::exception& error);
ErrorDetails Describe(const std::exception_ptr& error);
bool IsCancellation(const std::exception_ptr& error);

[[noreturn]] void ThrowArgumentNull(std::string_view name);

/// Passes on a reference, callback or optional that is set, and throws ArgumentNullError for one that is not.
template <class T>
T NotNull(T value, std::string_view name) {
    if (!value) ThrowArgumentNull(name);
    return value;
}

}  // namespace Velkor
