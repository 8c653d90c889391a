#include "engine/render/part_composer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/random.h"
#include "engine/render/shader.h"

namespace Velkor {
namespace {

constexpr int Channels = 4;

/// Where a shader's property lies among a record's numbers.
int SlotOf(const Shader& shader, const char* name) {
    const Shader::Property* const property = shader.FindProperty(PropertyId(name));
    EXPECT_NE(property, nullptr) << shader.Name << " " << name;
    return property ? property->Slot : 0;
}

/// Premultiplied RGBA, clear, opaque or in between.
/// A list of one glyph's quad, `size` pixels square, that reads the texels from (8, 8) of an atlas `side` texels square
/// through the plain shader, its corners of that colour.
DrawList GlyphQuadList(const Shader& plain, int side, int size, decltype(DrawVertex::Color) color) {
    DrawList list;
    DrawItem& glyph = list.Items.emplace_back();
    glyph.ShaderIndex = static_cast<float>(plain.Index);
    glyph.Source = DrawItem::AtlasSource;
    glyph.Clip = {-1e5f, -1e5f, 1e5f, 1e5f};
    glyph.SpriteRect = Vector4(8, 8, 8 + size, 8 + size) / static_cast<float>(side);
    for (const Vector2& uv : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)}) {
        DrawVertex& vertex = list.Vertices.emplace_back();
        vertex.Position = uv * static_cast<float>(size);
        vertex.Uv0 = Vector4(uv, 0, 0);
        vertex.Color = color;
    }
    list.Indices = {0, 1, 2, 2, 1, 3};
    return list;
}

void FillPremultiplied(Random& random, std::uint8_t* pixel) {
    const int alpha = random.Pick(std::vector{0, 255, random.Next(256)});
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = static_cast<std::uint8_t>(random.Next(alpha + 1));
    pixel[3] = static_cast<std::uint8_t>(alpha);
}

/// A random frame's part: an atlas with copies of what its triangles read, and a list of plain and rounded-box
/// triangles of every kind that the composer takes, over pixels that are already there.
class ComposerCase {
public:
    explicit ComposerCase(std::uint64_t seed) : Random_(seed) {
        Side_ = Random_.Next(16, 129);
        Atlas_.resize(static_cast<std::size_t>(Side_ * Side_ * Channels));
        // Some atlases are clear but for a round blot, as a twinkle's sprite is but for its star, whose clear texels
        // the composer need not read.
        const bool isBlot = Random_.Chance(0.3);
        const Vector2 blot(Random_.Range(0.f, static_cast<float>(Side_)),
                           Random_.Range(0.f, static_cast<float>(Side_)));
        const float reach = Random_.Range(1.f, static_cast<float>(Side_) / 3);
        for (std::size_t texel = 0; texel < Atlas_.size(); texel += Channels) {
            const int place = static_cast<int>(texel / Channels);
            const Vector2 centre(static_cast<float>(place % Side_) + 0.5f, static_cast<float>(place / Side_) + 0.5f);
            if (!isBlot || glm::distance(centre, blot) < reach) FillPremultiplied(Random_, &Atlas_[texel]);
        }
        Composer_.StartAtlas(Side_);
        const glm::ivec2 corner(Random_.Next(0, 64), Random_.Next(0, 64));
        Area_ = {corner, corner + glm::ivec2(Random_.Next(1, 97), Random_.Next(1, 97))};
        Pixels_.resize(static_cast<std::size_t>(Area_.Pixels() * Channels));
        for (std::size_t pixel = 0; pixel < Pixels_.size(); pixel += Channels)
            FillPremultiplied(Random_, &Pixels_[pixel]);
        const int shapes = Random_.Next(1, 11);
        for (int shape = 0; shape < shapes; ++shape) Random_.Chance(0.3) ? AddGlyph() : AddShape();
        for (std::uint32_t first = 0; first < List_.Indices.size(); first += 3) Offer(first);
    }

    /// The pixels as the composer leaves them, with or without AVX2, with or without taking texels whole, with or
    /// without the texels that it keeps shaded, and given the texels that each triangle reads, as the device gives
    /// them, or finding them itself.
    std::vector<std::uint8_t> Composed(bool wide, bool wholeTexels = true, bool shadedTexels = true,
                                       bool givenTexelsRead = false) {
        Composer_.UseWideInstructions(wide);
        Composer_.UseWholeTexels(wholeTexels);
        Composer_.UseShadedTexels(shadedTexels);
        std::vector<std::uint8_t> pixels = Pixels_;
        if (givenTexelsRead) {
            Composer_.Compose(List_, Triangles_, TexelsRead_, Area_, pixels);
        } else {
            Composer_.Compose(List_, Triangles_, Area_, pixels);
        }
        return pixels;
    }
    const std::vector<std::uint8_t>& Before() const { return Pixels_; }

private:
    float Coordinate(float from, float to) {
        const float anywhere = Random_.Range(from, to);
        switch (Random_.Next(4)) {
            case 0:
                return std::floor(anywhere) + 0.5f;  // a pixel's centre
            case 1:
                return std::floor(anywhere);  // a pixel's corner
            case 2:
                return std::round(anywhere * 256.f) / 256.f;  // the rasteriser's grid
            default:
                return anywhere;
        }
    }

    Vector2 Place() {
        // Some reach far beyond the part, as a long strip's corners do.
        const float margin = Random_.Chance(0.1) ? 5000.f : 24.f;
        return {Coordinate(static_cast<float>(Area_.Min.x) - margin, static_cast<float>(Area_.Max.x) + margin),
                Coordinate(static_cast<float>(Area_.Min.y) - margin, static_cast<float>(Area_.Max.y) + margin)};
    }

    void AddShape() {
        const bool solid = Random_.Chance(0.5);
        const std::uint32_t item = static_cast<std::uint32_t>(List_.Items.size());
        List_.Items.push_back(solid ? SolidItem() : PlainItem());
        const Vector2 size(Random_.Range(0.f, 60.f), Random_.Range(0.f, 60.f));
        const std::uint32_t first = static_cast<std::uint32_t>(List_.Vertices.size());
        const bool quad = Random_.Chance(0.6);
        // A quad is a box, upright or turned, of two triangles that share an edge.
        const Vector2 origin = Place();
        const float angle = Random_.Chance(0.5) ? 0.f : Random_.Range(0.f, 6.3f);
        const Vector2 across = Vector2(std::cos(angle), std::sin(angle)) * Random_.Range(0.f, 80.f);
        const Vector2 up = Vector2(-std::sin(angle), std::cos(angle)) * Random_.Range(0.f, 80.f);
        const Vector2 boxCorners[] = {origin, origin + across, origin + up, origin + across + up};
        const Vector2 squareUv[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        const int corners = quad ? 4 : 3;
        const bool oneSize = Random_.Chance(0.8);
        for (int corner = 0; corner < corners; ++corner) {
            DrawVertex vertex;
            vertex.Position = quad ? boxCorners[corner] : Place();
            vertex.Uv0 = quad && Random_.Chance(0.7)
                             ? Vector4(squareUv[corner], 0, 0)
                             : Vector4(Random_.Range(-0.2f, 1.2f), Random_.Range(-0.2f, 1.2f), 0, 0);
            const Vector2 cornerSize = oneSize ? size : Vector2(Random_.Range(0.f, 60.f), Random_.Range(0.f, 60.f));
            vertex.Uv1 = Vector4(cornerSize, 0, 0);
            vertex.Extra = Vector4(Random_.Range(0.f, 1.f), Random_.Range(0.f, 1.f), Random_.Range(0.f, 1.f), 0);
            const bool clear = Random_.Chance(0.05);
            for (std::uint8_t& channel : vertex.Color)
                channel = clear ? 0 : static_cast<std::uint8_t>(Random_.Next(256));
            // A few corners name a record that is missing.
            vertex.Item = Random_.Chance(0.02) ? item + 50 : item;
            List_.Vertices.push_back(vertex);
        }
        for (const std::uint32_t index : {0U, 1U, 2U}) List_.Indices.push_back(first + index);
        if (quad) {
            for (const std::uint32_t index : {2U, 1U, 3U}) List_.Indices.push_back(first + index);
        }
    }

    /// A glyph's quad: a sprite drawn one to one, mostly on whole pixels, upright or upside down as the atlas keeps
    /// glyphs, and mostly in one colour, as text is.
    void AddGlyph() {
        const std::uint32_t item = static_cast<std::uint32_t>(List_.Items.size());
        DrawItem glyph = PlainItem();
        glyph.Source = DrawItem::AtlasSource;
        const glm::ivec2 size(Random_.Next(1, std::min(40, Side_) + 1), Random_.Next(1, std::min(40, Side_) + 1));
        // Some show only the middle of their sprite, as a sliced picture's pieces do, whose texels go on past them.
        const int margin = Random_.Chance(0.3) ? Random_.Next(1, 4) : 0;
        const glm::ivec2 full = size + 2 * margin;
        const int kept = full.x <= Side_ && full.y <= Side_ ? margin : 0;
        const glm::ivec2 sprite = size + 2 * kept;
        const glm::ivec2 corner(Random_.Next(0, Side_ - sprite.x + 1), Random_.Next(0, Side_ - sprite.y + 1));
        // Some lie off whole pixels by as much as their sprites lie off whole texels, and still take texels whole.
        const bool isShifted = Random_.Chance(0.2) && corner.x + sprite.x < Side_ && corner.y + sprite.y < Side_;
        const Vector2 shift = isShifted ? Vector2(Random_.Next(1, 256), Random_.Next(1, 256)) / 256.f : Vector2(0);
        Vector4 rect = Vector4(Vector2(corner) + shift, Vector2(corner + sprite) + shift) / static_cast<float>(Side_);
        if (Random_.Chance(0.5)) std::swap(rect.y, rect.w);
        if (Random_.Chance(0.1)) std::swap(rect.x, rect.z);
        glyph.SpriteRect = rect;
        List_.Items.push_back(glyph);
        Vector2 origin(
            std::floor(Random_.Range(static_cast<float>(Area_.Min.x) - 24, static_cast<float>(Area_.Max.x))),
            std::floor(Random_.Range(static_cast<float>(Area_.Min.y) - 24, static_cast<float>(Area_.Max.y))));
        origin += shift;
        if (Random_.Chance(0.2)) origin += Vector2(Random_.Pick(std::vector{0.5f, Random_.Range(0.f, 1.f)}), 0);
        const bool oneColor = Random_.Chance(0.85);
        std::array<std::uint8_t, 4> color{};
        const auto paint = [&] {
            for (std::uint8_t& channel : color) channel = static_cast<std::uint8_t>(Random_.Next(256));
        };
        paint();
        const std::uint32_t first = static_cast<std::uint32_t>(List_.Vertices.size());
        const Vector2 squareUv[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        for (const Vector2& uv : squareUv) {
            DrawVertex vertex;
            vertex.Position = origin + uv * Vector2(size);
            vertex.Uv0 = Vector4((Vector2(static_cast<float>(kept)) + uv * Vector2(size)) / Vector2(sprite), 0, 0);
            if (!oneColor) paint();
            vertex.Color = color;
            vertex.Item = item;
            List_.Vertices.push_back(vertex);
        }
        for (const std::uint32_t index : {0U, 1U, 2U, 2U, 1U, 3U}) List_.Indices.push_back(first + index);
    }

    DrawItem WithMask(DrawItem item) {
        item.Opacity = Random_.Chance(0.5) ? 1.f : Random_.Range(0.f, 1.f);
        item.Clip = {-1e5f, -1e5f, 1e5f, 1e5f};
        if (Random_.Chance(0.4)) {
            const Vector2 low = Place();
            item.Clip = {low.x, low.y, low.x + Random_.Range(0.f, 90.f), low.y + Random_.Range(0.f, 90.f)};
        }
        if (Random_.Chance(0.2)) {
            const Vector2 low = Place();
            item.RoundClip = {low.x, low.y, low.x + Random_.Range(1.f, 90.f), low.y + Random_.Range(1.f, 90.f)};
            item.RoundRadii = {Random_.Range(0.f, 30.f), Random_.Range(0.f, 30.f), Random_.Range(0.f, 30.f),
                               Random_.Range(0.f, 30.f)};
        }
        return item;
    }

    DrawItem PlainItem() {
        static const Shader& plain = *Shader::Find("UI/Default");
        static const int color = SlotOf(plain, "_Color");
        static const int additive = SlotOf(plain, "_Additive");
        DrawItem item;
        item.ShaderIndex = static_cast<float>(plain.Index);
        for (int channel = 0; channel < 4; ++channel) item.Properties[color + channel] = Random_.Range(0.f, 1.f);
        item.Properties[additive] = Random_.Pick(std::vector{0.f, 1.f, Random_.Range(0.f, 1.f)});
        if (Random_.Chance(0.7)) {
            item.Source = DrawItem::AtlasSource;
            const Vector2 corner(Random_.Range(0.f, 1.f), Random_.Range(0.f, 1.f));
            const Vector2 far(Random_.Range(0.f, 1.f), Random_.Range(0.f, 1.f));
            item.SpriteRect = Vector4(corner, Random_.Chance(0.8) ? glm::max(corner, far) : far);
        }
        return WithMask(item);
    }

    DrawItem SolidItem() {
        static const Shader& solid = *Shader::Find("DesignSystem/UI/Solid");
        DrawItem item;
        item.ShaderIndex = static_cast<float>(solid.Index);
        item.IsPixelAligned = Random_.Chance(0.5) ? 1.f : 0.f;
        const auto set = [&](const char* name, float value) { item.Properties[SlotOf(solid, name)] = value; };
        const auto flag = [&](double chance) { return Random_.Chance(chance) ? 1.f : 0.f; };
        for (const char* corner :
             {"_CornerRoundBottomLeft", "_CornerRoundBottomRight", "_CornerRoundTopLeft", "_CornerRoundTopRight"})
            set(corner, Random_.Range(0.f, 30.f));
        set("_HasSolid", flag(0.8));
        set("_IsOutline", flag(0.5));
        set("_Outline", Random_.Range(0.f, 8.f));
        set("_OutlineOffset", Random_.Pick(std::vector{0.f, 1.f, Random_.Range(0.f, 2.f)}));
        set("_OutlineToBack", flag(0.3));
        set("_OutlineOffsetX", Random_.Chance(0.7) ? 0.f : Random_.Range(-6.f, 6.f));
        set("_OutlineOffsetY", Random_.Chance(0.7) ? 0.f : Random_.Range(-6.f, 6.f));
        set("_OuterShadow", flag(0.4));
        set("_ShadowPosX", Random_.Range(-8.f, 8.f));
        set("_ShadowPosY", Random_.Range(-8.f, 8.f));
        set("_ShadowOpacity", Random_.Range(0.f, 1.f));
        set("_ShadowBlur", Random_.Pick(std::vector{0.f, Random_.Range(0.f, 2.f), Random_.Range(0.f, 16.f)}));
        set("_InnerShadow", flag(0.3));
        set("_InnerShadowPosX", Random_.Range(-8.f, 8.f));
        set("_InnerShadowPosY", Random_.Range(-8.f, 8.f));
        set("_InnerShadowOpacity", Random_.Range(0.f, 1.f));
        set("_InnerShadowBlur", Random_.Range(0.f, 10.f));
        return WithMask(item);
    }

    /// Takes the triangle when the composer would, with a copy of the texels that it reads and a few beyond them.
    void Offer(std::uint32_t first) {
        if (!PartComposer::CanCompose(List_, first, Side_)) return;
        const PartComposer::TexelBox read = PartComposer::TexelsRead(List_, first, Side_);
        if (!Composer_.Holds(read)) {
            const glm::ivec2 low = glm::max(read.Min - glm::ivec2(Random_.Next(4), Random_.Next(4)), 0);
            const glm::ivec2 high = glm::min(read.Max + glm::ivec2(Random_.Next(4), Random_.Next(4)), Side_);
            const PartComposer::TexelBox box{low, high};
            std::vector<std::uint8_t> texels;
            for (int y = box.Min.y; y < box.Max.y; ++y) {
                const auto row = Atlas_.begin() + (static_cast<std::ptrdiff_t>(y) * Side_ + box.Min.x) * Channels;
                texels.insert(texels.end(), row, row + box.Size().x * Channels);
            }
            Composer_.Keep(box, std::move(texels));
        }
        Triangles_.push_back(first);
        TexelsRead_.push_back(read);
    }

    Random Random_;
    int Side_ = 0;
    std::vector<std::uint8_t> Atlas_;
    PartComposer Composer_;
    PixelArea Area_;
    std::vector<std::uint8_t> Pixels_;
    DrawList List_;
    std::vector<std::uint32_t> Triangles_;
    std::vector<PartComposer::TexelBox> TexelsRead_;
};

constexpr int ComposerCases = 500;

/// Runs `check` on each random case, with the plain loops and, where the processor has them, the wide ones, until a
/// check fails.
template <typename Check>
void ForEachCaseAndLoops(Check check) {
    for (int seed = 1; seed <= ComposerCases; ++seed) {
        ComposerCase composed(static_cast<std::uint64_t>(seed));
        for (const bool wide : {false, true}) {
            if (wide && !PartComposer().UsesWideInstructions()) continue;
            check(composed, seed, wide);
            if (testing::Test::HasFatalFailure()) return;
        }
    }
}

// The composer has a second build of its row loops for processors with AVX2, which shades twice the pixels at once; it
// must give the very bytes that the plain loops give, or a frame would differ with the processor that drew it. Where
// the processor lacks AVX2, asking for the wide loops leaves the plain ones, which must then draw as well.
TEST(PartComposerTest, TheRowsShadedWithAvx2AreByteForByteThoseOfThePlainLoops) {
    const bool processorHasAvx2 = PartComposer().UsesWideInstructions();
    PartComposer asked;
    asked.UseWideInstructions(true);
    EXPECT_EQ(asked.UsesWideInstructions(), processorHasAvx2);
    asked.UseWideInstructions(false);
    EXPECT_FALSE(asked.UsesWideInstructions());

    constexpr int Cases = 500;
    int drawn = 0;
    for (int seed = 1; seed <= Cases; ++seed) {
        ComposerCase composed(static_cast<std::uint64_t>(seed));
        const std::vector<std::uint8_t> wide = composed.Composed(true);
        const std::vector<std::uint8_t> plain = composed.Composed(false);
        const auto differs = std::ranges::mismatch(wide, plain).in1;
        ASSERT_EQ(differs, wide.end()) << "case " << seed << " differs first at byte " << (differs - wide.begin());
        if (wide != composed.Before()) ++drawn;
    }
    // Most cases draw something, or the comparison would prove little.
    EXPECT_GT(drawn, Cases / 2);
}

// Pixels whose centres fall on texels' centres, one to one, as a glyph's do, take their texels straight, rather than
// filter four of them with weights of one and nothing but for the rounding of where they are sampled: that may change
// a level here and there, never more.
TEST(PartComposerTest, PixelsThatTakeTheirTexelsWholeComeWithinALevelOfThoseFiltered) {
    constexpr int Cases = 500;
    int drawn = 0;
    std::size_t bytes = 0;
    std::size_t unlike = 0;
    for (int seed = 1; seed <= Cases; ++seed) {
        ComposerCase composed(static_cast<std::uint64_t>(seed));
        for (const bool wide : {false, true}) {
            const std::vector<std::uint8_t> whole = composed.Composed(wide);
            const std::vector<std::uint8_t> filtered = composed.Composed(wide, false);
            for (std::size_t at = 0; at < whole.size(); ++at) {
                ASSERT_LE(std::abs(whole[at] - filtered[at]), 1) << "case " << seed << " byte " << at;
                unlike += whole[at] != filtered[at] ? 1 : 0;
            }
            bytes += whole.size();
            if (!wide && whole != composed.Before()) ++drawn;
        }
    }
    EXPECT_GT(drawn, Cases / 2);
    EXPECT_LT(unlike, bytes / 100);
}

// A glyph's quad drawn again and again, as text that slides along is, blends its texels as they were shaded the first
// time: the very bytes that shading them anew gives, also drawn the second time and after, and for each of the looks
// that one copy of the texels is drawn with, one after another.
TEST(PartComposerTest, TexelsKeptShadedDrawTheBytesOfThoseShadedAnew) {
    int drawn = 0;
    ForEachCaseAndLoops([&](ComposerCase& composed, int seed, bool wide) {
        const std::vector<std::uint8_t> anew = composed.Composed(wide, true, false);
        for (int time = 0; time < 2; ++time)
            ASSERT_EQ(composed.Composed(wide), anew) << "case " << seed << " time " << time << " wide " << wide;
        if (!wide && anew != composed.Before()) ++drawn;
    });
    EXPECT_GT(drawn, ComposerCases / 2);

    // One copy drawn in other tints and opacities, as the same letter is in two colours.
    constexpr int Side = 64;
    constexpr int Size = 16;
    static const Shader& plain = *Shader::Find("UI/Default");
    const int color = SlotOf(plain, "_Color");
    DrawList list = GlyphQuadList(plain, Side, Size, {200, 120, 40, 255});
    const std::vector<std::uint32_t> triangles = {0, 3};
    Random random(7);
    // A copy of the glyph's texels and those around that its filtering reaches, as the atlas keeps one for a glyph
    // drawn alone, so that the quad blends them as kept shaded: a copy of far more texels is shaded as it is read.
    const PartComposer::TexelBox box{{0, 0}, {32, 32}};
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(box.Pixels()) * Channels);
    for (std::size_t texel = 0; texel < texels.size(); texel += Channels) FillPremultiplied(random, &texels[texel]);
    const PixelArea area{{0, 0}, {Size, Size}};
    std::vector<std::uint8_t> under(static_cast<std::size_t>(area.Pixels()) * Channels);
    for (std::size_t pixel = 0; pixel < under.size(); pixel += Channels) FillPremultiplied(random, &under[pixel]);
    std::array<PartComposer, 2> composers;
    for (PartComposer& composer : composers) {
        composer.StartAtlas(Side);
        composer.Keep(box, texels);
    }
    composers[1].UseShadedTexels(false);
    for (const auto& [tint, opacity] : {std::pair{1.f, 1.f}, std::pair{0.6f, 1.f}, std::pair{0.6f, 0.3f},
                                        std::pair{1.f, 1.f}, std::pair{1.f, 0.3f}}) {
        for (int channel = 0; channel < 4; ++channel) list.Items[0].Properties[color + channel] = tint;
        list.Items[0].Opacity = opacity;
        std::array<std::vector<std::uint8_t>, 2> pixels = {under, under};
        for (int kept = 0; kept < 2; ++kept) composers[kept].Compose(list, triangles, area, pixels[kept]);
        EXPECT_EQ(pixels[0], pixels[1]) << tint << " " << opacity;
        EXPECT_NE(pixels[0], under) << tint << " " << opacity;
    }
}

// The device, which finds the texels that each triangle reads to see that they are held, hands them to the composer
// with the triangles: drawn so, the triangles give the bytes that they give where it finds them itself, whole texels,
// filtered ones and kept shaded ones alike.
TEST(PartComposerTest, TrianglesGivenTheTexelsThatTheyReadDrawTheBytesOfThoseThatFindThem) {
    int drawn = 0;
    ForEachCaseAndLoops([&](ComposerCase& composed, int seed, bool wide) {
        for (const bool shadedTexels : {false, true}) {
            const std::vector<std::uint8_t> found = composed.Composed(wide, true, shadedTexels);
            ASSERT_EQ(composed.Composed(wide, true, shadedTexels, true), found)
                << "case " << seed << " wide " << wide << " shaded " << shadedTexels;
            if (!wide && !shadedTexels && found != composed.Before()) ++drawn;
        }
    });
    EXPECT_GT(drawn, ComposerCases / 2);
}

// The copies of the atlas's texels are brought up to date where the atlas writes them anew, as it does where a glyph is
// drawn again in the place of one dropped: the texels draw from then on, also where the copy was clear.
TEST(PartComposerTest, TexelsWrittenWhereACopyWasClearAreDrawn) {
    constexpr int Side = 64;
    constexpr int Size = 16;
    static const Shader& plain = *Shader::Find("UI/Default");
    DrawList list = GlyphQuadList(plain, Side, Size, {255, 255, 255, 255});
    for (int channel = 0; channel < 4; ++channel) list.Items[0].Properties[SlotOf(plain, "_Color") + channel] = 1;
    const std::vector<std::uint32_t> triangles = {0, 3};

    for (const bool wholeTexels : {true, false}) {
        PartComposer composer;
        composer.UseWholeTexels(wholeTexels);
        composer.StartAtlas(Side);
        const PartComposer::TexelBox read = PartComposer::TexelsRead(list, 0, Side);
        ASSERT_EQ(read, PartComposer::TexelsRead(list, 3, Side));
        composer.Keep(read, std::vector<std::uint8_t>(static_cast<std::size_t>(read.Pixels()) * Channels, 0));
        const PixelArea area{{0, 0}, {Size, Size}};
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(area.Pixels()) * Channels, 0);
        composer.Compose(list, triangles, area, pixels);
        EXPECT_TRUE(std::ranges::all_of(pixels, [](std::uint8_t channel) { return channel == 0; }));

        // A texel in the middle of a row, and the last of another, as a glyph drawn anew in its place brings them.
        composer.Write({8 + 7, 8 + 12}, {1, 1}, {255, 255, 255, 255});
        composer.Write({8 + Size - 1, 8 + 3}, {1, 1}, {0, 0, 0, 128});
        composer.Compose(list, triangles, area, pixels);
        const auto at = [&](int x, int y) { return &pixels[static_cast<std::size_t>(y * Size + x) * Channels]; };
        EXPECT_EQ(at(7, 12)[0], 255) << wholeTexels;
        EXPECT_EQ(at(7, 12)[3], 255) << wholeTexels;
        EXPECT_EQ(at(Size - 1, 3)[3], 128) << wholeTexels;
        EXPECT_EQ(at(6, 12)[3], 0) << wholeTexels;
    }
}

// A turned sprite's rows are shaded only where their pixels' samples may reach the ink of its copy, as the sprite's
// mapping puts an octagon around that ink on the screen, and of those only the groups of pixels whose samples lie
// around texels with ink; beyond them every pixel reads clear texels and must be left as it is. Ink in a corner, along
// an edge, in a line one texel thick and in one texel, each at the edge of the sprite and of the copy, where the
// sampling is clamped, turned every way and scaled up and down, to nearly as many texels a pixel as the composer takes:
// byte for byte those of every group shaded.
TEST(PartComposerTest, TurnedSpritesShadeTheirRowsOnlyWhereTheirInkCanReach) {
    constexpr int Side = 64;
    constexpr int Sprite = 24;
    constexpr int At = 8;
    static const Shader& plain = *Shader::Find("UI/Default");
    using Inked = bool (*)(int x, int y);
    const std::pair<const char*, Inked> inks[] = {
        {"corner", [](int x, int y) { return x < 3 && y < 3; }},
        {"far corner", [](int x, int y) { return x >= Sprite - 2 && y >= Sprite - 4; }},
        {"edge", [](int x, int) { return x == Sprite - 1; }},
        {"line", [](int, int y) { return y == 5; }},
        {"slant", [](int x, int y) { return x == y; }},
        {"texel", [](int x, int y) { return x == 0 && y == Sprite - 1; }},
        {"star", [](int x, int y) { return std::abs(x - Sprite / 2) * std::abs(y - Sprite / 2) < 6; }},
    };
    Random random(35);
    int drawn = 0;
    int cases = 0;
    for (const auto& [name, inked] : inks) {
        std::vector<std::uint8_t> atlas(static_cast<std::size_t>(Side * Side * Channels), 0);
        for (int y = 0; y < Sprite; ++y) {
            for (int x = 0; x < Sprite; ++x) {
                if (!inked(x, y)) continue;
                std::uint8_t* texel = &atlas[(static_cast<std::size_t>(At + y) * Side + At + x) * Channels];
                texel[0] = texel[1] = texel[2] = texel[3] = static_cast<std::uint8_t>(random.Next(1, 256));
            }
        }
        for (int angle = 0; angle < 360; angle += 3) {
            DrawList list;
            DrawItem& spark = list.Items.emplace_back();
            spark.ShaderIndex = static_cast<float>(plain.Index);
            spark.Source = DrawItem::AtlasSource;
            spark.Clip = {-1e5f, -1e5f, 1e5f, 1e5f};
            spark.SpriteRect = Vector4(At, At, At + Sprite, At + Sprite) / static_cast<float>(Side);
            for (int channel = 0; channel < 4; ++channel) spark.Properties[SlotOf(plain, "_Color") + channel] = 1;
            const float turn = (static_cast<float>(angle) + random.Range(0.f, 1.f)) * 3.14159265f / 180.f;
            const float size = random.Range(7.f, 40.f);
            const Vector2 across = Vector2(std::cos(turn), std::sin(turn)) * size;
            const Vector2 up = Vector2(-std::sin(turn), std::cos(turn)) * size;
            const Vector2 centre(random.Range(22.f, 26.f), random.Range(22.f, 26.f));
            for (const Vector2& uv : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)}) {
                DrawVertex& vertex = list.Vertices.emplace_back();
                vertex.Position = centre + (uv.x - 0.5f) * across + (uv.y - 0.5f) * up;
                vertex.Uv0 = Vector4(uv, 0, 0);
                vertex.Color = {255, 255, 255, static_cast<std::uint8_t>(random.Next(1, 256))};
            }
            list.Indices = {0, 1, 2, 2, 1, 3};
            const std::vector<std::uint32_t> triangles = {0, 3};
            const PixelArea area{{0, 0}, {48, 48}};
            std::vector<std::uint8_t> under(static_cast<std::size_t>(area.Pixels()) * Channels);
            for (std::size_t pixel = 0; pixel < under.size(); pixel += Channels)
                FillPremultiplied(random, &under[pixel]);
            // The copy is of the texels read alone, or of a few more, whose edge the ink then does not reach.
            PartComposer::TexelBox box = PartComposer::TexelsRead(list, 0, Side);
            box.Include(PartComposer::TexelsRead(list, 3, Side));
            if (angle % 2 == 1) box = {glm::max(box.Min - 2, 0), glm::min(box.Max + 2, Side)};
            std::vector<std::uint8_t> texels;
            for (int y = box.Min.y; y < box.Max.y; ++y) {
                const auto row = atlas.begin() + (static_cast<std::ptrdiff_t>(y) * Side + box.Min.x) * Channels;
                texels.insert(texels.end(), row, row + box.Size().x * Channels);
            }
            for (const bool wide : {false, true}) {
                if (wide && !PartComposer().UsesWideInstructions()) continue;
                std::array<std::vector<std::uint8_t>, 2> composed;
                for (const bool bounds : {false, true}) {
                    PartComposer composer;
                    composer.UseWideInstructions(wide);
                    composer.UseInkBounds(bounds);
                    composer.StartAtlas(Side);
                    composer.Keep(box, texels);
                    composed[bounds ? 1 : 0] = under;
                    composer.Compose(list, triangles, area, composed[bounds ? 1 : 0]);
                }
                const auto differs = std::ranges::mismatch(composed[1], composed[0]).in1;
                ASSERT_EQ(differs, composed[1].end()) << name << " at " << angle << " degrees, wide " << wide
                                                      << ", first differs at byte " << (differs - composed[1].begin());
                ++cases;
                if (composed[1] != under) ++drawn;
            }
        }
    }
    // Nearly every case draws some ink, or the comparison would prove little.
    EXPECT_GT(drawn, cases * 9 / 10);
}

}  // namespace
}  // namespace Velkor
