#pragma once

#include "forms/description.h"

// The reminder window: the program's start-up window.
extern const forms::Form frmMain;
