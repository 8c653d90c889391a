/*
 * Reads the shader files once, turns their header lines into properties, and builds the GLSL of a
 * program that draws with several of them. All() parses and numbers the shaders on first use.
 * FragmentSource wraps the code of each in macros, so that equal names do not clash, and picks one
 * at run time by its Index.
 */
#include "engine/render/shader.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>

#include "base/errors.h"
#include "base/files.h"
#include "engine/render/draw_list.h"

namespace Velkor {
namespace {

constexpr std::string_view Preamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
constexpr std::string_view ShadersMarker = "//! shaders";

std::filesystem::path ShaderFolder() {
    for (const auto& root : AssetRoots()) {
        if (std::filesystem::is_directory(root / "shaders")) return root / "shaders";
    }
    throw IoError("The assets have no shaders folder.");
}

Shader ParseShader(const std::filesystem::path& path) {
    Shader shader;
    shader.Code = Files::Read(path);
    int numbers = 0;
    std::istringstream lines(shader.Code);
    // The header ends at the first line without the mark; a later one is a plain comment to GLSL.
    for (std::string line; std::getline(lines, line) && line.starts_with("//!");) {
        std::istringstream words(line.substr(3));
        std::string keyword;
        std::string name;
        Vector4 value(0);
        // Numbers left out stay 0, so "float glow 0.5" gives (0.5, 0, 0, 0).
        words >> keyword >> name >> value.x >> value.y >> value.z >> value.w;
        if (keyword == "shader") {
            shader.Name = name;
        } else if (keyword == "shared") {
            shader.IsShared = true;
        } else if (keyword == "procedural") {
            shader.IsProcedural = true;
        } else if (keyword == "float") {
            shader.Properties.push_back({name, name, Shader::PropertyKind::Float, numbers++, value});
        } else if (keyword == "color" || keyword == "vector") {
            // A vector starts at the next multiple of 4, to fill one vec4: after one float its
            // slot is (1 + 3) / 4 * 4 = 4, and the count goes on from 8.
            const int slot = (numbers + 3) / 4 * 4;
            shader.Properties.push_back({name, name, Shader::PropertyKind::Vector, slot, value});
            numbers = slot + 4;
        } else if (keyword == "texture" && !shader.IsShared) {
            shader.Properties.push_back({name, name, Shader::PropertyKind::Texture, shader.TextureCount++, value});
        } else {
            throw FormatError(fmt::format("{}: cannot use the line \"{}\"", path.string(), line));
        }
    }
    if (shader.Name.empty()) throw FormatError(path.string() + ": the shader has no name");
    // Numbers skipped to align a vector count too: 21 floats and then a vector come to 28.
    if (numbers > Shader::PropertyCapacity) throw FormatError(path.string() + ": too many properties");
    return shader;
}

/// The shader's code with its properties and its entry point renamed, so that several fit in one program.
std::string Embed(const Shader& shader) {
    std::string before = fmt::format("#define Shade Shade{}\n", shader.Index);
    std::string after = "#undef Shade\n";
    for (const Shader::Property& property : shader.Properties) {
        if (property.Kind == Shader::PropertyKind::Texture) {
            before += fmt::format("uniform sampler2D {};\n", property.Name);
            continue;
        }
        // Slot 6 reads vProperty1.z, from 6 / 4 = 1 and 6 % 4 = 2.
        before += fmt::format("#define {} vProperty{}", property.Name, property.Slot / 4);
        before += property.Kind == Shader::PropertyKind::Float ? fmt::format(".{}\n", "xyzw"[property.Slot % 4]) : "\n";
        after += fmt::format("#undef {}\n", property.Name);
    }
    // The line break keeps #undef on a line of its own when the file does not end in one.
    return before + shader.Code + "\n" + after;
}

}  // namespace

int PropertyId::Intern(std::string_view name) {
    // Local to the function, so that it exists when a static PropertyId in another file is made at
    // start-up.
    static std::map<std::string, int, std::less<>> ids;
    const auto known = ids.find(name);
    return known != ids.end() ? known->second : ids.emplace(name, static_cast<int>(ids.size())).first->second;
}

const std::vector<Shader>& Shader::All() {
    static const std::vector<Shader> all = [] {
        std::vector<Shader> shaders;
        for (const auto& file : std::filesystem::recursive_directory_iterator(ShaderFolder())) {
            if (file.path().extension() == ".glsl") shaders.push_back(ParseShader(file.path()));
        }
        // Directories are listed in no set order, so sorting makes the indices repeatable. They
        // are given out afterwards, since each must be the shader's place in the sorted list.
        std::ranges::sort(shaders, {}, &Shader::Name);
        for (int i = 0; i < std::ssize(shaders); ++i) shaders[i].Index = i;
        return shaders;
    }();
    return all;
}

const Shader* Shader::Find(std::string_view name) {
    const auto found = std::ranges::find(All(), name, &Shader::Name);
    return found != All().end() ? &*found : nullptr;
}

const Shader::Property* Shader::FindProperty(PropertyId id) const {
    const auto found = std::ranges::find(Properties, id, &Property::Id);
    return found != Properties.end() ? &*found : nullptr;
}

std::string Shader::VertexSource() {
    return fmt::format("{}#define ITEMS_PER_ROW {}\n#define TEXELS_PER_ITEM {}\n{}", Preamble, DrawItem::PerRow,
                       DrawItem::Texels, Files::Read(ShaderFolder() / "canvas.vert"));
}

std::string Shader::FragmentSource(const std::vector<const Shader*>& shaders) {
    std::string bodies;
    std::string dispatch;
    for (const Shader* shader : shaders) {
        bodies += Embed(*shader);
        // Compares with the place in All(), not in `shaders`, so a shader has the same number in
        // every program.
        dispatch += fmt::format("    if (shader == {0}) color = Shade{0}();\n", shader->Index);
    }
    std::string source = std::string(Preamble) + Files::Read(ShaderFolder() / "canvas.frag");
    // The functions go ahead of ShadeWith, since GLSL needs them declared before the call. Without
    // the marker, find gives npos and replace throws std::out_of_range.
    return source.replace(
        source.find(ShadersMarker), ShadersMarker.size(),
        fmt::format("{}vec4 ShadeWith(int shader) {{\n    vec4 color = vec4(0.0);\n{}    return color;\n}}\n", bodies,
                    dispatch));
}

}  // namespace Velkor
