#include "server/fields.h"

#include "base/lists.h"
#include "base/strings.h"

namespace Velkor::Server {
namespace {

[[noreturn]] void RefuseField(const char* name) {
    throw Refusal(std::string("The field \"") + name + "\" is missing or malformed.");
}

template <class T>
T Required(const std::optional<T>& value, const char* name) {
    if (!value) RefuseField(name);
    return *value;
}

std::string TextOf(const Json& value, const char* name) {
    if (!value.is_string()) RefuseField(name);
    return value.get<std::string>();
}

}  // namespace

Fields::Fields(const Json& object) : object_(&object) {
    if (!object.is_object()) throw Refusal("A JSON object was expected.");
}

bool Fields::Has(const char* name) const {
    return object_->contains(name) && !object_->at(name).is_null();
}

std::string Fields::Text(const char* name) const {
    return TextOf(Member(name), name);
}

std::string Fields::OptionalText(const char* name) const {
    return Has(name) ? Text(name) : "";
}

Guid Fields::Id(const char* name) const {
    return Required(Guid::TryParse(Text(name)), name);
}

int Fields::Int(const char* name) const {
    const Json& value = Member(name);
    return Required(Strings::ParseInt(value.is_number() ? value.dump() : TextOf(value, name)), name);
}

bool Fields::Flag(const char* name) const {
    if (Member(name).is_boolean()) return Member(name).get<bool>();
    const std::string text = Strings::ToLower(Text(name));
    if (text != "true" && text != "false") RefuseField(name);
    return text == "true";
}

TimeSpan Fields::Span(const char* name) const {
    const TimeSpan span = Required(TimeSpan::TryParse(Text(name)), name);
    if (span < TimeSpan::Zero() || span > TimeSpan::FromDays(1)) RefuseField(name);
    return span;
}

Fields Fields::Object(const char* name) const {
    return Fields(Member(name));
}

std::vector<Fields> Fields::Objects(const char* name) const {
    return Lists::Select(List(name), [](const Json& item) { return Fields(item); });
}

std::vector<std::string> Fields::Texts(const char* name) const {
    return Lists::Select(List(name), [&](const Json& item) { return TextOf(item, name); });
}

std::vector<Guid> Fields::Ids(const char* name) const {
    return Lists::Select(Texts(name), [&](const std::string& text) { return Required(Guid::TryParse(text), name); });
}

const Json& Fields::Member(const char* name) const {
    if (!Has(name)) RefuseField(name);
    return object_->at(name);
}

const Json& Fields::List(const char* name) const {
    if (!Member(name).is_array()) RefuseField(name);
    return Member(name);
}

}  // namespace Velkor::Server
