#include "ComStartup.h"

#include "Apartment.h"
#include "runtime/UnitLifecycle.h"

namespace com {

namespace {
bool comStarted = false;
}  // namespace

void StartComForMainThread() noexcept { comStarted = Succeeded(CoInitialize(nullptr)); }

void StopComForMainThread() noexcept {
  if (!comStarted) return;
  comStarted = false;
  CoUninitialize();
}

bool ComStartedForTesting() noexcept { return comStarted; }

namespace {
// NOTE: platform_com is an OBJECT library, so this file is linked into every program that
// links the library even though nothing refers to it by name; in a static archive the linker
// would drop it and the program would silently never start the library.
const runtime::TRegisterUnit comUnit{{&StartComForMainThread, &StopComForMainThread}};
}  // namespace

}  // namespace com
