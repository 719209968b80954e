#pragma once

// The windows' icons, built into the program as pixels (0xAARRGGBB) by
// tools/icon_pixels from resources/NAME-SIZE.png.

#include <cstddef>

namespace forms {

struct IconPixels {
    const char* name;
    int width;
    int height;
    const unsigned int* argb;
};

extern const IconPixels iconPixels[];
extern const std::size_t iconPixelsCount;

} // namespace forms
