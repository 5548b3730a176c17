#include "StandIn.h"

namespace com {

namespace {
// Constant-initialised, so it is there before any other static object can call the library.
constinit standin::TStandIn standIn;
}  // namespace

native::TSystem& native::RealisationSystem() noexcept { return standIn; }

}  // namespace com
