#pragma once

// The one header that includes <windows.h>. Its status macros (S_OK, E_POINTER, ...) would
// replace our own constants of those names, so they are undefined again here.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif

#include <windows.h>

#undef S_OK
#undef S_FALSE
#undef E_FAIL
#undef E_POINTER
#undef E_NOINTERFACE
#undef E_INVALIDARG
#undef E_OUTOFMEMORY
#undef E_UNEXPECTED
#undef NTE_FAIL
#undef interface
