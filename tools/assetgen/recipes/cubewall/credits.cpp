// The credits: three rows of equal height, each a soft dark band with a
// role in orange and the name in light cyan. Rows are drawn 1920 x 64, the
// size the band covers at 1080p, and keep transparent edges so one row never
// bleeds into the next under linear filtering.
#include <cmath>
#include <string>

#include "cubewall_assets.h"
#include "font.h"
#include "image.h"
#include "noise.h"

namespace {
constexpr int kWidth = 1920;
constexpr int kRowHeight = 64;
constexpr int kTextSize = 34;

struct Credit {
    const char* role;
    const char* who;
};
const Credit kCredits[3] = {
    {"CODE", "the Veldmarch night shift"},
    {"MUSIC", "the house band, still humming"},
    {"GRAPHICS", "the pixel crew with charcoal hands"},
};

void drawBand(Image& image, int top) {
    for (int y = 3; y < kRowHeight - 3; ++y) {
        const float v = (y - 3.0f) / (kRowHeight - 7.0f);
        const float across = smoothstep(0.0f, 0.25f, v) * smoothstep(1.0f, 0.75f, v);
        for (int x = 0; x < kWidth; ++x) {
            const float u = std::fabs(x / static_cast<float>(kWidth) - 0.5f) * 2.0f;
            const float alpha = 0.55f * across * (1.0f - smoothstep(0.35f, 0.95f, u));
            image.at(x, top + y) = rgba(0.03f, 0.06f, 0.07f, alpha);
        }
    }
}

void drawCredit(Image& image, const Font& font, const Credit& credit, int top) {
    const std::string role = std::string(credit.role) + "  ";
    const float tracking = 3.0f;
    const float roleWidth = font.measure(role, kTextSize) + tracking * role.size();
    const float width = roleWidth + font.measure(credit.who, kTextSize);
    const float x = (kWidth - width) / 2.0f;
    const float baseline = top + kRowHeight / 2.0f + font.ascent(kTextSize) * 0.36f;
    font.draw(image, role, x, baseline, kTextSize, rgb8(255, 176, 64), true, tracking);
    font.draw(image, credit.who, x + roleWidth, baseline, kTextSize, rgb8(200, 240, 252));
}
}  // namespace

void makeCredits(const std::string& dataDir) {
    Image image(kWidth, kRowHeight * 3);
    const Font font(kSansFont);
    for (int row = 0; row < 3; ++row) {
        drawBand(image, row * kRowHeight);
        drawCredit(image, font, kCredits[row], row * kRowHeight);
    }
    image.savePng(dataDir + "/cubewall/credits.png");
}
