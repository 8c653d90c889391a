// The frame around every shader.
in vec4 Uv0;          // xy run from 0 to 1 over the sprite, y up, wherever the sprite is stored
in vec4 Uv1;
in vec4 Extra;        // the vertex normal, and the tangent's w
in vec4 VertexColor;  // straight alpha
in vec2 vPixel;       // pixels from the viewport's bottom left

flat in vec4 vState;       // shader index, group opacity, picture source, aligned to the pixel grid
flat in vec4 vClip;        // pixels: left, bottom, right, top
flat in vec4 vSpriteRect;  // texture coordinates of the sprite's bottom left and top right
flat in vec4 vRoundClip;
flat in vec4 vRoundRadii;
flat in vec4 vProperty0, vProperty1, vProperty2, vProperty3, vProperty4, vProperty5;

uniform sampler2D uAtlas;
uniform sampler2D uPicture;

out vec4 FragmentColor;

const float SOURCE_ATLAS = 1.0;
const float SOURCE_PICTURE = 2.0;

// How far Uv0 moves over one pixel, in x and in y. Derivatives are undefined inside branches, so main() takes them.
vec2 UvPerPixelX, UvPerPixelY;

bool IsPixelAligned() { return vState.w > 0.5; }

vec4 Premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }

vec4 Over(vec4 front, vec4 back) { return front + back * (1.0 - front.a); }

// The sprite, premultiplied: transparent outside 0..1, and white when the graphic has none.
vec4 SampleSprite(vec2 uv) {
    if (vState.z < SOURCE_ATLAS) return vec4(1.0);
    vec2 span = vSpriteRect.zw - vSpriteRect.xy;
    vec2 at = vSpriteRect.xy + uv * span;
    float inside = step(max(abs(uv.x - 0.5), abs(uv.y - 0.5)), 0.5001);
    if (vState.z >= SOURCE_PICTURE) return inside * textureGrad(uPicture, at, UvPerPixelX * span, UvPerPixelY * span);

    vec2 halfTexel = 0.5 / vec2(textureSize(uAtlas, 0));
    at = clamp(at, min(vSpriteRect.xy, vSpriteRect.zw) + halfTexel, max(vSpriteRect.xy, vSpriteRect.zw) - halfTexel);
    return inside * textureLod(uAtlas, at, 0.0);
}

// The size of one of the sprite's own pixels, in Uv0.
vec2 SpritePixel() {
    if (vState.z < SOURCE_ATLAS) return abs(UvPerPixelX) + abs(UvPerPixelY);
    vec2 store = vec2(vState.z >= SOURCE_PICTURE ? textureSize(uPicture, 0) : textureSize(uAtlas, 0));
    return 1.0 / (abs(vSpriteRect.zw - vSpriteRect.xy) * store);
}

// Signed distance to a box about the origin; radii are bottom left, bottom right, top left, top right.
float RoundedBox(vec2 point, vec2 halfSize, vec4 radii) {
    vec2 side = point.y < 0.0 ? radii.xy : radii.zw;
    float radius = clamp(point.x < 0.0 ? side.x : side.y, 0.0, max(min(halfSize.x, halfSize.y), 0.0));
    vec2 corner = abs(point) - halfSize + radius;
    return min(max(corner.x, corner.y), 0.0) + length(max(corner, 0.0)) - radius;
}

//! shaders

float MaskCoverage() {
    // The pixel's centre, from where the vertices put it rather than from gl_FragCoord, whose rows a GL may count from
    // the window's top or from a framebuffer's bottom: one that draws into both with the same program and viewport
    // has been seen to keep the window's way in the next draw into the other, and masked away what lay inside. Rounded
    // to the centre, which the interpolation may miss by a hair.
    vec2 pixel = floor(vPixel) + 0.5;
    vec2 inside = clamp(min(pixel - vClip.xy, vClip.zw - pixel) + 0.5, 0.0, 1.0);
    float coverage = inside.x * inside.y;
    if (vRoundClip.z > vRoundClip.x) {
        vec2 centre = (vRoundClip.xy + vRoundClip.zw) * 0.5;
        coverage *= clamp(0.5 - RoundedBox(pixel - centre, vRoundClip.zw - centre, vRoundRadii), 0.0, 1.0);
    }
    return coverage;
}

void main() {
    UvPerPixelX = dFdx(Uv0.xy);
    UvPerPixelY = dFdy(Uv0.xy);
    FragmentColor = ShadeWith(int(vState.x + 0.5)) * (vState.y * MaskCoverage());
}
