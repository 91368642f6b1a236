// Ten greeting lines, each in a band of 3/32 of the image height counted
// from the top; the band is shown over a 1.125 x 0.75 part of the screen
// (8:3), so the 1024 x 384 bands keep their proportions. The last sixteenth
// of the image is never shown and stays empty. The groups are invented.
#include <cmath>
#include <string>

#include "font.h"
#include "image.h"
#include "noise.h"
#include "outstorm_assets.h"

namespace {
constexpr int kWidth = 1024;
constexpr int kHeight = 4096;
constexpr int kBand = kHeight * 3 / 32;  // 384

struct Greeting {
    const char* group;
    const char* words;
};

const Greeting kGreetings[10] = {
    {"Lumen Brigade", "still owes us a sofa"},
    {"Sinetable Sisters", "for the loops that never end"},
    {"Overscan Choir", "we saw you past the border"},
    {"Quiet Cathode", "your demo made the cat sit up"},
    {"Kettle & Scanline", "thanks for the tea at 4 a.m."},
    {"Dithered Owls", "half-toned, wholehearted"},
    {"Backslash Picnic", "bring the sandwiches again"},
    {"Twelve Bit Harbour", "the boats still float at 25 fps"},
    {"Paper Lantern Crew", "for the light on the long walk home"},
    {"Tinfoil Assembly", "and everyone who stayed for the end"},
};

// A dark rounded plate behind each line, so the words read over the storm.
void drawPlate(Image& image, int top) {
    const float cx = kWidth / 2.0f, cy = top + kBand / 2.0f;
    const float halfW = 470.0f, halfH = 140.0f, radius = 60.0f;
    for (int y = top; y < top + kBand; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const float qx = std::fmax(std::fabs(x + 0.5f - cx) - (halfW - radius), 0.0f);
            const float qy = std::fmax(std::fabs(y + 0.5f - cy) - (halfH - radius), 0.0f);
            const float d = std::hypot(qx, qy) - radius;
            const float inside = clamp01(0.5f - d);
            const float shade = 0.55f + 0.1f * (y - top) / static_cast<float>(kBand);
            image.blend(x, y, rgba(0.02f, 0.06f, 0.1f, shade), inside);
            const float rim = clamp01(1.5f - std::fabs(d + 3.0f));
            image.blend(x, y, rgb8(177, 232, 252, 0.7f), rim);
        }
    }
}

void drawCentred(Image& image, const Font& font, const std::string& text, float baseline, int size, const Rgba& colour) {
    const float x = (kWidth - font.measure(text, size)) / 2.0f;
    font.draw(image, text, x + 3.0f, baseline + 4.0f, size, rgba(0.0f, 0.0f, 0.0f, 0.6f));
    font.draw(image, text, x, baseline, size, colour);
}

void drawLine(Image& image, const Font& sans, int index) {
    const int top = index * kBand;
    drawPlate(image, top);
    const Greeting& g = kGreetings[index];
    drawCentred(image, sans, "GREETINGS TO", top + 118.0f, 30, rgb8(26, 154, 214));
    int size = 92;
    while (sans.measure(g.group, size) > 860.0f) size -= 4;
    drawCentred(image, sans, g.group, top + 222.0f, size, rgb8(255, 214, 120));
    drawCentred(image, sans, g.words, top + 290.0f, 40, rgb8(232, 248, 255));
}
}  // namespace

void writeGreetings(const std::string& path) {
    Image image(kWidth, kHeight);
    const Font sans(kSansFont);
    for (int i = 0; i < 10; ++i) drawLine(image, sans, i);
    image.savePng(path, 4);
}
