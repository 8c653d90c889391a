#include "engine/assets/asset_node.h"

#include <charconv>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace Velkor {

std::string AssetLocation::ToString() const {
    const std::string name = File ? *File : "(no file)";
    return Line > 0 ? fmt::format("{}:{}", name, Line) : name;
}

AssetError::AssetError(const AssetLocation& where, std::string_view message)
    : Error(fmt::format("{}: {}", where.ToString(), message)) {}

const TypeInfo& DescribeType(Tag<AssetNode>) {
    static const TypeInfo type(TypeKind::Custom, "AssetNode", &CopyValue<AssetNode>);
    return type;
}

struct AssetNode::Data {
    YAML::NodeType::value Kind = YAML::NodeType::Null;
    AssetLocation Where;
    std::string Text;
    std::vector<AssetNode> Items;
    std::vector<Entry> Entries;
};

/// Copies the parser's tree into asset nodes.
class AssetNodeParser {
public:
    explicit AssetNodeParser(std::string fileName) : File_(std::make_shared<const std::string>(std::move(fileName))) {}

    AssetNode Parse(const std::string& yaml) const {
        try {
            return Convert(YAML::Load(yaml), 1);
        } catch (const YAML::Exception& error) {
            throw AssetError({File_, error.mark.line + 1},
                             error.msg + " (is a \"@reference\" or a \"#colour\" missing its quotes?)");
        }
    }

private:
    /// The parser marks an empty value with the place of the next token, so such a value takes its parent's line.
    AssetNode Convert(const YAML::Node& source, int parentLine) const {
        auto data = std::make_shared<AssetNode::Data>();
        data->Kind = source.Type();
        data->Where = {File_, source.IsNull() ? parentLine : source.Mark().line + 1};
        if (source.IsScalar()) data->Text = source.Scalar();
        if (source.IsSequence()) {
            for (const auto& item : source) data->Items.push_back(Convert(item, data->Where.Line));
        }
        if (source.IsMap()) {
            for (const auto& pair : source) AddEntry(*data, pair.first, pair.second);
        }
        AssetNode node;
        node.Data_ = std::move(data);
        return node;
    }

    void AddEntry(AssetNode::Data& map, const YAML::Node& sourceKey, const YAML::Node& value) const {
        const AssetNode key = Convert(sourceKey, map.Where.Line);
        for (const auto& entry : map.Entries) {
            if (entry.Key.Text() == key.Text()) key.Fail(fmt::format("'{}' is given twice", key.Text()));
        }
        map.Entries.push_back({key, Convert(value, key.Where().Line)});
    }

    std::shared_ptr<const std::string> File_;
};

namespace {

template <class T>
T ParseNumber(const AssetNode& node, std::string_view expected) {
    if (!node.IsScalar()) node.Fail(fmt::format("expected {}", expected));
    const std::string& text = node.Text();
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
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

bool AssetNode::IsList() const {
    return Data_ && Data_->Kind == YAML::NodeType::Sequence;
}

bool AssetNode::IsMap() const {
    return Data_ && Data_->Kind == YAML::NodeType::Map;
}

const AssetLocation& AssetNode::Where() const {
    static const AssetLocation nowhere;
    return Data_ ? Data_->Where : nowhere;
}

const std::string& AssetNode::Text() const {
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
    static const std::vector<AssetNode> none;
    if (IsNull()) return none;
    if (!IsList()) Fail("expected a list");
    return Data_->Items;
}

const std::vector<AssetNode::Entry>& AssetNode::Entries() const {
    static const std::vector<Entry> none;
    if (IsNull()) return none;
    if (!IsMap()) Fail("expected a map of names to values");
    return Data_->Entries;
}

std::vector<AssetNode> AssetNode::OneOrMany() const {
    return IsList() || IsNull() ? Items() : std::vector{*this};
}

const AssetNode* AssetNode::Find(std::string_view key) const {
    if (!IsMap()) return nullptr;
    for (const Entry& entry : Data_->Entries) {
        if (entry.Key.Text() == key) return &entry.Value;
    }
    return nullptr;
}

void AssetNode::Fail(std::string_view message) const {
    throw AssetError(Where(), message);
}

}  // namespace Velkor
