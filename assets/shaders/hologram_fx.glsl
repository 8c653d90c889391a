//! shader Effects/HologramFx
//! float _Progress 0
//! float _Intensity 0.35
//! float _Bands 1.5

// The rainbow of a foil card, in the sprite's shape and drawn over it. It repeats as _Progress goes from 0 to 1.
vec4 Shade() {
    float phase = (Uv0.x + Uv0.y * 0.6) * _Bands - _Progress;
    vec3 rainbow = 0.65 + 0.35 * cos(6.2831853 * (phase + vec3(0.0, 0.333, 0.667)));
    vec4 texel = SampleSprite(Uv0.xy);
    // Ink takes no foil, so that outlines and letters stay crisp.
    float lightness = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
    return Premultiplied(vec4(rainbow, _Intensity * smoothstep(0.15, 0.6, lightness)) * VertexColor);
}
