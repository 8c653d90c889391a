#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "tamsel/jalvo/json.h"

// Byte-wise mutations seldom leave a record that still reads and yet breaks a rule of the game's model. Half of the
// mutations here replace one value of the record with one that a rule refuses: a blank text, an empty identifier, an
// amount below zero, an unknown kind, a null.

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace Velkor::Fuzz {
namespace {

using Tamsel::Jalvo::Json;

int CountValues(const Json& json) {
    int count = 0;
    if (json.IsArray()) {
        for (const Json& item : json.Items()) count += CountValues(item);
    } else if (json.IsObject()) {
        for (const auto& [name, value] : json.Members()) count += CountValues(value);
    } else {
        count = 1;
    }
    return count;
}

Json Breaking(const Json& value, std::minstd_rand& random) {
    static const std::vector<Json> texts{"", " ", "00000000-0000-0000-0000-000000000000", "-1.00:00:00"};
    static const std::vector<Json> numbers{-1, 0, 99, Json::Number("-2147483648")};
    const auto& choices = value.IsString() ? texts : numbers;
    if (random() % 5 == 0) return nullptr;
    return choices[random() % choices.size()];
}

/// The tree again, with the value of that place, counted through the tree in order, broken.
Json WithBroken(const Json& json, int& place, std::minstd_rand& random) {
    if (json.IsArray()) {
        Json copy = Json::Array();
        for (const Json& item : json.Items()) copy.Append(WithBroken(item, place, random));
        return copy;
    }
    if (json.IsObject()) {
        Json copy = Json::Object();
        for (const auto& [name, value] : json.Members()) copy.Set(name, WithBroken(value, place, random));
        return copy;
    }
    return place-- == 0 ? Breaking(json, random) : json;
}

}  // namespace
}  // namespace Velkor::Fuzz

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    using namespace Velkor::Fuzz;
    std::minstd_rand random(seed);
    if (size < 2 || random() % 2 == 0) return LLVMFuzzerMutate(data, size, maxSize);
    try {
        const Json record = Json::Parse({reinterpret_cast<const char*>(data) + 1, size - 1});
        const int values = CountValues(record);
        if (values == 0) return LLVMFuzzerMutate(data, size, maxSize);
        int place = static_cast<int>(random() % values);
        const std::string broken = WithBroken(record, place, random).ToString();
        if (broken.size() + 1 > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
        std::memcpy(data + 1, broken.data(), broken.size());
        return broken.size() + 1;
    } catch (const Velkor::Error&) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
}
