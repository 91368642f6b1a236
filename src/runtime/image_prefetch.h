// Image decoding ahead of the loading. Decoding the show's big images is most
// of the loading's time, and it needs no GL context: a worker thread decodes
// the images the loading will read, in the order it reads them, while the
// main thread compiles programs, reads meshes and uploads what is ready.
// The pixels are SOIL_load_image's own, so a texture is the same either way.
#pragma once

#include <cstddef>
#include <vector>

// An image the loading reads: its path as the loader spells it and the
// channel count the loader asks the decoder for (0 keeps the file's).
struct ImageRequest {
    const char* path;
    int forceChannels;
};

// Pixels as SOIL_load_image returns them (null when the file is missing or
// undecodable); the caller frees them with SOIL_free_image_data.
struct DecodedImage {
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    int channels = 0;
};

// The worker stays at most this far ahead of the loading, in decoded bytes,
// so that a slow loading does not make it hold every image of the show at once.
constexpr size_t kImageBytesAhead = size_t{96} << 20;

// Starts the worker on the requests, in order. Paths are taken relative to
// the working folder of this moment. A second call while one runs does nothing.
void startImagePrefetch(const std::vector<ImageRequest>& requests, size_t maxBytesAhead = kImageBytesAhead);

// The image at path decoded with forceChannels: from the worker when it was
// asked for that image (waiting for it if need be), otherwise decoded here.
// Images the worker was asked for before this one and that nobody took are
// dropped: the loading has passed them. An image that cannot be read comes
// back without pixels, and a soft warning names its file.
DecodedImage decodeImage(const char* path, int forceChannels);

// Waits for the worker and frees whatever nobody took. The worker is a
// detached thread: a process that ends before this (a fatal error during
// loading) neither waits for it nor leaves a thread to join.
void finishImagePrefetch();

// What the last prefetch did, for checking that it follows the loading.
struct ImagePrefetchReport {
    int requested = 0;    // images the worker was asked for
    int taken = 0;        // of those, handed to a loader
    int decodedHere = 0;  // images a loader had to decode itself
};
ImagePrefetchReport imagePrefetchReport();
