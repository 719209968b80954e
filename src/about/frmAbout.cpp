/*
 * Describes the About window as one constant and binds three handlers to it by their
 * <control>_<event> names. The Back button hides the window, the read-only note passes any focus
 * it gets to that button, and loading does nothing. A handler is matched to its control and event
 * when the window loads, so renaming a control or a handler without the other makes that load
 * fail.
 */
#include "about/frmAbout.h"

#include "forms/program.h"

using namespace forms;

namespace {

// Runs as the window loads and changes nothing.
void Form_Load(Program&) {}

void cmdBack_Click(Program& program)
{
    // Hides the window but keeps it loaded; if it was active, the window the user came from is
    // active again when that window is still shown.
    program.hide(frmAbout);
}

// The note is for reading only: it never keeps the focus or a text cursor.
void txtAbout_GotFocus(Program& program)
{
    // The name must match the Back button's name in the description below.
    program.window(frmAbout).setFocus("cmdBack");
}

// The lines end in CR LF and are shown in a locked, multi-line text box whose vertical scroll bar
// reaches what its 2535-twip height cannot show.
const char* const authorNote =
    "Tamsel Pelloran\r\n"
    "Northfield Technical College\r\n"
    "Computer Science, second year\r\n"
    "I wrote this program on a dare. Oops, no:\r\n"
    "for a programming class on components.\r\n"
    "\r\n"
    "Come and visit my homepage at\r\n"
    "http://www.example.com/~tamsel/\r\n"
    "100% fat free. No artificial colours.\r\n"
    "Contains no user-serviceable parts.\r\n"
    "Now with 20% more days per window!\r\n"
    "Keep out of reach of children and pets.\r\n"
    "Do not immerse in water. Not a toy.\r\n"
    "Serving suggestion: one reminder a day.\r\n"
    "Best before 3 July 1998.\r\n"
    "Made from 100% recycled electrons.\r\n";

} // namespace

// Positions and sizes are in twips, 15 to a pixel at 96 per inch, so the 6690 by 4080 client area
// is 446 by 272 pixels. Colours are &H00BBGGRR, so 0x00000080 is dark red and 0x000000FF is full
// red. Font sizes are in 1/10000 point, so 97500 is 9.75 pt and 120000 is 12 pt. Tab order follows
// tabIndex: lblWritten at 0, then the other label, the note and Back; the image has none.
const Form frmAbout{
    .description{
        .name = "frmAbout",
        .caption = "About the author, or out-patient whichever you prefer",
        .backColor = 0x00FFFFFF,
        .borderStyle = BorderStyle::FixedDialog,
        .icon = "about",
        .maxButton = false,
        .minButton = false,
        .showInTaskbar = false,
        .client{.left = 1170, .top = 1950, .width = 6690, .height = 4080},
        .controls{
            CommandButton{
                .name = "cmdBack",
                .caption = "<< Back",
                .rect{.left = 5640, .top = 3600, .width = 855, .height = 315},
                .tabIndex = 3,
                .accessibleName = "Back",
            },
            TextBox{
                .name = "txtAbout",
                .text = authorNote,
                .foreColor = 0x00000080,
                .rect{.left = 2880, .top = 840, .width = 3735, .height = 2535},
                .tabIndex = 2,
                .borderStyle = TextBorderStyle::None,
                .multiLine = true,
                .scrollBars = ScrollBars::Vertical,
                .locked = true,
                .font = Font{.face = "Times New Roman", .size = 97500},
                .accessibleName = "About the author",
            },
            forms::Label{
                .name = "lblTamsel",
                .caption = "By: Tamsel",
                .foreColor = 0x000000FF,
                .rect{.left = 2760, .top = 480, .width = 3855, .height = 195},
                .tabIndex = 1,
                .alignment = Alignment::Center,
                .autoSize = true,
                .backStyle = BackStyle::Transparent,
            },
            forms::Label{
                .name = "lblWritten",
                .caption = "Written in C++ with " VORNA_TOOLKIT,
                .foreColor = 0x000000FF,
                .rect{.left = 2760, .top = 0, .width = 3855, .height = 375},
                .tabIndex = 0,
                .alignment = Alignment::Center,
                .autoSize = false,
                .backStyle = BackStyle::Transparent,
                .font = Font{.face = "MS Sans Serif", .size = 120000},
            },
            Image{
                .name = "imgPelloran",
                .picture = "portrait",
                .rect{.left = 0, .top = 0, .width = 2655, .height = 4095},
                .accessibleName = "Portrait of the author",
            },
        },
        // Told with its title as it opens: "By: Tamsel Written in C++ with ... Portrait of the author".
        .describedBy{"lblTamsel", "lblWritten", "imgPelloran"},
    },
    .handlers{
        HANDLER(Form_Load),
        HANDLER(cmdBack_Click),
        HANDLER(txtAbout_GotFocus),
    },
};
