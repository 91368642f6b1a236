/*
 * Holds colour helpers and an Image that keeps float RGBA pixels row by row and composites onto
 * them. On saving, it rounds them to bytes for stb's PNG or JPEG writer, creates the parent
 * folders first, and exits the program if the write fails.
 */
#include "image.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

Rgba rgba(float r, float g, float b, float a) { return {r, g, b, a}; }

Rgba rgb8(int r, int g, int b, float a) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

Rgba mix(const Rgba& a, const Rgba& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba scaled(const Rgba& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

Image::Image(int width, int height, Rgba fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

void Image::blend(int x, int y, const Rgba& c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Rgba& d = at(x, y);
    // Straight-alpha source-over: an opaque colour at coverage 0.5 onto an opaque pixel gives a =
    // 0.5, outA = 1, and each channel halfway. When both are fully transparent, outA is 0 and the
    // early return skips the division.
    const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    const float outA = a + d.a * (1.0f - a);
    if (outA <= 0.0f) return;
    auto over = [&](float s, float t) { return (s * a + t * d.a * (1.0f - a)) / outA; };
    d = {over(c.r, d.r), over(c.g, d.g), over(c.b, d.b), outA};
}

std::vector<unsigned char> Image::bytes(int channels) const {
    std::vector<unsigned char> out(pixels_.size() * static_cast<size_t>(channels));
    // Clamps to 0..1 and rounds, so 0.5 becomes 128.
    auto byte = [](float v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (size_t i = 0; i < pixels_.size(); ++i) {
        const Rgba& p = pixels_[i];
        const float values[4] = {p.r, p.g, p.b, p.a};
        // Channels are taken from the front, so 1 keeps only red and 3 drops alpha.
        for (int c = 0; c < channels; ++c) out[i * channels + c] = byte(values[c]);
    }
    return out;
}

void makeParentDirs(const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
}

void Image::savePng(const std::string& path, int channels) const {
    makeParentDirs(path);
    const std::vector<unsigned char> data = bytes(channels);
    if (!stbi_write_png(path.c_str(), width_, height_, channels, data.data(), width_ * channels)) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(1);
    }
}

void Image::saveJpeg(const std::string& path, int quality) const {
    makeParentDirs(path);
    // JPEG holds no alpha, so only three channels are written.
    const std::vector<unsigned char> data = bytes(3);
    if (!stbi_write_jpg(path.c_str(), width_, height_, 3, data.data(), quality)) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(1);
    }
}
