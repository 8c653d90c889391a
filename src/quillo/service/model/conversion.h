#pragma once

#include <optional>
#include <vector>

#include "base/lists.h"
#include "base/ref.h"
#include "tamsel/service/models.h"

namespace Velkor::Quillo::Service::Model {

using Tamsel::Service::IApiModel;
using Tamsel::Service::IDataModel;

// A plain text or list reads null as empty. Where an answer must not get away with that, the field is optional and its
// conversion asks for it through Required() or ToDomainList().

template <class Model>
using ModelList = std::optional<std::vector<Ref<Model>>>;

/// Throws ArgumentNullError for a value that the answer gave as null.
template <class T>
const T& Required(const std::optional<T>& value, const char* name) {
    if (!value) ThrowArgumentNull(name);
    return *value;
}

template <class Model, class... Args>
auto ToDomainOrNull(const Ref<Model>& model, const Args&... args) -> decltype(model->ToDomain(args...)) {
    return model ? model->ToDomain(args...) : nullptr;
}

/// Converts every entry, in order; the list must not be null.
template <class Model, class... Args>
auto ToDomainList(const ModelList<Model>& models, const Args&... args) {
    return Lists::Select(Required(models, "list"), [&](const Ref<Model>& model) { return model->ToDomain(args...); });
}

}  // namespace Velkor::Quillo::Service::Model
