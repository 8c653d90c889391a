/*
 * Keeps a flat map of texts in step with a JSON file, and turns lists of such maps into JSON
 * arrays and back. The file is read once, in the constructor; after that the map answers the reads
 * and the file is only written. Every change ends in Save, which rewrites the whole file or,
 * inside Together, leaves a mark for Release to act on.
 */
#include "platform/desktop/phone_state.h"

#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/lists.h"
#include "base/strings.h"

namespace Velkor::Platform {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

/// Trees are walked by recursion, so a text must not choose their depth.
constexpr int MaxDepth = 64;

/// Discarded for a text that is not JSON, or that is nested deeper than MaxDepth.
Json ParseQuietly(std::string_view text) {
    bool tooDeep = false;
    // Returning true keeps every value in the result. The callback only watches the depth, and the
    // flag has the whole text discarded after the parse.
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
        tooDeep = tooDeep || depth > MaxDepth;
        return true;
    };
    Json json = Json::parse(text, watchDepth, false);
    return tooDeep ? Json(Json::value_t::discarded) : json;
}

void Flatten(const Json& object, const std::string& prefix, TextMap& texts) {
    for (const auto& [name, value] : object.items()) {
        if (value.is_object()) {
            Flatten(value, prefix + name + ".", texts);
        } else {
            // Numbers, booleans, arrays and null are kept as their JSON text: 5 becomes "5" and
            // [1,2] becomes "[1,2]".
            texts[prefix + name] = value.is_string() ? value.get<std::string>() : value.dump();
        }
    }
}

TextMap Flatten(const Json& object) {
    TextMap texts;
    if (object.is_object()) Flatten(object, "", texts);
    return texts;
}

}  // namespace

std::string ToJson(const TextMap& texts) {
    Json object = Json::object();
    for (const auto& [name, text] : texts) object[name] = text;
    // Bytes that are not valid UTF-8 are replaced in the output; the default handler would throw,
    // and the save would fail.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::vector<TextMap> ParseRows(std::string_view json) {
    const Json array = ParseQuietly(json);
    if (!array.is_array()) throw FormatError("The text is not a JSON array.");
    std::vector<TextMap> rows;
    for (const Json& object : array) rows.push_back(Flatten(object));
    return rows;
}

PhoneState::PhoneState(fs::path file) : file_(std::move(file)) {
    // A discarded parse is not an object, so Flatten turns a damaged file into an empty map.
    if (fs::exists(file_)) values_ = Flatten(ParseQuietly(Files::Read(file_)));
}

std::optional<std::string> PhoneState::Get(const std::string& key) const {
    const std::string* value = values_.Find(key);
    return value ? std::optional(*value) : std::nullopt;
}

void PhoneState::Set(const std::string& key, std::string value) {
    if (Get(key) == value) return;
    values_[key] = std::move(value);
    Save();
}

void PhoneState::Remove(const std::string& key) {
    if (values_.Remove(key)) Save();
}

void PhoneState::Clear() {
    values_.clear();
    Save();
}

std::vector<TextMap> PhoneState::Rows(const std::string& key) const {
    return ParseRows(Get(key).value_or("[]"));
}

void PhoneState::SetRows(const std::string& key, const std::vector<TextMap>& rows) {
    Set(key, "[" + Strings::Join(Lists::Select(rows, ToJson), ",") + "]");
}

void PhoneState::Save() {
    // Within Together, the write waits for its end.
    isChanged_ = holds_ > 0;
    if (isChanged_) return;
    Files::Write(file_, ToJson(values_), fs::perms::owner_read | fs::perms::owner_write);
}

void PhoneState::Release() {
    // Only the outermost Together writes: with two nested, holds_ goes 2, 1, 0, and Save runs at
    // 0.
    if (--holds_ == 0 && isChanged_) Save();
}

}  // namespace Velkor::Platform
