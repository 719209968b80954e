#pragma once

// The numbers of the program's resources in vorna.rc. The icons have
// numbers, not names, so that the program's own sorts first and is the one
// a file manager shows.
#define VORNA_ICON_PROGRAM 1
#define VORNA_ICON_ABOUT 2
#define VORNA_BITMAP_PORTRAIT 10
#define VORNA_FACE_SERIF 20
#define VORNA_FACE_MONO 21
#define VORNA_FACE_SANS 22
