//! shader UI/Default
//! shared
//! color _Color 1 1 1 1
//! float _Additive 0

// Sprites, plain rectangles and glyphs. With _Additive at 1 the colour lightens what lies behind it.
vec4 Shade() {
    vec4 color = SampleSprite(Uv0.xy) * Premultiplied(VertexColor * _Color);
    return vec4(color.rgb, color.a * (1.0 - _Additive));
}
