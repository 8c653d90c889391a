//! shader Effects/HologramFade
//! float _Progress 0.6
//! float _Edge 0.3
//! float _Lines 28
//! color _Color 0.384 0.804 1 1

// The sprite builds up from the bottom, behind an edge of glowing lines, as _Progress goes from 0 to 1.
vec4 Shade() {
    float solid = clamp((_Progress * (1.0 + _Edge) - Uv0.y) / max(_Edge, 1e-4), 0.0, 1.0);
    float line = abs(fract(Uv0.y * _Lines) * 2.0 - 1.0);
    float shown = smoothstep(line, line + 0.2, solid * 1.2);
    vec4 texel = SampleSprite(Uv0.xy);
    return mix(Premultiplied(_Color) * texel.a, texel, solid * solid) * shown * Premultiplied(VertexColor);
}
