#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tamsel/jalvo/jalvo_converter.h"

namespace Velkor::Quillo::Service::Model {

/// An answer written by hand, and the ways in which a server could spoil it. Members are addressed by dotted paths,
/// with numbers for the entries of lists: "Respostas.0.Player".
class WireSample {
public:
    using Json = Tamsel::Jalvo::Json;

    /// Reads tests/quillo/service/model/samples/<name>.json, in which a text "@other" stands for that sample.
    explicit WireSample(const std::string& name);

    WireSample With(const std::string& path, const Json& value) const;

    template <class Model>
    Ref<Model> Read() const {
        return Tamsel::Jalvo::JalvoConverter(Tamsel::Jalvo::JalvoSettings::ModelSettings()).ToObject<Ref<Model>>(Json_);
    }

    /// Expects an error for each member that is left out, and for each object or list that is null. The paths in
    /// `nullable` must take null ("Name.*" stands for all objects inside a Name); the keys inside `maps` are free.
    template <class Model, class... Args>
    void ExpectStrict(const std::set<std::string>& nullable, const std::set<std::string>& maps,
                      const Args&... args) const {
        ExpectStrictWith([&](const WireSample& spoiled) { spoiled.Read<Model>()->ToDomain(args...); }, nullable, maps);
    }

    /// Expects the conversion to refuse each of these values.
    template <class Model, class... Args>
    void ExpectRefused(const std::vector<Json::Member>& values, const Args&... args) const {
        ExpectRefusedWith([&](const WireSample& spoiled) { spoiled.Read<Model>()->ToDomain(args...); }, values);
    }

private:
    using Conversion = std::function<void(const WireSample&)>;

    WireSample Without(const std::string& path) const;
    void ExpectStrictWith(const Conversion& convert, const std::set<std::string>& nullable,
                          const std::set<std::string>& maps) const;
    void ExpectRefusedWith(const Conversion& convert, const std::vector<Json::Member>& values) const;

    Json Json_;
};

/// A request as the server gets it.
template <class Model>
Tamsel::Jalvo::Json Sent(const Model& request) {
    return Tamsel::Jalvo::JalvoConverter(Tamsel::Jalvo::JalvoSettings::ModelSettings()).ToJalvo(request);
}

}  // namespace Velkor::Quillo::Service::Model
