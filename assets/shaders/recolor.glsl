//! shader DesignSystem/UI/RGB
//! shared

// Paints the sprite's red, green and blue with the three colours that each vertex carries.
vec4 Shade() {
    vec4 mask = SampleSprite(Uv0.xy);
    return vec4(mask.r * VertexColor.rgb + mask.g * Extra.rgb + mask.b * Uv1.rgb, mask.a) * VertexColor.a;
}
