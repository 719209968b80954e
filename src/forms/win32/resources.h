#pragma once

// The numbers of the program's resources in vorna.rc. The icons have
// numbers, not names, so that the program's own sorts first and is the one
// a file manager shows. (The faces it carries are named by their families, without spaces.)
#define VORNA_ICON_PROGRAM 1
#define VORNA_ICON_ABOUT 2
#define VORNA_BITMAP_PORTRAIT 10
