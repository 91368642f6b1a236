// SOIL's calls for the Windows build, on Debian's stb_image: decoding, the
// upload with the two flags the show uses, and freeing.
#include <SOIL/SOIL.h>

#include <GL/glew.h>
#include <stb/stb_image.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/platform_windows.h"

namespace {
// Smallest power of two not below size: 300 gives 512, and any size of 1 or less gives 1.
int powerOfTwoAtLeast(int size) {
    int side = 1;
    while (side < size) side *= 2;
    return side;
}

void flipRows(std::vector<unsigned char>& pixels, int width, int height, int channels) {
    const size_t row = static_cast<size_t>(width) * static_cast<size_t>(channels);
    std::vector<unsigned char> swap(row);
    // Swaps row y with row height - 1 - y; the middle row of an odd height stays where it is.
    for (int y = 0; y < height / 2; ++y) {
        unsigned char* top = pixels.data() + static_cast<size_t>(y) * row;
        unsigned char* bottom = pixels.data() + static_cast<size_t>(height - 1 - y) * row;
        std::memcpy(swap.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, swap.data(), row);
    }
}

// Bilinear enlargement with the corners kept on the corners: the first and
// last pixel of every row and column stay where they were.
std::vector<unsigned char> enlarge(const std::vector<unsigned char>& source, int width, int height, int channels,
                                   int newWidth, int newHeight) {
    std::vector<unsigned char> out(static_cast<size_t>(newWidth) * newHeight * channels);
    // The step maps the last new column onto the last old one: widening 3 to 4 gives a step of
    // 2/3, so x = 3 reads 2.0. Both new sizes must be at least 2, which the caller ensures.
    const float stepX = (width - 1.0f) / (newWidth - 1.0f);
    const float stepY = (height - 1.0f) / (newHeight - 1.0f);
    for (int y = 0; y < newHeight; ++y) {
        float fy = y * stepY;
        int iy = static_cast<int>(fy);
        // Clamping to height - 2 keeps the row below in range; the last row is then reached with
        // fy equal to 1.
        if (iy > height - 2) iy = height - 2;
        fy -= iy;
        for (int x = 0; x < newWidth; ++x) {
            float fx = x * stepX;
            int ix = static_cast<int>(fx);
            if (ix > width - 2) ix = width - 2;
            fx -= ix;
            const unsigned char* p = source.data() + (static_cast<size_t>(iy) * width + ix) * channels;
            const size_t below = static_cast<size_t>(width) * channels;
            for (int c = 0; c < channels; ++c) {
                // Starting at 0.5 makes the truncation to unsigned char round to the nearest
                // value.
                float value = 0.5f;
                value += p[c] * (1.0f - fx) * (1.0f - fy);
                value += p[c + channels] * fx * (1.0f - fy);
                value += p[c + below] * (1.0f - fx) * fy;
                value += p[c + below + channels] * fx * fy;
                out[(static_cast<size_t>(y) * newWidth + x) * channels + c] = static_cast<unsigned char>(value);
            }
        }
    }
    return out;
}

GLenum formatFor(int channels) {
    switch (channels) {
    // One channel is uploaded as luminance and two as luminance with alpha, matching SOIL's
    // channel meanings.
    case 1: return GL_LUMINANCE;
    case 2: return GL_LUMINANCE_ALPHA;
    case 3: return GL_RGB;
    default: return GL_RGBA;
    }
}

// The show's paths are UTF-8; the narrow fopen would read them in the ANSI
// code page, which cannot spell every folder name.
FILE* openUtf8(const char* path) { return _wfopen(wideFromUtf8(path).c_str(), L"rb"); }
}  // namespace

extern "C" unsigned char* SOIL_load_image(const char* filename, int* width, int* height, int* channels,
                                          int force_channels) {
    FILE* file = openUtf8(filename);
    if (!file) return nullptr;
    // stb_image does not close the file, so it is closed here whether decoding worked or not; on
    // failure pixels is null.
    unsigned char* pixels = stbi_load_from_file(file, width, height, channels, force_channels);
    std::fclose(file);
    return pixels;
}

extern "C" unsigned int SOIL_create_OGL_texture(const unsigned char* data, int width, int height, int channels,
                                                unsigned int reuse_texture_ID, unsigned int flags) {
    const unsigned known = SOIL_FLAG_POWER_OF_TWO | SOIL_FLAG_INVERT_Y;
    if (!data || width < 1 || height < 1 || channels < 1 || channels > 4) return 0;
    // Any flag outside the two known ones, or any request to reuse a texture name, is refused with
    // 0.
    if (reuse_texture_ID != SOIL_CREATE_NEW_ID || (flags & ~known) != 0) return 0;
    // A private copy lets flipping and enlarging work without touching the caller's pixels.
    std::vector<unsigned char> pixels(data, data + static_cast<size_t>(width) * height * channels);
    if (flags & SOIL_FLAG_INVERT_Y) flipRows(pixels, width, height, channels);
    if (flags & SOIL_FLAG_POWER_OF_TWO) {
        const int newWidth = powerOfTwoAtLeast(width);
        const int newHeight = powerOfTwoAtLeast(height);
        // A picture one pixel wide or high keeps its size, since enlarge needs two pixels along
        // each axis to interpolate.
        if ((newWidth != width || newHeight != height) && width > 1 && height > 1) {
            pixels = enlarge(pixels, width, height, channels, newWidth, newHeight);
            width = newWidth;
            height = newHeight;
        }
    }
    GLuint id = 0;
    glGenTextures(1, &id);
    // A zero name means no texture was made, reported as 0 as for other failures.
    if (id == 0) return 0;
    glBindTexture(GL_TEXTURE_2D, id);
    // The internal format equals the pixel format, so the stored texture keeps the picture's
    // channels.
    const GLenum format = formatFor(channels);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE,
                 pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // GL_CLAMP, not GL_CLAMP_TO_EDGE, as SOIL itself sets: linear filtering
    // at a picture's rim blends in the border colour, which the photographs'
    // edges show.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    return id;
}

// Pixels from SOIL_load_image were allocated by stb_image and must be released through this call.
extern "C" void SOIL_free_image_data(unsigned char* img_data) { stbi_image_free(img_data); }
