#include <SDL.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/assets/assets.h"
#include "engine/render/canvas_group.h"
#include "engine/render/graphics_device.h"
#include "engine/render/image.h"
#include "engine/render/rect_mask.h"
#include "engine/render/renderer.h"
#include "engine/window/window.h"
#include "support/engine/canvas_fixture.h"

// Last, since Xlib's macros would change what the headers above declare.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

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
        const std::string written = std::to_string(ends[1]);
        const char* arguments[] = {"Xvfb",       "-displayfd", written.c_str(), "-screen", "0",
                                   "640x480x24", "-nolisten",  "tcp",           nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        const bool started =
            posix_spawnp(&Server_, "Xvfb", &actions, nullptr, const_cast<char**>(arguments), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        // The server writes its display's number once it takes connections.
        std::string number;
        pollfd waited{ends[0], POLLIN, 0};
        for (char digit = 0;
             started && poll(&waited, 1, 20'000) == 1 && read(ends[0], &digit, 1) == 1 && digit != '\n';) {
            number += digit;
        }
        close(ends[0]);
        if (number.empty()) {
            if (started) StopServer();
            return false;
        }
        setenv("DISPLAY", (":" + number).c_str(), 1);
        IsAvailable_ = true;
        return true;
    }

    void StopServer() {
        kill(Server_, SIGTERM);
        waitpid(Server_, nullptr, 0);
        Server_ = 0;
    }

    std::optional<std::string> Driver_;
    std::optional<std::string> Display_;
    pid_t Server_ = 0;
    bool IsAvailable_ = false;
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

    GraphicsDevice& Open(glm::ivec2 size = WindowSize) {
        GraphicsDevice& device = GraphicsDevice::OpenWindow("Quillo", size);
        SDL_ShowWindow(device.Context().NativeWindow());
        return device;
    }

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

        EXPECT_TRUE(Renderer_.DrawBuiltFrame(Origin, true));
        device.Show();
        EXPECT_TRUE(device.LastShownParts().empty());
        EXPECT_EQ(shown, ReadWindow()) << "after frame " << frame + 1;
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
    // mask's clipping must come out the same in both.
    EXPECT_EQ(RgbOf(Renderer_.CaptureScreen()), shown) << "the first picture after the window's frames";
    EXPECT_EQ(RgbOf(Renderer_.CaptureScreen()), shown) << "the next one";
    EXPECT_TRUE(Renderer_.DrawBuiltFrame({0, 0}, true));
    device.Show();
    EXPECT_EQ(ReadWindow(Size), shown) << "the window's first frame after the pictures";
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

}  // namespace
}  // namespace Velkor
