/*
 * Drives the process-wide renderer through small scenes and checks the pixels, meshes, draw calls
 * and atlas sizes that come out. A test builds its scene with the fixture's helpers, lets a step
 * pass, then builds or draws a frame, or takes a picture, and probes the result. Live frames may
 * leave drawings to a worker, so tests settle the main thread before they look for the sharp
 * version, whereas a captured picture waits for them. Frames drawn in parts are held against the
 * same frame drawn whole, byte for byte. Renderer, atlas and device are reached through static
 * accessors and outlast a single scene, so tests empty them, close them or name their drawings
 * apart where leftovers would matter.
 */
#include "engine/render/renderer.h"

#include <fmt/format.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <type_traits>

#include "base/random.h"
#include "base/threads.h"
#include "engine/assets/assets.h"
#include "engine/render/atlas.h"
#include "engine/render/canvas_group.h"
#include "engine/render/graphics_device.h"
#include "engine/render/image.h"
#include "engine/render/rect_mask.h"
#include "engine/render/sprite_rasters.h"
#include "engine/text/text_label.h"
#include "support/engine/canvas_fixture.h"

namespace Velkor {
namespace {

// Otherwise every insert that grows the atlas's list of changes copies all the pixels written before it, which makes
// filling an emptied atlas cost a frame many times over.
static_assert(std::is_nothrow_move_constructible_v<Atlas::Change>);

constexpr Color Red = Color::FromRgb(0xFF0000);
constexpr Color Blue = Color::FromRgb(0x0000FF);

/// The least that the solid shader needs: a blue outline, and a mesh as large as the square that Uv0 spans.
class Solid : public Graphic {
public:
    // Counts how often the mesh was asked for, so that a test can tell a change that rebuilds the
    // mesh from one that merely moves, tints or restyles it.
    int Builds = 0;

protected:
    // The quad reaches as far as the longer side in all four directions, which leaves room for
    // shadows outside the shape. A solid of 120 by 80 gets a quad of 240 by 240 about its origin,
    // while the true size travels in Uv1, the same in all vertices, for the shader to find the
    // edges.
    void OnPopulateMesh(Mesh& mesh) override {
        ++Builds;
        const Vector2 size = GetTransform()->Size();
        const Vector2 reach(std::max(size.x, size.y));
        mesh.AddQuad(-reach, reach, GetColor());
        for (Vertex& vertex : mesh.Vertices) {
            vertex.Uv1 = {size, 0, 0};
            vertex.Normal = {0, 0, 1};
        }
    }
};

/// As many small squares side by side as it is told, each four vertices of its mesh.
class Squares : public Graphic {
public:
    // Setting this does not mark the mesh as out of date: call SetVerticesDirty afterwards, or the
    // old squares stay.
    int Count = 1;

protected:
    // Squares of 2 units start 4 units apart, so they do not touch: the third spans 8 to 10. Going
    // from one square to three takes the mesh from 4 vertices to 12, which no longer fits in the
    // place where the first was painted.
    void OnPopulateMesh(Mesh& mesh) override {
        for (int square = 0; square < Count; ++square) {
            const Vector2 corner(4.f * static_cast<float>(square), 0);
            mesh.AddQuad(corner, corner + Vector2(2), GetColor());
        }
    }
};

// A sanitizer's allocator keeps what is freed for a while, which is what the test of atlas pages measures.
#if !__has_feature(address_sanitizer)
/// In kilobytes.
std::int64_t LargestResidentAnonymousMapping() {
    // The kernel lists a mapping as a header line followed by lines of attributes, so the type of
    // the mapping has to be remembered from its header until its Rss line comes by.
    std::ifstream maps("/proc/self/smaps");
    std::int64_t largest = 0;
    bool isAnonymous = false;
    for (std::string line; std::getline(maps, line);) {
        // A header is told by its first dash having nothing but hexadecimal digits before it: in
        // "7f10-7f20 rw-p" both searches stop at 4. The test against npos matters for a line with
        // neither a dash nor any other character, such as an empty one, where both searches give
        // npos and would seem to agree.
        const std::size_t dash = line.find('-');
        if (dash != std::string::npos && dash > 0 && line.find_first_not_of("0123456789abcdef") == dash) {
            // Address range, permissions, offset, device, inode and, for a file or a named area, its name.
            std::istringstream fields(line);
            std::string range, permissions, offset, device, inode, name;
            // Reading the name fails at the end of a line without one and leaves it empty, which
            // is how an anonymous mapping is told from a file or from an area such as [heap]. A
            // name with blanks is read up to the first of them, which is enough here.
            fields >> range >> permissions >> offset >> device >> inode >> name;
            isAnonymous = name.empty();
        } else if (isAnonymous && line.starts_with("Rss:")) {
            // Past the four characters of "Rss:", stoll skips the blanks and stops before the
            // unit, so "Rss:    1024 kB" gives 1024.
            largest = std::max<std::int64_t>(largest, std::stoll(line.substr(4)));
        }
    }
    return largest;
}
#endif

// Helpers to build scenes and to compare frames. Pixel rows are counted from the bottom, as the
// canvas's own units are: a drawing whose top left quarter is red shows red at 49, 50 and blue at
// 49, 49 when it fills the lower left 100 pixels.
class RendererTest : public CanvasFixture {
protected:
    /// A few frames on a square screen of that side, built or also presented. Live frames draw a stand-in until the
    /// worker has made the size that they need.
    void RunFramesAt(int side, bool presents) {
        Screen::Current().SetSize({side, side});
        // What a frame asks of the worker can be shown by the next one at the earliest, so the
        // wait comes after the frame and there is more than one round.
        for (int frame = 0; frame < 3; ++frame) {
            Step();
            if (presents) {
                Renderer_.DrawFrame({0, 0});
            } else {
                Renderer_.BuildFrame();
            }
            EXPECT_TRUE(MainThread::Settle());
        }
    }

    /// Each half of the screen drawn from a square drawing, red on the left and blue on the right.
    void AddHalves() {
        // The images are twice as tall as they are wide while their drawings are square, so a
        // drawing is made as large as the height asks: on a screen of 2000 pixels an image covers
        // 1000 by 2000, and its drawing takes 2000 by 2000 in the atlas. The two drawings together
        // are what fills the atlas in the tests of its size.
        for (const auto& [left, hex] : {std::pair{0.f, "FF0000"}, std::pair{100.f, "0000FF"}}) {
            const Handle<Image> image = Add<Image>({left, 0, 100, 200});
            image->SetSprite(New<Sprite>(
                hex, fmt::format(R"(<svg viewBox="0 0 1 1"><rect width="1" height="1" fill="#{}"/></svg>)", hex)));
        }
    }

    /// Whether the frame drawn last, in parts, presents what its list drawn whole does; another build would already
    /// sharpen what has stopped growing or moving, which moves its edges to whole pixels.
    bool LooksAsIfDrawnWhole() {
        GraphicsDevice& device = GraphicsDevice::Current();
        // Read before the whole drawing below replaces what is presented. Counters of the last
        // draw, such as LastRedrawnPixels, must be read before this method is called as well,
        // because it draws again.
        const Bitmap partly = device.ReadPresented();
        // A false result from the drawing counts as a difference. What is presented afterwards
        // comes from a whole draw, so errors that would add up over several frames in parts are
        // wiped out by calling this between them; tests that look for those call it once, at the
        // end.
        return Renderer_.DrawBuiltFrame({0, 0}, true) && partly.Pixels == device.ReadPresented().Pixels;
    }

    Handle<Image> Fill(Rect rect, Color color, const AnyObject& parent = nullptr) {
        const Handle<Image> image = Add<Image>(rect, parent);
        image->SetColor(color);
        return image;
    }

    /// A canvas off the screen that a camera with a target of that size sees.
    static std::pair<Handle<Camera>, Handle<Canvas>> Poster(int width, int height) {
        const Handle<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->GetTransform()->SetPosition({1000, 0, 0});
        // A camera must have a target before Render is called, which throws InvalidOperationError
        // otherwise.
        camera->SetTargetSize(width, height);
        const Handle<Canvas> poster = GameObject::Create("Poster")->AddComponent<Canvas>();
        poster->SetWorldCamera(camera);
        return {camera, poster};
    }

    Handle<Solid> AddSolid(Rect rect, std::initializer_list<std::pair<const char*, float>> properties) {
        const Handle<Solid> solid = Add<Solid>(rect);
        solid->SetColor(Red);
        // A material of its own for each call, so that the numbers set below, or changed later by
        // a test, touch this solid alone.
        solid->SetMaterial(New<Material>("DesignSystem/UI/Solid"));
        for (const auto& [name, value] : properties) solid->GetMaterial()->SetFloat(name, value);
        return solid;
    }

    // A place in a picture, counted from the left and from the bottom, and the colour expected
    // there, as six hexadecimal digits or eight with the alpha last.
    struct Probe {
        int X;
        int Y;
        const char* Hex;
    };

    static void ExpectPixels(const Bitmap& picture, std::initializer_list<Probe> probes) {
        for (const Probe& probe : probes) {
            const Color seen = picture.GetPixel(probe.X, probe.Y);
            // The distance runs over the colour's channels together and allows about 5 steps of
            // 255 in a single one, so 800000 accepts a half red rounded either way. The result of
            // FromHex is used unchecked, so the text of a probe has to be a readable colour.
            EXPECT_LT(glm::distance(seen.ToVector(), Color::FromHex(probe.Hex)->ToVector()), 0.02f)
                << seen.ToHex() << " for " << probe.Hex << " at " << probe.X << ", " << probe.Y;
        }
    }

    /// Blue, with its top left quarter red. Each name is a drawing of its own, which no other test has rasterised.
    static Ref<Sprite> Halves(const std::string& name) {
        // The name is written into the drawing as its id too, so the SVG text itself differs from
        // one name to the next and not just the label of the sprite.
        return New<Sprite>(name,
                           fmt::format(R"(<svg id="{}" viewBox="0 0 2 2"><rect width="2" height="2" fill="#0000FF"/>
                                                 <rect width="1" height="1" fill="#FF0000"/></svg>)",
                                       name));
    }

    // Stays in use across GraphicsDevice::Close(): the tests that close the device go on drawing
    // through the same reference.
    Renderer& Renderer_ = Renderer::Current();
};

TEST(SpriteTest, ReadsTheNumbersOfItsRootAsTheyAreWritten) {
    // A size of zero marks a root that must be refused; any other size is what the sprite has to
    // report.
    struct Case {
        std::string_view Root;
        Vector2 Size;
        Vector4 Border;
    };
    // Numbers may be parted by commas or blanks, and may carry a sign, an exponent or no digit
    // before the point. A border of three numbers in place of four counts as none, a unit behind a
    // number is passed over so that 5px reads as 5, and a root without a viewBox is an error even
    // though it has a width.
    for (const Case& each : std::vector<Case>{
             {R"(viewBox="0 0 24 12")", {24, 12}, Vector4(0)},
             {R"(viewBox="0,0,2.5,.5" data-border="1 +2 3e0 -4")", {2.5f, 0.5f}, {1, 2, 3, -4}},
             {R"(viewBox="  0 0   8 9 " data-border="1,2, 3 ,4")", {8, 9}, {1, 2, 3, 4}},
             {R"(viewBox="0 0 16 16" data-border="1 2 3")", {16, 16}, Vector4(0)},
             {R"(viewBox="0 0 4 5px")", {4, 5}, Vector4(0)},
             {R"(width="3")", {0, 0}, Vector4(0)},
         }) {
        const std::string svg = fmt::format(R"(<svg {}><rect width="1" height="1"/></svg>)", each.Root);
        if (each.Size == Vector2(0)) {
            EXPECT_THROW(Sprite("sample", svg), FormatError) << each.Root;
            // Nothing is left to compare after a refusal; going on would construct the sprite
            // again outside the check and end the test with the exception.
            continue;
        }
        const Sprite sprite("sample", svg);
        EXPECT_EQ(sprite.Size(), each.Size) << each.Root;
        EXPECT_EQ(sprite.Border(), each.Border) << each.Root;
    }
}

TEST_F(RendererTest, SolidsHaveCornersAnOutlineAndShadowsOnTheRightSides) {
    Fill({0, 0, 200, 200}, Color::White);
    // The solid covers columns 40 to 159 and rows 60 to 139. One corner alone is rounded and each
    // shadow is moved off centre, so a flipped axis or swapped corner shows up in the probes.
    AddSolid({40, 60, 120, 80}, {{"_CornerRoundTopLeft", 30},
                                 {"_IsOutline", 1},
                                 {"_Outline", 4},
                                 {"_InnerShadow", 1},
                                 {"_InnerShadowPosY", -8},
                                 {"_InnerShadowOpacity", 0.5f},
                                 {"_OuterShadow", 1},
                                 {"_ShadowPosX", -6},
                                 {"_ShadowPosY", 6},
                                 {"_ShadowOpacity", 1}});
    // The outline lies inside the edge: with 4 units it takes columns 40 to 43 and the fill starts
    // at 44. The inner shadow darkens the 8 rows above the bottom outline, 64 to 71, and stops at
    // 72. The outer one shows 6 pixels below and to the right, so its last row is 54 and its last
    // column 165, while nothing shows at column 39 or row 140.
    ExpectPixels(Renderer_.CaptureScreen(), {{100, 100, "FF0000"},
                                             {42, 137, "FFFFFF"},
                                             {159, 139, "0000FF"},
                                             {39, 70, "FFFFFF"},
                                             {40, 80, "0000FF"},
                                             {43, 80, "0000FF"},
                                             {44, 80, "FF0000"},
                                             {100, 71, "800000"},
                                             {100, 72, "FF0000"},
                                             {100, 54, "000000"},
                                             {165, 100, "000000"},
                                             {100, 140, "FFFFFF"}});
}

TEST_F(RendererTest, MasksCutAndGroupsFade) {
    Fill({0, 0, 200, 200}, Color::Black);
    const Handle<RectMask> mask = Add<RectMask>({50, 50, 100, 100});
    // The first number is the left padding: the mask starts at column 50, so its content starts at
    // 60, with 59 still black.
    mask->SetPadding({10, 0, 0, 0});
    // The third radius belongs to the top right corner. Its circle is centred on 110, 110, so the
    // pixel at 147, 147 lies about 53 away, outside the 40 of the radius, while the pixels near
    // the other corners stay filled.
    mask->SetCornerRadii({0, 0, 40, 0});
    mask->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    // In the mask's coordinates this spans the whole screen, so whatever is missing from it has
    // been cut by the mask. Half alpha over black gives 800000.
    Fill({-50, -50, 200, 200}, Red, mask);
    ExpectPixels(
        Renderer_.CaptureScreen(),
        {{59, 100, "000000"}, {60, 100, "800000"}, {60, 149, "800000"}, {149, 50, "800000"}, {147, 147, "000000"}});
}

TEST_F(RendererTest, DifferentMaterialsSpritesTextsAndMasksShareOneDrawCall) {
    // Seventy rounds give as many materials with a value of their own, and as many masks, so state
    // that was switched between drawings would show as further batches.
    for (float i = 0; i < 70; ++i) {
        AddSolid({i, i, 50, 20}, {{"_CornerRoundTopLeft", i}});
        Add<Image>({i, i, 20, 20})->SetSprite(Sprite::Load("coin"));
        Add<TextLabel>({0, 0, 50, 20}, Add<RectMask>({i, i, 50, 20}))->SetText("Quillo");
    }
    // Added last and therefore on top of all that is piled up in the corner; the blue pixel shows
    // that sharing a draw call has kept the order.
    Fill({0, 0, 5, 5}, Blue);
    EXPECT_EQ(Renderer_.BuildFrame().Batches.size(), 1u);
    ExpectPixels(Renderer_.CaptureScreen(), {{2, 2, "0000FF"}});
}

TEST_F(RendererTest, APictureAfterAFrameDrawnToTheWindowShowsTheScreen) {
    GraphicsDevice::Close();  // So that the frame is the first that its programs draw.
    Fill({0, 0, 200, 200}, Color::White);
    AddSolid({40, 60, 120, 80}, {});
    Add<TextLabel>({0, 150, 200, 40})->SetText("Quillo");
    // True means that something was drawn: the device is new and has presented nothing that this
    // frame could equal.
    EXPECT_TRUE(Renderer_.DrawFrame({0, 0}));
    ExpectPixels(Renderer_.CaptureScreen(), {{100, 100, "FF0000"}, {10, 10, "FFFFFF"}});
}

TEST_F(RendererTest, AProgramThatNoDrawUsesForAWhileIsFreedAndMadeAgainWhenADrawNeedsIt) {
    GraphicsDevice::Close();
    // Taken after the device was closed, so that the reference is to the device that the draws
    // below use.
    const GraphicsDevice& device = GraphicsDevice::Current();
    const Handle<Image> background = Fill({0, 0, 200, 200}, Color::White);
    const Handle<Solid> solid = AddSolid({40, 40, 120, 120}, {});
    ExpectPixels(Renderer_.CaptureScreen(), {{100, 100, "FF0000"}, {10, 10, "FFFFFF"}});
    // A single program draws the plain background and the solid together.
    EXPECT_EQ(device.ProgramCount(), 1u);

    solid->GetObject()->SetActive(false);
    ExpectPixels(Renderer_.CaptureScreen(), {{100, 100, "FFFFFF"}});
    // The background alone is drawn by another program, and the first is kept for now in case it
    // is needed again.
    EXPECT_EQ(device.ProgramCount(), 2u);
    // Each second draws the background alone, in a colour of its own.
    for (int second = 1; second <= 4; ++second) {
        Advance(1);
        // The colour differs from second to second, 0x100000 to 0x400000, so that no picture is
        // the same as the one before it and the program of the background stays in use while the
        // other one ages.
        background->SetColor(Color::FromRgb(0x100000 * second));
        Renderer_.CaptureScreen();
    }
    EXPECT_EQ(device.ProgramCount(), 1u);

    background->SetColor(Color::Black);
    solid->GetObject()->SetActive(true);
    ExpectPixels(Renderer_.CaptureScreen(), {{100, 100, "FF0000"}, {10, 10, "000000"}});
    // The freed program is back beside the one that drew the background alone, and the probe above
    // has shown that it draws as before.
    EXPECT_EQ(device.ProgramCount(), 2u);
}

TEST_F(RendererTest, OnlyChangesAskForAFrameOrAMesh) {
    const Handle<Solid> solid = AddSolid({0, 0, 50, 50}, {});
    // Steps and builds until the renderer has nothing left to do, and returns how many frames that
    // took. The limit of 9 turns a renderer that never comes to rest into a failed comparison
    // instead of an endless loop.
    const auto framesUntilRest = [&] {
        int frames = 0;
        for (Step(); Renderer_.NeedsFrame() && frames < 9; ++frames, Step()) Renderer_.BuildFrame();
        return frames;
    };
    EXPECT_EQ(framesUntilRest(), 1);
    // The solid is red already, and setting a value that it has asks for nothing.
    solid->SetColor(Red);
    EXPECT_EQ(framesUntilRest(), 0);
    solid->GetMaterial()->SetFloat("_Outline", 2);
    EXPECT_EQ(framesUntilRest(), 1);
    solid->GetTransform()->SetLocalScale(2);
    EXPECT_EQ(framesUntilRest(), 2) << "The second frame sharpens what has stopped growing.";
    // The one build is that of the first frame: neither the material, the colour nor the scale
    // needs a new mesh.
    EXPECT_EQ(solid->Builds, 1);
}

// A frame whose changes no longer fit where they were painted, as a drawing that gains triangles, is painted whole, and
// what its changes had painted is forgotten: the sizes that they remembered go back to those of the frame before, and
// no further, so that a drawing that grew frames before and was not painted again stays at rest.
TEST_F(RendererTest, AFrameWhoseChangesDoNotFitForgetsTheSizesOfItsOwnChangesAlone) {
    // Still drawings enough that a frame repaints only what changed.
    for (int at = 0; at < 8; ++at) Fill({120 + 8.f * static_cast<float>(at), 10, 6, 6}, Blue);
    const Handle<Solid> solid = AddSolid({0, 0, 50, 50}, {});
    const Handle<Squares> squares = Add<Squares>({0, 150, 40, 10});
    const auto framesUntilRest = [&] {
        int frames = 0;
        for (Step(); Renderer_.NeedsFrame() && frames < 9; ++frames, Step()) Renderer_.BuildFrame();
        return frames;
    };
    // Brings the scene to rest, so that the counts below belong to the changes alone.
    framesUntilRest();
    solid->GetTransform()->SetLocalScale(2);
    EXPECT_EQ(framesUntilRest(), 2) << "The second frame sharpens what has stopped growing.";
    squares->Count = 3;
    // Needed because Count is a plain field; the new mesh has three times the triangles, which is
    // what makes the repaint not fit.
    squares->SetVerticesDirty();
    // A second frame would mean that the solid, at rest since the growth above, was taken to have
    // just grown and was sharpened once more.
    EXPECT_EQ(framesUntilRest(), 1);
}

TEST_F(RendererTest, AFrameThatLooksLikeTheOneDrawnIsNotDrawnAgain) {
    const Handle<Solid> solid = AddSolid({0, 0, 50, 50}, {});
    Step();
    EXPECT_TRUE(Renderer_.DrawFrame({0, 0}));
    // No step and no change lie between the two calls, so the picture would be the same and the
    // draw is left out. The result says whether anything was drawn.
    EXPECT_FALSE(Renderer_.DrawFrame({0, 0}));
    EXPECT_TRUE(Renderer_.DrawFrame({0, 0}, true)) << "An uncovered window is drawn anyway.";
    // The first argument is part of what a frame is compared by: another value there is reason
    // enough to draw.
    EXPECT_TRUE(Renderer_.DrawFrame({10, 0}));
    solid->GetMaterial()->SetFloat("_Outline", 2);
    Step();
    EXPECT_TRUE(Renderer_.DrawFrame({10, 0}));
    solid->GetTransform()->SetAngle(45);
    Step();
    EXPECT_TRUE(Renderer_.DrawFrame({10, 0}));
    EXPECT_FALSE(Renderer_.DrawFrame({10, 0}));
}

TEST_F(RendererTest, AFrameDrawnAgainOnlyWhereItChangedEqualsTheSameFrameDrawnWhole) {
    Fill({0, 0, 200, 200}, Color::FromRgb(0x204060));
    // The second drawing in the scene, so that taking it away later shifts all that are painted
    // after it.
    const Handle<Image> dot = Fill({4, 190, 4, 4}, Red);
    const Handle<RectMask> mask = Add<RectMask>({20, 20, 160, 120});
    mask->SetCornerRadii({12, 12, 12, 12});
    mask->AddComponent<CanvasGroup>()->SetAlpha(0.6f);
    Fill({-10, -10, 100, 80}, Red.WithAlpha(0.7f), mask);
    AddSolid({60, 40, 90, 50}, {{"_CornerRoundTopLeft", 10}, {"_OuterShadow", 1}, {"_ShadowOpacity", 0.5f}});
    const Handle<TextLabel> text = Add<TextLabel>({10, 150, 180, 30});
    text->SetText("Quillo");
    const Handle<Image> sparkle = Add<Image>({0, 0, 14, 14});
    sparkle->SetSprite(Sprite::Load("coin"));
    const Handle<Image> farSparkle = Add<Image>({176, 176, 10, 10});
    farSparkle->SetSprite(Sprite::Load("coin"));
    std::vector<Handle<Image>> trail;

    // Returns the pixels drawn again for the change, or 0 if no draw was needed. The count is
    // taken before the comparison, because that draws the same frame whole.
    const auto expectSameAsWhole = [&](const char* change) {
        Step();
        GraphicsDevice& device = GraphicsDevice::Current();
        const long long part = Renderer_.DrawFrame({0, 0}) ? device.LastRedrawnPixels() : 0;
        EXPECT_TRUE(LooksAsIfDrawnWhole()) << change;
        return part;
    };

    Step();
    Renderer_.DrawFrame({0, 0});
    for (int frame = 0; frame < 6; ++frame) {
        // From the middle of the screen: the world's units are not the canvas's pixels.
        sparkle->GetTransform()->SetLocalPosition({-59.7f + 17 * frame, -70 + 13.7f * frame, 0});
        // The sparkle moves, turns and fades at once, so both the place that it left and the one
        // that it reached have to be drawn again.
        sparkle->GetTransform()->SetAngle(25.f * frame);
        sparkle->SetColor(Color::White.WithAlpha(1 - 0.15f * frame));
        farSparkle->SetColor(Color::White.WithAlpha(0.2f + 0.15f * frame));
        // An eighth of the screen is 5000 pixels. In the first of these frames a single box round
        // both sparkles would take roughly 150 by 160, about 24000, so the limit fails if the two
        // changes are joined into one area.
        EXPECT_LT(expectSameAsWhole("sparkles apart that move, turn and fade"), Size.x * Size.y / 8)
            << "What lies between them is not drawn again.";
    }
    // Inside the mask and thus in the middle of the order, with the text and the sparkles painted
    // after it.
    trail.push_back(Fill({150, 20, 6, 6}, Blue, mask));
    EXPECT_LT(expectSameAsWhole("a drawing that appears inside the mask"), Size.x * Size.y / 2);
    Destroy(trail.back()->GetObject());
    EXPECT_LT(expectSameAsWhole("one that goes"), Size.x * Size.y / 2);
    trail.push_back(Fill({150, 20, 6, 6}, Blue, mask));
    farSparkle->SetColor(Color::White);
    EXPECT_LT(expectSameAsWhole("one that appears while a drawing far after it changes"), Size.x * Size.y / 8)
        << "What is drawn between them is not drawn again.";
    Destroy(trail.back()->GetObject());
    farSparkle->SetColor(Color::White.WithAlpha(0.5f));
    EXPECT_LT(expectSameAsWhole("one that goes while a drawing far after it changes"), Size.x * Size.y / 8);
    // One goes near the start of the order and one comes at its end, so that all between them
    // change their place in the list without changing their look.
    Destroy(dot->GetObject());
    Fill({190, 4, 6, 6}, Red);
    EXPECT_LT(expectSameAsWhole("one that goes before all the rest while another comes after them"),
              Size.x * Size.y / 8)
        << "What is drawn between them is not drawn again.";
    // The a is the letter that the text did not have before, so the atlas itself changes in this
    // frame.
    text->SetText("Quilla");
    EXPECT_LT(expectSameAsWhole("a letter that the atlas did not hold"), Size.x * Size.y / 8)
        << "Only what reads the new letter is drawn again.";
    mask->GetTransform()->SetPosition({101, 80, 0});
    // No limit on the pixels here: the layout covers much of the screen, and what counts is that
    // it looks right.
    expectSameAsWhole("the masked layout moves");
    EXPECT_EQ(expectSameAsWhole("nothing changes"), 0);
    Add<Image>({0, 0, 8, 8})->SetSprite(New<Sprite>(New<Texture>(Bitmap::Blank(4, 4))));
    // The sprite is made from a texture and not from a drawing, so it cannot share the batch of
    // the atlas. With the batches changed, the frame is drawn whole.
    EXPECT_EQ(expectSameAsWhole("a batch of a picture begins"), Size.x * Size.y);
}

TEST_F(RendererTest, AFrameDrawnOverAPictureOfWhatLiesUnderItsChangesEqualsTheSameFrameDrawnWhole) {
    Fill({0, 0, 200, 200}, Color::FromRgb(0x204060));
    const Handle<RectMask> mask = Add<RectMask>({10, 10, 110, 110});
    mask->SetCornerRadii({16, 16, 16, 16});
    const Handle<CanvasGroup> group = mask->AddComponent<CanvasGroup>();
    group->SetAlpha(0.8f);
    Fill({-10, -10, 80, 80}, Red.WithAlpha(0.7f), mask);
    const Handle<Image> masked = Add<Image>({60, 60, 30, 30}, mask);
    masked->SetSprite(Sprite::Load("coin"));
    const Handle<Solid> solid = AddSolid({130, 20, 60, 60}, {{"_OuterShadow", 1}, {"_ShadowOpacity", 0.5f}});
    const Handle<TextLabel> text = Add<TextLabel>({130, 140, 60, 30});
    text->SetText("Quillo");
    const Handle<Image> beneath = Fill({150, 40, 20, 20}, Color::FromRgb(0x20C040));
    const Handle<CanvasGroup> beneathGroup = beneath->AddComponent<CanvasGroup>();
    // Plain, so that growing makes no new drawing, which a frame would draw a stand-in for.
    const Handle<Image> twinkle = Fill({145, 35, 30, 30}, Color::White);
    const Handle<Image> farTwinkle = Add<Image>({140, 140, 24, 24});
    farTwinkle->SetSprite(Sprite::Load("coin"));
    // Above the twinkle in the mask, and reaching far beyond it.
    Fill({60, 95, 140, 8}, Color::White.WithAlpha(0.3f));
    // Close to the twinkle once it has grown to the last size below.
    const Handle<Image> neighbour = Fill({150, 0, 16, 10}, Color::White);
    // Turned on before any frame, as in the other tests that read FramesUnlikeWhole at their end.
    Renderer_.CheckFrames(true);
    GraphicsDevice& device = GraphicsDevice::Current();
    // Until every drawing is made at its size, the atlas changes, and with it what any picture holds.
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        Renderer_.DrawFrame({0, 0});
        EXPECT_TRUE(MainThread::Settle());
    }

    // A run of frames that goes on from the scene as the run before left it.
    struct Change {
        const char* What;
        /// Each fades in and out by turns, with what else changes in each frame and in the last.
        std::vector<Handle<Image>> Pulsing;
        // Run in the last frame, before its step; null for none.
        std::function<void()> AtLast;
        /// How many parts its last frame draws over a picture of what lies under them.
        int OverUnder;
        int Frames = 4;
        // Run in all frames of the run with the frame's number from 0; null for none.
        std::function<void(int frame)> Each;
        /// How many of those it draws together, with no scissor.
        int Together = 0;
    };
    // The inner function copies from and step, since it is called long after this call has
    // returned and its parameters are gone.
    const auto grow = [&](float from, float step) {
        return [=](int frame) { twinkle->GetTransform()->SetLocalScale(from + step * static_cast<float>(frame)); };
    };
    // The order matters. Growing goes 1.13, 1.27, 1.41, 1.55, and the shrinking after it, 1.52
    // down to 1.22, stays within that. At 1.1 the twinkle is 33 wide about 160, so its edges lie
    // at 143.5 and 176.5, on pixel centres. In the last run it reaches 2.41 times its size, about
    // 72 pixels, which brings its lower edge to within 4 pixels of the neighbour. Where something
    // under a change alters in the last frame, no part may be drawn over the picture.
    const Change changes[] = {
        {"a twinkle over a still stack", {twinkle}, nullptr, 1},
        {"a group under it that fades, which the picture no longer holds",
         {twinkle},
         [&] { beneathGroup->SetAlpha(0.5f); },
         0},
        {"the twinkle alone long enough for the picture to hold what changed last", {twinkle}, nullptr, 1, 12},
        {"a colour under it", {twinkle}, [&] { beneath->SetColor(Blue); }, 0, 12},
        {"a stack that changes", {twinkle}, [&] { solid->SetColor(Blue); }, 0},
        {"both twinkles, apart", {twinkle, farTwinkle}, nullptr, 2, 6, nullptr, 2},
        {"a twinkle that grows", {}, nullptr, 0, 4, grow(1.13f, 0.14f)},
        {"and shrinks in what it grew to", {}, nullptr, 1, 4, grow(1.52f, -0.1f)},
        // And sharpened in the next, which moves them to whole pixels.
        {"a twinkle grown until its edges lie on the centres of pixels", {}, nullptr, 1, 2, grow(1.1f, 0)},
        {"a twinkle inside a rounded mask", {masked}, nullptr, 1},
        {"it and another apart, under a drawing that reaches beyond the first", {masked, farTwinkle}, nullptr, 2},
        {"the group that fades it, and what lies under it", {masked}, [&] { group->SetAlpha(0.5f); }, 0},
        {"a letter new to the atlas beside a twinkle", {farTwinkle}, [&] { text->SetText("Quilla"); }, 0},
        {"a letter new to the atlas far from a twinkle, whose picture holds none",
         {twinkle},
         [&] { text->SetText("Quillu"); },
         1},
        {"a twinkle that grows on towards another close by, which goes on too",
         {twinkle, neighbour},
         nullptr,
         2,
         8,
         grow(2.2f, 0.03f)},
    };
    for (const Change& change : changes) {
        for (int frame = 0; frame < change.Frames; ++frame) {
            // Even frames set 0.9 and odd ones 0.4. The number of frames in a run has to be even,
            // so that it ends on 0.4 and the next run's first 0.9 is a change; otherwise that
            // frame would have nothing to draw and the check below would fail.
            for (const Handle<Image>& image : change.Pulsing)
                image->SetColor(Color::White.WithAlpha(frame % 2 ? 0.4f : 0.9f));
            if (change.Each) change.Each(frame);
            if (change.AtLast && frame == change.Frames - 1) change.AtLast();
            Step();
            EXPECT_TRUE(Renderer_.DrawFrame({0, 0})) << change.What;
            // Both counts belong to the draw just made and are read before the comparison draws
            // the frame again.
            const int overUnder = device.LastPartsDrawnOverUnder();
            const int together = device.LastPartsDrawnTogether();
            EXPECT_LT(device.LastRedrawnPixels(), Size.x * Size.y / 2) << change.What;
            ASSERT_TRUE(LooksAsIfDrawnWhole()) << change.What << ", frame " << frame;
            // Earlier frames of a run may still be making their pictures, so the counts are
            // settled in the last one alone.
            if (frame == change.Frames - 1) {
                EXPECT_EQ(overUnder, change.OverUnder) << change.What;
                EXPECT_EQ(together, change.Together) << change.What;
            }
        }
    }
    EXPECT_EQ(Renderer_.FramesUnlikeWhole(), 0);
}

TEST_F(RendererTest, FramesDrawnInPartsOneAfterAnotherLookAsTheSameFramesDrawnWhole) {
    Fill({0, 0, 200, 200}, Color::FromRgb(0x204060));
    // Many small drawings in a corner, and a sparkle drawn among them that goes further from it in every frame.
    for (int tile = 0; tile < 60; ++tile)
        Fill({4 + 6.f * static_cast<float>(tile % 10), 4 + 6.f * static_cast<float>(tile / 10), 4, 4}, Red);
    // Drawn after the tiles, over which it starts.
    const Handle<Image> sparkle = Add<Image>({30, 30, 14, 14});
    sparkle->SetSprite(Sprite::Load("coin"));
    const Handle<Image> twinkle = Fill({10, 150, 20, 20}, Color::White);
    Renderer_.CheckFrames(true);
    GraphicsDevice& device = GraphicsDevice::Current();
    // Lets the coin be made at its size first, so that the atlas holds still during the frames
    // that are measured.
    RunFramesAt(Size.x, true);
    // No frame is drawn whole between them, so each starts from what the frames before it left.
    for (int frame = 0; frame < 6; ++frame) {
        RectTransform* const moved = sparkle->GetTransform();
        // Six moves of 22 by 20 take the middle of the sparkle from 37, 37 to 169, 157, away from
        // the tiles. The tiles and the twinkle lie apart from most of that path, so the limit of
        // an eighth holds if just the places left and reached are drawn again.
        moved->SetLocalPosition(moved->LocalPosition() + Vector3(22, 20, 0));
        twinkle->SetColor(Color::White.WithAlpha(frame % 2 ? 0.4f : 0.9f));
        Step();
        EXPECT_TRUE(Renderer_.DrawFrame({0, 0}));
        EXPECT_LT(device.LastRedrawnPixels(), Size.x * Size.y / 8) << "frame " << frame;
    }
    // Comes after the loop because it draws the frame whole and would hide what had piled up until
    // then.
    EXPECT_TRUE(LooksAsIfDrawnWhole());
    EXPECT_EQ(Renderer_.FramesUnlikeWhole(), 0);
}

TEST_F(RendererTest, DrawingsThatComeAndGoAnywhereLookAsTheSameFrameDrawnWhole) {
    Fill({0, 0, 200, 200}, Color::FromRgb(0x204060));
    std::vector<Handle<Image>> tiles;
    // A fixed seed, so that a round that fails can be met again.
    Random random(7);
    const auto addTile = [&] {
        const Handle<Image> tile = Fill({random.Range(0.f, 180.f), random.Range(0.f, 180.f), 20, 20},
                                        Color::FromRgb(random.Next(0x1000000)).WithAlpha(random.Range(0.3f, 1.f)));
        // Indices start at 1 to keep the backdrop, added first, at the bottom. With n tiles there
        // before it, the new one may go anywhere from 1 to n + 1: the very first has the range 1
        // to 2, which leaves it at 1.
        tile->GetObject()->SetSiblingIndex(random.Next(1, static_cast<int>(tiles.size()) + 2));
        tiles.push_back(tile);
    };
    for (int tile = 0; tile < 40; ++tile) addTile();
    Step();
    Renderer_.DrawFrame({0, 0});
    for (int round = 0; round < 30; ++round) {
        // Up to two tiles go and up to two come in a round, in any places of the order, so both
        // the length of the list and the positions in it shift at once.
        for (int gone = random.Next(3); gone > 0; --gone) {
            const std::size_t at = random.Next(static_cast<int>(tiles.size()));
            Destroy(tiles[at]->GetObject());
            tiles.erase(tiles.begin() + static_cast<std::ptrdiff_t>(at));
        }
        for (int come = random.Next(3); come > 0; --come) addTile();
        if (random.Chance(0.5)) tiles[random.Next(static_cast<int>(tiles.size()))]->SetColor(Blue);
        Step();
        // The result is not checked: a round may add and remove nothing, or recolour a tile that
        // is blue already, and then there is nothing to draw.
        Renderer_.DrawFrame({0, 0});
        ASSERT_TRUE(LooksAsIfDrawnWhole()) << "round " << round;
    }
}

TEST_F(RendererTest, AFrameThatRepaintsOnlyWhatChangedEqualsTheSameFramePaintedWhole) {
    Renderer_.CheckFrames(true);
    Fill({0, 0, 200, 200}, Color::FromRgb(0x204060));
    const Handle<RectMask> outer = Add<RectMask>({10, 10, 180, 150});
    const Handle<CanvasGroup> group = outer->AddComponent<CanvasGroup>();
    const Handle<RectMask> inner = Add<RectMask>({20, 20, 120, 100}, outer);
    inner->SetCornerRadii({8, 8, 8, 8});
    const Handle<Image> clipped = Fill({-5, -5, 60, 40}, Red.WithAlpha(0.7f), inner);
    Fill({40, 30, 30, 30}, Blue, inner);
    const Handle<Image> sparkle = Add<Image>({150, 160, 14, 14});
    sparkle->SetSprite(Sprite::Load("coin"));
    const Handle<TextLabel> text = Add<TextLabel>({10, 170, 120, 24});
    text->SetText("Quillo");
    const Handle<RectMask> box = Add<RectMask>({140, 130, 50, 24});
    const Handle<TextLabel> line = Add<TextLabel>({0, 0, 240, 24}, box);
    line->SetWordWrapping(false);
    line->SetText("Extraordinarily");
    const Handle<Image> picture = Add<Image>({160, 20, 16, 16});
    // A texture of its own breaks the batch of the atlas here, so the drawings after it are in a
    // later batch; one of them is recoloured below to cover that.
    picture->SetSprite(New<Sprite>(New<Texture>(Bitmap::Blank(4, 4))));
    const Handle<Image> afterPicture = Fill({170, 40, 10, 10}, Blue);
    const Handle<Solid> solid = AddSolid({150, 100, 30, 30}, {});
    // Filled by one change and destroyed by the next, which therefore have to keep their order.
    Handle<Image> added;
    // More than a frame lists as revised, none of them shown.
    const Handle<RectMask> hidden = Add<RectMask>({0, 0, 10, 10});
    std::vector<Handle<Image>> unseen;
    for (int each = 0; each < 1100; ++each) unseen.push_back(Fill({0, 0, 10, 10}, Red, hidden));
    hidden->GetObject()->SetActive(false);

    // One edit of the scene, and whether it has to be taken in without painting the whole screen
    // anew.
    struct Change {
        const char* What;
        std::function<void()> Make;
        bool RepaintsOnlyWhatChanged;
    };
    // The edits add up, so an entry can rely on those above it: the sparkle turns while it is
    // faded out, and the next entry shows it where it has turned to. Quilla has as many letters as
    // Quillo and fits in its place, while the seventh letter of Quillas does not and calls for a
    // whole repaint.
    const std::vector<Change> changes = {
        {"a colour that fades", [&] { sparkle->SetColor(Color::White.WithAlpha(0.5f)); }, true},
        {"a move", [&] { sparkle->GetTransform()->SetLocalPosition({-30, 40, 0}); }, true},
        {"a growth, sharpened a frame later", [&] { sparkle->GetTransform()->SetLocalScale(1.5f); }, true},
        {"a turn", [&] { sparkle->GetTransform()->SetAngle(30); }, true},
        {"a fade out", [&] { sparkle->SetColor(Color::White.WithAlpha(0)); }, true},
        {"a turn while faded out", [&] { sparkle->GetTransform()->SetAngle(75); }, true},
        {"a fade in where it turned", [&] { sparkle->SetColor(Color::White.WithAlpha(0.8f)); }, true},
        {"a group that fades", [&] { group->SetAlpha(0.6f); }, true},
        {"a group faded out", [&] { group->SetAlpha(0); }, true},
        {"a group faded in from clear", [&] { group->SetAlpha(0.9f); }, true},
        {"a letter changed", [&] { text->SetText("Quilla"); }, true},
        {"a letter added", [&] { text->SetText("Quillas"); }, false},
        {"a line that slides through its box, its letters coming and going at its ends",
         [&] { line->GetTransform()->SetLocalPosition({-70, 0, 0}); }, true},
        {"a line that slides out beyond an end of its box",
         [&] { line->GetTransform()->SetLocalPosition({-400, 0, 0}); }, true},
        {"a line beyond the other end of its box", [&] { line->GetTransform()->SetLocalPosition({60, 0, 0}); }, true},
        {"a line that slides into its box, its first letter first",
         [&] { line->GetTransform()->SetLocalPosition({45, 0, 0}); }, true},
        {"a line that goes on sliding in", [&] { line->GetTransform()->SetLocalPosition({20, 0, 0}); }, true},
        {"a sprite swapped", [&] { sparkle->SetSprite(Sprite::Load("rounded")); }, true},
        {"a nested mask moved", [&] { inner->GetTransform()->SetLocalPosition({-20, -10, 0}); }, true},
        {"a nested mask's corners", [&] { inner->SetCornerRadii({2, 2, 20, 20}); }, true},
        {"a picture recoloured", [&] { picture->SetColor(Red); }, true},
        {"the one after a picture recoloured", [&] { afterPicture->SetColor(Red); }, true},
        {"one hidden", [&] { clipped->GetObject()->SetActive(false); }, false},
        {"one shown", [&] { clipped->GetObject()->SetActive(true); }, false},
        {"a child added", [&] { added = Fill({5, 5, 20, 20}, Blue, inner); }, false},
        {"a child removed", [&] { Destroy(added->GetObject()); }, false},
        {"an order changed", [&] { sparkle->GetObject()->SetSiblingIndex(1); }, false},
        {"a material changed", [&] { solid->GetMaterial()->SetFloat("_Outline", 3); }, false},
        {"a colour changed after more than can be listed",
         [&] {
             // The hidden ones come first, so that the sparkle's change arrives when there are
             // more changes than can be listed. It must show all the same, and without a whole
             // repaint.
             for (const Handle<Image>& image : unseen) image->SetColor(Blue);
             sparkle->SetColor(Blue);
         },
         true},
    };

    Step();
    Renderer_.DrawFrame({0, 0});
    for (const Change& change : changes) {
        change.Make();
        // Read before the frames, so that a whole repaint in any of the three counts, including
        // one in a later frame that merely sharpens.
        const std::uint64_t wholeBefore = Renderer_.FramesPaintedWhole();
        for (int frame = 0; frame < 3; ++frame) {
            Step();
            Renderer_.DrawFrame({0, 0});
            // Draws the frame that is built already and does not build another, so the comparison
            // itself does not add to the whole repaints counted here.
            EXPECT_TRUE(LooksAsIfDrawnWhole()) << change.What << ", frame " << frame;
        }
        EXPECT_EQ(Renderer_.FramesUnlikeWhole(), 0) << change.What;
        EXPECT_EQ(Renderer_.FramesPaintedWhole() == wholeBefore, change.RepaintsOnlyWhatChanged) << change.What;
    }
}

TEST_F(RendererTest, ADrawingFadedOutIsNotDrawnAgainWhereItTurnsOrMoves) {
    Fill({0, 0, 200, 200}, Color::FromRgb(0x204060));
    // Without a sprite, so that no drawing is made for the atlas, which would be a reason to draw.
    const Handle<Image> sparkle = Fill({100, 100, 30, 30}, Blue);
    const Handle<Image> other = Fill({20, 20, 10, 10}, Red);
    Step();
    Renderer_.DrawFrame({0, 0});
    sparkle->SetColor(Blue.WithAlpha(0));
    Step();
    // Fading out does change the screen, and must be drawn before the frames below can be expected
    // to need nothing.
    ASSERT_TRUE(Renderer_.DrawFrame({0, 0}));

    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a turn", [&] { sparkle->GetTransform()->SetAngle(40); }},
        {"a move", [&] { sparkle->GetTransform()->SetLocalPosition({-50, 20, 0}); }},
        {"a growth", [&] { sparkle->GetTransform()->SetLocalScale(2); }},
        {"a turn with the screen painted whole",
         [&] {
             // Hiding, showing and adding change the list of drawings, which is painted whole for
             // it. The added image is clear and the other one is back where it was, so the screen
             // still looks the same and no draw may follow.
             sparkle->GetTransform()->SetAngle(80);
             other->GetObject()->SetActive(false);
             other->GetObject()->SetActive(true);
             Add<Image>({0, 0, 1, 1})->SetColor(Color::White.WithAlpha(0));
         }},
    };
    for (const auto& [what, change] : changes) {
        change();
        Step();
        EXPECT_FALSE(Renderer_.DrawFrame({0, 0})) << what;
    }
    // Back in colour after three kinds of movement that were not drawn: the comparison shows that
    // it appears at its present angle, place and size and not at those it had when it faded.
    sparkle->SetColor(Blue);
    Step();
    EXPECT_TRUE(Renderer_.DrawFrame({0, 0}));
    EXPECT_TRUE(LooksAsIfDrawnWhole());
}

TEST_F(RendererTest, ADrawingIsDrawnAgainOnlyWhereItsMaskShowsIt) {
    Fill({0, 0, 200, 200}, Color::FromRgb(0x204060));
    // A long line that scrolls through its box, as a long word does, and a drawing wholly past the box's end.
    const Handle<RectMask> box = Add<RectMask>({50, 80, 100, 40});
    // In the box's coordinates the line runs from -30 to 270 and the box from 0 to 100, so it
    // fills the box from end to end before and after the small move below.
    const Handle<Image> line = Fill({-30, 5, 300, 30}, Red, box);
    // Starts at 150, 50 units past the end of the box, and is moved further away.
    const Handle<Image> hidden = Fill({150, 5, 40, 30}, Blue, box);
    Step();
    Renderer_.DrawFrame({0, 0});
    const auto move = [](const Handle<Image>& image, float by) {
        image->GetTransform()->SetLocalPosition(image->GetTransform()->LocalPosition() + Vector3(by, 0, 0));
    };

    move(hidden, 7.5f);
    Step();
    EXPECT_FALSE(Renderer_.DrawFrame({0, 0})) << "Nothing that shows has changed.";
    move(line, -1.5f);
    Step();
    ASSERT_TRUE(Renderer_.DrawFrame({0, 0}));
    // The box, with a pixel of room for the rounding on each side.
    EXPECT_LE(GraphicsDevice::Current().LastRedrawnPixels(), 102 * 42);
    EXPECT_TRUE(LooksAsIfDrawnWhole());
}

TEST_F(RendererTest, ATextHiddenByItsMaskThatMovesUnderAPictureOfWhatLiesUnderAChangeLeavesTheFrameAsIfDrawnWhole) {
    Fill({0, 0, 200, 200}, Color::FromRgb(0x204060));
    // A word scrolled just past the start of its box, whose glyphs are painted though the mask hides them all, and a
    // twinkle drawn after it across the box's edge, so that the picture of what lies under the twinkle holds the place
    // where the mask hides the word.
    const Handle<RectMask> box = Add<RectMask>({50, 80, 100, 40});
    // The word ends 6 units before the box, at column 44 of the screen, and the twinkle covers
    // columns 35 to 64. The two overlap where the mask, which starts at column 50, hides the word.
    const Handle<TextLabel> word = Add<TextLabel>({-60, 5, 54, 30}, box);
    word->SetFontSize(20);
    word->SetAlignment(TextAlignment::Right);
    word->SetText("ab");
    const Handle<Image> twinkle = Fill({35, 85, 30, 30}, Color::White);
    // Enough that stays for the frames to repaint only what changed.
    for (int tile = 0; tile < 6; ++tile) Fill({10 + 30.f * static_cast<float>(tile), 10, 20, 20}, Red);
    Renderer_.CheckFrames(true);
    GraphicsDevice& device = GraphicsDevice::Current();
    RunFramesAt(Size.x, true);
    for (int frame = 0; frame < 12; ++frame) {
        twinkle->SetColor(Color::White.WithAlpha(frame % 2 ? 0.4f : 0.9f));
        // The first six frames give the picture under the twinkle time to be made. In the next six
        // the word creeps to the left a pixel at a time, its right end going from 44 to 38, which
        // is still under the twinkle.
        if (frame >= 6)
            word->GetTransform()->SetLocalPosition(word->GetTransform()->LocalPosition() - Vector3(1, 0, 0));
        Step();
        ASSERT_TRUE(Renderer_.DrawFrame({0, 0}));
        // One part drawn over the picture: a movement that the mask hides must not make the
        // picture useless.
        if (frame >= 6) EXPECT_EQ(device.LastPartsDrawnOverUnder(), 1) << "frame " << frame;
    }
    // No frame is drawn whole between them, so each goes on from what the picture and the frames before it found.
    EXPECT_EQ(Renderer_.FramesUnlikeWhole(), 0);
    EXPECT_TRUE(LooksAsIfDrawnWhole());
}

TEST_F(RendererTest, TheTextureOfThePicturesUnderChangesGrowsWithTheirCountAndShrinksAsTheyAreFreed) {
    Fill({0, 0, 200, 200}, Color::FromRgb(0x204060));
    // Twinkles far enough apart that each has a picture of its own, more than a row of the texture holds.
    std::vector<Handle<Image>> twinkles;
    // Nine squares of 16, 70 apart from start to start, which leaves 54 between neighbours.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            twinkles.push_back(Fill(
                {20 + 70.f * static_cast<float>(column), 20 + 70.f * static_cast<float>(row), 16, 16}, Color::White));
    }
    Renderer_.CheckFrames(true);
    GraphicsDevice& device = GraphicsDevice::Current();
    RunFramesAt(Size.x, true);
    // Pulses the first count of the twinkles. The numbers of frames passed in are even, so a call
    // ends on 0.4 and the next starts with a real change to 0.9. A failed ASSERT inside leaves
    // this function and not the test.
    const auto twinkle = [&](std::size_t count, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            for (std::size_t each = 0; each < count; ++each)
                twinkles[each]->SetColor(Color::White.WithAlpha(frame % 2 ? 0.4f : 0.9f));
            Step();
            ASSERT_TRUE(Renderer_.DrawFrame({0, 0}));
        }
    };
    twinkle(twinkles.size(), 12);
    EXPECT_EQ(device.LastPartsDrawnOverUnder(), 9);
    // Nine pictures take three rows of the texture.
    EXPECT_EQ(device.UnderPictureRows(), 3);
    // The one that goes on keeps its picture while the others' are freed and their rows go.
    twinkle(1, 500);
    EXPECT_EQ(device.LastPartsDrawnOverUnder(), 1);
    // Over the 500 frames the eight that stand still lose their pictures, and the one left over
    // fits in a single row.
    EXPECT_EQ(device.UnderPictureRows(), 1);
    // The texture has to grow a second time, now from a shrunken state, and the frames must still
    // match.
    twinkle(twinkles.size(), 12);
    EXPECT_EQ(device.LastPartsDrawnOverUnder(), 9);
    EXPECT_EQ(Renderer_.FramesUnlikeWhole(), 0);
    EXPECT_TRUE(LooksAsIfDrawnWhole());
}

TEST_F(RendererTest, EveryShaderDrawsNothingWhereTheVertexColourIsClear) {
    Fill({0, 0, 200, 200}, Color::FromRgb(0x204060));
    // The backdrop alone, which all the pictures below must equal to the last bit.
    const Bitmap ground = Renderer_.CaptureScreen();
    for (const Shader& shader : Shader::All()) {
        const auto material = New<Material>(shader.Name);
        // Every effect that a number turns on is on.
        for (const Shader::Property& property : shader.Properties) {
            // Properties of other kinds keep the values that a new material has.
            if (property.Kind == Shader::PropertyKind::Float) material->SetFloat(property.Id, 4);
        }
        const Handle<Image> image = Add<Image>({20, 20, 60, 60});
        image->SetSprite(Sprite::Load("coin"));
        const Handle<Solid> solid = Add<Solid>({110, 110, 60, 60});
        // Both meshes are tried with the same material: the image's own, and that of the solid,
        // which brings its size in Uv1 and a normal.
        for (Graphic* graphic : {static_cast<Graphic*>(image.Get()), static_cast<Graphic*>(solid.Get())}) {
            graphic->SetMaterial(material);
            graphic->SetColor(Color::White.WithAlpha(0));
        }
        EXPECT_EQ(Renderer_.CaptureScreen().Pixels, ground.Pixels) << shader.Name;
        // Taken away before the next shader has its turn, so that a difference can be laid to the
        // shader named in the message.
        Destroy(image->GetObject());
        Destroy(solid->GetObject());
        Step();
    }
}

TEST(DrawListTest, ATriangleIsShownWhereAnyOfItsCornersIsNotClear) {
    // A fade across a mesh can leave a single corner of a triangle with any colour at all.
    DrawList list;
    // White in all channels but the alpha: colour without any cover must not count as shown.
    for (int corner = 0; corner < 3; ++corner) list.Vertices.push_back({.Color = {255, 255, 255, 0}});
    list.Indices = {2, 0, 1};
    EXPECT_FALSE(IsShown(list, 0));
    for (int corner = 0; corner < 3; ++corner) {
        // An alpha of 1 out of 255 is the least that is not clear. It is set back to 0 below, so
        // that the corners are tried one at a time.
        list.Vertices[list.Indices[corner]].Color[3] = 1;
        EXPECT_TRUE(IsShown(list, 0)) << corner;
        list.Vertices[list.Indices[corner]].Color[3] = 0;
    }
}

TEST_F(RendererTest, WhatAClearGroupHidesAsksForNoFrameWhenItMoves) {
    const Handle<GameObject> overlay = Place({0, 0, 100, 100});
    const Handle<CanvasGroup> group = overlay->AddComponent<CanvasGroup>();
    group->SetAlpha(0);
    // While a group blocks raycasts, moving what it holds matters to touches even when nothing
    // shows. Both this and the clear alpha are needed for a movement to be passed over.
    group->SetBlocksRaycasts(false);
    const Handle<Image> hidden = Fill({0, 0, 50, 50}, Red, Place({0, 0, 80, 80}, overlay));
    const Handle<Image> revealed = Fill({0, 0, 50, 50}, Blue, Place({0, 0, 80, 80}, overlay));
    // The group sits on the parent of the image, and ignoring the groups above it keeps the image
    // visible inside a clear overlay.
    revealed->GetObject()->ParentObject()->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    // A group that ignores its parents may also lie further down than what moves.
    const Handle<GameObject> holder = Place({0, 0, 80, 80}, overlay);
    Place({0, 0, 80, 80}, holder)->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    // Builds a frame first, so that what is asked for afterwards comes from the change alone.
    const auto asksForFrame = [&](const std::function<void()>& change) {
        Step();
        Renderer_.BuildFrame();
        change();
        return Renderer_.NeedsFrame();
    };

    EXPECT_FALSE(asksForFrame([&] { hidden->GetTransform()->SetAngle(10); }));
    EXPECT_TRUE(asksForFrame([&] { revealed->GetTransform()->SetAngle(10); }));
    // The holder draws nothing and lies under the clear group, yet a group below it ignores its
    // parents, so what is under that one might show and the move has to ask for a frame.
    EXPECT_TRUE(asksForFrame([&] { holder->GetTransform()->SetAngle(10); }));
    EXPECT_TRUE(asksForFrame([&] { hidden->SetColor(Blue); })) << "Only movements are passed over.";
    group->SetBlocksRaycasts(true);
    EXPECT_TRUE(asksForFrame([&] { hidden->GetTransform()->SetAngle(20); })) << "It can still be touched.";
    group->SetBlocksRaycasts(false);
    EXPECT_TRUE(asksForFrame([&] { group->SetAlpha(1); }));
    // The same movement that was passed over while the group was clear asks for a frame now that
    // it shows.
    EXPECT_TRUE(asksForFrame([&] { hidden->GetTransform()->SetAngle(30); }));
    ExpectPixels(Renderer_.CaptureScreen(), {{25, 25, "0000FF"}});
}

TEST_F(RendererTest, DrawingsAreSharpAtAnySizeEvenAfterTheAtlasFillsUp) {
    const Handle<Image> image = Add<Image>({0.3f, 0, 200, 200});
    image->SetSprite(New<Sprite>("halves", R"(<svg viewBox="0 0 2 2"><rect width="2" height="2" fill="#0000FF"/>
                                               <rect width="1" height="1" fill="#FF0000"/></svg>)"));
    for (const int side : {50, 1100, 1200}) {
        Screen::Current().SetSize({side, side});
        // The image is shifted by 0.3 units, which the renderer rounds to whole pixels: at 1100
        // pixels that is 1.65, so the edge lies at 550 + 2 = 552, and at 50 pixels it is 0.075 and
        // the edge stays at 25.
        const int middle = side / 2 + static_cast<int>(std::round(0.3f * side / Size.x));
        // Neighbouring pixels on either side of the edge must have pure colours; a drawing
        // stretched from another size would blend them.
        ExpectPixels(
            Renderer_.CaptureScreen(),
            {{middle - 1, side / 2, "FF0000"}, {middle, side / 2, "0000FF"}, {middle - 1, side / 2 - 1, "0000FF"}});
    }
}

TEST_F(RendererTest, TheAtlasGrowsForAFrameThatNeedsItAndShrinksOnceTheFramesNeedFarLess) {
    AddHalves();
    // Returns the side of the atlas after the screen has had that size for a few frames. Building
    // them is enough for this, without presenting, and the picture shows that both halves survived
    // a change of page.
    const auto drawAt = [&](int side) {
        RunFramesAt(side, false);
        ExpectPixels(Renderer_.CaptureScreen(), {{side / 4, side / 2, "FF0000"}, {side * 3 / 4, side / 2, "0000FF"}});
        return Atlas::Instance().Side();
    };

    // Each half is drawn from a square as tall as the screen.
    EXPECT_EQ(drawAt(2000), 2 * Atlas::SmallestSide) << "Two drawings of 2000 pixels do not fit in the smaller page.";
    // The same need that would not have to keep a large page still does not shrink it; the page
    // goes down once the frames need far less.
    EXPECT_EQ(drawAt(1200), 2 * Atlas::SmallestSide) << "They would still fill most of it.";
    EXPECT_EQ(drawAt(400), Atlas::SmallestSide);
    // Growing must work again after the atlas has shrunk.
    EXPECT_EQ(drawAt(2000), 2 * Atlas::SmallestSide);
}

#if !__has_feature(address_sanitizer)
TEST_F(RendererTest, AnAtlasThatShrinksLeavesNoLargerPageBehind) {
    AddHalves();
    // Frames follow one another as fast as the driver takes them, which is when it used to keep a page.
    for (int cycle = 0; cycle < 4; ++cycle) {
        RunFramesAt(2000, true);
        ASSERT_EQ(Atlas::Instance().Side(), 2 * Atlas::SmallestSide);
        RunFramesAt(400, true);
        ASSERT_EQ(Atlas::Instance().Side(), Atlas::SmallestSide);
    }
    // Twice the side is four times the area, at 4 bytes for a pixel: with a smallest side of 1024,
    // for example, this would be 16384. The 4LL makes the product 64 bits wide.
    constexpr std::int64_t LargerPageKilobytes = 4LL * Atlas::SmallestSide * Atlas::SmallestSide * 4 / 1024;
    // The smaller page is a quarter of the larger one and may remain. Half lies between the two,
    // so the check fails if a larger page is still held in memory.
    EXPECT_LT(LargestResidentAnonymousMapping(), LargerPageKilobytes / 2);
}
#endif

TEST_F(RendererTest, ATurnedGlyphLooksTheSameWhateverLiesBesideItInTheAtlas) {
    Fill({0, 0, 200, 200}, Color::FromRgb(0xFFFFFF));
    const Handle<TextLabel> label = Add<TextLabel>({0, 100, 100, 100});
    label->SetText("H");
    label->SetFontSize(40);
    label->SetColor(Color::FromRgb(0x000000));
    // At an angle the glyph is sampled between the atlas's pixels, where a neighbour lying too
    // close would bleed into its edges.
    label->GetTransform()->SetLocalEulerAngles({0, 0, 30});
    // The left 100 columns alone: the squares start at 110, so whatever differs here comes from
    // the atlas and not from the squares themselves.
    const auto glyphArea = [&] {
        const Bitmap picture = Renderer_.CaptureScreen();
        std::vector<Color> pixels;
        for (int x = 0; x < 100; ++x) {
            for (int y = 0; y < Size.y; ++y) pixels.push_back(picture.GetPixel(x, y));
        }
        return pixels;
    };
    const std::vector<Color> alone = glyphArea();

    // Squares of a few heights, drawn away from the glyph; one of them shares its shelf and is packed beside it.
    Atlas::Instance().Clear();
    // Nine squares, from 16 to 48 in steps of 4, each under a name of its own.
    for (int side = 16; side <= 48; side += 4) {
        const auto extent = static_cast<float>(side);
        Add<Image>({110, 0, extent, extent})
            ->SetSprite(New<Sprite>(fmt::format("square {}", side),
                                    R"(<svg viewBox="0 0 1 1"><rect width="1" height="1" fill="#FF0000"/></svg>)"));
    }
    const std::vector<Color> besideSquares = glyphArea();
    float largest = 0;
    for (std::size_t i = 0; i < alone.size(); ++i)
        largest = std::max(largest, glm::distance(alone[i].ToVector(), besideSquares[i].ToVector()));
    // The limit is under 3 steps of 255, so rounding passes and a trace of red does not.
    EXPECT_LT(largest, 0.01f);
}

TEST_F(RendererTest, DrawingsAreDrawnAgainForANewDevice) {
    const Handle<Image> image = Add<Image>({0, 0, 200, 200});
    image->SetSprite(New<Sprite>("red", R"(<svg viewBox="0 0 1 1"><rect width="1" height="1" fill="#FF0000"/></svg>)"));
    ExpectPixels(Renderer_.CaptureScreen(), {{100, 100, "FF0000"}});
    // The atlas's contents on the old device go with it, so the same scene has to be drawn from
    // the start.
    GraphicsDevice::Close();
    ExpectPixels(Renderer_.CaptureScreen(), {{100, 100, "FF0000"}});
}

TEST_F(RendererTest, ALargeDrawingStandsInBlurredUntilTheWorkerHasMadeItThenStaysSharp) {
    const Handle<Image> image = Add<Image>({0, 0, 200, 200});
    image->SetSprite(Halves("large halves"));
    Screen::Current().SetSize({400, 400});
    const auto liveFrame = [&] {
        Step();
        return GraphicsDevice::Current().DrawToBitmap(Renderer_.BuildFrame(), {400, 400}, Color::Black);
    };
    // The corner where the red quarter meets the blue, on its red side. Stretching a smaller
    // drawing mixes blue into this pixel, and a drawing of the right size leaves it pure.
    const auto edge = [](const Bitmap& picture) { return picture.GetPixel(199, 200); };

    EXPECT_GT(glm::distance(edge(liveFrame()).ToVector(), Red.ToVector()), 0.1f) << "The stand-in is smaller.";
    EXPECT_TRUE(Renderer_.NeedsFrame());
    ASSERT_TRUE(MainThread::Settle());
    ExpectPixels(liveFrame(), {{199, 200, "FF0000"}, {200, 200, "0000FF"}, {199, 199, "0000FF"}});
    EXPECT_FALSE(Renderer_.NeedsFrame());

    // An emptied atlas is filled from what was made, with no frame in between.
    Atlas::Instance().Clear();
    // A small change, so that there is something to build; at 0.99 the colours stay within what
    // the probes allow. No wait follows, so the sharp edge must come from a drawing that was kept
    // outside the atlas.
    image->SetColor(Color::White.WithAlpha(0.99f));
    ExpectPixels(liveFrame(), {{199, 200, "FF0000"}, {200, 200, "0000FF"}});
}

TEST_F(RendererTest, SmallDrawingsNewToAFrameAreAllInIt) {
    // More than there are threads to make them, each twice at the same size: in a column's upper and lower half.
    constexpr int Columns = 10;
    constexpr float Width = static_cast<float>(Size.x) / Columns;
    // Colours that differ by 25 steps from column to column, 00FF80 for the first and E11E80 for
    // the last, so that mixed-up columns are caught.
    const auto colour = [](int column) { return fmt::format("{:02X}{:02X}80", 25 * column, 255 - 25 * column); };
    for (int column = 0; column < Columns; ++column) {
        const auto sprite = New<Sprite>(
            fmt::format("column {}", column),
            fmt::format(R"(<svg viewBox="0 0 1 4"><rect width="1" height="4" fill="#{}"/></svg>)", colour(column)));
        for (const float bottom : {0.f, Size.y / 2.f})
            Add<Image>({column * Width, bottom, Width, Size.y / 2.f})->SetSprite(sprite);
    }

    Step();
    const Bitmap picture = GraphicsDevice::Current().DrawToBitmap(Renderer_.BuildFrame(), Size, Color::Black);
    for (int column = 0; column < Columns; ++column) {
        // Kept in a variable because the probes hold just a pointer to its text.
        const std::string hex = colour(column);
        const int x = static_cast<int>((column + 0.5f) * Width);
        ExpectPixels(picture, {{x, Size.y / 4, hex.c_str()}, {x, Size.y * 3 / 4, hex.c_str()}});
    }
    // Nothing was left to the worker: the one frame built has them all.
    EXPECT_FALSE(Renderer_.NeedsFrame());
}

TEST_F(RendererTest, ASmallDrawingIsMadeAtOnceAtItsFirstSizeAndOnTheWorkerAtTheNextWhileTheFirstStandsIn) {
    const Handle<Image> image = Add<Image>({0, 0, 200, 200});
    // The image spans the screen, so the size of the drawing in pixels is the side of the screen:
    // 100 at first and 150 next.
    const auto sprite = Halves("small halves");
    image->SetSprite(sprite);
    const auto liveFrame = [&](int side) {
        Screen::Current().SetSize({side, side});
        Step();
        return GraphicsDevice::Current().DrawToBitmap(Renderer_.BuildFrame(), {side, side}, Color::Black);
    };

    ExpectPixels(liveFrame(100), {{49, 50, "FF0000"}, {50, 50, "0000FF"}, {49, 49, "0000FF"}});
    EXPECT_FALSE(Renderer_.NeedsFrame());

    bool wasMadeOnTheWorker = false;
    // Runs at least once, as the new size is not noticed before a frame is stepped, and at most 8
    // times, so that a renderer that never rests cannot hang the test.
    for (int frame = 0; frame < 8 && (frame == 0 || Renderer_.NeedsFrame()); ++frame) {
        liveFrame(150);
        // Asked between the frame and the wait, because once the main thread has settled nothing
        // is pending. One sighting in any of the frames is enough.
        wasMadeOnTheWorker |= SpriteRasters::Instance().IsPending({sprite->Fingerprint(), 150});
        ASSERT_TRUE(MainThread::Settle());
    }
    EXPECT_TRUE(wasMadeOnTheWorker);
    ExpectPixels(liveFrame(150), {{74, 75, "FF0000"}, {75, 75, "0000FF"}, {74, 74, "0000FF"}});
    EXPECT_FALSE(Renderer_.NeedsFrame());
}

TEST_F(RendererTest, AFrameThatScrollsWaitsForNoDrawingAndShowsWhatComesIntoViewOnceItIsMade) {
    const Handle<Image> image = Add<Image>({0, 0, 100, 100});
    image->SetSprite(Halves("scrolled halves"));
    const auto scrollingFrame = [&](bool scrolls) {
        Step();
        // Noted after the step and before the frame is built, so that it holds for the frame that
        // is about to be made.
        if (scrolls) Renderer_.NoteScrolling();
        return GraphicsDevice::Current().DrawToBitmap(Renderer_.BuildFrame(), Size, Color::Black);
    };

    // With no other size of the drawing to stand in, its place stays empty and the black ground
    // shows.
    ExpectPixels(scrollingFrame(true), {{25, 25, "000000"}, {75, 75, "000000"}});
    EXPECT_TRUE(Renderer_.NeedsFrame());
    ASSERT_TRUE(MainThread::Settle());
    ExpectPixels(scrollingFrame(true), {{49, 50, "FF0000"}, {50, 50, "0000FF"}, {49, 49, "0000FF"}});

    // At a new size, about its centre, the size in the atlas stands in meanwhile.
    image->GetTransform()->SetSizeDelta({150, 150});
    ExpectPixels(scrollingFrame(true), {{25, 100, "FF0000"}, {100, 25, "0000FF"}});
    EXPECT_TRUE(Renderer_.NeedsFrame());
    ASSERT_TRUE(MainThread::Settle());
    scrollingFrame(true);  // The first frame at a new size is drawn unaligned, from a size kept for that.
    ASSERT_TRUE(MainThread::Settle());
    ExpectPixels(scrollingFrame(false), {{49, 50, "FF0000"}, {50, 50, "0000FF"}, {49, 49, "0000FF"}});
    EXPECT_FALSE(Renderer_.NeedsFrame());
}

TEST_F(RendererTest, AFrameThatScrollsWaitsForNoGlyphAndShowsItOnceItIsMadeOrAnotherPlaceOfItMeanwhile) {
    // A size that no other test sets, so that none of its glyphs is in the atlas yet.
    const Handle<TextLabel> label = Add<TextLabel>({20, 80, 160, 40});
    label->SetText("Wqz");
    label->SetFontSize(29.75f);
    label->SetColor(Color::White);
    const auto frame = [&](bool scrolls) {
        Step();
        if (scrolls) Renderer_.NoteScrolling();
        return GraphicsDevice::Current().DrawToBitmap(Renderer_.BuildFrame(), Size, Color::Black);
    };
    // Counts the pixels with any red in them; the text is white on black, so these are the ones
    // that a glyph touches.
    const auto inked = [](const Bitmap& picture) {
        int count = 0;
        for (int x = 0; x < picture.Width; ++x) {
            for (int y = 0; y < picture.Height; ++y) count += picture.GetPixel(x, y).R > 0;
        }
        return count;
    };

    EXPECT_EQ(inked(frame(true)), 0);
    EXPECT_TRUE(Renderer_.NeedsFrame());
    ASSERT_TRUE(MainThread::Settle());
    const Bitmap made = frame(true);
    EXPECT_GT(inked(made), 0);
    // A frame that does not scroll waits for what it lacks, so equality shows that the scrolled
    // one was complete.
    EXPECT_EQ(made.Pixels, frame(false).Pixels);
    EXPECT_FALSE(Renderer_.NeedsFrame());

    // A quarter of a pixel on, the glyphs drawn a quarter of a pixel off stand in.
    label->GetTransform()->SetAnchoredX(label->GetTransform()->AnchoredPosition().x + 0.25f);
    EXPECT_GT(inked(frame(true)), 0);
    EXPECT_TRUE(Renderer_.NeedsFrame());
    ASSERT_TRUE(MainThread::Settle());
    const Bitmap moved = frame(true);
    EXPECT_NE(moved.Pixels, made.Pixels);
    EXPECT_EQ(moved.Pixels, frame(false).Pixels);
}

TEST_F(RendererTest, ADrawingThatAppearsWhenMadeIsMadeOnTheWorkerAndShowsInTheFrameAfter) {
    const Handle<Image> image = Add<Image>({0, 0, 100, 100});
    const auto sprite = New<Sprite>("fetched", R"(<svg viewBox="0 0 2 2"><rect width="2" height="2" fill="#0000FF"/>
                                                   <rect width="1" height="1" fill="#FF0000"/></svg>)");
    // Set before the image gets the sprite, so that its first frame already finds it.
    sprite->LetAppearWhenMade();
    image->SetSprite(sprite);
    const auto frame = [&] {
        Step();
        return GraphicsDevice::Current().DrawToBitmap(Renderer_.BuildFrame(), Size, Color::Black);
    };

    ExpectPixels(frame(), {{25, 25, "000000"}, {75, 75, "000000"}});
    EXPECT_TRUE(Renderer_.NeedsFrame());
    ASSERT_TRUE(MainThread::Settle());
    ExpectPixels(frame(), {{49, 50, "FF0000"}, {50, 50, "0000FF"}, {49, 49, "0000FF"}});
    EXPECT_FALSE(Renderer_.NeedsFrame());

    // A picture taken of the screen has no frame after it, so it waits.
    const auto green =
        New<Sprite>("fetched", R"(<svg viewBox="0 0 2 2"><rect width="2" height="2" fill="#00FF00"/></svg>)");
    // The same name as the blue and red one but other contents, so what was made for that one does
    // not serve here.
    green->LetAppearWhenMade();
    image->SetSprite(green);
    Step();
    ExpectPixels(Renderer_.CaptureScreen(), {{50, 50, "00FF00"}});
}

TEST_F(RendererTest, ACameraWithATargetTakesItsCanvasOffTheScreen) {
    const Handle<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
    // Nothing to draw into has been set yet.
    EXPECT_THROW(camera->Render(), InvalidOperationError);
    camera->GetTransform()->SetPosition({1000, 0, 0});
    camera->SetTargetSize(20, 40);
    const Handle<Canvas> poster = GameObject::Create("Poster")->AddComponent<Canvas>();
    poster->SetWorldCamera(camera);
    Fill({0, 0, 20, 10}, Red.WithAlpha(0.5f), poster);
    Fill({0, 0, 200, 200}, Blue);

    // Row 9 is the last of the fill and row 10 is clear: the target keeps alpha and has no ground
    // colour of its own.
    ExpectPixels(camera->Render(), {{5, 9, "FF000080"}, {5, 10, "00000000"}});
    // The poster's red would lie in this corner if its canvas were drawn on the screen as well.
    ExpectPixels(Renderer_.CaptureScreen(), {{5, 5, "0000FF"}});

    Add<Image>({0, 0, 20, 40})->SetSprite(New<Sprite>(camera->TargetTexture()));
    // The target is shown pixel for pixel. Half red over blue gives 80007F, and where the target
    // is clear the blue shows unchanged.
    ExpectPixels(Renderer_.CaptureScreen(), {{5, 5, "80007F"}, {5, 30, "0000FF"}});
}

TEST_F(RendererTest, ACameraThatSeesWhatItSawBeforeGivesThePictureOfNowWhateverChangedMeanwhile) {
    const auto [camera, poster] = Poster(20, 20);
    const Handle<Image> image = Fill({0, 0, 20, 20}, Color::White, poster);
    const auto picture = New<Texture>(Bitmap::Blank(2, 2));
    // Replaces the pixels of the texture that the sprite goes on using. A kept picture that was
    // matched by the texture's identity alone would come back in the old colour.
    const auto paint = [&](Color color) {
        Bitmap pixels = Bitmap::Blank(2, 2);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 2; ++x) pixels.SetPixel(x, y, color);
        }
        picture->SetPixels(std::move(pixels));
    };
    paint(Red);
    image->SetSprite(New<Sprite>(picture));

    // The steps add up: the grey tint set halfway stays, so full blue, green and blue again are
    // seen at half strength from then on.
    struct Change {
        const char* What;
        std::function<void()> Make;
        const char* Seen;
    };
    const Change changes[] = {
        {"nothing", [] {}, "FF0000"},
        {"nothing again", [] {}, "FF0000"},
        {"the texture's pixels", [&] { paint(Blue); }, "0000FF"},
        {"the tint", [&] { image->SetColor(Color::FromRgb(0x808080)); }, "000080"},
        {"the sprite, for a drawing",
         [&] {
             image->SetSprite(New<Sprite>(
                 "green square", R"(<svg viewBox="0 0 1 1"><rect width="1" height="1" fill="#00FF00"/></svg>)"));
         },
         "008000"},
        {"the atlas, emptied", [] { Atlas::Instance().Clear(); }, "008000"},
        {"the texture again", [&] { image->SetSprite(New<Sprite>(picture)); }, "000080"},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.What);
        change.Make();
        ExpectPixels(camera->Render(), {{10, 10, change.Seen}});
    }
}

TEST_F(RendererTest, ACameraThatSeesTheSameDrawingsPaintedElsewhereInTheAtlasGivesThePictureItKept) {
    const auto [camera, poster] = Poster(60, 40);
    Fill({0, 0, 60, 40}, Color::White, poster);
    Add<Image>({4, 4, 16, 16}, poster)->SetSprite(Sprite::Load("coin"));
    const Handle<TextLabel> label = Add<TextLabel>({0, 20, 60, 20}, poster);
    label->SetText("Quillo");
    const Bitmap first = camera->Render();
    // Counted after the first picture, so that what follows can tell a picture that was kept from
    // an equal one that was drawn again; the pixels alone could not.
    const std::uint64_t drawn = Renderer_.CapturesDrawn();

    // Emptied, as play leaves it, and another drawing placed first, so that the poster's lie elsewhere.
    Atlas::Instance().Clear();
    Add<Image>({0, 0, 30, 30})
        ->SetSprite(
            New<Sprite>("blue square", R"(<svg viewBox="0 0 1 1"><rect width="1" height="1" fill="#0000FF"/></svg>)"));
    // Puts the blue square into the emptied atlas before the poster is seen again, so that its
    // coin and letters land in other places than before.
    Renderer_.BuildFrame();
    EXPECT_EQ(camera->Render().Pixels, first.Pixels);
    EXPECT_EQ(Renderer_.CapturesDrawn(), drawn);

    label->SetText("Quilla");
    EXPECT_NE(camera->Render().Pixels, first.Pixels);
    // A new letter changes the picture itself, which shows that the kept one is not handed out
    // regardless.
    EXPECT_EQ(Renderer_.CapturesDrawn(), drawn + 1);
}

TEST_F(RendererTest, APictureOfTheScreenTakenBetweenFramesLeavesTheNextFrameAsIfDrawnWhole) {
    const Handle<Image> backdrop = Fill({0, 0, 200, 200}, Blue);
    const Handle<Image> sparkle = Fill({10, 10, 8, 8}, Color::White);
    Step();
    Renderer_.DrawFrame({0, 0});

    // The picture shows what the next frame will not.
    backdrop->SetColor(Red);
    ExpectPixels(Renderer_.CaptureScreen(), {{100, 100, "FF0000"}});
    backdrop->SetColor(Blue);
    // From the middle of the screen, which puts the sparkle's centre at 20, 20.
    sparkle->GetTransform()->SetLocalPosition({-80, -80, 0});
    Step();
    GraphicsDevice& device = GraphicsDevice::Current();
    EXPECT_TRUE(Renderer_.DrawFrame({0, 0}));
    const Bitmap after = device.ReadPresented();
    ExpectPixels(after, {{100, 100, "0000FF"}, {20, 20, "FFFFFF"}});
    // Forced, as nothing has changed since the last frame, and drawn whole for the comparison.
    EXPECT_TRUE(Renderer_.DrawFrame({0, 0}, true));
    EXPECT_EQ(after.Pixels, device.ReadPresented().Pixels);
}

TEST_F(RendererTest, APictureDrawnSmallerBlendsItsPixels) {
    // Drawn at 8 pixels, 64 shrinks by a whole factor of 8 and 45 by 5.625, so neither an even nor
    // an uneven fit may fall back to picking single stripes, which would give pure red or blue.
    for (const int side : {64, 45}) {
        Bitmap stripes = Bitmap::Blank(side, side);
        for (int x = 0; x < side; ++x) {
            for (int y = 0; y < side; ++y) stripes.SetPixel(x, y, x % 2 ? Red : Blue);
        }
        Add<Image>({0, 0, 8, 8})->SetSprite(New<Sprite>(New<Texture>(std::move(stripes))));
        ExpectPixels(Renderer_.CaptureScreen(), {{4, 4, "800080"}});
    }
}

TEST_F(RendererTest, EveryShaderCompilesAndEverySpriteDraws) {
    // One picture with all shaders in it is enough, since a shader that does not compile makes the
    // capture throw.
    for (const Shader& shader : Shader::All()) Add<Image>({0, 0, 9, 9})->SetMaterial(New<Material>(shader.Name));
    EXPECT_NO_THROW(Renderer_.CaptureScreen());

    for (const std::string& file : Assets::ListFiles("sprites", ".svg")) {
        // The name that Load takes is the path below the folder without its ending:
        // sprites/icons/coin.svg would become icons/coin.
        const std::string name = std::filesystem::path(file).lexically_relative("sprites").replace_extension();
        const Bitmap drawn = Sprite::Load(name)->Rasterize(64);
        // A drawing that was read but paints nothing would equal a blank bitmap of its own size.
        EXPECT_NE(drawn.Pixels, Bitmap::Blank(drawn.Width, drawn.Height).Pixels) << file;
    }
}

TEST(BitmapTest, SurvivesEncodingAndRefusesOtherBytes) {
    Bitmap bitmap = Bitmap::Blank(3, 2);
    // Half transparent and off centre in a bitmap that is not square, so lost alpha or swapped
    // axes would make the decoded pixels differ.
    bitmap.SetPixel(2, 0, Red.WithAlpha(0.5f));
    std::vector<std::uint8_t> png = bitmap.EncodePng();
    EXPECT_EQ(Bitmap::Decode(png)->Pixels, bitmap.Pixels);
    // JPEG loses detail and has no alpha, so the size is compared and not the pixels.
    EXPECT_EQ(Bitmap::Decode(bitmap.EncodeJpg())->Width, 3);

    // Leaves the 8 bytes of the signature and the start of the header, so the bytes still look
    // like a PNG and break off in its first chunk.
    png.resize(20);
    EXPECT_FALSE(Bitmap::Decode(png));
    EXPECT_FALSE(Bitmap::Decode({}));
}

}  // namespace
}  // namespace Velkor
