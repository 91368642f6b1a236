/*
 * Fits the show's fixed aspect into any window, centred, with bars on the spare sides.
 */
#include "screen.h"

Screen screen;

Letterbox computeLetterbox(int w, int h, float aspect, float inverseAspect) {
    Letterbox box{};
    box.height = h;
    box.width = static_cast<int>(static_cast<float>(h) * aspect);
    // Example: 1920 x 1200 at 16/9 asks 2133 wide, too wide, so the box is 1920 x 1080 with 60
    // rows above and below.
    if (w < box.width) {
        box.width = w;
        box.height = static_cast<int>(static_cast<float>(w) * inverseAspect);
        box.offsetX = 0;
        box.offsetY = (h - box.height) / 2;
    } else {
        box.offsetX = (w - box.width) / 2;
        box.offsetY = 0;
    }
    return box;
}

// Aspect and inverse aspect are left as they are.
void Screen::setLetterbox(const Letterbox& box) {
    width = box.width;
    height = box.height;
    offsetX = box.offsetX;
    offsetY = box.offsetY;
}
