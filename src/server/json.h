#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "base/reflection.h"

namespace Velkor::Server {

using Json = nlohmann::ordered_json;

/// Quoted scalars stay text; the others become null, flags or numbers where they look like them.
Json LoadYaml(const std::filesystem::path& file);

/// Compact text, in which malformed UTF-8 is replaced.
std::string Dump(const Json& json);

/// The members of both objects.
Json With(Json object, const Json& more);

template <class Range, class Projection>
Json ArrayOf(Range&& items, Projection project) {
    Json array = Json::array();
    for (auto&& item : items) array.push_back(project(item));
    return array;
}

// Values with field tables, for the database and the data files. Enumerations are written by name. A missing member
// keeps its default, and an unknown one throws FormatError.
Json WriteValue(const TypeInfo& type, const void* value);
void ReadValue(const Json& json, const TypeInfo& type, void* value);

template <class T>
Json ToJson(const T& value) {
    return WriteValue(TypeOf<T>(), &value);
}

template <class T>
T FromJson(const Json& json) {
    T value{};
    ReadValue(json, TypeOf<T>(), &value);
    return value;
}

}  // namespace Velkor::Server
