#pragma once

#include <string>
#include <type_traits>

#include "base/errors.h"

// Checks for member initialisers: each passes its value on, or throws an argument error that says `what`.
namespace Velkor::Quillo::Domain {

template <class T>
T AtLeast(T value, std::type_identity_t<T> minimum, const char* what) {
    if (!(value >= minimum)) throw ArgumentOutOfRangeError(what);
    return value;
}

template <class T>
T NotNegative(T value, const char* what) {
    return AtLeast(value, T(), what);
}

template <class E>
E Known(E value, const char* what) {
    if (value == E::Unknown) throw ArgumentOutOfRangeError(what);
    return value;
}

// These two throw ArgumentNullError.
std::string NotEmpty(std::string text, const char* what);
std::string NotBlank(std::string text, const char* what);

}  // namespace Velkor::Quillo::Domain
