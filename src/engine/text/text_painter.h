#pragma once

#include "engine/render/painter.h"
#include "engine/text/text_layout.h"

namespace Velkor {

struct TextBrush {
    Color Tint;
    const Material& Ink;
    TextMapping HorizontalMapping;
    TextMapping VerticalMapping;
};

/// Draws set text with glyphs rasterised for their size in pixels.
void PaintText(Painter& painter, const TextLayout& layout, const TextBrush& brush);

}  // namespace Velkor
