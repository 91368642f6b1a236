// The wall's lettering: hard one-bit glyphs (each pixel is a cube), coloured
// in a slow sweep through the show's palette, lighter at the top of each
// letter, with a one-pixel deep-teal shadow so the letters stand out from
// the wall as blocks. Pixel hearts separate the phrases.
#include <cmath>
#include <string>
#include <vector>

#include "cubewall_assets.h"
#include "font.h"
#include "image.h"

namespace {
constexpr int kHeight = 16;
constexpr int kPixelSize = 15;
constexpr int kBaseline = 13;
constexpr int kCapHeight = 11;
constexpr int kMargin = 4;
const char* const kPhrases[] = {"VELDMARCH", "A NIGHT OUT, REMEMBERED", "THE GRILL STAYS WARM"};

// Nine by eight pixels, a little shorter than the capitals.
constexpr int kHeartWidth = 9;
constexpr int kHeartHeight = 8;
const char* const kHeart[kHeartHeight] = {
    ".XX...XX.",
    "XXXX.XXXX",
    "XXXXXXXXX",
    "XXXXXXXXX",
    ".XXXXXXX.",
    "..XXXXX..",
    "...XXX...",
    "....X....",
};

// Light cyan, orange, hot pink and back along the line.
Rgba sweep(float u) {
    const Rgba stops[] = {rgb8(177, 232, 252), rgb8(255, 176, 64), rgb8(250, 52, 96), rgb8(120, 214, 250)};
    const float s = u * 3.0f;
    const int i = s >= 3.0f ? 2 : static_cast<int>(s);
    return mix(stops[i], stops[i + 1], s - static_cast<float>(i));
}

// The line as phrases with a heart after each, and its width in pixels.
struct Layout {
    std::vector<std::string> pieces;  // phrases, with "" for a heart
    int width;
};

constexpr int kHeartAdvance = kHeartWidth + 9;
constexpr int kGap = 5;

Layout layOut(const Font& font) {
    Layout layout{{}, kMargin};
    for (const char* phrase : kPhrases) {
        layout.pieces.push_back(phrase);
        layout.width += static_cast<int>(std::ceil(font.measure(phrase, kPixelSize))) + kGap;
        layout.pieces.push_back("");
        layout.width += kHeartAdvance;
    }
    layout.width += kMargin;
    return layout;
}

void drawHeart(Image& mask, int left) {
    for (int row = 0; row < kHeartHeight; ++row)
        for (int col = 0; col < kHeartWidth; ++col)
            if (kHeart[row][col] == 'X') mask.at(left + col, kBaseline - kCapHeight + 1 + row) = rgba(1, 0, 0, 1);
}

// Letters in white and hearts in red first, so the colouring knows which is which.
Image letterMask(const Font& font, const Layout& layout) {
    Image mask(layout.width, kHeight);
    int pen = kMargin;
    for (const std::string& piece : layout.pieces) {
        if (piece.empty()) {
            drawHeart(mask, pen + 2);
            pen += kHeartAdvance;
        } else {
            font.draw(mask, piece, static_cast<float>(pen), kBaseline, kPixelSize, rgba(1, 1, 1), false);
            pen += static_cast<int>(std::ceil(font.measure(piece, kPixelSize))) + kGap;
        }
    }
    return mask;
}

// Letters (white in the mask) take the sweep, hearts (red) the laser pink;
// empty pixels below-right of a letter pixel take its shadow.
Image colour(const Image& mask) {
    Image wall(mask.width(), mask.height());
    const float capTop = static_cast<float>(kBaseline - kCapHeight);
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            const Rgba& m = mask.at(x, y);
            if (m.a > 0.5f) {
                const float down = std::fmin(std::fmax((y - capTop) / kCapHeight, 0.0f), 1.0f);
                const Rgba hue = m.g > 0.5f ? sweep(static_cast<float>(x) / mask.width()) : rgb8(250, 6, 50);
                wall.at(x, y) = mix(mix(hue, rgb8(255, 255, 255), 0.3f), scaled(hue, 0.8f), down);
            } else if (x > 0 && y > 0 && mask.at(x - 1, y - 1).a > 0.5f) {
                wall.at(x, y) = rgb8(18, 58, 78);
            }
        }
    }
    return wall;
}
}  // namespace

void makeWallText(const std::string& dataDir) {
    const Font font(kSansFont);
    const Layout layout = layOut(font);
    colour(letterMask(font, layout)).savePng(dataDir + "/cubewall/text.png");
}
