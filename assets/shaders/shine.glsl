//! shader Effects/Shine
//! float _Progress 0.5
//! float _Width 0.15
//! float _Slant 0.4
//! color _Color 1 1 1 0.6

// A band of light in the sprite's shape, drawn over the sprite itself. It crosses as _Progress goes from 0 to 1.
vec4 Shade() {
    float margin = _Width + abs(_Slant) * 0.5;
    float distance = abs(Uv0.x - (Uv0.y - 0.5) * _Slant - mix(-margin, 1.0 + margin, _Progress));
    float band = 1.0 - smoothstep(_Width * 0.6, _Width, distance);
    return Premultiplied(_Color * VertexColor) * band * SampleSprite(Uv0.xy).a;
}
