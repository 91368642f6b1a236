// The title card over the loading bands: a night-blue strip across the middle
// with the show's name, transparent above and below so the bands flicker
// around it. Made at 1920 x 1080, so it is drawn pixel for pixel at 1080p and
// stretched to 16:9 everywhere else.
#include <cmath>

#include "font.h"
#include "image.h"
#include "noise.h"
#include "recipe.h"

namespace {
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr float kStripTop = 0.31f;
constexpr float kStripBottom = 0.69f;

// Deep teal at the bottom of the strip to the light-cyan night sky at the top,
// with a faint grain so the gradient does not band.
Rgba stripColor(float u, float v) {
    const float across = (v - kStripTop) / (kStripBottom - kStripTop);
    const Rgba top = rgb8(26, 154, 214);
    const Rgba bottom = rgb8(6, 34, 58);
    Rgba c = mix(top, bottom, smoothstep(0.0f, 1.0f, across));
    const float glow = std::exp(-std::pow((u - 0.5f) * 2.2f, 2.0f)) * 0.25f;
    c = mix(c, rgb8(177, 232, 252), glow * (1.0f - across));
    const float grain = (hash01(static_cast<int>(u * kWidth), static_cast<int>(v * kHeight), 7u) - 0.5f) * 0.02f;
    return rgba(c.r + grain, c.g + grain, c.b + grain, 1.0f);
}

// The strip with soft top and bottom edges over a transparent frame.
void drawStrip(Image& card) {
    card.shade([](float u, float v) {
        const float edge = 0.012f;
        const float alpha = smoothstep(kStripTop - edge, kStripTop, v) * (1.0f - smoothstep(kStripBottom, kStripBottom + edge, v));
        Rgba c = stripColor(u, v);
        c.a = alpha * 0.94f;
        return c;
    });
}

void drawCentered(Image& card, const Font& font, const std::string& text, float baseline, int size, const Rgba& color,
                  float tracking) {
    const float width = font.measure(text, size) + tracking * (static_cast<float>(text.size()) - 1.0f);
    font.draw(card, text, (kWidth - width) / 2.0f, baseline, size, color, true, tracking);
}

void drawTitle(Image& card) {
    const Font display(kDisplayFont);
    const Font sans(kSansFont);
    const std::string title = "VELDMARCH";
    const float baseline = kHeight * 0.545f;
    drawCentered(card, display, title, baseline + 8.0f, 230, rgba(0.0f, 0.05f, 0.1f, 0.55f), 24.0f);
    drawCentered(card, display, title, baseline, 230, rgb8(232, 248, 255), 24.0f);
    for (int x = kWidth / 2 - 300; x < kWidth / 2 + 300; ++x) {
        const float fade = 1.0f - std::fabs(static_cast<float>(x - kWidth / 2)) / 300.0f;
        for (int y = 0; y < 3; ++y) card.blend(x, static_cast<int>(baseline) + 40 + y, rgb8(177, 232, 252), fade);
    }
    drawCentered(card, sans, "a night out, remembered", baseline + 110.0f, 38, rgb8(177, 232, 252, 0.9f), 6.0f);
}
}  // namespace

void makeAssets(const std::string& dataDir) {
    Image card(kWidth, kHeight);
    drawStrip(card);
    drawTitle(card);
    card.savePng(dataDir + "/splash.png");
}
