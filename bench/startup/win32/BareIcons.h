// The programs' icons in the bare window's resources (BareIcons.rc). Plain macros, because the
// resource compiler reads this file too.
#pragma once

#define BARE_TAVREL_ICON 1
#define BARE_MOSSICK_ICON 2
#define BARE_PELLIT_ICON 3
