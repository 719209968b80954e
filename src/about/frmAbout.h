#pragma once

#include "forms/description.h"

// The About window: who wrote the program, shown by a click on the reminder.
extern const forms::Form frmAbout;
