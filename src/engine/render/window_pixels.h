#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/draw_list.h"

namespace Velkor {

/// A part of a window's picture made apart from GL: premultiplied RGBA rows from its bottom, to stand at `Area`, in
/// pixels from the window's bottom left corner.
struct ComposedPart {
    PixelArea Area;
    std::vector<std::uint8_t> Pixels;
};

/// Pixels to put onto a window, for `Area`: premultiplied RGBA rows from its bottom, each `RowPixels` pixels on from
/// the last, as those of a part of a larger buffer are.
struct PixelsToPut {
    PixelArea Area;
    const std::uint8_t* Pixels = nullptr;
    int RowPixels = 0;
};

/// Puts pixels made on the processor straight onto a window of an X display, through memory that the display shares,
/// on the window's own connection, as the software GL itself shows its frames.
class WindowPixels {
public:
    /// None when the display cannot share memory with this process or the window's pixels are not 8-bit red, green
    /// and blue in 32 bits. `x11` is the handle of the display's library, which SDL loaded.
    static std::unique_ptr<WindowPixels> Open(void* x11, void* display, unsigned long window);
    WindowPixels(const WindowPixels&) = delete;
    WindowPixels& operator=(const WindowPixels&) = delete;
    ~WindowPixels();

    /// Puts each part over what the window shows, in a window `height` pixels high. It does not wait for the display to
    /// take them: a later put that writes their memory again does, if the display has not said so by then. False, with
    /// nothing put, when the display refuses the shared memory that they need.
    bool Put(const std::vector<PixelsToPut>& parts, int height);

private:
    /// The display's functions and what the display shares with the process, in the display's own types.
    struct State;
    explicit WindowPixels(std::unique_ptr<State> state);
    /// Makes the shared image hold at least this many pixels; false when the display refuses it.
    bool Reserve(std::size_t pixels);
    void Release();
    /// Sends the requests made so far to the display.
    static void Send(State& state);

    std::unique_ptr<State> State_;
};

}  // namespace Velkor
