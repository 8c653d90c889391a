#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "base/guid.h"
#include "base/time_span.h"
#include "server/json.h"

namespace Velkor::Server {

/// The status of an answer's envelope.
enum class Status { Ok, Error, AuthenticationError, Maintenance, InputError, MustUpdate };

/// Ends a call with an error envelope, undoing all that it did. The message never quotes the request.
struct Refusal : std::runtime_error {
    explicit Refusal(const std::string& message, Status code = Status::InputError)
        : std::runtime_error(message), Code(code) {}

    Status Code;
};

/// A view of one object of a request. A field that is missing or of the wrong form throws a Refusal.
class Fields {
public:
    explicit Fields(const Json& object);

    /// Present and not null.
    bool Has(const char* name) const;
    std::string Text(const char* name) const;
    /// Empty when absent.
    std::string OptionalText(const char* name) const;
    Guid Id(const char* name) const;
    // The client writes the numbers and flags of a request's top level as text.
    int Int(const char* name) const;
    bool Flag(const char* name) const;
    /// From zero to a day.
    TimeSpan Span(const char* name) const;
    Fields Object(const char* name) const;
    std::vector<Fields> Objects(const char* name) const;
    std::vector<std::string> Texts(const char* name) const;
    std::vector<Guid> Ids(const char* name) const;

    const Json& Raw() const { return *object_; }

private:
    const Json& Member(const char* name) const;
    const Json& List(const char* name) const;

    const Json* object_;
};

}  // namespace Velkor::Server
