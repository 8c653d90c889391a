// Draws the game's icon at the sizes of the desktop's icon theme.
#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "engine/render/bitmap.h"

namespace {

// The whole text must be a positive number: "48" passes, while "48px", "+48", "0" and a number too
// large for int are refused.
int ParseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    if (error != std::errc() || end != text.data() + text.size() || side <= 0) {
        throw std::invalid_argument("Not a size: " + std::string(text));
    }
    return side;
}

/// Writes FOLDER/NxN/apps/NAME.png for every size N, as the icon theme lays them out.
void DrawIcons(const std::filesystem::path& drawing, const std::filesystem::path& folder, std::string_view name,
               std::span<char*> sides) {
    // The drawing is read once and then rendered afresh for each size, so no icon is scaled from
    // another.
    const std::string svg = Velkor::Files::Read(drawing);
    for (const char* text : sides) {
        const int side = ParseSide(text);
        const std::optional<Velkor::Bitmap> icon = Velkor::Bitmap::FromSvg(svg, side, side);
        // The folder name promises these exact dimensions, so a bitmap of any other size is an
        // error. Icons written for earlier sizes stay in place.
        if (!icon || icon->Width != side || icon->Height != side) {
            throw std::runtime_error("Cannot draw " + drawing.string() + " at " + text + " pixels");
        }
        const std::vector<std::uint8_t> png = icon->EncodePng();
        const std::string size = std::to_string(side) + "x" + std::to_string(side);
        Velkor::Files::Write(folder / size / "apps" / (std::string(name) + ".png"),
                             {reinterpret_cast<const char*>(png.data()), png.size()});
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Five counts the program's name, the three fixed arguments and at least one size. Wrong usage
    // exits with 2, a failure while drawing with 1.
    if (argc < 5) {
        std::cerr << "usage: quillo_icons DRAWING.svg FOLDER NAME SIZE...\n";
        return 2;
    }
    try {
        // The sizes start at the fifth element: with argc 6 the span holds two.
        DrawIcons(argv[1], argv[2], argv[3], std::span(argv + 4, argc - 4));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
