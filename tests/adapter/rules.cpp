// What every adapter must do, as a program of three small windows built over
// either adapter: it prints the name of each handler that runs, one line
// each, and the adapter rules test drives it with real input and reads
// what ran (tests/e2e/both_test_adapter_rules.sh).
//
// frmRules has a control of every kind, one handler for each event each
// kind has, a button that hides its label, four controls that take the
// focus, their tab order not their stacking order, and an opaque label and
// an editable text box in colours of their own; frmControl shows frmRules
// again once the user has closed it, ends the program, and makes a toolkit
// call that fails; frmOther shows frmRules too, so that the window the user
// came from is not the one a window manager would go back to.

#include <chrono>
#include <cstdio>
#include <thread>

#include "forms/program.h"

using namespace forms;

namespace {

void say(const char* handler)
{
    std::printf("%s\n", handler);
    std::fflush(stdout);
}

// A handler that only says it ran.
template <const char* name>
void says(Program&)
{
    say(name);
}

constexpr char formLoad[] = "Form_Load", formUnload[] = "Form_Unload", formClick[] = "Form_Click",
               lblWordClick[] = "lblWord_Click", tmrTickTimer[] = "tmrTick_Timer", txtNoteGotFocus[] = "txtNote_GotFocus",
               tmrControlTimer[] = "tmrControl_Timer", cmdLastClick[] = "cmdLast_Click";

extern const Form frmRules;

void cmdHide_Click(Program& program)
{
    say("cmdHide_Click");
    program.window(frmRules).label("lblWord").setVisible(false);
}

void cmdShow_Click(Program& program)
{
    say("cmdShow_Click");
    program.show(frmRules);
}

void cmdEnd_Click(Program& program)
{
    say("cmdEnd_Click");
    program.end();
}

// Slow enough that the window's timer falls due while it runs: closed, the
// window's tick then waits in the queue, and must do nothing.
void slowUnload(Program&)
{
    say(formUnload);
    std::this_thread::sleep_for(std::chrono::milliseconds(350));
}

// A toolkit call that fails, which is fatal: asked for a label it has not.
void cmdFail_Click(Program& program)
{
    say("cmdFail_Click");
    program.window(frmRules).label("lblMissing").setVisible(false);
}

// 300 x 200 pixels at 15 twips a pixel, its client area at 100, 100.
const Form frmRules{
    .description{
        .name = "frmRules",
        .caption = "Rules",
        .backColor = 0x0000FF00,
        .borderStyle = BorderStyle::FixedDialog,
        .icon = "about",
        .client{.left = 1500, .top = 1500, .width = 4500, .height = 3000},
        .controls{
            forms::Timer{.name = "tmrTick", .interval = 100},
            forms::Label{.name = "lblWord", .caption = "word", .rect{.left = 300, .top = 300, .width = 900, .height = 300}},
            CommandButton{.name = "cmdHide", .caption = "Hide", .rect{.left = 300, .top = 1500, .width = 1500, .height = 450}, .tabIndex = 0},
            // Last in tab order, between the two others in stacking order:
            // Tab by stacking would go round the other way.
            CommandButton{.name = "cmdLast", .caption = "Last", .rect{.left = 300, .top = 2300, .width = 1500, .height = 450}, .tabIndex = 2},
            // Read-only, as the About window's note.
            TextBox{.name = "txtNote",
                    .text = "note",
                    .rect{.left = 2400, .top = 300, .width = 1800, .height = 900},
                    .tabIndex = 1,
                    .multiLine = true,
                    .locked = true},
            Image{.name = "imgPicture", .picture = "portrait", .rect{.left = 2400, .top = 1500, .width = 900, .height = 900}},
            // Opaque, over the picture's lower part: the window's colour hides it.
            forms::Label{.name = "lblOpaque", .rect{.left = 2550, .top = 2100, .width = 600, .height = 300}},
            // Editable, in a colour of its own: drawn on the window's colour.
            TextBox{.name = "txtEdit",
                    .text = "edit",
                    .foreColor = 0x000000FF,
                    .rect{.left = 3450, .top = 1500, .width = 900, .height = 900},
                    .tabIndex = 3},
        },
    },
    .handlers{
        {"Form_Load", says<formLoad>},
        {"Form_Unload", slowUnload},
        {"Form_Click", says<formClick>},
        {"lblWord_Click", says<lblWordClick>},
        {"tmrTick_Timer", says<tmrTickTimer>},
        {"cmdHide_Click", cmdHide_Click},
        {"cmdLast_Click", says<cmdLastClick>},
        {"txtNote_GotFocus", says<txtNoteGotFocus>},
    },
};

// 300 x 200 pixels, its client area at 100, 400.
const Form frmOther{
    .description{
        .name = "frmOther",
        .caption = "Other",
        .borderStyle = BorderStyle::FixedDialog,
        .icon = "about",
        .client{.left = 1500, .top = 6000, .width = 4500, .height = 3000},
        .controls{
            CommandButton{.name = "cmdShow", .caption = "Show", .rect{.left = 300, .top = 300, .width = 1500, .height = 450}},
        },
    },
    .handlers{
        {"cmdShow_Click", cmdShow_Click},
    },
};

// 300 x 200 pixels, its client area at 500, 100.
const Form frmControl{
    .description{
        .name = "frmControl",
        .caption = "Control",
        .borderStyle = BorderStyle::FixedDialog,
        .icon = "about",
        .client{.left = 7500, .top = 1500, .width = 4500, .height = 3000},
        .controls{
            forms::Timer{.name = "tmrControl", .interval = 100},
            CommandButton{.name = "cmdShow", .caption = "Show", .rect{.left = 300, .top = 300, .width = 1500, .height = 450}},
            CommandButton{.name = "cmdEnd", .caption = "End", .rect{.left = 300, .top = 1500, .width = 1500, .height = 450}},
            CommandButton{.name = "cmdFail", .caption = "Fail", .rect{.left = 2400, .top = 300, .width = 1500, .height = 450}},
        },
    },
    .handlers{
        {"Form_Load",
         [](Program& program) {
             program.show(frmOther);
             program.show(frmRules);
         }},
        {"tmrControl_Timer", says<tmrControlTimer>},
        {"cmdShow_Click", cmdShow_Click},
        {"cmdEnd_Click", cmdEnd_Click},
        {"cmdFail_Click", cmdFail_Click},
    },
};

} // namespace

int main()
{
    return forms::run(frmControl);
}
