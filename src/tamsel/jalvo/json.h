#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/errors.h"
#include "base/type_info.h"

namespace Velkor::Tamsel::Jalvo {

/// Text that is not JSON, or JSON that does not fit what it is read into.
struct JsonError : FormatError {
    using FormatError::FormatError;
};

/// A JSON tree held by value. Objects keep the order of their members and numbers keep their digits, so a tree is
/// written back as it was read. Asking a value for something that it is not throws JsonError.
class Json {
public:
    enum class Kind { Null, Boolean, Number, String, Array, Object };
    using Member = std::pair<std::string, Json>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool value) : value_(value) {}
    Json(int value) : Json(static_cast<int64_t>(value)) {}
    Json(int64_t value);
    Json(float value);
    Json(double value);
    Json(std::string value) : value_(std::move(value)) {}
    Json(const char* value) : value_(std::string(value)) {}

    static Json Object(std::initializer_list<Member> members = {});
    static Json Array(std::vector<Json> items = {});
    /// A number written with exactly these digits, such as "1.50".
    static Json Number(std::string digits);
    static Json Parse(std::string_view text);
    /// Parses text that must hold an object.
    static Json ParseObject(std::string_view text);

    Kind GetKind() const { return static_cast<Kind>(value_.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsNumber() const { return GetKind() == Kind::Number; }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }

    /// The scalar readers also take the value inside a string ("12", "True"), which is how requests carry them.
    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    double AsDouble() const;
    /// The text of a string, or the literal of a number or a boolean.
    std::string AsString() const;

    const std::vector<Json>& Items() const;
    void Append(Json item);

    const std::vector<Member>& Members() const;
    /// The member of that name, or null when there is none.
    const Json* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    /// The member of that name, which must exist.
    const Json& operator[](std::string_view name) const;
    /// Replaces the member where it stands, or appends it.
    Json& Set(std::string_view name, Json value);
    bool Remove(std::string_view name);

    std::string ToString() const;
    std::string ToIndentedString() const;

    bool operator==(const Json& other) const;

private:
    friend class JsonTreeBuilder;
    friend class JsonWriter;

    struct Digits {
        std::string Text;
        bool operator==(const Digits&) const = default;
    };

    [[noreturn]] void ThrowNot(std::string_view expected) const;
    void Expect(Kind kind) const;

    std::variant<std::monostate, bool, Digits, std::string, std::vector<Json>, std::vector<Member>> value_;
};

/// Lets a field table hold a tree, which is then read and written as it stands.
const TypeInfo& DescribeType(Tag<Json>);

}  // namespace Velkor::Tamsel::Jalvo
