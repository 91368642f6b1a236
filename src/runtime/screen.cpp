#include "runtime/screen.h"

#include <algorithm>

Screen screen;

Letterbox computeLetterbox(int w, int h, float aspect, float inverseAspect) {
    Letterbox box{};
    box.height = h;
    box.width = static_cast<int>(static_cast<float>(h) * aspect);
    const bool narrow = w < box.width;
    if (narrow) {
        box.width = w;
        box.height = static_cast<int>(static_cast<float>(w) * inverseAspect);
    }
    // A window too thin for one whole row of the picture still shows one
    // pixel: GL refuses render targets of zero size. A minimised window (no
    // pixels at all) keeps its empty picture.
    if (w > 0 && h > 0) {
        box.width = std::max(box.width, 1);
        box.height = std::max(box.height, 1);
    }
    if (narrow) {
        box.offsetX = 0;
        box.offsetY = (h - box.height) / 2;
    } else {
        box.offsetX = (w - box.width) / 2;
        box.offsetY = 0;
    }
    return box;
}

void Screen::setLetterbox(const Letterbox& box) {
    width = box.width;
    height = box.height;
    offsetX = box.offsetX;
    offsetY = box.offsetY;
}
