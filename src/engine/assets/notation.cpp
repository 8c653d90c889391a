#include "engine/assets/notation.h"

#include <utility>

#include "base/field_table.h"
#include "engine/scene/cloner.h"
#include "engine/scene/lifecycle.h"

namespace Velkor {
namespace {

/// A value of a field's type that lives by itself, away from any object.
class LoneValue {
public:
    static bool CanMake(const TypeInfo& type) {
        return type.Kind == TypeKind::Class ? type.As<ClassType>().CanCreate() : type.Make && type.Free;
    }

    explicit LoneValue(const TypeInfo& type) : Type_(&type) {
        if (type.Kind == TypeKind::Class) {
            Made_ = type.As<ClassType>().Create();
            Address_ = Made_.Address;
        } else {
            Address_ = type.Make();
        }
    }
    LoneValue(LoneValue&& other) noexcept
        : Type_(other.Type_), Address_(std::exchange(other.Address_, nullptr)), Made_(std::move(other.Made_)) {}
    LoneValue(const LoneValue&) = delete;
    LoneValue& operator=(const LoneValue&) = delete;
    LoneValue& operator=(LoneValue&&) = delete;
    ~LoneValue() {
        if (Address_ && !Made_) Type_->Free(Address_);
    }

    void* Address() const { return Address_; }

private:
    const TypeInfo* Type_;
    void* Address_ = nullptr;
    // A class's value is made by its table, and kept alive by this.
    Instance Made_;
};

}  // namespace

/// The fields' values, each kept by itself: a whole spare component, as a style's text or a box is, weighs far more
/// than the few fields that layouts change in it. A field of a type that cannot be made by itself is kept in one.
class FieldSnapshot::Values {
public:
    Values(Component& component, const std::set<std::string>& names) {
        const Instance from = Instance::Of(&component);
        const ClassType& type = from.Type->As<ClassType>();
        std::vector<const Field*> fields;
        bool canKeepAlone = true;
        for (const std::string& name : names) {
            const Field& field = *type.FindField(name);
            fields.push_back(&field);
            canKeepAlone &= LoneValue::CanMake(field.Type());
        }
        if (!canKeepAlone) {
            Whole_ = dynamic_cast<Component*>(type.Create().AsObject);
            Fields_ = std::move(fields);
            Copy(*Whole_, component);
            return;
        }
        Kept_.reserve(fields.size());
        for (const Field* field : fields) {
            const LoneValue& value = Kept_.emplace_back(field, LoneValue(field->Type())).second;
            Cloner::Copy(field->Type(), value.Address(), field->AddressIn(from.Address));
        }
    }

    void WriteTo(Component& target) const {
        if (Whole_) return Copy(target, *Whole_);
        const Instance to = Instance::Of(&target);
        for (const auto& [field, value] : Kept_) {
            Cloner::Copy(field->Type(), field->AddressIn(to.Address), value.Address());
        }
    }

private:
    void Copy(Component& target, Component& source) const {
        const Instance to = Instance::Of(&target);
        const Instance from = Instance::Of(&source);
        for (const Field* field : Fields_) {
            Cloner::Copy(field->Type(), field->AddressIn(to.Address), field->AddressIn(from.Address));
        }
    }

    std::vector<std::pair<const Field*, LoneValue>> Kept_;
    Ref<Component> Whole_;
    std::vector<const Field*> Fields_;
};

FIELD_TABLE(FieldSnapshot, (), Target_);

FieldSnapshot::FieldSnapshot(Component& component, const std::set<std::string>& fields)
    : Target_(&component), Values_(New<Values>(component, fields)) {}

void FieldSnapshot::Restore() const {
    if (!Target_ || !Values_) return;
    Values_->WriteTo(*Target_);
    if (Target_->IsTemplate()) return;
    Target_->NoteObjectChanged();
    Lifecycle::Sync(*Target_);
    Lifecycle::Call(*Target_, &Component::OnFieldsChanged);
}

}  // namespace Velkor
