#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/culture.h"
#include "base/date_time.h"
#include "base/decimal.h"
#include "base/enum.h"
#include "base/guid.h"

namespace Velkor {

/// One value for a composite format. An enumeration shows its name, a flag "True" or "False", an absent value nothing.
class FormatArgument {
public:
    FormatArgument(std::string text);
    FormatArgument(std::string_view text);
    FormatArgument(const char* text);
    FormatArgument(float number);
    FormatArgument(double number);
    FormatArgument(Decimal number);
    FormatArgument(const Guid& guid);
    FormatArgument(TimeSpan span);
    FormatArgument(DateTime date);

    template <std::integral T>
    FormatArgument(T value) : FormatArgument("") {
        if constexpr (std::is_same_v<T, bool>) {
            SetText(value ? "True" : "False");
        } else if constexpr (std::is_same_v<T, char> || std::is_same_v<T, char32_t>) {
            SetCharacter(static_cast<char32_t>(value));
        } else {
            SetInteger(static_cast<std::int64_t>(value));
        }
    }

    template <NamedEnum E>
    FormatArgument(E value) : FormatArgument(EnumName(value)) {}

    template <class T>
    FormatArgument(const std::optional<T>& value) : FormatArgument(value ? FormatArgument(*value) : "") {}

    FormatArgument(const FormatArgument& other);
    FormatArgument& operator=(const FormatArgument& other);
    ~FormatArgument();

    /// Numbers take "D2", "N0", "F1", "X2" or a picture such as "000", "0.#" or "#,##0"; without a specifier a double
    /// shows 15 significant digits and a float 7. Dates take a pattern or "d" (the culture's short date), and show
    /// without one in the culture's short date and long time; spans take a pattern.
    std::string ToString(std::string_view specifier = {}, const Culture& culture = Culture::Invariant()) const;

private:
    void SetText(const char* text);
    void SetCharacter(char32_t character);
    void SetInteger(std::int64_t number);

    std::variant<std::string, std::int64_t, float, double, Decimal, TimeSpan, DateTime> Value_;
};

namespace Strings {

/// Fills in "{0}", "{1:000}" or "{0:mm\\:ss}"; "{{" and "}}" are braces. Throws FormatError for a missing argument.
std::string FormatList(const Culture& culture, std::string_view pattern, const std::vector<FormatArgument>& arguments);

template <class... Args>
std::string Format(const Culture& culture, std::string_view pattern, const Args&... arguments) {
    return FormatList(culture, pattern, {FormatArgument(arguments)...});
}

/// In the invariant culture.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(Culture::Invariant(), pattern, {FormatArgument(arguments)...});
}

/// One value as text; see FormatArgument::ToString.
std::string From(const FormatArgument& value, std::string_view specifier = {},
                 const Culture& culture = Culture::Invariant());

}  // namespace Strings
}  // namespace Velkor
