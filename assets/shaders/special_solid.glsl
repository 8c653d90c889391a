//! shader DesignSystem/UI/SpecialSolid
//! shared
//! color _TopLeftColor 1 1 1 1
//! color _TopRightColor 1 1 1 1
//! color _BottomLeftColor 1 1 1 1
//! color _BottomRightColor 1 1 1 1
//! color _Blue 0 0 0 1
//! color _Green 0 0 0 1

// The sprite's red is the fill, its blue the border and its green the shadow.
// Uv1.xy is the position in the whole image, so the fill's gradient ignores slicing.
vec4 Shade() {
    vec4 mask = SampleSprite(Uv0.xy);
    vec4 fill = mix(mix(_BottomLeftColor, _BottomRightColor, Uv1.x), mix(_TopLeftColor, _TopRightColor, Uv1.x), Uv1.y);
    vec4 color = mask.r * Premultiplied(fill) + mask.g * Premultiplied(_Green) + mask.b * Premultiplied(_Blue);
    color.a += max(mask.a - mask.r - mask.g - mask.b, 0.0);
    return color * Premultiplied(VertexColor);
}
