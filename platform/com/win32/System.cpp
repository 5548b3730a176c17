#include "Ole32.h"

namespace com {

namespace {
// Constant-initialised, so it is there before any other static object can call the library.
constinit win32::TOle32 ole32;
}  // namespace

native::TSystem& native::RealisationSystem() noexcept { return ole32; }

}  // namespace com
