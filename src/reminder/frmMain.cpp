/*
 * Describes the reminder window and its handlers. On load it shows the day count for the
 * reminder's today, centres the window on the screen and loads the About window. One timer blinks
 * the heading and another ends the program. A click on the window or either label shows the About
 * window. The handlers reach the window and labels through Program by the names in the
 * description, which must match.
 */
#include "reminder/frmMain.h"

#include "about/frmAbout.h"
#include "daycount/daycount.h"
#include "forms/program.h"
#include "reminder/clock.h"

using namespace forms;

namespace {

void Form_Load(Program& program)
{
    auto me = program.window(frmMain);
    me.label("lblDaysLeft").setCaption(DayCountText(reminder::today()));
    // Centred in twips. For a screen 28800 wide and a window 6900 wide, left is (28800 - 6900) / 2
    // = 10950.
    me.setLeft((program.screenWidth() - me.width()) / 2.0f);
    me.setTop((program.screenHeight() - me.height()) / 2.0f);
    // Only loaded here, so the clicks below just have to show it.
    program.load(frmAbout);
}

void tmrBlink_Timer(Program& program)
{
    auto heading = program.window(frmMain).label("lblText");
    // Toggled on every 750 ms tick, so the heading is shown for 750 ms, then hidden for 750 ms.
    heading.setVisible(!heading.visible());
}

void tmrEnd_Timer(Program& program)
{
    // Ends the program on its first tick, 60000 ms after its timer starts.
    program.end();
}

void Form_Unload(Program& program)
{
    // Closing the reminder window ends the whole program, the About window with it.
    program.end();
}

void Form_Click(Program& program)
{
    program.show(frmAbout);
}

void lblText_Click(Program& program)
{
    program.show(frmAbout);
}

void lblDaysLeft_Click(Program& program)
{
    program.show(frmAbout);
}

} // namespace

// The frame and control rectangles are in twips. Each handler is found by its name, in the form of
// control_Event.
const Form frmMain{
    .description{
        .name = "frmMain",
        .caption = "Vorna Reminder",
        .backColor = 0x000000FF,
        .borderStyle = BorderStyle::FixedToolWindow,
        .icon = "vorna",
        .maxButton = false,
        .minButton = false,
        .showInTaskbar = false,
        .client{.left = 1500, .top = 585, .width = 6690, .height = 2160},
        .controls{
            Timer{.name = "tmrBlink", .interval = 750},
            Timer{.name = "tmrEnd", .interval = 60000},
            forms::Label{
                .name = "lblText",
                .caption = "Days Till Vorna",
                .rect{.left = 990, .top = 1080, .width = 4755, .height = 825},
                .alignment = Alignment::Center,
                .autoSize = true,
                .backStyle = BackStyle::Transparent,
                .font = Font{.face = "Times New Roman", .size = 360000},
            },
            forms::Label{
                .name = "lblDaysLeft",
                .caption = "",
                .foreColor = 0x00000000,
                .rect{.left = 3105, .top = 240, .width = 585, .height = 1035},
                .alignment = Alignment::Center,
                .autoSize = true,
                .backStyle = BackStyle::Transparent,
                .font = Font{.face = "Courier New", .size = 480000},
            },
        },
        // Read as one: "-10389 Days Till Vorna".
        .describedBy{"lblDaysLeft", "lblText"},
    },
    .handlers{
        HANDLER(Form_Load),
        HANDLER(tmrBlink_Timer),
        HANDLER(tmrEnd_Timer),
        HANDLER(Form_Unload),
        HANDLER(Form_Click),
        HANDLER(lblText_Click),
        HANDLER(lblDaysLeft_Click),
    },
};
