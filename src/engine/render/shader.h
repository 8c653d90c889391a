#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

namespace Velkor {

/// The name of a shader property as a number. Keep one in a static where a property is set often.
class PropertyId {
public:
    template <std::convertible_to<std::string_view> Name>
    PropertyId(const Name& name) : Value_(Intern(name)) {}

    bool operator==(const PropertyId&) const = default;

private:
    static int Intern(std::string_view name);

    int Value_;
};

/// A file of assets/shaders (its README has the format). Finding one needs no GL.
struct Shader {
    /// How many numbers a material can hand to its shader.
    static constexpr int PropertyCapacity = 24;

    enum class PropertyKind { Float, Vector, Texture };

    struct Property {
        std::string Name;
        PropertyId Id;
        PropertyKind Kind = PropertyKind::Float;
        int Slot = 0;  ///< Its first number, or its place among the textures.
        Vector4 Default{};
    };

    /// Null when no shader has that name.
    static const Shader* Find(std::string_view name);
    static const std::vector<Shader>& All();

    /// The complete stages of a program that can draw with each of `shaders`.
    static std::string VertexSource();
    static std::string FragmentSource(const std::vector<const Shader*>& shaders);

    const Property* FindProperty(PropertyId id) const;

    std::string Name;
    std::string Code;
    std::vector<Property> Properties;
    int Index = 0;  ///< In All().
    int TextureCount = 0;
    bool IsShared = false;
    bool IsProcedural = false;
};

}  // namespace Velkor
