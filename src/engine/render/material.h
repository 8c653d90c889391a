#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/ref.h"
#include "engine/math/color.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace Velkor {

/// A shader and values for its properties. Materials hold nothing of GL and do not split draw calls, so one per
/// graphic or per frame is fine. A property that the shader lacks is ignored when set and reads as zero.
///
/// In assets: the name of a shader (`UI/Gradient`) or of a file in materials/, or a map such as
/// `{Shader: UI/Gradient, _From: "#FFD95C"}`, which is also what those files hold.
class Material : public virtual Object {
public:
    /// Throws KeyNotFoundError for an unknown shader.
    explicit Material(std::string_view shaderName);

    /// What a graphic without a material is drawn with.
    static const Material& Default();

    Ref<Material> Copy() const;
    const Shader& GetShader() const { return *Shader_; }
    bool HasProperty(PropertyId id) const { return Shader_->FindProperty(id) != nullptr; }

    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    int GetInt(PropertyId id) const { return static_cast<int>(GetFloat(id)); }
    Color GetColor(PropertyId id = "_Color") const;
    Vector4 GetVector(PropertyId id) const;

    void SetFloat(PropertyId id, float value) { SetVector(id, Vector4(value)); }
    void SetInt(PropertyId id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetColor(PropertyId id, Color value) { SetVector(id, {value.R, value.G, value.B, value.A}); }
    void SetColor(Color value) { SetColor("_Color", value); }
    void SetVector(PropertyId id, Vector4 value);
    void SetTexture(PropertyId id, Ref<Texture> value);

    /// The values in the order of the shader's slots.
    const std::array<float, Shader::PropertyCapacity>& Numbers() const { return Numbers_; }
    const std::vector<Ref<Texture>>& Textures() const { return Textures_; }

    /// Counts the changes to all materials, so that the screen knows when to draw again.
    static std::uint64_t ChangeCount();

private:
    const Shader* Shader_;
    std::array<float, Shader::PropertyCapacity> Numbers_{};
    std::vector<Ref<Texture>> Textures_;
    [[no_unique_address]] LiveCount<Material> Counted_;
};

}  // namespace Velkor
