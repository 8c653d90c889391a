/*
 * Keeps the values a material gives to its shader's properties and reads them from assets. A
 * property's slot points into Numbers_ or, for a texture, into Textures_, so access goes through
 * the shader's property first. The constructor fills in the defaults, ReadMaterial then sets what
 * the asset names, and changes made through SetVector and SetTexture raise one count shared by all
 * materials.
 */
#include "engine/render/material.h"

#include <algorithm>

#include "base/field_table.h"
#include "engine/assets/asset_reader.h"
#include "engine/assets/assets.h"
#include "engine/render/sprite.h"

namespace Velkor {
namespace {

std::uint64_t changeCount = 0;

// How many floats a property takes in Numbers_. Zero for textures keeps the copies and loops below
// from using a texture's slot there.
int WidthOf(const Shader::Property& property) {
    if (property.Kind == Shader::PropertyKind::Texture) return 0;
    return property.Kind == Shader::PropertyKind::Float ? 1 : 4;
}

void ReadProperty(Material& material, const AssetNode& name, const AssetNode& value) {
    const Shader::Property* property = material.GetShader().FindProperty(name.Text());
    if (!property) name.Fail("the shader " + material.GetShader().Name + " has no property " + name.Text());

    if (property->Kind == Shader::PropertyKind::Float) {
        material.SetFloat(property->Id, static_cast<float>(value.Number()));
    } else if (property->Kind == Shader::PropertyKind::Texture) {
        Ref<Sprite> sprite;
        AssetReader().Read(value, sprite);
        material.SetTexture(property->Id, sprite ? sprite->GetTexture() : nullptr);
    } else if (value.IsList()) {
        // A list is taken as plain numbers; other forms are read as a colour.
        Vector4 vector(0);
        AssetReader().Read(value, vector);
        material.SetVector(property->Id, vector);
    } else {
        Color color;
        AssetReader().Read(value, color);
        material.SetColor(property->Id, color);
    }
}

Ref<Material> ReadMaterial(const AssetNode& node) {
    const AssetNode* shader = node.Find("Shader");
    if (!shader) node.Fail("a material needs a Shader");
    // Checked here so that the error is raised on the asset's node, before the constructor would
    // throw its own.
    if (!Shader::Find(shader->Text())) shader->Fail("unknown shader \"" + shader->Text() + "\"");
    const Ref<Material> material = New<Material>(shader->Text());
    for (const AssetNode::Entry& entry : node.Entries()) {
        if (entry.Key.Text() != "Shader") ReadProperty(*material, entry.Key, entry.Value);
    }
    return material;
}

Ref<Material> LoadMaterial(const std::string& name) {
    // A shader's name wins over a file of the same name and gives a material with the shader's
    // defaults.
    if (Shader::Find(name)) return New<Material>(name);
    const std::string path = "materials/" + name;
    return Assets::FindFile(path + ".yaml") ? ReadMaterial(Assets::Document(path)) : nullptr;
}

void ReadMaterialField(AssetReader&, const AssetNode& node, Ref<Material>& material) {
    if (node.IsNull() || (node.IsScalar() && node.Text() == "none")) {
        material = nullptr;
    } else if (node.IsMap()) {
        // A map makes a new material for this field, while a name goes through Assets::Load.
        material = ReadMaterial(node);
    } else if (Shader::Find(node.Text()) || Assets::FindFile("materials/" + node.Text() + ".yaml")) {
        material = Assets::Load<Material>(node.Text());
    } else {
        node.Fail("unknown material \"" + node.Text() + "\"");
    }
}

const bool Registered =
    RegisterAssetLoader<Material>(LoadMaterial) && RegisterValueReader<Ref<Material>>(ReadMaterialField);

}  // namespace

Material::Material(std::string_view shaderName) : Shader_(Shader::Find(shaderName)) {
    // Past this check Shader_ is set, which the other methods rely on without testing it.
    if (!Shader_) throw KeyNotFoundError("There is no shader named " + std::string(shaderName));
    Textures_.resize(Shader_->TextureCount);
    for (const Shader::Property& property : Shader_->Properties) {
        std::copy_n(&property.Default.x, WidthOf(property), &Numbers_[property.Slot]);
    }
}

const Material& Material::Default() {
    static const Ref<Material> material = New<Material>("UI/Default");
    return *material;
}

Ref<Material> Material::Copy() const {
    return New<Material>(*this);
}

Color Material::GetColor(PropertyId id) const {
    const Vector4 value = GetVector(id);
    return {value.x, value.y, value.z, value.w};
}

Vector4 Material::GetVector(PropertyId id) const {
    Vector4 value(0);
    const Shader::Property* property = Shader_->FindProperty(id);
    // A float of 0.5 comes back as (0.5, 0, 0, 0); an unknown or texture property leaves all
    // zeros.
    if (property) std::copy_n(&Numbers_[property->Slot], WidthOf(*property), &value.x);
    return value;
}

void Material::SetVector(PropertyId id, Vector4 value) {
    const Shader::Property* property = Shader_->FindProperty(id);
    if (!property) return;
    for (int i = 0; i < WidthOf(*property); ++i) {
        // Counts each component that differs: going from (1, 0, 0, 1) to (1, 1, 1, 1) adds 2, and
        // equal values add nothing.
        if (std::exchange(Numbers_[property->Slot + i], value[i]) != value[i]) ++changeCount;
    }
}

void Material::SetTexture(PropertyId id, Ref<Texture> value) {
    const Shader::Property* property = Shader_->FindProperty(id);
    // The kind matters, since the slot of any other kind is an index into Numbers_.
    if (!property || property->Kind != Shader::PropertyKind::Texture) return;
    Textures_[property->Slot] = std::move(value);
    ++changeCount;
}

std::uint64_t Material::ChangeCount() {
    return changeCount;
}

}  // namespace Velkor
