#pragma once

// The windows are drawn with the faces they name where the machine has them,
// and elsewhere with metric-compatible faces that travel with the program, so
// the layout is the same on every machine. The toolkit never lists the
// machine's own faces: start-up and memory do not grow with how many a
// desktop has installed.

#include <QByteArray>

namespace forms {

// Before the toolkit reads any font configuration (the program runs it on a
// thread of its own while the toolkit starts, so it touches no toolkit
// object): finds the machine's faces of the families the windows name, then
// leaves the toolkit to find none of the machine's faces through fontconfig.
// The machine's rendering settings (antialiasing, hinting) still apply.
void chooseFaces();

// The bytes of one of the program's own faces, by its resource path.
QByteArray ownFace(const char* resourcePath);

// Once the toolkit has started: the faces chosen, the program's own standing
// in for the missing ones, and its own as the toolkit's default font.
void useFaces();

} // namespace forms
