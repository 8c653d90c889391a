//! shader UI/Gradient
//! shared
//! color _From 1 1 1 1
//! color _To 1 1 1 1
//! vector _Direction 0 -1 0 0

// Tints the sprite along _Direction (top to bottom by default). Uv1.xy is the position in the whole image.
vec4 Shade() {
    float along = clamp(dot(Uv1.xy - 0.5, _Direction.xy) + 0.5, 0.0, 1.0);
    return SampleSprite(Uv0.xy) * mix(Premultiplied(_From), Premultiplied(_To), along) * Premultiplied(VertexColor);
}
