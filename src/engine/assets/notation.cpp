#include "engine/assets/notation.h"

#include "base/field_table.h"
#include "engine/scene/cloner.h"
#include "engine/scene/lifecycle.h"

namespace Velkor {
namespace {

void CopyFields(const std::set<std::string>& names, Component& target, Component& source) {
    const Instance to = Instance::Of(&target);
    const Instance from = Instance::Of(&source);
    for (const std::string& name : names) {
        const Field& field = *from.Type->As<ClassType>().FindField(name);
        Cloner::Copy(field.Type(), field.AddressIn(to.Address), field.AddressIn(from.Address));
    }
}

}  // namespace

// The values live in a spare component that belongs to no object, and that clones of the snapshot share.
FIELD_TABLE(FieldSnapshot, (), Target_);

FieldSnapshot::FieldSnapshot(Component& component, std::set<std::string> fields)
    : Target_(&component),
      Values_(dynamic_cast<Component*>(FindClass(typeid(component))->Create().AsObject)),
      Fields_(New<std::set<std::string>>(std::move(fields))) {
    CopyFields(*Fields_, *Values_, component);
}

void FieldSnapshot::Restore() const {
    if (!Target_) return;
    CopyFields(*Fields_, *Target_, *Values_);
    if (Target_->IsTemplate()) return;
    Target_->NoteObjectChanged();
    Lifecycle::Sync(*Target_);
    Lifecycle::Call(*Target_, &Component::OnFieldsChanged);
}

}  // namespace Velkor
