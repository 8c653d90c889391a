//! shader Effects/FishEye
//! float _Strength 0.45
//! float _Radius 0.6
//! vector _Center 0.5 0.5 0 0

// A lens that swells the sprite about _Center, or with a negative _Strength pinches it.
vec4 Shade() {
    vec2 offset = Uv0.xy - _Center.xy;
    float bulge = 1.0 - smoothstep(0.0, _Radius, length(offset));
    return SampleSprite(_Center.xy + offset * (1.0 - _Strength * bulge)) * Premultiplied(VertexColor);
}
