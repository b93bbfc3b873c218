#pragma once

// Planted: a core folder includes the desktop front end.
#include "ui/CMainFrame.h"
