#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/errors.h"
#include "base/type_info.h"

namespace Velkor {

/// A line of an asset file.
struct AssetLocation {
    std::shared_ptr<const std::string> File;
    int Line = 0;

    /// "templates/card.yaml:12"
    std::string ToString() const;
};

/// A fault in an asset. Its text starts with the file and line.
class AssetError : public Error {
public:
    using Error::Error;
    AssetError(const AssetLocation& where, std::string_view message);
};

/// A parsed piece of YAML that remembers where it was written. Immutable and cheap to copy.
/// A field of this type receives its YAML unread, for a class that interprets it later.
class AssetNode {
public:
    struct Entry;

    AssetNode() = default;

    /// Throws AssetError on bad syntax or a key given twice.
    static AssetNode Parse(const std::string& yaml, std::string fileName);

    bool IsNull() const;
    bool IsScalar() const;
    bool IsList() const;
    bool IsMap() const;
    /// Whether it is the scalar `none`, which the notation writes for an empty value or reference.
    bool SaysNone() const;
    AssetLocation Where() const;

    // Each of these throws AssetError when the node is of another kind. A null node is an empty list or map.
    const std::string& Text() const;
    double Number() const;
    long long Integer() const;
    bool Bool() const;
    const std::vector<AssetNode>& Items() const;
    const std::vector<Entry>& Entries() const;

    /// The items of a list, or this node alone when it is no list.
    std::vector<AssetNode> OneOrMany() const;

    /// The value of `key`, or null when this is no map or lacks the key.
    const AssetNode* Find(std::string_view key) const;

    /// Throws AssetError for this node's line.
    [[noreturn]] void Fail(std::string_view message) const;

private:
    struct Data;
    friend class AssetNodeParser;

    std::shared_ptr<const Data> Data_;
};

struct AssetNode::Entry {
    AssetNode Key;
    AssetNode Value;
};

const TypeInfo& DescribeType(Tag<AssetNode>);

}  // namespace Velkor
