// The text sheet, a square read in quarters from the top: the panel's words
// (left half for the first cycle, right half for the second), an empty
// quarter, then two reveal masks in red. The third quarter hides at its left
// edge and shows at its right, the fourth the reverse; their edge is ragged
// in bands of rows so the wipe reads like a machine shutter.
#include "font.h"
#include "forever_assets.h"
#include "image.h"
#include "noise.h"

namespace {
constexpr int kSize = 2048;
constexpr int kQuarter = kSize / 4;
constexpr int kHalf = kSize / 2;
constexpr int kBand = 16;

const Rgba kInk = rgb8(18, 22, 28);
const Rgba kAccent = rgb8(26, 120, 180);

struct Page {
    const char* tag;
    const char* title;
    const char* second;
    const char* caption;
};

void drawRule(Image& sheet, int x0, int x1, int y, int thickness, const Rgba& c) {
    for (int y1 = y; y1 < y + thickness; ++y1)
        for (int x = x0; x < x1; ++x) sheet.blend(x, y1, c);
}

// The largest size up to 124 px at which both title lines fit the page.
int titleSize(const Page& page, const Font& display) {
    int size = 124;
    const float room = kHalf - 128.0f;
    while (size > 40 && (display.measure(page.title, size) + 30.0f > room || display.measure(page.second, size) + 30.0f > room))
        size -= 4;
    return size;
}

void drawPage(Image& sheet, int left, const Page& page, const Font& display, const Font& sans) {
    const float x = static_cast<float>(left) + 64.0f;
    const int size = titleSize(page, display);
    sans.draw(sheet, page.tag, x, 78.0f, 30, kAccent, true, 4.0f);
    drawRule(sheet, left + 64, left + 64 + 120, 96, 5, kAccent);
    display.draw(sheet, page.title, x - 4.0f, 236.0f, size, kInk, true, 3.0f);
    display.draw(sheet, page.second, x - 4.0f, 352.0f, size, kAccent, true, 3.0f);
    drawRule(sheet, left + 64, left + kHalf - 64, 392, 3, rgb8(18, 22, 28, 0.6f));
    sans.draw(sheet, page.caption, x, 444.0f, 32, rgb8(40, 46, 56), true, 1.0f);
}

// 0 at the left edge, 1 at the right, with a soft ragged edge in the middle.
float maskRamp(int x, int y) {
    const float jitter = (hash01(y / kBand, 0, 91u) - 0.5f) * 0.16f;
    const float u = (static_cast<float>(x) + 0.5f) / kSize + jitter;
    return smoothstep(0.42f, 0.58f, u);
}

void drawMasks(Image& sheet) {
    for (int y = 0; y < kQuarter; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float ramp = maskRamp(x, y);
            sheet.at(x, 2 * kQuarter + y) = rgba(ramp, ramp, ramp, 1.0f);
            sheet.at(x, 3 * kQuarter + y) = rgba(1.0f - ramp, 1.0f - ramp, 1.0f - ramp, 1.0f);
        }
    }
}
}  // namespace

void makeTextSheet(const std::string& path) {
    Image sheet(kSize, kSize);
    const Font display(kDisplayFont);
    const Font sans(kSansFont);
    drawPage(sheet, 0, {"01 / 02   THE NIGHT", "SOME NIGHTS", "END EARLY.", "at the door, in a taxi, in a photograph."},
             display, sans);
    drawPage(sheet, kHalf, {"02 / 02   THIS ONE", "THIS ONE", "RUNS ON.", "the cog keeps turning, and so do we."},
             display, sans);
    drawMasks(sheet);
    sheet.savePng(path);
}
