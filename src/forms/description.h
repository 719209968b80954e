#pragma once

// Windows as data: each window is one constant description, written in the
// units and encodings its designer thinks in (twips, &H00BBGGRR& colours,
// font sizes in 1/10000 pt), so it can be read against its layout table.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace forms {

// 1440 to the inch; 15 to a pixel at 96 per inch.
using Twips = int;

// &H00BBGGRR&: red in the low byte.
using Color = std::uint32_t;

struct Rect {
    Twips left = 0;
    Twips top = 0;
    Twips width = 0;
    Twips height = 0;
};

struct Font {
    std::string face;
    int size = 0; // in 1/10000 point: 36 pt is 360000
    int weight = 400;
};

enum class BorderStyle { FixedDialog = 3, FixedToolWindow = 4 };
enum class Alignment { LeftJustify = 0, Center = 2 };
enum class BackStyle { Transparent = 0, Opaque = 1 };
enum class TextBorderStyle { None = 0, FixedSingle = 1 };
enum class ScrollBars { None = 0, Vertical = 2 };

struct Label {
    std::string name;
    std::string caption;
    std::optional<Color> foreColor; // unset: the toolkit's label text colour
    Rect rect;
    std::optional<int> tabIndex;
    Alignment alignment = Alignment::LeftJustify;
    bool autoSize = false;
    BackStyle backStyle = BackStyle::Opaque;
    std::optional<Font> font; // unset: the toolkit's default font
};

struct Timer {
    std::string name;
    int interval = 0; // milliseconds
};

struct CommandButton {
    std::string name;
    std::string caption;
    Rect rect;
    std::optional<int> tabIndex;
    std::string accessibleName; // what a screen reader calls it; empty: the caption
};

struct TextBox {
    std::string name;
    std::string text;
    std::optional<Color> foreColor;
    Rect rect;
    std::optional<int> tabIndex;
    TextBorderStyle borderStyle = TextBorderStyle::FixedSingle;
    bool multiLine = false;
    ScrollBars scrollBars = ScrollBars::None;
    bool locked = false;
    std::optional<Font> font;
    std::string accessibleName;
};

struct Image {
    std::string name;
    std::string picture; // a picture of the program's, by its name: "portrait"
    Rect rect;
    std::string accessibleName;
};

using Control = std::variant<Label, Timer, CommandButton, TextBox, Image>;

struct FormDescription {
    std::string name;
    std::string caption;
    Color backColor = 0;
    // Both are fixed in size with a close box and nothing else. On Windows a
    // tool window has a small title bar; on X11 both are the same plain
    // window: managers keep a tool window above its program's other windows
    // and minimise it with them, and put a dialog with no owner in one
    // desktop's taskbar.
    BorderStyle borderStyle = BorderStyle::FixedDialog;
    std::string icon; // an icon of the program's, by its name: "vorna", in each size it has
    bool maxButton = false;
    bool minButton = false;
    bool showInTaskbar = false;
    Rect client;
    std::vector<Control> controls; // in stacking order: a later one lies above
    // What a screen reader tells of the window beside its title: the
    // captions of these labels, as they are at the time, and the names of
    // these pictures, in this order.
    std::vector<std::string> describedBy;
};

class Program;
using Handler = void (*)(Program&);

// A window: its description and its handlers, bound by their names,
// <control>_<event> or Form_<event>, when the window loads.
struct Form {
    FormDescription description;
    std::vector<std::pair<std::string, Handler>> handlers;
};

} // namespace forms

// A handler under its own name, written once: HANDLER(cmdBack_Click).
#define HANDLER(function) std::pair<std::string, forms::Handler>(#function, function)
