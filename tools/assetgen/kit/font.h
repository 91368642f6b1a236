// Text rendered from the fonts Debian ships, through FreeType.
#pragma once

#include <string>

#include "image.h"

struct FT_FaceRec_;

// The show's faces (at most four), from the font packages the set-up installs.
extern const char* const kDisplayFont;   // title card and closing words
extern const char* const kHandFont;      // ink texts
extern const char* const kSansFont;      // greetings and credits

class Font {
public:
    explicit Font(const char* path);  // exits with a message when the file cannot be read
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Width in pixels of text at the given pixel size.
    float measure(const std::string& text, int pixelSize) const;
    // Draws UTF-8 text with its baseline at y, starting at x. antialias false
    // gives hard one-bit glyphs, for pixel lettering.
    void draw(Image& image, const std::string& text, float x, float y, int pixelSize, const Rgba& color,
              bool antialias = true, float tracking = 0.0f) const;
    // Ascender and descender (positive down) at a pixel size.
    float ascent(int pixelSize) const;
    float descent(int pixelSize) const;

private:
    FT_FaceRec_* face_;
};
