/*
 * Turns YAML text into trees of nodes that know their file and line. AssetNode::Parse hands the
 * text to AssetNodeParser, which walks the yaml-cpp tree and copies it into Data blocks; nodes
 * share these through a const pointer, so copying a node copies no content. The accessors check
 * the kind on each call and report a mismatch through Fail, which puts the location before the
 * message. A node made by default has no Data and reads as null, so code here must test for that
 * before it looks inside.
 */
#include "engine/assets/asset_node.h"

#include <charconv>
#include <cstdint>
#include <map>
#include <mutex>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace Velkor {

std::string AssetLocation::ToString() const {
    const std::string name = File ? *File : "(no file)";
    return Line > 0 ? fmt::format("{}:{}", name, Line) : name;
}

AssetError::AssetError(const AssetLocation& where, std::string_view message)
    : Error(fmt::format("{}: {}", where.ToString(), message)) {}

// ReadByKind refuses the Custom kind, so a field of this type can be filled only through a
// registered value reader.
const TypeInfo& DescribeType(Tag<AssetNode>) {
    static const TypeInfo type(TypeKind::Custom, "AssetNode", Tag<AssetNode>{});
    return type;
}

namespace {

/// The names of the files that nodes were read from, each kept once for the life of the process: there are few, and
/// tens of thousands of nodes name them.
const std::shared_ptr<const std::string>& FileNamed(std::string name) {
    static std::mutex mutex;
    // Never freed: nodes may outlive the other statics.
    static auto& names = *new std::map<std::string, std::shared_ptr<const std::string>, std::less<>>;
    const std::lock_guard lock(mutex);
    // A std::map leaves its elements in place as it grows, so the reference returned here stays
    // valid after the lock is released and Data::File can point at it.
    const auto known = names.find(name);
    if (known != names.end()) return known->second;
    auto file = std::make_shared<const std::string>(name);
    return names.emplace(std::move(name), std::move(file)).first->second;
}

}  // namespace

/// A document holds tens of thousands of nodes, most of them scalars: a node keeps what all have in little room, and
/// what only lists and maps have apart.
struct AssetNode::Data {
    struct Nested {
        std::vector<AssetNode> Items;
        std::vector<Entry> Entries;
    };

    std::uint8_t Kind = YAML::NodeType::Null;
    int Line = 0;
    // Points into the table of FileNamed, which is never freed, so no reference count is needed.
    const std::shared_ptr<const std::string>* File = nullptr;
    std::string Text;
    // Null for scalars and nulls, so the kind must be checked before this is followed. A list or
    // map has it even when empty.
    std::unique_ptr<Nested> Children;
};

/// Copies the parser's tree into asset nodes.
class AssetNodeParser {
public:
    explicit AssetNodeParser(std::string fileName) : File_(&FileNamed(std::move(fileName))) {}

    AssetNode Parse(const std::string& yaml) const {
        try {
            return Convert(YAML::Load(yaml), 1);
        } catch (const YAML::Exception& error) {
            throw AssetError({*File_, error.mark.line + 1},
                             error.msg + " (is a \"@reference\" or a \"#colour\" missing its quotes?)");
        }
    }

private:
    /// The parser marks an empty value with the place of the next token, so such a value takes its parent's line.
    AssetNode Convert(const YAML::Node& source, int parentLine) const {
        auto data = std::make_shared<AssetNode::Data>();
        data->Kind = static_cast<std::uint8_t>(source.Type());
        data->Line = source.IsNull() ? parentLine : source.Mark().line + 1;
        data->File = File_;
        if (source.IsScalar()) data->Text = source.Scalar();
        if (source.IsSequence()) {
            auto& items = (data->Children = std::make_unique<AssetNode::Data::Nested>())->Items;
            items.reserve(source.size());
            for (const auto& item : source) items.push_back(Convert(item, data->Line));
        }
        if (source.IsMap()) {
            data->Children = std::make_unique<AssetNode::Data::Nested>();
            data->Children->Entries.reserve(source.size());
            for (const auto& pair : source) AddEntry(*data, pair.first, pair.second);
        }
        AssetNode node;
        node.Data_ = std::move(data);
        return node;
    }

    void AddEntry(AssetNode::Data& map, const YAML::Node& sourceKey, const YAML::Node& value) const {
        const AssetNode key = Convert(sourceKey, map.Line);
        std::vector<AssetNode::Entry>& entries = map.Children->Entries;
        // Keys are compared as text, so 1 and "1" count as the same key.
        for (const auto& entry : entries) {
            if (entry.Key.Text() == key.Text()) key.Fail(fmt::format("'{}' is given twice", key.Text()));
        }
        entries.push_back({key, Convert(value, key.Data_->Line)});
    }

    const std::shared_ptr<const std::string>* File_;
};

namespace {

template <class T>
T ParseNumber(const AssetNode& node, std::string_view expected) {
    // Tested before Text() is called, so that a missing value, a list or a map gets the message
    // that says what was expected.
    if (!node.IsScalar()) node.Fail(fmt::format("expected {}", expected));
    const std::string& text = node.Text();
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that it cannot use, so the end is checked too: as a
    // whole number, `12px` stops after 12 and `3.5` after 3, and both are refused. A value out of
    // range for T comes back as an error.
    if (error != std::errc() || end != text.data() + text.size()) {
        node.Fail(fmt::format("expected {}, found '{}'", expected, text));
    }
    return value;
}

}  // namespace

AssetNode AssetNode::Parse(const std::string& yaml, std::string fileName) {
    return AssetNodeParser(std::move(fileName)).Parse(yaml);
}

bool AssetNode::IsNull() const {
    return !Data_ || Data_->Kind == YAML::NodeType::Null;
}

bool AssetNode::IsScalar() const {
    return Data_ && Data_->Kind == YAML::NodeType::Scalar;
}

bool AssetNode::SaysNone() const {
    return IsScalar() && Data_->Text == "none";
}

bool AssetNode::IsList() const {
    return Data_ && Data_->Kind == YAML::NodeType::Sequence;
}

bool AssetNode::IsMap() const {
    return Data_ && Data_->Kind == YAML::NodeType::Map;
}

AssetLocation AssetNode::Where() const {
    if (!Data_) return {};
    return {*Data_->File, Data_->Line};
}

const std::string& AssetNode::Text() const {
    // Null is tested first to give the hint about quotes: YAML takes an unquoted # after a space
    // as a comment, which leaves the value empty.
    if (IsNull()) Fail("the value is missing (a text that starts with # needs quotes)");
    if (!IsScalar()) Fail("expected a single value, not a list or a map");
    return Data_->Text;
}

double AssetNode::Number() const {
    return ParseNumber<double>(*this, "a number");
}

long long AssetNode::Integer() const {
    return ParseNumber<long long>(*this, "a whole number");
}

bool AssetNode::Bool() const {
    if (Text() != "true" && Text() != "false") Fail(fmt::format("expected true or false, found '{}'", Text()));
    return Text() == "true";
}

const std::vector<AssetNode>& AssetNode::Items() const {
    // Callers get a reference, so the empty list must outlive the call. In the other case the
    // reference leads into the node's data and holds while some copy of the node lives.
    static const std::vector<AssetNode> none;
    if (IsNull()) return none;
    if (!IsList()) Fail("expected a list");
    return Data_->Children->Items;
}

const std::vector<AssetNode::Entry>& AssetNode::Entries() const {
    static const std::vector<Entry> none;
    if (IsNull()) return none;
    if (!IsMap()) Fail("expected a map of names to values");
    return Data_->Children->Entries;
}

// A null node gives an empty list, while a map gives a list with itself as the one item.
std::vector<AssetNode> AssetNode::OneOrMany() const {
    return IsList() || IsNull() ? Items() : std::vector{*this};
}

const AssetNode* AssetNode::Find(std::string_view key) const {
    if (!IsMap()) return nullptr;
    for (const Entry& entry : Data_->Children->Entries) {
        if (entry.Key.Text() == key) return &entry.Value;
    }
    return nullptr;
}

void AssetNode::Fail(std::string_view message) const {
    throw AssetError(Where(), message);
}

}  // namespace Velkor
