#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "base/guid.h"
#include "base/ordered_map.h"
#include "tamsel/jalvo/jalvo_converter.h"

namespace Velkor::Tamsel::Service {

/// The fields and headers of one request, in the order in which they were added: `HttpData().AddField("partida", id)`.
/// A name can be added only once. A field keeps its value as it was when it was added.
class HttpData {
public:
    using Names = OrderedMap<std::string, std::string>;

    // The server takes plain numbers and flags as text: "12", "True".
    HttpData& AddField(std::string_view name, int value);
    HttpData& AddField(std::string_view name, bool value);
    HttpData& AddField(std::string_view name, float value);
    HttpData& AddField(std::string_view name, double value);
    HttpData& AddField(std::string_view name, const char* value);

    /// An enumeration goes as its number.
    template <class E>
        requires std::is_enum_v<E>
    HttpData& AddField(std::string_view name, E value) {
        return Add(name, static_cast<int>(value));
    }

    /// A text, GUID, date, span or request model, or a list or map of such, goes in its JSON form.
    template <Described T>
        requires std::is_class_v<T>
    HttpData& AddField(std::string_view name, const T& value) {
        return Add(name, Jalvo::JalvoConverter(Jalvo::JalvoSettings::ModelSettings()).ToJalvo(value));
    }

    HttpData& AddHeader(std::string name, std::string value);
    void RemoveField(std::string_view name) { data_.Remove(name); }
    void RemoveHeader(const std::string& name) { headers_.Remove(name); }

    const Jalvo::Json& Data() const { return data_; }
    const Names& Headers() const { return headers_; }
    std::string AsJson() const { return data_.ToString(); }
    /// The body of a JSON post: the UTF-8 bytes of AsJson.
    std::string DataAsBytes() const { return AsJson(); }
    std::string QueryString() const { return "?json=" + AsJson(); }
    std::string EncodedQueryString() const;

private:
    HttpData& Add(std::string_view name, Jalvo::Json value);

    Jalvo::Json data_ = Jalvo::Json::Object();
    Names headers_;
};

using IHttpData = HttpData;

}  // namespace Velkor::Tamsel::Service
