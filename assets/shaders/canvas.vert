// Vertices arrive in pixels. What is the same for a whole graphic is fetched from its record in uItems.
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec4 aUv0;
layout(location = 2) in vec4 aUv1;
layout(location = 3) in vec4 aExtra;
layout(location = 4) in vec4 aColor;
layout(location = 5) in uint aItem;

uniform vec4 uViewport;
uniform highp sampler2D uItems;

out vec4 Uv0, Uv1, Extra, VertexColor;
// Where the fragment lies, in pixels from the viewport's bottom left, for the masks.
out vec2 vPixel;
flat out vec4 vState, vClip, vSpriteRect, vRoundClip, vRoundRadii;
flat out vec4 vProperty0, vProperty1, vProperty2, vProperty3, vProperty4, vProperty5;

vec4 Fetch(int texel) {
    int item = int(aItem);
    return texelFetch(uItems, ivec2(item % ITEMS_PER_ROW * TEXELS_PER_ITEM + texel, item / ITEMS_PER_ROW), 0);
}

void main() {
    gl_Position = vec4(aPosition / uViewport.zw * 2.0 - 1.0, 0.0, 1.0);
    vPixel = aPosition;
    Uv0 = aUv0;
    Uv1 = aUv1;
    Extra = aExtra;
    VertexColor = aColor;
    vState = Fetch(0);
    vClip = Fetch(1);
    vSpriteRect = Fetch(2);
    vRoundClip = Fetch(3);
    vRoundRadii = Fetch(4);
    vProperty0 = Fetch(5);
    vProperty1 = Fetch(6);
    vProperty2 = Fetch(7);
    vProperty3 = Fetch(8);
    vProperty4 = Fetch(9);
    vProperty5 = Fetch(10);
}
