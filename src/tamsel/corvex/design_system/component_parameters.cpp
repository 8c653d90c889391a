#include "tamsel/corvex/design_system/component_parameters.h"

#include <cmath>

namespace Velkor::Tamsel::Corvex {

Color ColorComponentParameters::GetNormalizedColor(Color color, float brightness) {
    return Lerp(color, brightness >= 0 ? Color::White : Color::Black, std::abs(brightness));
}

std::array<Color, 4> ColorComponentParameters::GetColors(float brightness) const {
    const auto adjusted = [brightness](std::array<Color, 4> colors) {
        for (Color& color : colors) color = GetNormalizedColor(color, brightness);
        return colors;
    };
    switch (GetOrientation) {
        case Orientation::Simple:
            return adjusted({Color1, Color1, Color1, Color1});
        case Orientation::Vertical:
            return adjusted({Color2, Color2, Color1, Color1});
        case Orientation::Horizontal:
            return adjusted({Color1, Color2, Color1, Color2});
        case Orientation::FourCorners:
            return adjusted({Color1, Color2, Color4, Color3});
    }
    throw ArgumentOutOfRangeError("GetOrientation");
}

SolidComponentParameters SolidComponentParameters::GetInstance() const {
    SolidComponentParameters copy = *this;
    copy.Material = nullptr;
    return copy;
}

FontStyles ToFontStyle(FontStyleCaps caps) {
    switch (caps) {
        case FontStyleCaps::LowerCase:
            return FontStyles::LowerCase;
        case FontStyleCaps::UpperCase:
            return FontStyles::UpperCase;
        case FontStyleCaps::SmallCap:
            return FontStyles::SmallCaps;
    }
    throw ArgumentOutOfRangeError("SelectedFontStyleCaps");
}

}  // namespace Velkor::Tamsel::Corvex
