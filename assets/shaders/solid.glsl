//! shader DesignSystem/UI/Solid
//! shared
//! procedural
//! float _CornerRoundBottomLeft 0
//! float _CornerRoundBottomRight 0
//! float _CornerRoundTopLeft 0
//! float _CornerRoundTopRight 0
//! float _HasSolid 1
//! float _IsOutline 0
//! float _Outline 0
//! float _OutlineOffset 1
//! float _OutlineToBack 0
//! float _OutlineOffsetX 0
//! float _OutlineOffsetY 0
//! float _OuterShadow 0
//! float _ShadowPosX 0
//! float _ShadowPosY 0
//! float _ShadowOpacity 0
//! float _ShadowBlur 0
//! float _InnerShadow 0
//! float _InnerShadowPosX 0
//! float _InnerShadowPosY 0
//! float _InnerShadowOpacity 0
//! float _InnerShadowBlur 0

// A rounded box with fill, outline and black shadows.
// Uv0 spans a square about the box's centre, Uv1.xy is the box's size and Extra.rgb the outline's colour.
// _OutlineOffset is the share of the outline that lies inside the box. Offsets are added to the sampled point, so a
// positive one moves its effect left or down.

float SolidCoverage(float distance, float pixel, float blur) {
    if (blur > pixel) return 1.0 - smoothstep(-blur, blur, distance);
    return clamp(0.5 - distance / pixel, 0.0, 1.0);
}

// Whole pixels keep an outline equally thick on all four sides and a lip sharp. A size that comes to half a pixel over
// whole ones, as 6 does on a screen 23/12 of the reference, rounds up everywhere: `pixel` comes from derivatives that
// vary by a hair from one pixel to the next, and would round it up in some pixels and down in others.
const float SolidSnapMargin = 1.0 / 256.0;
float SolidSnap(float size, float pixel) {
    if (!IsPixelAligned() || size == 0.0) return size;
    return sign(size) * max(floor(abs(size) / pixel + 0.5 + SolidSnapMargin), 1.0) * pixel;
}

vec2 SolidSnap(vec2 offset, float pixel) { return vec2(SolidSnap(offset.x, pixel), SolidSnap(offset.y, pixel)); }

// Half the side of the square that Uv0 spans: the mesh widens it when the effects reach far.
float SolidReach() {
    float side = max(Uv1.x, Uv1.y);
    float shadow = _ShadowBlur + max(abs(_ShadowPosX), abs(_ShadowPosY));
    float outline = (2.0 - _OutlineOffset) * _Outline + max(abs(_OutlineOffsetX), abs(_OutlineOffsetY));
    return side + max(0.0, _OuterShadow * shadow + _IsOutline * outline - side * 0.5);
}

vec4 Shade() {
    if (min(Uv1.x, Uv1.y) <= 0.0) return vec4(0.0);
    float span = 2.0 * SolidReach();
    vec2 point = (Uv0.xy - 0.5) * span;
    float pixel = max(span * sqrt(0.5 * (dot(UvPerPixelX, UvPerPixelX) + dot(UvPerPixelY, UvPerPixelY))), 1e-4);
    vec2 halfSize = Uv1.xy * 0.5;
    vec4 radii = vec4(_CornerRoundBottomLeft, _CornerRoundBottomRight, _CornerRoundTopLeft, _CornerRoundTopRight);

    float thickness = _IsOutline * SolidSnap(_Outline, pixel);
    float inward = SolidSnap(thickness * _OutlineOffset, pixel);
    vec2 outlineOffset = _IsOutline * SolidSnap(vec2(_OutlineOffsetX, _OutlineOffsetY), pixel);
    bool framesFill = _OutlineToBack < 0.5 && outlineOffset == vec2(0.0);

    float box = RoundedBox(point, halfSize, radii);
    float body = SolidCoverage(box, pixel, 0.0);
    vec4 fill = vec4(VertexColor.rgb, 1.0) * _HasSolid;
    if (_InnerShadow > 0.5) {
        vec2 offset = SolidSnap(vec2(_InnerShadowPosX, _InnerShadowPosY), pixel);
        float lit = RoundedBox(point + offset, halfSize, radii) + (framesFill ? inward : 0.0);
        fill = Over(vec4(0.0, 0.0, 0.0, _InnerShadowOpacity * (1.0 - SolidCoverage(lit, pixel, _InnerShadowBlur))), fill);
    }

    vec4 color = fill * body;
    if (thickness > 0.0) {
        float edge = framesFill ? box : RoundedBox(point + outlineOffset, halfSize, radii);
        float outer = SolidCoverage(edge - (thickness - inward), pixel, 0.0);
        float hole = SolidCoverage(edge + inward, pixel, 0.0);
        vec4 ink = vec4(Extra.rgb, 1.0);
        if (framesFill) {
            // Side by side rather than stacked, or the fill would show as a fringe around the outline.
            color = fill * hole + ink * (outer - hole);
        } else if (_OutlineToBack > 0.5) {
            color = Over(color, ink * (outer - hole * (1.0 - _HasSolid)));
        } else {
            color = Over(ink * (outer - hole), color);
        }
    }

    if (_OuterShadow > 0.5) {
        float shadow = RoundedBox(point + SolidSnap(vec2(_ShadowPosX, _ShadowPosY), pixel), halfSize, radii);
        color = Over(color, vec4(0.0, 0.0, 0.0, _ShadowOpacity * SolidCoverage(shadow, pixel, _ShadowBlur)));
    }
    return color * VertexColor.a;
}
