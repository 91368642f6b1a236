// Images as GL textures, decoded and uploaded by SOIL. A missing or
// undecodable image is not fatal: the texture stays empty (id 0).
#pragma once

#include <string>

#include "runtime/gl.h"

// SOIL's creation flags as the show uses them.
constexpr unsigned kTexturePowerOfTwo = 1;  // resized to power-of-two sides before upload
constexpr unsigned kTextureInvertY = 16;    // rows flipped before upload

class Texture {
public:
    // Reports one loading step, and a second one when no texture came of it.
    // forceChannels 1 to 4 asks the decoder for that many channels; 0 keeps the file's.
    Texture(const char* path, int forceChannels, unsigned soilFlags);

    GLuint id;
    int width;
    int height;
    int channels;
    float aspect;  // width / height
};

// One shared texture per exact path string, created on first use with the
// rows flipped; failed loads are cached like any other.
Texture* textureByPath(const std::string& path);
