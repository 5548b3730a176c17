#pragma once

// The one way into the Windows API: include this, never <windows.h> itself.
//
// <windows.h> defines S_OK, E_POINTER, E_NOINTERFACE and more as macros, and a macro of that name
// would rewrite our own constants (runtime::S_OK, com::E_POINTER) wherever it is seen, whichever
// header comes first. They are undefined here; code below this header names the statuses as ours.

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

// After <windows.h>, whose declarations it uses.
#include <imm.h>
#include <objbase.h>

#undef S_OK
#undef S_FALSE
#undef E_NOINTERFACE
#undef E_POINTER
#undef E_INVALIDARG
#undef E_OUTOFMEMORY
#undef NTE_FAIL
