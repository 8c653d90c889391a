/*
 * Collects the fields and headers of a request. The overloads for plain values turn them into text
 * first and pass through Add, which keeps field names unique, and they return the object itself so
 * that calls can be chained.
 */
#include "tamsel/service/http_data.h"

#include "base/format.h"
#include "base/strings.h"

namespace Velkor::Tamsel::Service {

HttpData& HttpData::AddField(std::string_view name, int value) {
    return Add(name, Strings::From(value));
}

HttpData& HttpData::AddField(std::string_view name, bool value) {
    return Add(name, Strings::From(value));
}

HttpData& HttpData::AddField(std::string_view name, float value) {
    return Add(name, Strings::From(value));
}

HttpData& HttpData::AddField(std::string_view name, double value) {
    return Add(name, Strings::From(value));
}

// Needed for literals: without this overload a const char* would convert to bool and be sent as a
// flag.
HttpData& HttpData::AddField(std::string_view name, const char* value) {
    return Add(name, value);
}

HttpData& HttpData::AddHeader(std::string name, std::string value) {
    headers_.Add(std::move(name), std::move(value));
    return *this;
}

std::string HttpData::EncodedQueryString() const {
    return Strings::EscapeUri(QueryString());
}

HttpData& HttpData::Add(std::string_view name, Jalvo::Json value) {
    // Checked before anything is written, so a refused duplicate leaves the first value in place.
    if (data_.Contains(name)) {
        throw ArgumentError("An item with the same key has already been added. Key: " + std::string(name));
    }
    data_.Set(name, std::move(value));
    return *this;
}

}  // namespace Velkor::Tamsel::Service
