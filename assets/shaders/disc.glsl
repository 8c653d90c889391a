//! shader UI/Disc
//! shared
//! procedural

// The unit disc in Uv0 with a smooth edge: dots, and strokes when one coordinate is held at 0.
vec4 Shade() {
    float radius = length(Uv0.xy);
    vec2 outward = radius > 0.0 ? Uv0.xy / radius : vec2(0.0, 1.0);
    float pixel = max(length(vec2(dot(UvPerPixelX, outward), dot(UvPerPixelY, outward))), 1e-5);
    return Premultiplied(VertexColor) * clamp((1.0 - radius) / pixel, 0.0, 1.0);
}
