#pragma once

namespace Velkor {

/// Lets the program live through the display refusing a copy of a frame to a window that it shrank after the frame
/// was laid out: a resize brings a whole frame soon after, so the refused one is only dropped. Every other error
/// goes on to the handler that was there before. `x11` is the handle of the display's library, which SDL loaded.
void DropRefusedCopies(void* x11, void* display);

}  // namespace Velkor
