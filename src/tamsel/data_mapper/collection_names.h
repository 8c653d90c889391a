#pragma once

#include <span>
#include <string_view>

namespace Velkor::Tamsel::DataMapper {

/// A document class whose collection goes by another full name than the one that the code's namespaces give it.
struct CollectionAlias {
    /// As `FullNameOf` gives it: "Velkor.Tamsel.Pellum.Locale".
    std::string_view ClassName;
    /// What stores and migrations know the collection by: "Velkor.Tamsel.Pellum.Domain.Locale".
    std::string_view CollectionName;
};

/// Every such class, once. Stores of earlier builds kept some of these collections under the class's own name, and
/// opening a store moves them to the name here.
std::span<const CollectionAlias> CollectionAliases();

/// The full name that stores know the documents of a class by, given the class's own full name.
std::string_view CollectionNameOf(std::string_view className);

}  // namespace Velkor::Tamsel::DataMapper
