#pragma once

// Included first by every header of the window library's own rooms (native/, qt/, win32/,
// testing/). The library and the test targets define COUNTED_UI_PRIVATE; a program does not, so
// a program that reaches past ui/*.h into a realisation or the test drivers fails to compile.
#ifndef COUNTED_UI_PRIVATE
#error "this header belongs to the window library and its tests: a program includes only ui/*.h"
#endif
