#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <utility>

#include "base/random.h"
#include "engine/assets/assets.h"
#include "engine/render/atlas.h"
#include "engine/render/canvas_group.h"
#include "engine/render/display_events.h"
#include "engine/render/graphics_device.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/part_composer.h"
#include "engine/render/rect_mask.h"
#include "engine/render/renderer.h"
#include "engine/text/text_label.h"
#include "engine/window/window.h"
#include "support/engine/canvas_fixture.h"

// Last, since Xlib's macros would change what the headers above declare.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shm.h>

extern char** environ;

namespace Velkor {
namespace {

/// A virtual display of the test's own while it lasts, or, without Xvfb, the display that there is. Windows open on
/// it, where the tests' other windows are drawn off screen. A display that is shared, as a desktop's is, shows the
/// windows of tests that run at the same time over one another, and a window that another covers reads back as black.
class TestDisplay {
public:
    TestDisplay() {
        if (const char* driver = std::getenv("SDL_VIDEODRIVER")) Driver_ = driver;
        setenv("SDL_VIDEODRIVER", "x11", 1);
        if (const char* display = std::getenv("DISPLAY")) Display_ = display;
        if (StartServer()) return;
        IsAvailable_ = Display_ && !Display_->empty();
    }
    TestDisplay(const TestDisplay&) = delete;
    TestDisplay& operator=(const TestDisplay&) = delete;

    ~TestDisplay() {
        Driver_ ? setenv("SDL_VIDEODRIVER", Driver_->c_str(), 1) : unsetenv("SDL_VIDEODRIVER");
        if (Server_ <= 0) return;
        Display_ ? setenv("DISPLAY", Display_->c_str(), 1) : unsetenv("DISPLAY");
        StopServer();
    }

    bool IsAvailable() const { return IsAvailable_; }

private:
    bool StartServer() {
        int ends[2];
        if (pipe(ends) != 0) return false;
        // The server outlives no test: a shell starts it and stops it once the pipe whose end this process holds
        // closes, as it does when the process ends however it ends (a sanitizer's abort runs no destructor). Neither
        // holds this process's output, which a test runner reads until every writer has closed it.
        int life[2];
        if (pipe2(life, O_CLOEXEC) != 0) {
            close(ends[0]);
            close(ends[1]);
            return false;
        }
        const std::string written = std::to_string(ends[1]);
        const char* script = "Xvfb \"$@\" </dev/null & server=$!; read -r line; kill $server; wait $server";
        const char* arguments[] = {"sh",      "-c", script,       "sh",        "-displayfd", written.c_str(),
                                   "-screen", "0",  "640x480x24", "-nolisten", "tcp",        nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        posix_spawn_file_actions_adddup2(&actions, life[0], STDIN_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const bool started =
            posix_spawnp(&Server_, "sh", &actions, nullptr, const_cast<char**>(arguments), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        if (!started) Server_ = 0;
        close(ends[1]);
        close(life[0]);
        Life_ = life[1];
        // The server writes its display's number once it takes connections.
        std::string number;
        pollfd waited{ends[0], POLLIN, 0};
        for (char digit = 0;
             started && poll(&waited, 1, 20'000) == 1 && read(ends[0], &digit, 1) == 1 && digit != '\n';) {
            number += digit;
        }
        close(ends[0]);
        if (number.empty()) {
            StopServer();
            return false;
        }
        setenv("DISPLAY", (":" + number).c_str(), 1);
        IsAvailable_ = true;
        return true;
    }

    void StopServer() {
        close(Life_);
        Life_ = -1;
        if (Server_ > 0) waitpid(Server_, nullptr, 0);
        Server_ = 0;
    }

    std::optional<std::string> Driver_;
    std::optional<std::string> Display_;
    pid_t Server_ = 0;
    /// The end of the pipe whose closing stops the server.
    int Life_ = -1;
    bool IsAvailable_ = false;
};

/// A rounded box of the design system's shader, as its components lay it out: Uv0 spans a square of the box's reach
/// about its centre, in four quads that meet there, with the outline's colour in the normals and the fill's in the
/// corners, which may differ.
class RoundedBox : public Graphic {
public:
    float Reach = 0;
    Color Ink = Color::FromRgb(0x1A2B80);
    std::optional<Color> TopColor;

protected:
    void OnPopulateMesh(Mesh& mesh) override {
        const Vector2 size = GetTransform()->Size();
        const float reach = std::max(Reach, std::max(size.x, size.y));
        const Color bottom = GetColor();
        const Color top = TopColor.value_or(bottom);
        const auto vertexAt = [&](float x, float y) -> Vertex {
            const Color fill = bottom + (top - bottom) * ((y + 1) / 2);
            return {.Position = {x * reach, y * reach, 0},
                    .Color = fill.ToBytes(),
                    .Uv0 = {(x + 1) / 2, (y + 1) / 2, 0, 0},
                    .Uv1 = {size, 0, 0},
                    .Normal = {Ink.R, Ink.G, Ink.B}};
        };
        for (const float x : {-1.f, 0.f}) {
            for (const float y : {-1.f, 0.f})
                mesh.AddQuad({vertexAt(x, y), vertexAt(x, y + 1), vertexAt(x + 1, y + 1), vertexAt(x + 1, y)});
        }
    }
};

class WindowPresentTest : public CanvasFixture {
protected:
    static constexpr glm::ivec2 WindowSize{Size.x + 40, Size.y};
    /// The screen stands in the window's middle, beside a band of the background on each side.
    static constexpr glm::ivec2 Origin{20, 0};

    ~WindowPresentTest() override { GraphicsDevice::Close(); }

    Handle<Image> Fill(Rect rect, Color color, const AnyObject& parent = nullptr) {
        const Handle<Image> image = Add<Image>(rect, parent);
        image->SetColor(color);
        return image;
    }

    /// What the window shows now, row by row from the top, three bytes a pixel.
    static std::vector<std::uint8_t> ReadWindow(glm::ivec2 size = WindowSize) {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        EXPECT_TRUE(SDL_GetWindowWMInfo(GraphicsDevice::Current().Context().NativeWindow(), &info));
        ::Display* const display = info.info.x11.display;
        XSync(display, False);
        XImage* const image = XGetImage(display, info.info.x11.window, 0, 0, size.x, size.y, AllPlanes, ZPixmap);
        std::vector<std::uint8_t> pixels;
        if (!image) return pixels;
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                pixels.insert(pixels.end(), {static_cast<std::uint8_t>(pixel >> 16),
                                             static_cast<std::uint8_t>(pixel >> 8), static_cast<std::uint8_t>(pixel)});
            }
        }
        XDestroyImage(image);
        return pixels;
    }

    /// The part of what the window shows where the screen stands.
    static std::vector<std::uint8_t> ScreenIn(const std::vector<std::uint8_t>& window) {
        std::vector<std::uint8_t> screen;
        for (int y = Origin.y; y < Origin.y + Size.y; ++y) {
            const auto row = window.begin() + (y * WindowSize.x + Origin.x) * 3;
            screen.insert(screen.end(), row, row + Size.x * 3);
        }
        return screen;
    }

    static std::vector<std::uint8_t> RgbOf(const Bitmap& picture) {
        std::vector<std::uint8_t> rgb;
        for (std::size_t at = 0; at < picture.Pixels.size(); at += Bitmap::BytesPerPixel) {
            rgb.insert(rgb.end(), picture.Pixels.begin() + at, picture.Pixels.begin() + at + 3);
        }
        return rgb;
    }

    static long long PixelsOf(const std::vector<PixelArea>& areas) {
        long long pixels = 0;
        for (const PixelArea& area : areas) pixels += area.Pixels();
        return pixels;
    }

    static constexpr const char* NoDisplay =
        "There is no display, and Xvfb could not be started to make one: install the package xvfb (./dev does).";

    static constexpr const char* NoSharedPixels =
        "The display takes no pixels made apart from GL: a local X server, as the test's own Xvfb is, shares memory "
        "with its clients.";

    GraphicsDevice& Open(glm::ivec2 size = WindowSize) {
        GraphicsDevice& device = GraphicsDevice::OpenWindow("Quillo", size);
        SDL_ShowWindow(device.Context().NativeWindow());
        return device;
    }

    /// A window opened on the display, its connection and native window, and what watches its events, with SDL's
    /// queue emptied of what came as it opened.
    struct WatchedWindow {
        SDL_Window* Window = nullptr;
        ::Display* Display = nullptr;
        ::Window Native = 0;
        std::unique_ptr<DisplayEvents> Events;
    };
    WatchedWindow OpenWatched();

    /// A rounded, faded mask over a background, a sparkle that moves and turns across it, and one far off that fades.
    void BuildScene() {
        Fill({0, 0, 200, 200}, Color::FromRgb(0x204060));
        const Handle<RectMask> mask = Add<RectMask>({20, 20, 160, 120});
        mask->SetCornerRadii({12, 12, 12, 12});
        mask->AddComponent<CanvasGroup>()->SetAlpha(0.6f);
        Fill({-10, -10, 100, 80}, Color::FromRgb(0xFF0000).WithAlpha(0.7f), mask);
        Sparkle_ = Add<Image>({0, 0, 14, 14});
        Sparkle_->SetSprite(Sprite::Load("coin"));
        FarSparkle_ = Add<Image>({176, 176, 10, 10});
        FarSparkle_->SetSprite(Sprite::Load("coin"));
    }

    std::vector<PixelArea> DrawAndShow(int frame, glm::ivec2 origin = Origin) {
        // From the middle of the screen.
        Sparkle_->GetTransform()->SetLocalPosition({-60.3f + 17 * frame, -70 + 13.7f * frame, 0});
        Sparkle_->GetTransform()->SetAngle(25.f * frame);
        FarSparkle_->SetColor(Color::White.WithAlpha(0.2f + 0.1f * frame));
        Step();
        EXPECT_TRUE(Renderer_.DrawFrame(origin));
        GraphicsDevice& device = GraphicsDevice::Current();
        device.Show();
        return device.LastShownParts();
    }

    /// Each frame is swapped in whole, though drawn again only where it changed, and shows what a frame drawn whole
    /// shows.
    void ExpectShownWholeAsDrawnWhole(GraphicsDevice& device) {
        DrawAndShow(-1);
        for (int frame = 0; frame < 5; ++frame) {
            EXPECT_TRUE(DrawAndShow(frame).empty()) << "frame " << frame;
            EXPECT_LT(device.LastRedrawnPixels(), Size.x * Size.y / 8) << "frame " << frame;
            const std::vector<std::uint8_t> shown = ReadWindow();
            ASSERT_EQ(shown.size(), static_cast<std::size_t>(WindowSize.x * WindowSize.y * 3));
            EXPECT_EQ(ScreenIn(shown), RgbOf(device.ReadPresented())) << "The kept picture stands at the origin.";

            // Drawn whole and shown again, then drawn as the next frame expects to find it.
            EXPECT_TRUE(Renderer_.DrawBuiltFrame(Origin, true));
            device.Show();
            EXPECT_EQ(shown, ReadWindow()) << "after frame " << frame;
        }
    }

    /// Whether two pictures of the window differ by no more than a part made on the processor may.
    static bool AreWithinComposedBound(const std::vector<std::uint8_t>& shown, const std::vector<std::uint8_t>& whole) {
        if (shown.size() != whole.size()) return false;
        for (std::size_t at = 0; at < shown.size(); ++at) {
            if (std::abs(shown[at] - whole[at]) > GraphicsDevice::PartsComposedWithin) return false;
        }
        return true;
    }

    /// Whether what the window shows lies as near to the same frame drawn whole as parts made on the processor may.
    bool ShowsAsIfDrawnWhole() {
        const std::vector<std::uint8_t> shown = ReadWindow();
        EXPECT_TRUE(Renderer_.DrawBuiltFrame(Origin, true));
        GraphicsDevice::Current().Show();
        return AreWithinComposedBound(shown, ReadWindow());
    }

    /// Steps the stage after `change` and shows the frame; how many of its parts were made on the processor.
    int ShowChanged(const std::function<void(int)>& change, int frame) {
        change(frame);
        Step();
        EXPECT_TRUE(Renderer_.DrawFrame(Origin));
        GraphicsDevice& device = GraphicsDevice::Current();
        device.Show();
        return device.LastPartsComposed();
    }

    /// A coin over a background and a second coin, for a drawing to change above them.
    Handle<GameObject> BuildGround() {
        const Handle<GameObject> ground = Place({0, 0, 200, 200});
        Fill({0, 0, 200, 200}, Color::FromRgb(0x305070), ground);
        Add<Image>({70, 80, 40, 40}, ground)->SetSprite(Sprite::Load("coin"));
        return ground;
    }

    TestDisplay Display_;
    Renderer& Renderer_ = Renderer::Current();
    Handle<Image> Sparkle_;
    Handle<Image> FarSparkle_;
};

TEST_F(WindowPresentTest, AWindowShownOnlyWhereItsFrameChangedLooksAsIfItWereShownWhole) {
    ASSERT_TRUE(Display_.IsAvailable()) << NoDisplay;
    GraphicsDevice& device = Open();
    BuildScene();

    if (!device.Context().CanShowParts()) {
        // A GL that shows a window only whole: the kept picture is still drawn again in part.
        ExpectShownWholeAsDrawnWhole(device);
        return;
    }
    DrawAndShow(-1);
    EXPECT_TRUE(device.LastShownParts().empty()) << "The first frame is swapped in.";
    int overUnder = 0;
    for (int frame = 0; frame < 6; frame += 2) {
        // A swap leaves the back buffer undefined, so the frame after it is drawn whole, and copied to keep it.
        EXPECT_EQ(DrawAndShow(frame), std::vector<PixelArea>({{{0, 0}, WindowSize}}));
        const std::vector<PixelArea> parts = DrawAndShow(frame + 1);
        overUnder += device.LastPartsDrawnOverUnder();
        EXPECT_GT(parts.size(), 1u);
        EXPECT_LT(PixelsOf(parts), Size.x * Size.y / 8) << "What lies between the sparkles is not shown again.";
        const std::vector<std::uint8_t> shown = ReadWindow();
        const bool isComposed = device.LastPartsComposed() > 0;

        EXPECT_TRUE(Renderer_.DrawBuiltFrame(Origin, true));
        device.Show();
        EXPECT_TRUE(device.LastShownParts().empty());
        // Parts that GL draws are the very pixels of the whole; those made on the processor lie within a few levels.
        if (isComposed) {
            EXPECT_TRUE(AreWithinComposedBound(shown, ReadWindow())) << "after frame " << frame + 1;
        } else {
            EXPECT_EQ(shown, ReadWindow()) << "after frame " << frame + 1;
        }
    }
    EXPECT_GT(overUnder, 0) << "The sparkle that fades in place is drawn over a picture of what lies under it.";
}

TEST_F(WindowPresentTest, APictureTakenBetweenAWindowsFramesShowsWhatTheWindowShows) {
    ASSERT_TRUE(Display_.IsAvailable()) << NoDisplay;
    // The game's own window: the screen fills it, so the window's frames and the pictures share a viewport.
    GraphicsDevice& device = Open(Size);
    BuildScene();
    for (int frame = -1; frame < 2; ++frame) DrawAndShow(frame, {0, 0});
    const std::vector<std::uint8_t> shown = ReadWindow(Size);
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(Size.x * Size.y * 3));

    // A picture is drawn into a framebuffer of its own, whose rows GL keeps the other way up from the window's, and the
    // mask's clipping must come out the same in both, within what parts made on the processor may lie from GL's.
    EXPECT_TRUE(AreWithinComposedBound(RgbOf(Renderer_.CaptureScreen()), shown))
        << "the first picture after the window's frames";
    const std::vector<std::uint8_t> picture = RgbOf(Renderer_.CaptureScreen());
    EXPECT_TRUE(AreWithinComposedBound(picture, shown)) << "the next one";
    EXPECT_TRUE(Renderer_.DrawBuiltFrame({0, 0}, true));
    device.Show();
    EXPECT_EQ(ReadWindow(Size), picture) << "the window's first frame after the pictures";
}

TEST_F(WindowPresentTest, AWindowWhoseGlShowsItOnlyWholeLooksAsIfItsFramesWereDrawnWhole) {
    ASSERT_TRUE(Display_.IsAvailable()) << NoDisplay;
    // Only GLX can show a part of the back buffer, so a context made through EGL stands for a GL that cannot.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    GraphicsDevice& device = Open();
    SDL_ResetHint(SDL_HINT_VIDEO_X11_FORCE_EGL);
    ASSERT_FALSE(device.Context().CanShowParts());
    BuildScene();

    ExpectShownWholeAsDrawnWhole(device);
}

TEST_F(WindowPresentTest, AWindowSizedForTheDisplayShowsItsFirstFrameAllOver) {
    ASSERT_TRUE(Display_.IsAvailable()) << NoDisplay;
    const auto window = New<Window>("Quillo");
    Step();

    glm::ivec2 size(0);
    SDL_GetWindowSize(GraphicsDevice::Current().Context().NativeWindow(), &size.x, &size.y);
    const std::vector<std::uint8_t> shown = ReadWindow(size);
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(size.x * size.y * 3));
    long long black = 0;
    for (std::size_t at = 0; at < shown.size(); at += 3) black += shown[at] + shown[at + 1] + shown[at + 2] == 0;
    EXPECT_EQ(black, 0) << "of " << size.x << "x" << size.y << " pixels, left as the window was made";
}

TEST_F(WindowPresentTest, PartsMadeOnTheProcessorLookAsGlDrawsThem) {
    ASSERT_TRUE(Display_.IsAvailable()) << NoDisplay;
    GraphicsDevice& device = Open();
    ASSERT_TRUE(device.Context().CanPutParts()) << NoSharedPixels;
    Renderer_.CheckFrames(true);
    const Color tints[] = {Color::FromRgb(0xFFD95C), Color::FromRgb(0x80E0FF, 0.8f), Color::FromRgb(0xFF7B66, 0.6f)};
    const auto coin = [&](Rect rect, const AnyObject& parent) {
        const Handle<Image> image = Add<Image>(rect, parent);
        image->SetSprite(Sprite::Load("coin"));
        return image;
    };
    const auto solid = [](const std::vector<std::pair<const char*, float>>& properties) {
        const auto material = New<Material>("DesignSystem/UI/Solid");
        for (const auto& [name, value] : properties) material->SetFloat(name, value);
        return material;
    };
    struct Case {
        const char* What;
        /// Builds the drawing on the ground and says how it changes from frame to frame.
        std::function<std::function<void(int)>(const Handle<GameObject>&)> Build;
    };
    const Case cases[] = {
        {"a sprite turned",
         [&](const Handle<GameObject>& ground) -> std::function<void(int)> {
             const Handle<Image> image = coin({80.3f, 90.6f, 30, 30}, ground);
             return [image](int frame) { image->GetTransform()->SetAngle(frame % 2 ? 17.f : 31.f); };
         }},
        {"a sprite scaled",
         [&](const Handle<GameObject>& ground) -> std::function<void(int)> {
             // Opaque to its edges, where the sampling must stay inside it.
             const Handle<Image> image = Add<Image>({84.25f, 94.75f, 24, 24}, ground);
             image->SetSprite(Sprite::Load("white"));
             image->SetColor(Color::FromRgb(0xFFD95C));
             return [image](int frame) { image->GetTransform()->SetLocalScale(frame % 2 ? 0.73f : 1.21f); };
         }},
        {"a sprite tinted",
         [&](const Handle<GameObject>& ground) -> std::function<void(int)> {
             const Handle<Image> image = coin({85.5f, 85.5f, 25, 25}, ground);
             return [image, &tints](int frame) { image->SetColor(tints[frame % 3]); };
         }},
        {"a square whose edges and diagonal run through the centres of pixels",
         [&](const Handle<GameObject>& ground) -> std::function<void(int)> {
             const Handle<Image> image = Fill({85.5f, 85.5f, 25, 25}, Color::White, ground);
             // Turned, it is not put on whole pixels.
             image->GetTransform()->SetAngle(90);
             return [image](int frame) { image->SetColor(Color::FromRgb(0xFFFFFF, 0.3f + 0.2f * (frame % 3))); };
         }},
        {"a glyph",
         [&](const Handle<GameObject>& ground) -> std::function<void(int)> {
             const Handle<TextLabel> text = Add<TextLabel>({70, 90, 60, 30}, ground);
             text->SetText("Qg");
             return [text, &tints](int frame) { text->SetColor(tints[frame % 3]); };
         }},
        {"an additive sprite",
         [&](const Handle<GameObject>& ground) -> std::function<void(int)> {
             const Handle<Image> image = coin({80, 90, 30, 30}, ground);
             const auto material = New<Material>("UI/Default");
             material->SetFloat("_Additive", 1);
             material->SetColor(Color::FromRgb(0xC0FFC0));
             image->SetMaterial(material);
             return [image, &tints](int frame) { image->SetColor(tints[frame % 3]); };
         }},
        {"a sprite clipped by a rectangle",
         [&](const Handle<GameObject>& ground) -> std::function<void(int)> {
             const Handle<RectMask> mask = Add<RectMask>({80, 80, 20, 36}, ground);
             const Handle<Image> image = coin({-6, 3, 30, 30}, mask);
             return [image, &tints](int frame) { image->SetColor(tints[frame % 3]); };
         }},
        {"a sprite cut by a rectangle on every side, between pixels",
         [&](const Handle<GameObject>& ground) -> std::function<void(int)> {
             const Handle<RectMask> mask = Add<RectMask>({80.5f, 84.25f, 20, 21.5f}, ground);
             const Handle<Image> image = coin({-6, -5, 30, 30}, mask);
             return [image, &tints](int frame) { image->SetColor(tints[frame % 3]); };
         }},
        {"glyphs cut by a rectangle across their rows",
         [&](const Handle<GameObject>& ground) -> std::function<void(int)> {
             const Handle<RectMask> mask = Add<RectMask>({80, 94, 22, 9}, ground);
             const Handle<TextLabel> text = Add<TextLabel>({-10, -12, 60, 30}, mask);
             text->SetText("Qg");
             return [text, &tints](int frame) { text->SetColor(tints[frame % 3]); };
         }},
        {"a sprite clipped round",
         [&](const Handle<GameObject>& ground) -> std::function<void(int)> {
             const Handle<RectMask> mask = Add<RectMask>({80, 80, 36, 36}, ground);
             mask->SetCornerRadii({14, 3, 9, 14});
             const Handle<Image> image = Fill({0, 0, 36, 36}, Color::White, mask);
             return [image, &tints](int frame) { image->SetColor(tints[frame % 3]); };
         }},
        {"a sprite in a faded group",
         [&](const Handle<GameObject>& ground) -> std::function<void(int)> {
             const Handle<GameObject> group = Place({80, 80, 40, 40}, ground);
             group->AddComponent<CanvasGroup>()->SetAlpha(0.45f);
             const Handle<Image> image = coin({4, 6, 30, 30}, group);
             return [image, &tints](int frame) { image->SetColor(tints[frame % 3]); };
         }},
        {"a sprite under a larger veil",
         [&](const Handle<GameObject>& ground) -> std::function<void(int)> {
             const Handle<Image> image = coin({85, 85, 24, 24}, ground);
             // Its triangles reach far past the part, which draws only what lies inside.
             const Handle<Image> veil = Fill({20, 30, 150, 120}, Color::FromRgb(0x1B0F29, 0.4f), ground);
             veil->GetTransform()->SetAngle(9);
             return [image, &tints](int frame) { image->SetColor(tints[frame % 3]); };
         }},
        {"a sprite under a rounded box",
         [&](const Handle<GameObject>& ground) -> std::function<void(int)> {
             const Handle<Image> image = coin({80, 90, 30, 30}, ground);
             const Handle<RoundedBox> box = Add<RoundedBox>({96.4f, 84.6f, 26, 14}, ground);
             box->SetMaterial(solid({{"_CornerRoundTopLeft", 7},
                                     {"_CornerRoundTopRight", 7},
                                     {"_CornerRoundBottomLeft", 7},
                                     {"_CornerRoundBottomRight", 2}}));
             box->SetColor(Color::FromRgb(0x3FA34D));
             return [image](int frame) { image->GetTransform()->SetLocalScale(frame % 2 ? 0.9f : 1.1f); };
         }},
        {"a rounded box clipped round",
         [&](const Handle<GameObject>& ground) -> std::function<void(int)> {
             const Handle<RectMask> mask = Add<RectMask>({80, 80, 30, 30}, ground);
             mask->SetCornerRadii({12, 3, 9, 12});
             const Handle<RoundedBox> box = Add<RoundedBox>({-4, 6, 36, 20}, mask);
             box->SetMaterial(solid({{"_CornerRoundTopLeft", 6}, {"_IsOutline", 1}, {"_Outline", 2}}));
             box->Reach = 28;
             return [box, &tints](int frame) { box->SetColor(tints[frame % 3]); };
         }},
        {"a rounded box whose sharp shadow lies half a pixel off whole ones",
         [&](const Handle<GameObject>& ground) -> std::function<void(int)> {
             // GL works out the size of a pixel in each pixel, from derivatives that vary by a hair where the box's
             // square is no power of two pixels wide; a snap to whole pixels that rounded the half pixel now up and now
             // down speckled the shadow's edge.
             const Handle<RoundedBox> box = Add<RoundedBox>({84, 88, 30, 22}, ground);
             box->SetMaterial(solid({{"_CornerRoundBottomLeft", 4},
                                     {"_OuterShadow", 1},
                                     {"_ShadowPosY", 2.5f},
                                     {"_ShadowPosX", -1.5f},
                                     {"_ShadowOpacity", 0.4f}}));
             return [box, &tints](int frame) { box->SetColor(tints[frame % 3]); };
         }},
    };
    // Rounded boxes of every kind, each changing its fill, some at rest on whole pixels and some turned.
    const struct {
        const char* What;
        std::vector<std::pair<const char*, float>> Properties;
        float Angle = 0;
        float Reach = 0;
    } boxes[] = {
        {"a rounded box", {{"_CornerRoundTopLeft", 9}, {"_CornerRoundBottomRight", 4}}},
        {"a rounded box turned", {{"_CornerRoundTopLeft", 9}, {"_CornerRoundTopRight", 3}}, 23},
        {"a rounded box framed by an outline",
         {{"_CornerRoundTopLeft", 6},
          {"_CornerRoundTopRight", 6},
          {"_IsOutline", 1},
          {"_Outline", 2.4f},
          {"_OutlineOffset", 0.5f}},
         0,
         30},
        {"an outline behind a rounded box, moved",
         {{"_CornerRoundBottomLeft", 8},
          {"_IsOutline", 1},
          {"_Outline", 3},
          {"_OutlineToBack", 1},
          {"_OutlineOffsetX", -2},
          {"_OutlineOffsetY", 3}},
         11,
         30},
        {"an outline alone",
         {{"_CornerRoundTopRight", 10}, {"_HasSolid", 0}, {"_IsOutline", 1}, {"_Outline", 1.6f}, {"_OutlineOffset", 0}},
         0,
         30},
        {"a rounded box with a blurred shadow",
         {{"_CornerRoundTopLeft", 5},
          {"_OuterShadow", 1},
          {"_ShadowPosX", -3},
          {"_ShadowPosY", 4},
          {"_ShadowOpacity", 0.5f},
          {"_ShadowBlur", 5}},
         0,
         34},
        {"a rounded box with a sharp shadow, turned",
         {{"_CornerRoundTopLeft", 5}, {"_OuterShadow", 1}, {"_ShadowPosY", 3}, {"_ShadowOpacity", 0.7f}},
         -14,
         30},
        {"a rounded box with an inner shadow",
         {{"_CornerRoundBottomRight", 7},
          {"_InnerShadow", 1},
          {"_InnerShadowPosX", 2},
          {"_InnerShadowPosY", -3},
          {"_InnerShadowOpacity", 0.6f},
          {"_InnerShadowBlur", 3},
          {"_IsOutline", 1},
          {"_Outline", 2}}},
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    for (const auto& kind : boxes) {
        all.push_back({kind.What, [&](const Handle<GameObject>& ground) -> std::function<void(int)> {
                           const Handle<RoundedBox> box = Add<RoundedBox>({84.3f, 88, 32, 22}, ground);
                           box->SetMaterial(solid(kind.Properties));
                           box->Reach = kind.Reach;
                           box->TopColor = Color::FromRgb(0xF0E0FF);
                           box->GetTransform()->SetAngle(kind.Angle);
                           return [box, &tints](int frame) { box->SetColor(tints[frame % 3]); };
                       }});
    }
    for (const Case& drawing : all) {
        const Handle<GameObject> ground = BuildGround();
        const std::function<void(int)> change = drawing.Build(ground);
        int composed = 0;
        for (int frame = 0; frame < 12; ++frame) composed += ShowChanged(change, frame);
        EXPECT_GT(composed, 0) << drawing.What;
        EXPECT_EQ(device.PartsUnlikeWhole(), 0) << drawing.What;

        EXPECT_TRUE(ShowsAsIfDrawnWhole()) << drawing.What;
        Destroy(ground);
        Step();
    }
}

/// A draw list of one batch and one item of the plain shader, tinted white, for the vertices that a test adds.
DrawList PlainWhiteList() {
    const Shader& plain = *Shader::Find("UI/Default");
    DrawList list;
    DrawItem item;
    item.ShaderIndex = static_cast<float>(plain.Index);
    item.Clip = {-1e5f, -1e5f, 1e5f, 1e5f};
    const int tint = plain.FindProperty(PropertyId("_Color"))->Slot;
    for (int channel = 0; channel < 4; ++channel) item.Properties[tint + channel] = 1;
    list.Items.push_back(item);
    list.Batches.emplace_back();
    return list;
}

// A turned edge that passes a hair from a pixel's centre covers it or not as its corners fall in single precision
// through GL's vertex stage and viewport, which the thin lines of a turning wheel meet in many frames.
TEST_F(WindowPresentTest, TurnedTrianglesMadeOnTheProcessorCoverThePixelsThatGlCovers) {
    ASSERT_TRUE(Display_.IsAvailable()) << NoDisplay;
    // The screen lies off the back buffer's corner, and the back buffer is taller than it.
    constexpr glm::ivec2 window(420, 720);
    constexpr glm::ivec2 origin(7, 5);
    constexpr glm::ivec2 screen(400, 700);
    GraphicsDevice& device = Open(window);
    PartComposer composer;
    composer.PlaceScreen({origin, screen, window.y});

    DrawList list = PlainWhiteList();
    const auto addQuad = [&](DrawList& to, const std::array<Vector2, 4>& corners, std::array<std::uint8_t, 4> color) {
        const auto first = static_cast<std::uint32_t>(to.Vertices.size());
        for (const Vector2& corner : corners) to.Vertices.push_back({.Position = corner, .Color = color});
        for (const std::uint32_t corner : {0u, 1u, 2u, 2u, 1u, 3u}) to.Indices.push_back(first + corner);
        return to.Indices.size() - 6;
    };
    const auto line = [](Vector2 centre, float angle, float length, float width) {
        const Vector2 along = Vector2(std::cos(angle), std::sin(angle)) * length;
        const Vector2 across = Vector2(-std::sin(angle), std::cos(angle)) * width;
        return std::array<Vector2, 4>{centre - along - across, centre + along - across, centre - along + across,
                                      centre + along + across};
    };
    Random random(2713);
    // Faint lines of one colour, as a wheel's segment lines are, which cross one another.
    for (int drawn = 0; drawn < 1500; ++drawn) {
        const Vector2 centre(random.Range(80.f, 320.f), random.Range(80.f, 620.f));
        addQuad(list, line(centre, random.Range(0.f, 6.3f), random.Range(5.f, 75.f), random.Range(0.4f, 2.f)),
                {255, 240, 200, 41});
    }
    // Upright boxes that reach past the screen, which GL clips.
    for (int drawn = 0; drawn < 6; ++drawn) {
        const Vector2 low(random.Range(-200.f, 300.f), random.Range(-200.f, 600.f));
        const Vector2 high = low + Vector2(random.Range(100.f, 500.f), random.Range(100.f, 500.f));
        addQuad(list, {low, Vector2(high.x, low.y), Vector2(low.x, high.y), high}, {120, 200, 255, 60});
    }
    // Turned lines across each edge and each corner of the screen, reaching no further past it than GL's guard band,
    // within which GL takes a triangle whole and keeps the centres inside the viewport.
    const std::array<Vector2, 8> onEdges = {Vector2(0, 350), Vector2(400, 350), Vector2(200, 0), Vector2(200, 700),
                                            Vector2(0, 0),   Vector2(400, 0),   Vector2(0, 700), Vector2(400, 700)};
    for (int drawn = 0; drawn < 400; ++drawn) {
        const std::size_t edge = drawn % onEdges.size();
        const Vector2 along =
            edge < 2 ? Vector2(0, random.Range(-340.f, 340.f)) : Vector2(random.Range(-190.f, 190.f), 0);
        const Vector2 centre = onEdges[edge] + (edge < 4 ? along : Vector2(0));
        addQuad(list, line(centre, random.Range(0.f, 6.3f), random.Range(5.f, 140.f), random.Range(0.4f, 3.f)),
                {255, 255, 255, 41});
    }
    // Long ones across each edge whose ends come close to the band's edge, half the screen's width and height past it.
    for (int drawn = 0; drawn < 120; ++drawn) {
        const bool isAcross = drawn % 2 == 0;
        const Vector2 centre = isAcross ? Vector2(drawn % 4 ? 0.f : 400.f, random.Range(20.f, 680.f))
                                        : Vector2(random.Range(20.f, 380.f), drawn % 4 == 1 ? 0.f : 700.f);
        const float angle = (isAcross ? 0.f : 1.5708f) + random.Range(-0.4f, 0.4f);
        const float length = isAcross ? random.Range(150.f, 185.f) : random.Range(300.f, 335.f);
        addQuad(list, line(centre, angle, length, random.Range(0.4f, 3.f)), {255, 255, 255, 41});
    }
    std::vector<std::uint32_t> triangles;
    for (std::uint32_t first = 0; first < list.Indices.size(); first += 3) {
        ASSERT_TRUE(composer.IsPlacedAsByGl(list, first)) << "triangle " << first / 3;
        triangles.push_back(first);
    }
    // A turned triangle that reaches past the guard band is cut by GL otherwise than the processor draws it: it is left
    // to GL. The band reaches as far past the screen as half the screen's width and height.
    const auto isPlaced = [&](const std::array<Vector2, 3>& corners) {
        DrawList one = list;
        const auto first = static_cast<std::uint32_t>(one.Vertices.size());
        for (const Vector2& corner : corners) one.Vertices.push_back({.Position = corner});
        for (std::uint32_t corner = 0; corner < 3; ++corner) one.Indices.push_back(first + corner);
        return composer.IsPlacedAsByGl(one, one.Indices.size() - 3);
    };
    EXPECT_TRUE(isPlaced({Vector2(350, 300), Vector2(600, 320), Vector2(360, 330)}));
    EXPECT_FALSE(isPlaced({Vector2(350, 300), Vector2(601, 320), Vector2(360, 330)}));
    EXPECT_TRUE(isPlaced({Vector2(-200, 1050), Vector2(20, 680), Vector2(30, 650)}));
    EXPECT_FALSE(isPlaced({Vector2(-200, 1051), Vector2(20, 680), Vector2(30, 650)}));
    EXPECT_FALSE(isPlaced({Vector2(50, -360), Vector2(20, 80), Vector2(30, 90)}));

    const Color background = Color::FromRgb(0x204060);
    device.Present(list, origin, screen, background, std::nullopt);
    const Bitmap drawn = device.ReadPresented();
    ASSERT_EQ(glm::ivec2(drawn.Width, drawn.Height), screen);
    const std::array<std::uint8_t, 4> ground = background.ToBytes();
    std::vector<std::uint8_t> made;
    for (int pixel = 0; pixel < screen.x * screen.y; ++pixel) made.insert(made.end(), ground.begin(), ground.end());
    composer.Compose(list, triangles, {{0, 0}, screen}, made);

    int unlike = 0;
    for (int y = 0; y < screen.y; ++y) {
        for (int x = 0; x < screen.x; ++x) {
            // The picture's rows run from its top, the composer's from the bottom.
            const std::uint8_t* const gl = &drawn.Pixels[((screen.y - 1 - y) * screen.x + x) * 4];
            const std::uint8_t* const here = &made[(y * screen.x + x) * 4];
            const bool isAlike = std::abs(gl[0] - here[0]) <= GraphicsDevice::PartsComposedWithin &&
                                 std::abs(gl[1] - here[1]) <= GraphicsDevice::PartsComposedWithin &&
                                 std::abs(gl[2] - here[2]) <= GraphicsDevice::PartsComposedWithin;
            if (!isAlike && ++unlike <= 5) ADD_FAILURE() << "unlike at " << x << ", " << y;
        }
    }
    EXPECT_EQ(unlike, 0);
}

TEST_F(WindowPresentTest, TranslucentBoxesMadeOnTheProcessorBlendToTheBytesThatGlBlends) {
    ASSERT_TRUE(Display_.IsAvailable()) << NoDisplay;
    constexpr glm::ivec2 screen(96, 96);
    GraphicsDevice& device = Open(screen);
    PartComposer composer;
    composer.PlaceScreen({{0, 0}, screen, screen.y});

    DrawList list = PlainWhiteList();
    // Boxes on whole pixels cover each pixel whole or not at all, so only the blend tells the two apart: each of them
    // rounds every channel's product to the nearest level.
    Random random(4177);
    std::vector<std::uint32_t> triangles;
    for (int drawn = 0; drawn < 60; ++drawn) {
        const glm::ivec2 low(random.Next(-8, 90), random.Next(-8, 90));
        const glm::ivec2 high = low + glm::ivec2(random.Next(1, 40), random.Next(1, 40));
        std::array<std::uint8_t, 4> color{};
        for (std::uint8_t& channel : color) channel = static_cast<std::uint8_t>(random.Next(256));
        const auto first = static_cast<std::uint32_t>(list.Vertices.size());
        for (const glm::ivec2& corner : {low, glm::ivec2(high.x, low.y), glm::ivec2(low.x, high.y), high})
            list.Vertices.push_back({.Position = Vector2(corner), .Color = color});
        for (const std::uint32_t corner : {0u, 1u, 2u, 2u, 1u, 3u}) list.Indices.push_back(first + corner);
    }
    for (std::uint32_t first = 0; first < list.Indices.size(); first += 3) triangles.push_back(first);

    const Color background = Color::FromRgb(0x806040);
    device.Present(list, {0, 0}, screen, background, std::nullopt);
    const Bitmap drawn = device.ReadPresented();
    const std::array<std::uint8_t, 4> ground = background.ToBytes();
    std::vector<std::uint8_t> made;
    for (int pixel = 0; pixel < screen.x * screen.y; ++pixel) made.insert(made.end(), ground.begin(), ground.end());
    composer.Compose(list, triangles, {{0, 0}, screen}, made);
    int unlike = 0;
    for (int y = 0; y < screen.y; ++y) {
        for (int x = 0; x < screen.x; ++x) {
            const std::uint8_t* const gl = &drawn.Pixels[((screen.y - 1 - y) * screen.x + x) * 4];
            const std::uint8_t* const here = &made[(y * screen.x + x) * 4];
            if (!std::equal(gl, gl + 3, here) && ++unlike <= 5) {
                ADD_FAILURE() << "unlike at " << x << ", " << y << ": " << +gl[0] << " " << +gl[1] << " " << +gl[2]
                              << " here " << +here[0] << " " << +here[1] << " " << +here[2];
            }
        }
    }
    EXPECT_EQ(unlike, 0);
}

/// For the parts that the processor makes: a window that takes them, over the ground.
/// A square cut along its diagonal into two triangles that share no corner, so that the second can change alone.
class CutSquare : public Graphic {
public:
    Color Second = Color::FromRgb(0x40A0E0);

protected:
    void OnPopulateMesh(Mesh& mesh) override {
        const Rect rect = PixelAdjustedRect();
        const auto corner = [](Vector2 at, Color color) {
            return Vertex{.Position = {at, 0}, .Color = color.ToBytes()};
        };
        const auto triangle = [&](Vector2 a, Vector2 b, Vector2 c, Color color) {
            const int first = static_cast<int>(mesh.Vertices.size());
            for (const Vector2& at : {a, b, c}) mesh.AddVertex(corner(at, color));
            mesh.AddTriangle(first, first + 1, first + 2);
        };
        const Vector2 min = rect.Min();
        const Vector2 max = rect.Max();
        triangle(min, {min.x, max.y}, max, GetColor());
        triangle(min, max, {max.x, min.y}, Second);
    }
};

class WindowPartsTest : public WindowPresentTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Display_.IsAvailable()) << NoDisplay;
        ASSERT_TRUE(Open().Context().CanPutParts()) << NoSharedPixels;
        BuildGround();
    }

    /// A coin in the rectangle.
    Handle<Image> AddCoin(const Rect& rect) {
        const Handle<Image> coin = Add<Image>(rect);
        coin->SetSprite(Sprite::Load("coin"));
        return coin;
    }

    /// Coins that twinkle, one in each of the rectangles.
    std::vector<Handle<Image>> AddTwinkles(std::initializer_list<Rect> rects) {
        std::vector<Handle<Image>> twinkles;
        for (const Rect& rect : rects) twinkles.push_back(AddCoin(rect));
        return twinkles;
    }

    /// Pulses the twinkles as they turn, each a little after the one before it, from the least of their size to the
    /// whole of it.
    static void Pulse(const std::vector<Handle<Image>>& twinkles, int frame, float pace, float lag, float least,
                      float turn) {
        for (std::size_t at = 0; at < twinkles.size(); ++at) {
            const float phase = pace * static_cast<float>(frame) + lag * static_cast<float>(at);
            twinkles[at]->GetTransform()->SetLocalScale(least + (1 - least) * std::abs(std::sin(phase)));
            twinkles[at]->GetTransform()->SetAngle(turn * static_cast<float>(frame));
        }
    }
};

TEST_F(WindowPartsTest, WhatPartsMadeOnTheProcessorLeftTheBackBufferWithoutIsDrawnAgainBeforeItIsShownOrRead) {
    GraphicsDevice& device = GraphicsDevice::Current();
    const Handle<Image> sparkle = Add<Image>({84, 94, 26, 26});
    sparkle->SetSprite(Sprite::Load("coin"));
    int composed = 0;
    for (int frame = 0; frame < 12; ++frame) {
        composed +=
            ShowChanged([&](int at) { sparkle->SetColor(Color::White.WithAlpha(0.3f + 0.2f * (at % 3))); }, frame);
    }
    ASSERT_GT(composed, 0);
    EXPECT_EQ(ScreenIn(ReadWindow()), RgbOf(device.ReadPresented())) << "What the window shows is what was presented.";

    // A change far off that GL alone draws, with the processor's parts left as they are: the window is shown only the
    // changed parts, which must bring the back buffer up to what the window shows before anything is copied from it.
    const Handle<Image> bar = Add<Image>({10, 10, 40, 12});
    bar->SetMaterial(New<Material>("UI/Gradient"));
    Step();
    EXPECT_TRUE(Renderer_.DrawFrame(Origin));
    device.Show();
    EXPECT_EQ(device.LastPartsComposed(), 0);
    EXPECT_FALSE(device.LastShownParts().empty()) << "Only the changes are shown.";
    EXPECT_EQ(RgbOf(device.ReadPresented()), RgbOf(Renderer_.CaptureScreen())) << "The back buffer is whole again.";
    const std::vector<std::uint8_t> shown = ReadWindow();
    EXPECT_EQ(ScreenIn(shown), RgbOf(device.ReadPresented()));
}

TEST_F(WindowPartsTest, WhatTheProcessorMadeOfDrawingsThatGoOnChangingIsDrawnAgainExactlyInAFrameThatGlDraws) {
    GraphicsDevice& device = GraphicsDevice::Current();
    // Twinkles that pulse as they turn, so that the parts that the processor made of them in earlier frames reach past
    // their part in the frame that GL draws; one lies over the coin, and one over the bar that GL comes to draw.
    const std::vector<Handle<Image>> twinkles =
        AddTwinkles({Rect{84, 94, 26, 26}, Rect{30, 150, 22, 22}, Rect{16, 14, 20, 20}});
    const auto pulse = [&](int frame) { Pulse(twinkles, frame, 0.2f, 0.9f, 0.6f, 11.f); };
    Renderer_.CheckFrames(true);
    int frame = 0;
    for (int composedInARow = 0; composedInARow < 12; ++frame) {
        composedInARow = ShowChanged(pulse, frame) > 0 ? composedInARow + 1 : 0;
        ASSERT_LT(frame, 40) << "The twinkles are never made on the processor twelve frames in a row.";
    }

    // A bar that only GL draws comes and changes beneath a twinkle while they go on, and then they go on alone.
    const Handle<Image> bar = Add<Image>({10, 10, 60, 30});
    bar->SetMaterial(New<Material>("UI/Gradient"));
    const auto tint = [&](int at) {
        pulse(at);
        bar->SetColor(Color::White.WithAlpha(0.5f + 0.1f * static_cast<float>(at % 5)));
    };
    // The frame checks draw each part and each repair whole in the window's back buffer, where GL may round a blend
    // otherwise than in a picture of its own.
    for (const int end = frame + 3; frame < end; ++frame) {
        EXPECT_EQ(ShowChanged(tint, frame), 0) << "frame " << frame;
        EXPECT_EQ(device.PartsUnlikeWhole(), 0) << "frame " << frame;
        EXPECT_EQ(ScreenIn(ReadWindow()), RgbOf(device.ReadPresented())) << "frame " << frame;
        // The processor made the twinkles' pictures, which GL lacked: the first of these frames made them for GL, and
        // the next, in which the bar's own picture is made, draws the twinkles over them.
        if (frame == end - 2) EXPECT_GT(device.LastPartsDrawnOverUnder(), 0);
    }
    for (const int end = frame + 30; frame < end; ++frame) ShowChanged(pulse, frame);
    EXPECT_EQ(ShowChanged(tint, frame++), 0);
    EXPECT_EQ(device.PartsUnlikeWhole(), 0);
    EXPECT_EQ(ScreenIn(ReadWindow()), RgbOf(device.ReadPresented()));
    EXPECT_TRUE(ShowsAsIfDrawnWhole());
}

TEST_F(WindowPartsTest, TwinklesThatGoOnChangingInPlaceAreMadeOnTheProcessorInEveryFrameOnceTheirPicturesAreMade) {
    GraphicsDevice& device = GraphicsDevice::Current();
    // Apart, and two close by, which turn and grow and shrink, so that a frame's part often does not hold the last
    // one's, as a rare answer's twinkles do; many more frames than the window may lack of the back buffer.
    std::vector<Handle<Image>> twinkles;
    for (const Rect rect : {Rect{84, 94, 22, 22}, Rect{112, 100, 16, 16}, Rect{10, 12, 20, 20}, Rect{160, 20, 24, 24},
                            Rect{30, 150, 18, 18}, Rect{150, 150, 20, 20}, Rect{90, 20, 18, 18}}) {
        twinkles.push_back(Add<Image>(rect));
        twinkles.back()->SetSprite(Sprite::Load("coin"));
    }
    // One far from the others rests for a while, as a crown between its pulses, while the others go on.
    const auto isResting = [](std::size_t at, int frame) { return at == 2 && frame >= 60 && frame < 160; };
    const auto twinkle = [&](int frame) {
        for (std::size_t at = 0; at < twinkles.size(); ++at) {
            if (isResting(at, frame)) continue;
            const float phase = 0.15f * static_cast<float>(frame) + 1.3f * static_cast<float>(at);
            twinkles[at]->GetTransform()->SetLocalScale(0.55f + 0.45f * std::abs(std::sin(phase)));
            twinkles[at]->GetTransform()->SetAngle(13.f * static_cast<float>(frame));
        }
    };
    Renderer_.CheckFrames(true);
    int warming = 0;
    for (int frame = 0; frame < 175; ++frame) {
        const int composed = ShowChanged(twinkle, frame);
        // After the two first frames, which are drawn whole, the next is drawn whole where they change, and the one
        // after makes their pictures, in which GL also reads what the processor needs of the atlas to make the fifth.
        if (frame == 4) EXPECT_GT(composed, 0) << "frame " << frame;
        if (warming < 10) {
            warming = composed > 0 ? warming + 1 : 0;
            ASSERT_LT(frame, 30) << "The twinkles are never made on the processor ten frames in a row.";
            continue;
        }
        EXPECT_EQ(composed, device.LastPartsDrawnOverUnder()) << "frame " << frame;
        EXPECT_GT(composed, 0) << "frame " << frame;
        if (frame % 10 == 0) {
            EXPECT_EQ(ScreenIn(ReadWindow()), RgbOf(device.ReadPresented())) << "frame " << frame;
        }
    }
    EXPECT_EQ(device.PartsUnlikeWhole(), 0);
    EXPECT_TRUE(ShowsAsIfDrawnWhole());
}

TEST_F(WindowPartsTest, TwinklesThatScaleAndTurnOverAStillScreenNeedNoFrameDrawnByGlOnceItIsAtRest) {
    GraphicsDevice& device = GraphicsDevice::Current();
    // A card of the design system's rounded box with a word on it, as a result's rows are, and twinkles that grow,
    // shrink and turn: over the card's corner, over the word, and two close by, as a crown's are, whose parts outgrow
    // their pictures, join and come apart again.
    const Handle<RoundedBox> card = Add<RoundedBox>({20, 120, 150, 50});
    const auto solid = New<Material>("DesignSystem/UI/Solid");
    for (const char* corner : {"_CornerRoundTopLeft", "_CornerRoundTopRight", "_CornerRoundBottomLeft"})
        solid->SetFloat(corner, 12);
    card->SetMaterial(solid);
    card->SetColor(Color::FromRgb(0xFFE8EC));
    const Handle<TextLabel> word = Add<TextLabel>({30, 125, 130, 40});
    word->SetText("Fiddlehead");
    word->SetColor(Color::FromRgb(0x2B1740));
    const std::vector<Handle<Image>> twinkles =
        AddTwinkles({Rect{158, 158, 22, 22}, Rect{70, 132, 18, 18}, Rect{120, 40, 20, 20}, Rect{141, 50, 16, 16}});
    const auto pulse = [&](int frame) { Pulse(twinkles, frame, 0.15f, 1.3f, 0.35f, 13.f); };
    // The frame checks hold each part made on the processor to the same part drawn whole by GL; the window must show
    // those parts over what it showed before.
    Renderer_.CheckFrames(true);
    // The first two frames are drawn whole, the second since the first was swapped in.
    for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(ShowChanged(pulse, frame), 0) << "frame " << frame;
    for (int frame = 2; frame < 150; ++frame) {
        ASSERT_GT(ShowChanged(pulse, frame), 0) << "frame " << frame;
        ASSERT_EQ(device.PartsUnlikeWhole(), 0) << "frame " << frame;
        ASSERT_EQ(ScreenIn(ReadWindow()), RgbOf(device.ReadPresented())) << "frame " << frame;
    }
    EXPECT_TRUE(ShowsAsIfDrawnWhole());
}

TEST_F(WindowPartsTest, ALongLineThatScrollsInABoxWiderThanAPictureOfWhatLiesUnderItIsMadeOnTheProcessor) {
    GraphicsDevice& device = GraphicsDevice::Current();
    // Coins in a row, as the letters of a long word that loops through its box, which is most of the screen wide: the
    // word twice, with a gap between, whose ends pass through the box.
    const Handle<RectMask> box = Add<RectMask>({6, 60, 188, 30});
    const Handle<GameObject> row = Place({-40, 3, 400, 24}, box);
    for (int coin = 0; coin < 16; ++coin) {
        if (coin % 8 < 6)
            Add<Image>({25.f * static_cast<float>(coin), 0, 24, 24}, row)->SetSprite(Sprite::Load("coin"));
    }
    const Vector3 start = row->GetTransform()->LocalPosition();
    const auto scroll = [&](int frame) {
        const float travelled = std::fmod(1.3f * static_cast<float>(frame), 200.f);
        row->GetTransform()->SetLocalPosition(start - Vector3(travelled, 0, 0));
    };
    Renderer_.CheckFrames(true);
    int composed = 0;
    for (int frame = 0; frame < 150; ++frame) {
        const int parts = ShowChanged(scroll, frame);
        if (frame >= 30) composed += parts > 0 ? 1 : 0;
    }
    // Its pictures are made again only now and then, as a coin leaves a piece of the box that another did not reach.
    EXPECT_GE(composed, 100) << "of 120 frames";
    EXPECT_EQ(device.PartsUnlikeWhole(), 0);
    EXPECT_TRUE(ShowsAsIfDrawnWhole());
}

TEST_F(WindowPartsTest, ALongLineThatScrollsBesideTwinklesShowsInEveryFrameWhatWasPresented) {
    GraphicsDevice& device = GraphicsDevice::Current();
    // A long word that loops through a box across a line of the grid on which long areas are cut, whose last cells
    // reach past the screen's edge, over a background and a card, with a twinkle beside it and one below it, as a long
    // answer's result at rest has.
    Fill({0, 0, 200, 200}, Color::FromRgb(0x67399F));
    Fill({100, 130, 90, 40}, Color::FromRgb(0x9A6FD0));
    const Handle<RectMask> box = Add<RectMask>({6, 140, 188, 30});
    const Handle<GameObject> row = Place({-40, 3, 400, 24}, box);
    for (int coin = 0; coin < 16; ++coin) {
        if (coin % 8 < 6)
            Add<Image>({25.f * static_cast<float>(coin), 0, 24, 24}, row)->SetSprite(Sprite::Load("coin"));
    }
    const std::vector<Handle<Image>> twinkles = AddTwinkles({Rect{30, 110, 18, 18}, Rect{168, 118, 16, 16}});
    const Vector3 start = row->GetTransform()->LocalPosition();
    const auto change = [&](int frame) {
        row->GetTransform()->SetLocalPosition(start -
                                              Vector3(std::fmod(1.3f * static_cast<float>(frame), 200.f), 0, 0));
        Pulse(twinkles, frame, 0.15f, 1.3f, 0.55f, 13.f);
    };
    Renderer_.CheckFrames(true);
    int composed = 0;
    for (int frame = 0; frame < 150; ++frame) {
        composed += ShowChanged(change, frame) > 0 ? 1 : 0;
        // The two first frames are swapped in whole, which leaves nothing presented to read.
        if (frame < 2) continue;
        // A part shown past the window's edge is not shown at all, and leaves the last frame there.
        ASSERT_EQ(ScreenIn(ReadWindow()), RgbOf(device.ReadPresented())) << "frame " << frame;
    }
    EXPECT_GT(composed, 75) << "of 150 frames";
    EXPECT_EQ(device.PartsUnlikeWhole(), 0);
    EXPECT_TRUE(ShowsAsIfDrawnWhole());
}

TEST_F(WindowPartsTest, ADrawingThatStartsToChangeMakesItsPictureAndGrowsOnTheProcessor) {
    GraphicsDevice& device = GraphicsDevice::Current();
    // A crown that rests and then pulses: it grows past what it covered and read of the atlas before.
    const Handle<Image> crown = AddCoin({120, 130, 30, 30});
    const Handle<Image> twinkle = AddCoin({30, 40, 16, 16});
    Renderer_.CheckFrames(true);
    const auto change = [&](int frame) {
        twinkle->GetTransform()->SetAngle(11.f * static_cast<float>(frame));
        if (frame >= 40) crown->GetTransform()->SetLocalScale(1 + 0.02f * static_cast<float>(frame - 39));
    };
    for (int frame = 0; frame < 40; ++frame) ShowChanged(change, frame);
    ASSERT_GT(device.LastPartsComposed(), 0) << "The twinkle alone is made on the processor.";
    EXPECT_EQ(ShowChanged(change, 40), 2) << "The processor makes the crown's picture.";
    EXPECT_EQ(device.LastPartsDrawnOverUnder(), 1);
    for (int frame = 41; frame < 56; ++frame) {
        EXPECT_EQ(ShowChanged(change, frame), 2) << "frame " << frame;
        EXPECT_EQ(device.LastPartsDrawnOverUnder(), 2) << "frame " << frame;
    }
    EXPECT_EQ(device.PartsUnlikeWhole(), 0);
    EXPECT_TRUE(ShowsAsIfDrawnWhole());
}

TEST_F(WindowPartsTest, TwoDrawingsCloseByThatStartToChangeTogetherAreMadeOnTheProcessorAsGlDrawsThem) {
    GraphicsDevice& device = GraphicsDevice::Current();
    // The small one's picture, with its room, reaches over the large one, which grows that picture to take both; the
    // small one's part then overlaps the large one's and waits, and gives the picture the area of its own change back,
    // which is too small for the large one's part to be made in.
    const Handle<Image> small = AddCoin({100, 140, 30, 30});
    const Handle<Image> large = AddCoin({134, 130, 50, 50});
    const Handle<Image> twinkle = AddCoin({20, 20, 16, 16});
    // Still drawings enough that the list is painted again only where it changes.
    for (int at = 0; at < 8; ++at) Fill({10 + 10.f * static_cast<float>(at), 60, 6, 6}, Color::FromRgb(0xE0C070));
    Renderer_.CheckFrames(true);
    const auto change = [&](int frame) {
        twinkle->GetTransform()->SetAngle(11.f * static_cast<float>(frame));
        if (frame < 20) return;
        for (const Handle<Image>& coin : {small, large})
            coin->SetColor(Color::White.WithAlpha(0.4f + 0.1f * static_cast<float>(frame % 5)));
    };
    for (int frame = 0; frame < 20; ++frame) ShowChanged(change, frame);
    ASSERT_GT(device.LastPartsComposed(), 0) << "The twinkle alone is made on the processor.";
    for (int frame = 20; frame < 30; ++frame) {
        EXPECT_GE(ShowChanged(change, frame), 2) << "The coins are made on the processor in frame " << frame;
        EXPECT_EQ(device.PartsUnlikeWhole(), 0) << "frame " << frame;
        EXPECT_EQ(ScreenIn(ReadWindow()), RgbOf(device.ReadPresented())) << "frame " << frame;
    }
    EXPECT_TRUE(ShowsAsIfDrawnWhole());
}

TEST_F(WindowPartsTest, TwoDrawingsThatChangeOverOnePictureShareItAndItIsMadeAgainAsForOneDrawing) {
    GraphicsDevice& device = GraphicsDevice::Current();
    // Two groups, each a spot under coins that pulse over it: one coin below, and above a large coin with a small one
    // inside the room of its picture, which they share. Once the spots change, the pictures hold no more than what
    // lies under the spots, and each frame's changes lie above that, until the pictures are made again to hold more:
    // after as many frames above as below, though two parts above are planned over one picture in each frame. So in
    // every frame either both groups are drawn over their pictures, or both make them.
    const Handle<Image> lowSpot = Fill({35, 35, 10, 10}, Color::FromRgb(0xC04020));
    const Handle<Image> highSpot = Fill({50, 130, 10, 10}, Color::FromRgb(0xC04020));
    const std::vector<Handle<Image>> coins = AddTwinkles({{20, 20, 50, 50}, {20, 100, 90, 90}, {113, 140, 10, 10}});
    // Still drawings enough that the list is painted again only where it changes.
    for (int at = 0; at < 8; ++at) Fill({130 + 8.f * static_cast<float>(at), 20, 6, 6}, Color::FromRgb(0xE0C070));
    Renderer_.CheckFrames(true);
    constexpr int SpotsChange = 10;
    const auto change = [&](int frame) {
        for (const Handle<Image>& coin : coins)
            coin->SetColor(Color::White.WithAlpha(0.4f + 0.1f * static_cast<float>(frame % 5)));
        if (frame == SpotsChange) {
            for (const Handle<Image>& spot : {lowSpot, highSpot}) spot->SetColor(Color::FromRgb(0x20C040));
        }
    };
    for (int frame = 0; frame < 4; ++frame) ShowChanged(change, frame);
    int madeAgain = 0;
    for (int frame = 4; frame < 60; ++frame) {
        EXPECT_GT(ShowChanged(change, frame), 0) << "frame " << frame;
        const int overPictures = device.LastPartsDrawnOverUnder();
        EXPECT_TRUE(overPictures == 3 || overPictures == 0) << overPictures << " in frame " << frame;
        madeAgain += frame > SpotsChange && overPictures == 0 ? 1 : 0;
    }
    EXPECT_EQ(madeAgain, 1) << "The pictures are made again to hold more once the spots have changed.";
    EXPECT_EQ(device.PartsUnlikeWhole(), 0);
    EXPECT_TRUE(ShowsAsIfDrawnWhole());
}

TEST_F(WindowPartsTest, ADrawingThatMovesUnderATwinklesPictureAndBackIsDrawnAgainThereEachTime) {
    GraphicsDevice& device = GraphicsDevice::Current();
    // Two spots under a twinkle that turns in every frame, which its picture comes to hold: one moves by a pixel and
    // later back to where it was, the other changes now and then.
    const Handle<Image> mover = Fill({88, 98, 8, 8}, Color::FromRgb(0xC04020));
    const Handle<Image> blinker = Fill({100, 96, 6, 6}, Color::FromRgb(0x20C040));
    const Handle<Image> twinkle = AddCoin({84, 94, 26, 26});
    // Still drawings enough that the list is painted again only where it changes.
    for (int at = 0; at < 8; ++at) Fill({130 + 8.f * static_cast<float>(at), 20, 6, 6}, Color::FromRgb(0xE0C070));
    const Vector3 start = mover->GetTransform()->LocalPosition();
    constexpr int Moves = 20;
    constexpr int MovesBack = 32;
    const auto change = [&](int frame) {
        twinkle->GetTransform()->SetAngle(11.f * static_cast<float>(frame));
        mover->GetTransform()->SetLocalPosition(start + Vector3(frame >= Moves && frame < MovesBack ? 1 : 0, 0, 0));
        blinker->SetColor(frame % 7 < 4 ? Color::FromRgb(0x20C040) : Color::FromRgb(0x4020C0));
    };
    Renderer_.CheckFrames(true);
    for (int frame = 0; frame < 50; ++frame) {
        ShowChanged(change, frame);
        ASSERT_EQ(device.PartsUnlikeWhole(), 0) << "frame " << frame;
        if (frame >= 2) ASSERT_EQ(ScreenIn(ReadWindow()), RgbOf(device.ReadPresented())) << "frame " << frame;
        // The picture held the mover where it was.
        if (frame == Moves || frame == MovesBack) EXPECT_EQ(device.LastPartsDrawnOverUnder(), 0) << "frame " << frame;
        if (frame == Moves - 1) EXPECT_GT(device.LastPartsDrawnOverUnder(), 0) << "frame " << frame;
    }
    EXPECT_TRUE(ShowsAsIfDrawnWhole());
}

TEST_F(WindowPartsTest, TheLastTriangleThatATwinklesPictureHoldsChangingAloneHasItDrawnAgain) {
    GraphicsDevice& device = GraphicsDevice::Current();
    // Right under a twinkle that turns in every frame, a square whose second triangle, the last that the twinkle's
    // picture holds, now and then changes colour while the first stays.
    const Handle<CutSquare> square = Add<CutSquare>({86, 96, 22, 22});
    square->SetColor(Color::FromRgb(0xC04020));
    const Handle<Image> twinkle = AddCoin({84, 94, 26, 26});
    // Still drawings enough that the list is painted again only where it changes.
    for (int at = 0; at < 8; ++at) Fill({130 + 8.f * static_cast<float>(at), 20, 6, 6}, Color::FromRgb(0xE0C070));
    constexpr int FirstChange = 20;
    const auto secondAt = [](int frame) {
        return frame >= FirstChange && frame % 9 < 4 ? Color::FromRgb(0x20C040) : Color::FromRgb(0x40A0E0);
    };
    const auto change = [&](int frame) {
        twinkle->GetTransform()->SetAngle(11.f * static_cast<float>(frame));
        if (square->Second == secondAt(frame)) return;
        square->Second = secondAt(frame);
        square->SetVerticesDirty();
    };
    Renderer_.CheckFrames(true);
    int overUnder = 0;
    for (int frame = 0; frame < 45; ++frame) {
        ShowChanged(change, frame);
        ASSERT_EQ(device.PartsUnlikeWhole(), 0) << "frame " << frame;
        if (frame >= 2) ASSERT_EQ(ScreenIn(ReadWindow()), RgbOf(device.ReadPresented())) << "frame " << frame;
        if (frame < FirstChange) overUnder += device.LastPartsDrawnOverUnder();
        // The picture held the triangle as it was; later ones may hold only what lies under it.
        if (frame == FirstChange) EXPECT_EQ(device.LastPartsDrawnOverUnder(), 0);
    }
    EXPECT_GT(overUnder, 0) << "The twinkle came to be drawn over a picture of what lies under it.";
    EXPECT_TRUE(ShowsAsIfDrawnWhole());
}

TEST_F(WindowPartsTest, ATwinkleThatTakesAnotherDrawingIsMadeOnTheProcessorFromItsFirstFrame) {
    GraphicsDevice& device = GraphicsDevice::Current();
    // Drawn elsewhere already, so that the atlas holds them; the processor has yet to read them.
    const char* const drawings[] = {"coin", "gem", "crown"};
    for (int at = 1; at < 3; ++at)
        Add<Image>({150.f, 20.f * static_cast<float>(at), 18, 18})->SetSprite(Sprite::Load(drawings[at]));
    const Handle<Image> twinkle = Add<Image>({60, 70, 18, 18});
    twinkle->SetSprite(Sprite::Load("coin"));
    Renderer_.CheckFrames(true);
    const auto change = [&](int frame) {
        twinkle->GetTransform()->SetAngle(11.f * static_cast<float>(frame));
        if (frame % 10 == 0) twinkle->SetSprite(Sprite::Load(drawings[frame / 10 % 3]));
    };
    for (int frame = 0; frame < 10; ++frame) ShowChanged(change, frame);
    for (int frame = 10; frame < 40; ++frame) EXPECT_EQ(ShowChanged(change, frame), 1) << "frame " << frame;
    EXPECT_EQ(device.PartsUnlikeWhole(), 0);
}

TEST_F(WindowPartsTest, ADigitSquashedToAPixelOrTwoLooksAsGlDrawsIt) {
    GraphicsDevice& device = GraphicsDevice::Current();
    // The flap of a flip clock as it turns about its hinge, either way up: a large digit squashed to a pixel or two,
    // where a hair's difference in where a pixel's centre falls reads texels far apart.
    const Handle<TextLabel> digit = Add<TextLabel>({60.3f, 70.6f, 80, 120});
    digit->SetFontSize(116);
    digit->SetText("1");
    Renderer_.CheckFrames(true);
    const auto turn = [&](int frame) {
        const float side = frame % 2 ? 1.f : -1.f;
        digit->GetTransform()->SetLocalScale({1, side * (0.008f + 0.0013f * static_cast<float>(frame % 7)), 1});
        digit->GetTransform()->SetLocalPosition(
            {0.37f * static_cast<float>(frame), 0.137f * static_cast<float>(frame), 0});
    };
    for (int frame = 0; frame < 80; ++frame) ShowChanged(turn, frame);
    EXPECT_EQ(device.PartsUnlikeWhole(), 0);

    // Later in its turn, squashed to a tenth or so of its height, where a pixel's centre still reads texels apart.
    const auto fold = [&](int frame) {
        digit->GetTransform()->SetLocalScale({1, 0.06f + 0.011f * static_cast<float>(frame % 13), 1});
        digit->GetTransform()->SetLocalPosition(
            {0.29f * static_cast<float>(frame % 17), 0.173f * static_cast<float>(frame % 11), 0});
    };
    for (int frame = 0; frame < 150; ++frame) ShowChanged(fold, frame);
    EXPECT_EQ(device.PartsUnlikeWhole(), 0);

    // At its own size it is made on the processor again.
    digit->GetTransform()->SetLocalScale(1);
    const auto tint = [&](int frame) { digit->SetColor(Color::White.WithAlpha(0.5f + 0.1f * (frame % 4))); };
    int composed = 0;
    for (int frame = 0; frame < 12; ++frame) composed += ShowChanged(tint, frame);
    EXPECT_GT(composed, 0);
    EXPECT_EQ(device.PartsUnlikeWhole(), 0);
}

TEST_F(WindowPartsTest, AScreenAtRestMadeOnTheProcessorKeepsTheProgramsThatItsNextFrameDrawnByGlNeeds) {
    GraphicsDevice& device = GraphicsDevice::Current();
    // The bar's part is drawn by GL with a set of shaders that the whole screen, which also recolours a coin, does not
    // use alone.
    const Handle<Image> bar = Add<Image>({20, 160, 40, 20});
    bar->SetMaterial(New<Material>("UI/Gradient"));
    const Handle<Image> recoloured = Add<Image>({150, 20, 30, 30});
    recoloured->SetSprite(Sprite::Load("coin"));
    recoloured->SetMaterial(New<Material>("DesignSystem/UI/RGB"));
    const Handle<Image> twinkle = Add<Image>({90, 100, 20, 20});
    twinkle->SetSprite(Sprite::Load("coin"));
    const auto turn = [&](int frame) { twinkle->GetTransform()->SetAngle(13.f * static_cast<float>(frame)); };
    const auto tint = [&](int frame) {
        turn(frame);
        bar->SetColor(Color::White.WithAlpha(0.5f + 0.1f * static_cast<float>(frame % 5)));
    };
    int frame = 0;
    for (int composedInARow = 0; composedInARow < 10; ++frame) {
        composedInARow = ShowChanged(turn, frame) > 0 ? composedInARow + 1 : 0;
        ASSERT_LT(frame, 30) << "The twinkle is never made on the processor ten frames in a row.";
    }
    // The bar's first frames draw it whole, then make a picture of what lies under it, then draw over that.
    for (const int end = frame + 4; frame < end; ++frame) EXPECT_EQ(ShowChanged(tint, frame), 0);
    const std::size_t programs = device.ProgramCount();

    // Some seconds at rest, every frame made on the processor, then a frame for GL again.
    for (const int end = frame + 100; frame < end; ++frame) ASSERT_GT(ShowChanged(turn, frame), 0) << "frame " << frame;
    EXPECT_EQ(ShowChanged(tint, frame++), 0);
    EXPECT_EQ(device.ProgramCount(), programs);
}

TEST_F(WindowPartsTest, ADrawingThatChangesNowAndThenUnderOneThatChangesInEveryFrameIsMadeOnTheProcessorOnceLearnt) {
    GraphicsDevice& device = GraphicsDevice::Current();
    // As a clock's tens under its ones: a picture that holds the tens, made after some frames of changes to the ones
    // alone, is undone by the next change to the tens.
    const Handle<Image> tens = Add<Image>({40, 140, 30, 30});
    tens->SetSprite(Sprite::Load("coin"));
    const Handle<Image> ones = Add<Image>({45, 145, 20, 20});
    ones->SetSprite(Sprite::Load("coin"));
    const auto count = [&](int frame) {
        ones->SetColor(Color::White.WithAlpha(0.5f + 0.1f * static_cast<float>(frame % 4)));
        tens->SetColor(Color::White.WithAlpha(0.5f + 0.2f * static_cast<float>(frame / 10 % 2)));
    };
    int drawnByGl = 0;
    for (int frame = 0; frame < 200; ++frame) {
        const bool isComposed = ShowChanged(count, frame) > 0;
        if (frame >= 100) drawnByGl += isComposed ? 0 : 1;
    }
    EXPECT_EQ(drawnByGl, 0);
    EXPECT_EQ(ScreenIn(ReadWindow()), RgbOf(device.ReadPresented()));
}

TEST_F(WindowPresentTest, ADrawingThatTheEmptiedAtlasTakesAtThePlaceOfAnotherIsShownThoughItsTrianglesStayAsTheyWere) {
    ASSERT_TRUE(Display_.IsAvailable()) << NoDisplay;
    Open();
    Fill({0, 0, 200, 200}, Color::FromRgb(0x204060));
    const Handle<Image> picture = Add<Image>({70, 80, 40, 40});
    picture->SetSprite(Sprite::Load("coin"));
    const Handle<Image> mover = Fill({10, 10, 6, 6}, Color::FromRgb(0xE0C070));
    for (int frame = 0; frame < 3; ++frame) {
        mover->GetTransform()->SetLocalPosition(mover->GetTransform()->LocalPosition() + Vector3(1, 0, 0));
        Step();
        ASSERT_TRUE(Renderer_.DrawFrame(Origin));
        GraphicsDevice::Current().Show();
    }
    // Emptied, the atlas takes another drawing of the same size where the first lay: the picture's triangles, which
    // name only that place, are as they were, and what they show is not.
    Atlas::Instance().Clear();
    picture->SetSprite(Sprite::Load("avatar_1"));
    mover->GetTransform()->SetLocalPosition(mover->GetTransform()->LocalPosition() + Vector3(1, 0, 0));
    Step();
    ASSERT_TRUE(Renderer_.DrawFrame(Origin));
    GraphicsDevice::Current().Show();
    EXPECT_LT(GraphicsDevice::Current().LastRedrawnPixels(), Size.x * Size.y / 2) << "Drawn again in parts.";
    EXPECT_TRUE(ShowsAsIfDrawnWhole());
}

TEST_F(WindowPresentTest, APartThatAShaderOtherThanThePlainOneDrawsIsLeftToGl) {
    ASSERT_TRUE(Display_.IsAvailable()) << NoDisplay;
    GraphicsDevice& device = Open();
    BuildGround();
    const Handle<Image> bar = Add<Image>({80, 90, 40, 20});
    bar->SetMaterial(New<Material>("UI/Gradient"));
    int overUnder = 0;
    for (int frame = 0; frame < 12; ++frame) {
        EXPECT_EQ(ShowChanged([&](int at) { bar->SetColor(Color::White.WithAlpha(0.4f + 0.2f * (at % 3))); }, frame),
                  0);
        overUnder += device.LastPartsDrawnOverUnder();
    }
    EXPECT_GT(overUnder, 0) << "The bar is drawn over a picture of what lies under it, by GL.";
}

/// The display's own connection, which SDL reads its events from, and its window.
std::pair<::Display*, ::Window> NativeOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    EXPECT_TRUE(SDL_GetWindowWMInfo(window, &info));
    return {info.info.x11.display, info.info.x11.window};
}

WindowPresentTest::WatchedWindow WindowPresentTest::OpenWatched() {
    WatchedWindow watched;
    watched.Window = Open().Context().NativeWindow();
    std::tie(watched.Display, watched.Native) = NativeOf(watched.Window);
    watched.Events = DisplayEvents::Of(watched.Window);
    SDL_PumpEvents();
    return watched;
}

/// Has another client give the window a size, and waits until the display has sent word of it on the game's own
/// connection, where nothing has read it yet.
void ResizeFromAnotherClient(::Display* display, ::Window native, glm::ivec2 size) {
    ::Display* const other = XOpenDisplay(nullptr);
    ASSERT_TRUE(other);
    XResizeWindow(other, native, size.x, size.y);
    XSync(other, False);
    XCloseDisplay(other);
    pollfd connection{.fd = ConnectionNumber(display), .events = POLLIN, .revents = 0};
    ASSERT_EQ(poll(&connection, 1, 10'000), 1) << "The display sent nothing.";
}

TEST_F(WindowPresentTest, AResizeThatTheDisplaySentIsFoundBeforeSdlTakesItUp) {
    ASSERT_TRUE(Display_.IsAvailable()) << NoDisplay;
    const WatchedWindow watched = OpenWatched();
    const auto& [window, display, native, events] = watched;
    ASSERT_TRUE(events);
    EXPECT_FALSE(events->HaveCome());
    EXPECT_FALSE(events->IsResizePending(WindowSize));

    XResizeWindow(display, native, WindowSize.x + 30, WindowSize.y + 10);
    XSync(display, False);
    EXPECT_TRUE(events->HaveCome());
    EXPECT_TRUE(events->IsResizePending(WindowSize));
    EXPECT_FALSE(events->IsResizePending(WindowSize + glm::ivec2(30, 10)))
        << "It is no resize for a window of that size.";
    EXPECT_TRUE(events->IsResizePending(WindowSize)) << "Looking takes nothing from SDL's queue.";

    SDL_PumpEvents();
    glm::ivec2 size(0);
    SDL_GetWindowSize(window, &size.x, &size.y);
    EXPECT_EQ(size, WindowSize + glm::ivec2(30, 10));
    EXPECT_FALSE(events->IsResizePending(size));
}

TEST_F(WindowPresentTest, WhatTheDisplaySentIsFoundWhileNothingHasReadItFromTheConnection) {
    ASSERT_TRUE(Display_.IsAvailable()) << NoDisplay;
    const WatchedWindow watched = OpenWatched();
    const auto& [window, display, native, events] = watched;
    ASSERT_TRUE(events);
    ASSERT_FALSE(events->HaveCome());

    // Another client resizes the window, so that the game's own connection has read nothing of what it is sent.
    ResizeFromAnotherClient(display, native, WindowSize + glm::ivec2(30, 10));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(XEventsQueued(display, QueuedAlready), 0);
    EXPECT_TRUE(events->HaveCome());
    EXPECT_TRUE(events->IsResizePending(WindowSize));
}

// A GL driver may speak to the display through xcb on the game's own connection. What came while it waited for an
// answer then lies in xcb's queue: the connection holds nothing more to read, and Xlib's queue does not hold it yet.
TEST_F(WindowPresentTest, AResizeThatTheGraphicsDriverTookInOnTheConnectionIsFound) {
    ASSERT_TRUE(Display_.IsAvailable()) << NoDisplay;
    const WatchedWindow watched = OpenWatched();
    const auto& [window, display, native, events] = watched;
    ASSERT_TRUE(events);
    ASSERT_FALSE(events->IsResizePending(WindowSize));

    ResizeFromAnotherClient(display, native, WindowSize + glm::ivec2(30, 10));
    ASSERT_FALSE(HasFatalFailure());
    pollfd connection{.fd = ConnectionNumber(display), .events = POLLIN, .revents = 0};

    using Connection = void* (*)(::Display*);
    using Ask = unsigned (*)(void*, std::uint32_t);
    using Answer = void* (*)(void*, unsigned, void**);
    void* const xlibXcb = dlopen("libX11-xcb.so.1", RTLD_NOW);
    void* const xcb = dlopen("libxcb.so.1", RTLD_NOW);
    ASSERT_TRUE(xlibXcb && xcb) << dlerror();
    const auto connectionOf = reinterpret_cast<Connection>(dlsym(xlibXcb, "XGetXCBConnection"));
    const auto askGeometry = reinterpret_cast<Ask>(dlsym(xcb, "xcb_get_geometry"));
    const auto geometry = reinterpret_cast<Answer>(dlsym(xcb, "xcb_get_geometry_reply"));
    ASSERT_TRUE(connectionOf && askGeometry && geometry);
    void* const onXcb = connectionOf(display);
    std::free(geometry(onXcb, askGeometry(onXcb, static_cast<std::uint32_t>(native)), nullptr));
    dlclose(xcb);
    dlclose(xlibXcb);
    ASSERT_EQ(poll(&connection, 1, 0), 0) << "The answer's wait read what the display had sent.";
    ASSERT_EQ(XEventsQueued(display, QueuedAlready), 0);

    EXPECT_TRUE(events->IsResizePending(WindowSize));
    EXPECT_TRUE(events->HaveCome());
}

TEST_F(WindowPresentTest, TheDisplaysNotesThatItHasReadPixelsPutOnTheWindowAreNothingForSdlToTakeUp) {
    ASSERT_TRUE(Display_.IsAvailable()) << NoDisplay;
    GraphicsDevice& device = Open();
    ASSERT_TRUE(device.Context().CanPutParts()) << NoSharedPixels;
    SDL_Window* const window = device.Context().NativeWindow();
    const auto [display, native] = NativeOf(window);
    const std::unique_ptr<DisplayEvents> events = DisplayEvents::Of(window);
    ASSERT_TRUE(events);
    int opcode = 0;
    int firstEvent = 0;
    int firstError = 0;
    ASSERT_TRUE(XQueryExtension(display, "MIT-SHM", &opcode, &firstEvent, &firstError));
    const int pixelsRead = firstEvent + ShmCompletion;
    BuildGround();
    const Handle<Image> sparkle = Add<Image>({84, 94, 26, 26});
    sparkle->SetSprite(Sprite::Load("coin"));
    int put = 0;
    for (int frame = 0; frame < 20; ++frame) {
        SDL_PumpEvents();
        if (ShowChanged([&](int at) { sparkle->SetColor(Color::White.WithAlpha(0.3f + 0.2f * (at % 3))); }, frame) == 0)
            continue;
        ++put;
        // The display's answer comes after its note that it has read what was put.
        XSync(display, False);
        if (!events->HaveCome()) continue;
        // Whatever else the display sends, such as the focus that a window shown with no window manager is given, comes
        // when the display gets to it, and is for SDL; the notes at the head of the queue are not.
        XEvent first;
        XPeekEvent(display, &first);
        EXPECT_NE(first.type, pixelsRead) << "frame " << frame;
    }
    ASSERT_GT(put, 0);

    XResizeWindow(display, native, WindowSize.x + 30, WindowSize.y + 10);
    XSync(display, False);
    EXPECT_TRUE(events->HaveCome()) << "What SDL takes up still counts.";
    EXPECT_TRUE(events->IsResizePending(WindowSize));
}

// Each note is a read or two of the connection for the window's events. The display needs to be asked for one only
// before the memory of what it was put is written again, and the memory holds many frames' parts.
TEST_F(WindowPartsTest, TheDisplayIsAskedToTellThatItHasReadPixelsPutOnTheWindowOnlyNowAndThen) {
    GraphicsDevice& device = GraphicsDevice::Current();
    const auto [display, native] = NativeOf(device.Context().NativeWindow());
    int opcode = 0;
    int firstEvent = 0;
    int firstError = 0;
    ASSERT_TRUE(XQueryExtension(display, "MIT-SHM", &opcode, &firstEvent, &firstError));
    const std::vector<Handle<Image>> twinkles = AddTwinkles({Rect{84, 94, 26, 26}, Rect{30, 150, 22, 22}});
    int puts = 0;
    int notes = 0;
    for (int frame = 0; frame < 200; ++frame) {
        puts += ShowChanged([&](int at) { Pulse(twinkles, at, 0.15f, 1.3f, 0.55f, 13.f); }, frame) > 0 ? 1 : 0;
        // The display's answer comes after its note that it has read what was put.
        XSync(display, False);
        for (XEvent note; XCheckTypedEvent(display, firstEvent + ShmCompletion, &note);) ++notes;
        if (frame % 20 == 19) {
            EXPECT_EQ(ScreenIn(ReadWindow()), RgbOf(device.ReadPresented())) << "frame " << frame;
        }
    }
    ASSERT_GT(puts, 150) << "of 200 frames";
    EXPECT_GT(notes, 0);
    EXPECT_LE(notes, puts / 4);
    EXPECT_EQ(device.PartsUnlikeWhole(), 0);
    EXPECT_TRUE(ShowsAsIfDrawnWhole());
}

TEST_F(WindowPresentTest, AWindowAtRestTakesUpWhatTheDisplaySendsInTheNextFrame) {
    ASSERT_TRUE(Display_.IsAvailable()) << NoDisplay;
    const auto window = New<Window>("Quillo", glm::ivec2(300, 400));
    const auto [display, native] = NativeOf(GraphicsDevice::Current().Context().NativeWindow());
    // Long enough for the events of the window's opening to have been taken up and for SDL to be asked only now and
    // then.
    for (int frame = 0; frame < 40; ++frame) {
        window->PollEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(33));
    }
    for (const int height : {500, 460}) {
        window->PollEvents();
        XResizeWindow(display, native, 300, height);
        // The display's answer comes after the new size, which the library then holds for SDL.
        XSync(display, False);
        window->PollEvents();
        EXPECT_EQ(Screen::Current().Size().y, height);
    }
}

}  // namespace
}  // namespace Velkor
