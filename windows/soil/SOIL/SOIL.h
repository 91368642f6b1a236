/* The part of SOIL's interface the show calls, for the Windows build: Debian
   publishes no SOIL source this build could reach, so soil.cpp beside this
   header provides the same calls on Debian's stb_image. Same names, same flag
   values, same meaning; flags outside the two the show uses are refused. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

enum {
    SOIL_CREATE_NEW_ID = 0
};

enum {
    SOIL_FLAG_POWER_OF_TWO = 1,
    SOIL_FLAG_INVERT_Y = 16
};

/* Decodes a PNG or JPEG file; *channels receives the file's own channel
   count, the pixels have force_channels channels when it is 1 to 4. */
unsigned char* SOIL_load_image(const char* filename, int* width, int* height, int* channels, int force_channels);

/* Uploads pixels as a new GL texture (reuse_texture_ID must be 0) with linear
   filtering and GL_CLAMP wrapping; returns its name, 0 on failure. */
unsigned int SOIL_create_OGL_texture(const unsigned char* data, int width, int height, int channels,
                                     unsigned int reuse_texture_ID, unsigned int flags);

void SOIL_free_image_data(unsigned char* img_data);

#ifdef __cplusplus
}
#endif
