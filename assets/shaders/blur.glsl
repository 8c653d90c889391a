//! shader Effects/Blur
//! float _Radius 8

// Samples on a spiral, which covers a disc of _Radius sprite pixels evenly.
vec4 Shade() {
    const int SAMPLES = 48;
    const float GOLDEN_ANGLE = 2.3999632;
    vec2 reach = SpritePixel() * _Radius;
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int i = 0; i < SAMPLES; ++i) {
        float area = (float(i) + 0.5) / float(SAMPLES);
        float angle = float(i) * GOLDEN_ANGLE;
        float weight = exp(-2.5 * area);
        sum += SampleSprite(Uv0.xy + vec2(cos(angle), sin(angle)) * sqrt(area) * reach) * weight;
        total += weight;
    }
    return sum / total * Premultiplied(VertexColor);
}
