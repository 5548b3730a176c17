#pragma once

// The COM under the library's operations: the system's own on Windows, our stand-in elsewhere.
// The operations count the calls, inject the tests' faults, keep each thread's start-up depth
// and turn away arguments that would make the system write through nil, alike on every system;
// the rest, and so every answer to other misuse, is the system's.
#if defined(_WIN32)
#include "win32/Ole32.h"
namespace com {
namespace system = win32;
}
#else
#include "standin/StandIn.h"
namespace com {
namespace system = standin;
}
#endif
