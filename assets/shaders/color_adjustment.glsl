//! shader Effects/ColorAdjustment
//! float _Saturation 1
//! float _Brightness 0
//! float _Contrast 1
//! color _Color 1 1 1 1

vec4 Shade() {
    vec4 texel = SampleSprite(Uv0.xy);
    vec3 color = texel.rgb / max(texel.a, 1e-4);
    color = mix(vec3(dot(color, vec3(0.299, 0.587, 0.114))), color, _Saturation);
    color = clamp((color - 0.5) * _Contrast + 0.5 + _Brightness, 0.0, 1.0);
    return Premultiplied(vec4(color, texel.a) * VertexColor * _Color);
}
