// The ink scene's images: the soft round spot every blot is built from, and
// the nine lines of words that surface inside the blots, lettered by hand in
// feel (a script face, words that dance a little off the baseline, ink that
// is denser in some strokes than others).
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "font.h"
#include "image.h"
#include "noise.h"
#include "recipe.h"

namespace {

constexpr int kSpotSize = 256;
constexpr int kTextWidth = 1024;
constexpr int kTextHeight = 256;

// In the order of the files text1 ... text9; the blots show them in the
// order 2, 1, 3, 5, 4, 6, 8, 9, 7, so they read as one small story.
const char* const kLines[9] = {
    "someone brought sausages",   // 2nd
    "it started with a spark",    // 1st
    "nobody read the manual",     // 3rd
    "so did we",                  // 5th
    "the coals took their time",  // 4th
    "the stories grew taller",    // 6th
    "remember this one",          // 9th
    "the night grew warmer",      // 7th
    "nobody checked the clock",   // 8th
};

// A soft spot: full in the middle, easing to nothing at the rim, with a
// faint unevenness so overlapping spots do not add up to perfect circles.
void makeSpot(const std::string& path) {
    Image spot(kSpotSize, kSpotSize);
    spot.shade([](float u, float v) {
        const float dx = u - 0.5f, dy = v - 0.5f;
        const float r = std::sqrt(dx * dx + dy * dy) * 2.0f;
        const float wobble = (fbm(u * 6.0f, v * 6.0f, 3, 91u) - 0.5f) * 0.12f;
        const float fall = clamp01(1.0f - (r + wobble));
        const float value = fall * fall * (3.0f - 2.0f * fall);
        return rgba(value, value, value, 1.0f);
    });
    spot.savePng(path, 1);
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// White letters on a transparent ground: the combine program colours them,
// and reads only their coverage.
void makeText(const Font& hand, const std::string& line, int index, const std::string& path) {
    Image card(kTextWidth, kTextHeight, rgba(1.0f, 1.0f, 1.0f, 0.0f));
    const std::vector<std::string> list = words(line);
    int size = 150;
    const float space = 0.28f;
    auto width = [&](int px) {
        float w = 0.0f;
        for (const std::string& word : list) w += hand.measure(word, px) + space * static_cast<float>(px);
        return w - space * static_cast<float>(px);
    };
    while (size > 40 && width(size) > kTextWidth * 0.9f) size -= 4;
    float x = (kTextWidth - width(size)) / 2.0f;
    const float baseline = kTextHeight * 0.5f + (hand.ascent(size) - hand.descent(size)) * 0.35f;
    Rng rng(static_cast<uint32_t>(index) * 977u + 5u);
    for (const std::string& word : list) {
        const float lift = rng.range(-0.05f, 0.05f) * static_cast<float>(size);
        hand.draw(card, word, x, baseline + lift, size, rgba(1.0f, 1.0f, 1.0f, 1.0f));
        x += hand.measure(word, size) + space * static_cast<float>(size);
    }
    // Ink lies thicker in some strokes: vary the coverage a little.
    for (int y = 0; y < kTextHeight; ++y) {
        for (int px = 0; px < kTextWidth; ++px) {
            Rgba& c = card.at(px, y);
            const float density = 0.82f + 0.18f * fbm(px / 37.0f, y / 37.0f, 3, 17u + static_cast<uint32_t>(index));
            c = rgba(1.0f, 1.0f, 1.0f, clamp01(c.a * density * 1.08f));
        }
    }
    card.savePng(path, 4);
}

}  // namespace

void makeAssets(const std::string& dataDir) {
    makeSpot(dataDir + "/ink/blob.png");
    const Font hand(kHandFont);
    for (int i = 0; i < 9; ++i) {
        makeText(hand, kLines[i], i, dataDir + "/ink/text" + std::to_string(i + 1) + ".png");
    }
}
