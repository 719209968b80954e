#pragma once

// The faces the program carries (SIL Open Font Licence), each metric-
// compatible with a face the windows name, and drawing in its place where
// the machine has not got that face. Each adapter embeds the files and
// registers them as its system wants.

namespace forms {

struct OwnFace {
    const char* replaces; // the face the windows name
    const char* family; // the family the carried face registers
    const char* file; // the face's file, as the build embeds it
};

inline constexpr OwnFace ownFaces[] = {
    {"Times New Roman", "Liberation Serif", "LiberationSerif-Regular.ttf"},
    {"Courier New", "Liberation Mono", "LiberationMono-Regular.ttf"},
    {"MS Sans Serif", "Liberation Sans", "LiberationSans-Regular.ttf"},
};

} // namespace forms
