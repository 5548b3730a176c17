#include "Apartment.h"

#include "native/System.h"

namespace com {

namespace {
// Successful CoInitialize calls on this thread not yet balanced.
thread_local int apartmentDepth = 0;
}  // namespace

HRESULT CoInitialize(void* reserved) noexcept {
  const HRESULT status = native::System().CoInitialize(reserved);
  // S_FALSE too is a start that the thread must end.
  if (Succeeded(status)) ++apartmentDepth;
  return status;
}

void CoUninitialize() noexcept {
  // An unmatched call is not passed on: on the system's COM it would end a start that some
  // other code on this thread made.
  if (apartmentDepth == 0) return;
  --apartmentDepth;
  native::System().CoUninitialize();
}

}  // namespace com
