// The nineteen photographs: each file number with its size and its scene.
// The longer side is 512: about what a photograph covers at its largest on
// screen and a power of two, so the upload only stretches the shorter side.
#pragma once

#include "photo_kit.h"

struct PhotoRecipe {
    int number;  // written as <number>.jpeg
    int width;
    int height;
    PhotoShader shade;
};

constexpr int kDayPhotoCount = 9;
constexpr int kNightPhotoCount = 10;
extern const PhotoRecipe kDayPhotos[kDayPhotoCount];
extern const PhotoRecipe kNightPhotos[kNightPhotoCount];
