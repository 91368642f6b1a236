// The images the loading reads, in the order it reads them, with the channel
// count each loader asks for: what the image worker decodes ahead.
#pragma once

#include <vector>

#include "runtime/image_prefetch.h"

const std::vector<ImageRequest>& loadingImages();
