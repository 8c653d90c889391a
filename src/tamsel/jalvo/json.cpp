#include "tamsel/jalvo/json.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_map>

namespace Velkor::Tamsel::Jalvo {
namespace {

/// Trees are walked by recursion, so text from outside must not choose the depth.
constexpr size_t MaxDepth = 64;

std::string_view NameOf(Json::Kind kind) {
    constexpr std::array names{"null", "a boolean", "a number", "a string", "an array", "an object"};
    return names[static_cast<size_t>(kind)];
}

/// JSON has no literal for the numbers that are not finite; they travel as strings.
template <class Real>
Json FromReal(Real value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    auto digits = fmt::format("{}", value);
    if (digits.find_first_of(".e") == std::string::npos) digits += ".0";
    return Json::Number(std::move(digits));
}

template <class Number>
bool ParseWhole(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

/// Builds a tree from the parser's events.
class JsonTreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json Root;

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(Json::Number(std::to_string(value))); }
    bool number_unsigned(number_unsigned_t value) override { return Add(Json::Number(std::to_string(value))); }
    bool number_float(number_float_t, const string_t& digits) override {
        // The parser hands the digits over with the decimal mark of the process's locale.
        auto invariant = digits;
        std::ranges::replace(invariant, ',', '.');
        return Add(Json::Number(std::move(invariant)));
    }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Object()); }
    bool start_array(size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        open_.back().NextName = std::move(name);
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) override {
        throw JsonError(error.what());
    }

private:
    struct Container {
        Json Value;
        std::string NextName;
        std::unordered_map<std::string, size_t> Positions;
    };

    bool Open(Json container) {
        if (open_.size() == MaxDepth) throw JsonError(fmt::format("JSON is nested deeper than {} levels", MaxDepth));
        open_.push_back({std::move(container), {}, {}});
        return true;
    }

    bool Close() {
        auto value = std::move(open_.back().Value);
        open_.pop_back();
        return Add(std::move(value));
    }

    bool Add(Json value) {
        if (open_.empty()) {
            Root = std::move(value);
        } else if (open_.back().Value.IsArray()) {
            open_.back().Value.Append(std::move(value));
        } else {
            AddMember(open_.back(), std::move(value));
        }
        return true;
    }

    static void AddMember(Container& object, Json value) {
        auto& members = std::get<std::vector<Json::Member>>(object.Value.value_);
        const auto [position, isNew] = object.Positions.try_emplace(object.NextName, members.size());
        if (isNew) members.emplace_back(std::move(object.NextName), nullptr);
        members[position->second].second = std::move(value);
    }

    std::vector<Container> open_;
};

/// Turns a tree into text.
class JsonWriter {
public:
    static std::string ToText(const Json& json, bool indented) {
        JsonWriter writer(indented);
        writer.Write(json);
        return std::move(writer.text_);
    }

private:
    static constexpr size_t IndentWidth = 2;

    explicit JsonWriter(bool indented) : indented_(indented) {}

    void Write(const Json& json) {
        switch (json.GetKind()) {
            case Json::Kind::Null:
                text_ += "null";
                break;
            case Json::Kind::Boolean:
            case Json::Kind::Number:
                text_ += json.AsString();
                break;
            case Json::Kind::String:
                WriteString(std::get<std::string>(json.value_));
                break;
            case Json::Kind::Array:
                WriteAll('[', json.Items(), ']');
                break;
            case Json::Kind::Object:
                WriteAll('{', json.Members(), '}');
                break;
        }
    }

    void Write(const Json::Member& member) {
        WriteString(member.first);
        text_ += indented_ ? ": " : ":";
        Write(member.second);
    }

    void WriteString(const std::string& value) {
        text_ += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    template <class Element>
    void WriteAll(char open, const std::vector<Element>& elements, char close) {
        text_ += open;
        ++depth_;
        for (const auto& element : elements) {
            if (&element != &elements.front()) text_ += ',';
            BreakLine();
            Write(element);
        }
        --depth_;
        if (!elements.empty()) BreakLine();
        text_ += close;
    }

    void BreakLine() {
        if (indented_) text_.append("\n").append(depth_ * IndentWidth, ' ');
    }

    bool indented_;
    size_t depth_ = 0;
    std::string text_;
};

Json::Json(int64_t value) : value_(Digits{std::to_string(value)}) {}

Json::Json(float value) : Json(FromReal(value)) {}

Json::Json(double value) : Json(FromReal(value)) {}

Json Json::Object(std::initializer_list<Member> members) {
    Json json;
    json.value_.emplace<std::vector<Member>>(members);
    return json;
}

Json Json::Array(std::vector<Json> items) {
    Json json;
    json.value_ = std::move(items);
    return json;
}

Json Json::Number(std::string digits) {
    Json json;
    json.value_ = Digits{std::move(digits)};
    return json;
}

Json Json::Parse(std::string_view text) {
    JsonTreeBuilder builder;
    if (!nlohmann::json::sax_parse(text, &builder)) throw JsonError("The text is not JSON");
    return std::move(builder.Root);
}

Json Json::ParseObject(std::string_view text) {
    auto json = Parse(text);
    json.Expect(Kind::Object);
    return json;
}

bool Json::AsBool() const {
    if (const auto* value = std::get_if<bool>(&value_)) return *value;
    if (const auto* text = std::get_if<std::string>(&value_)) {
        if (*text == "true" || *text == "True") return true;
        if (*text == "false" || *text == "False") return false;
    }
    ThrowNot(NameOf(Kind::Boolean));
}

int Json::AsInt() const {
    const auto value = AsInt64();
    if (!std::in_range<int>(value)) ThrowNot("a 32-bit integer");
    return static_cast<int>(value);
}

int64_t Json::AsInt64() const {
    int64_t value = 0;
    if ((IsNumber() || IsString()) && ParseWhole(AsString(), value)) return value;
    ThrowNot("an integer");
}

double Json::AsDouble() const {
    double value = 0;
    if ((IsNumber() || IsString()) && ParseWhole(AsString(), value)) return value;
    ThrowNot(NameOf(Kind::Number));
}

std::string Json::AsString() const {
    if (const auto* text = std::get_if<std::string>(&value_)) return *text;
    if (const auto* digits = std::get_if<Digits>(&value_)) return digits->Text;
    if (const auto* value = std::get_if<bool>(&value_)) return *value ? "true" : "false";
    ThrowNot(NameOf(Kind::String));
}

const std::vector<Json>& Json::Items() const {
    Expect(Kind::Array);
    return std::get<std::vector<Json>>(value_);
}

void Json::Append(Json item) {
    Expect(Kind::Array);
    std::get<std::vector<Json>>(value_).push_back(std::move(item));
}

const std::vector<Json::Member>& Json::Members() const {
    Expect(Kind::Object);
    return std::get<std::vector<Member>>(value_);
}

const Json* Json::Find(std::string_view name) const {
    const auto& members = Members();
    const auto found = std::ranges::find(members, name, &Member::first);
    return found == members.end() ? nullptr : &found->second;
}

const Json& Json::operator[](std::string_view name) const {
    if (const auto* member = Find(name)) return *member;
    throw JsonError(fmt::format("Required property '{}' not found in JSON", name));
}

Json& Json::Set(std::string_view name, Json value) {
    Expect(Kind::Object);
    auto& members = std::get<std::vector<Member>>(value_);
    if (const auto found = std::ranges::find(members, name, &Member::first); found != members.end()) {
        found->second = std::move(value);
    } else {
        members.emplace_back(name, std::move(value));
    }
    return *this;
}

bool Json::Remove(std::string_view name) {
    Expect(Kind::Object);
    const auto isNamed = [name](const Member& member) { return member.first == name; };
    return std::erase_if(std::get<std::vector<Member>>(value_), isNamed) > 0;
}

std::string Json::ToString() const {
    return JsonWriter::ToText(*this, false);
}

std::string Json::ToIndentedString() const {
    return JsonWriter::ToText(*this, true);
}

bool Json::operator==(const Json& other) const {
    return value_ == other.value_;
}

void Json::ThrowNot(std::string_view expected) const {
    throw JsonError(fmt::format("Expected {} but found {}", expected, NameOf(GetKind())));
}

void Json::Expect(Kind kind) const {
    if (GetKind() != kind) ThrowNot(NameOf(kind));
}

const TypeInfo& DescribeType(Tag<Json>) {
    static const TypeInfo type(TypeKind::Custom, "Json", Tag<Json>{});
    return type;
}

}  // namespace Velkor::Tamsel::Jalvo
