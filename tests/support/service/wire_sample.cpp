/*
 * Loads a hand-written JSON sample, makes altered copies of it and checks how a conversion reacts
 * to each. Loading replaces references with the samples they name; With and Without edit one path
 * and leave the original as it was. The strict check walks the members and spoils one path at a
 * time, so a failure points to a single change.
 */
#include "support/service/wire_sample.h"

#include <gtest/gtest.h>
#include <optional>
#include <span>

#include "base/files.h"
#include "base/strings.h"

namespace Velkor::Quillo::Service::Model {

namespace {

using Tamsel::Jalvo::Json;
using Tamsel::Jalvo::JsonError;

// Load and Expanded call each other, so references may nest, but samples must not refer to each
// other in a circle.
Json Load(const std::string& name);

Json Expanded(const Json& json) {
    if (json.IsString() && json.AsString().starts_with('@')) return Load(json.AsString().substr(1));
    Json copy = json.IsArray() ? Json::Array() : json;
    if (json.IsArray()) {
        for (const Json& item : json.Items()) copy.Append(Expanded(item));
    } else if (json.IsObject()) {
        for (const auto& [key, value] : json.Members()) copy.Set(key, Expanded(value));
    }
    return copy;
}

Json Load(const std::string& name) {
    return Expanded(Json::Parse(Files::Read("tests/quillo/service/model/samples/" + name + ".json")));
}

/// Without a value, the member is removed.
Json Edited(Json json, std::span<const std::string> path, const std::optional<Json>& value) {
    if (path.empty()) return *value;
    if (json.IsArray()) {
        std::vector<Json> items = json.Items();
        Json& item = items.at(std::stoul(path[0]));
        item = Edited(item, path.subspan(1), value);
        return Json::Array(items);
    }
    // A member can be removed only from its parent, so without a value the descent stops with one
    // name left. A JSON null counts as a value: it is set, not removed.
    if (path.size() > 1 || value) return json.Set(path[0], Edited(json[path[0]], path.subspan(1), value));
    json.Remove(path[0]);
    return json;
}

using MemberVisitor = std::function<void(const std::string& path, const std::string& owner, const Json::Member&)>;

// Only the first entry of a list is visited, and its members get the list's name as owner:
// Respostas.0.Player has the owner Respostas.
void VisitMembers(const Json& json, const std::string& prefix, const std::string& owner, const MemberVisitor& visit) {
    if (json.IsArray() && !json.Items().empty()) VisitMembers(json.Items()[0], prefix + "0.", owner, visit);
    if (!json.IsObject()) return;
    for (const Json::Member& member : json.Members()) {
        visit(prefix + member.first, owner, member);
        VisitMembers(member.second, prefix + member.first + ".", member.first, visit);
    }
}

}  // namespace

WireSample::WireSample(const std::string& name) : Json_(Load(name)) {}

WireSample WireSample::With(const std::string& path, const Json& value) const {
    WireSample copy = *this;
    copy.Json_ = Edited(Json_, Strings::Split(path, "."), value);
    return copy;
}

WireSample WireSample::Without(const std::string& path) const {
    WireSample copy = *this;
    copy.Json_ = Edited(Json_, Strings::Split(path, "."), std::nullopt);
    return copy;
}

void WireSample::ExpectStrictWith(const Conversion& convert, const std::set<std::string>& nullable,
                                  const std::set<std::string>& maps) const {
    // If the untouched sample fails, the throws expected below would prove nothing, so the check
    // ends here.
    ASSERT_NO_THROW(convert(*this));
    VisitMembers(Json_, "", "", [&](const std::string& path, const std::string& owner, const Json::Member& member) {
        SCOPED_TRACE(path);
        if (!maps.contains(owner)) EXPECT_THROW(convert(Without(path)), JsonError);
        if (nullable.contains(path) || nullable.contains(owner + ".*")) {
            // The wildcard covers objects only; a list or plain value must be named by its path to
            // be tried with null.
            if (member.second.IsObject() || nullable.contains(path)) EXPECT_NO_THROW(convert(With(path, nullptr)));
        } else if (member.second.IsObject() || member.second.IsArray()) {
            EXPECT_THROW(convert(With(path, nullptr)), Error);
        }
    });
}

void WireSample::ExpectRefusedWith(const Conversion& convert, const std::vector<Json::Member>& values) const {
    for (const auto& [path, value] : values) {
        // Edited outside the expectation, so an error from a bad path is not mistaken for a
        // refusal.
        const WireSample spoiled = With(path, value);
        EXPECT_ANY_THROW(convert(spoiled)) << path;
    }
}

}  // namespace Velkor::Quillo::Service::Model
