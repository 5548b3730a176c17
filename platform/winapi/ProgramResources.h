// Resource ids every program's generated resource script uses (cmake/windows/Program.rc.in).
// Plain macros, because the resource compiler reads this file too.
#pragma once

// The program's icon: the first icon resource, so Explorer and the Start menu show it, and the one
// a window class loads with LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(...)).
#define COUNTED_PROGRAM_ICON 1
