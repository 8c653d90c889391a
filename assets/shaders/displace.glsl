//! shader Effects/Displace
//! float _Amount 5
//! float _Waves 3
//! float _Progress 0

// Ripples of _Amount sprite pixels. They come full circle as _Progress goes from 0 to 1.
vec4 Shade() {
    vec2 ripple = sin((Uv0.yx * _Waves + _Progress) * 6.2831853);
    return SampleSprite(Uv0.xy + ripple * _Amount * SpritePixel()) * Premultiplied(VertexColor);
}
