#include "forms/program.h"
#include "reminder/frmMain.h"

// The program's only start-up action: load the reminder window, then show it.
int main()
{
    return forms::run(frmMain);
}
