#pragma once

// The faces the windows are laid out for travel with the program, so the
// text is the same on every machine, and the toolkit never lists the
// machine's own faces: start-up and memory do not grow with how many a
// desktop has installed.

namespace forms {

// Before the toolkit starts: where it finds faces through fontconfig, it
// finds none of the machine's. The machine's rendering settings
// (antialiasing, hinting) still apply.
void hideInstalledFaces();

// Once the toolkit has started: the program's own faces, and the names the
// windows use mapped onto them, the toolkit's default font included.
void useOwnFaces();

} // namespace forms
