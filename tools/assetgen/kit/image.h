// A float RGBA canvas for generated images, written as PNG or JPEG.
#pragma once

#include <string>
#include <vector>

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

Rgba rgba(float r, float g, float b, float a = 1.0f);
// A colour from 0-255 bytes.
Rgba rgb8(int r, int g, int b, float a = 1.0f);
Rgba mix(const Rgba& a, const Rgba& b, float t);
Rgba scaled(const Rgba& c, float k);  // colour channels only

class Image {
public:
    Image(int width, int height, Rgba fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    Rgba& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    const Rgba& at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

    // Source-over blend of c at coverage (0..1) onto pixel (x, y); ignores pixels outside.
    void blend(int x, int y, const Rgba& c, float coverage = 1.0f);
    // Fills every pixel from f(u, v) with u, v the pixel centre in 0..1 (v down).
    template <typename F>
    void shade(F f) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) at(x, y) = f((x + 0.5f) / width_, (y + 0.5f) / height_);
    }

    // channels: 1 (luminance from red), 3 or 4. Exits with a message on a write error.
    void savePng(const std::string& path, int channels = 4) const;
    void saveJpeg(const std::string& path, int quality = 90) const;

private:
    std::vector<unsigned char> bytes(int channels) const;
    int width_;
    int height_;
    std::vector<Rgba> pixels_;
};

// Creates the parent folders of path.
void makeParentDirs(const std::string& path);
