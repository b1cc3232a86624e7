// Preloaded into a window program under X (xvfb-run): the first time the program hands the X
// server the pixels of a painted window, it ends with exit status 0 instead. A program's time
// from its start to that moment is its time to the first paint, with no code of its own added.

#include <unistd.h>

namespace {

[[noreturn]] void FirstPaint() {
    ::_exit(0);
}

} // namespace

// Qt's backing store sends a painted window through shared memory, or else as an image.
extern "C" {
void* xcb_shm_put_image(void*, ...) {
    FirstPaint();
}
void* xcb_put_image(void*, ...) {
    FirstPaint();
}
}
