/*
 * Counts starts separately for each thread, so ending a start on one thread leaves the others'
 * counts alone.
 */
#include "StandIn.h"

namespace com::standin {

namespace {
thread_local int startsOnThread = 0;
}  // namespace

HRESULT TStandIn::CoInitialize(void* reserved) noexcept {
  if (reserved != nullptr) return E_INVALIDARG;
  return startsOnThread++ == 0 ? S_OK : S_FALSE;
}

void TStandIn::CoUninitialize() noexcept {
  if (startsOnThread > 0) --startsOnThread;
}

}  // namespace com::standin
