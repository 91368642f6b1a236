#include "runtime/texture.h"

#include <SOIL/SOIL.h>

#include <map>

#include "runtime/absolute_path.h"
#include "runtime/image_prefetch.h"
#include "runtime/loading.h"
#include "runtime/viewer_notice.h"

Texture::Texture(const char* path, int forceChannels, unsigned soilFlags)
    : id(0), width(0), height(0), channels(0), aspect(0.0f) {
    reportLoadProgress();
    const DecodedImage image = decodeImage(path, forceChannels);
    unsigned char* pixels = image.pixels;
    const bool decoded = pixels != nullptr;
    width = image.width;
    height = image.height;
    channels = image.channels;
    if (decoded) {
        if (forceChannels >= 1 && forceChannels <= 4) channels = forceChannels;
        aspect = static_cast<float>(width) / static_cast<float>(height);
        // SOIL stores a pointer to a constant string as its last result on
        // every call, here and in the image worker's decoding at the same
        // time: a race on that pointer only, which nothing reads. A shared
        // lock would make every upload wait for the decoding running ahead.
        id = SOIL_create_OGL_texture(pixels, width, height, channels, SOIL_CREATE_NEW_ID, soilFlags);
        SOIL_free_image_data(pixels);
        if (id != 0) return;
    }
    // The decoder already named an image it could not read.
    if (decoded) softWarning("an image does not load, its texture stays empty: %s: the GL driver made no texture of it",
                             absolutePath(path).c_str());
    reportLoadProgress();
}

Texture* textureByPath(const std::string& path) {
    static std::map<std::string, Texture*> cache;
    auto found = cache.find(path);
    if (found != cache.end()) return found->second;
    Texture* texture = new Texture(path.c_str(), 0, kTextureInvertY);
    cache.emplace(path, texture);
    return texture;
}
