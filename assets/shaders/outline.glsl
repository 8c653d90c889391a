//! shader Effects/Outline
//! float _Width 8
//! float _Softness 0
//! color _Color 1 0.773 0.192 1

// The sprite's shape, _Width of its pixels fatter, to be drawn behind it. _Softness turns the line into a glow.
vec4 Shade() {
    const int RINGS = 4;
    const int SPOKES = 16;
    vec2 reach = SpritePixel() * _Width;
    float widest = SampleSprite(Uv0.xy).a;
    float sum = 0.0;
    for (int ring = 1; ring <= RINGS; ++ring) {
        for (int spoke = 0; spoke < SPOKES; ++spoke) {
            float angle = (float(spoke) + 0.5 * float(ring)) * 6.2831853 / float(SPOKES);
            float alpha = SampleSprite(Uv0.xy + vec2(cos(angle), sin(angle)) * reach * float(ring) / float(RINGS)).a;
            widest = max(widest, alpha);
            sum += alpha;
        }
    }
    float glow = min(2.5 * sum / float(RINGS * SPOKES), 1.0);
    return Premultiplied(_Color * VertexColor) * mix(widest, glow, _Softness);
}
