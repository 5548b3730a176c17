/*
 * Wraps the system that was current at construction and passes calls on to it, adding counts and
 * injected faults on the way. Faults and counters are atomics shared by all threads, while the
 * apartment depth belongs to the thread and carries over from one double to the next.
 */
#include "SystemDouble.h"

#include <cstring>

namespace com::testing {

namespace {
thread_local int apartmentDepth = 0;

// What a failing system may leave behind; never dereferenced.
// NOLINTNEXTLINE(performance-no-int-to-ptr): a marker address
char16_t* const kDanglingText = reinterpret_cast<char16_t*>(alignof(char16_t) * 0x2000);
constexpr unsigned char kHalfWritten = 0xA5;
}  // namespace

// FSystem is bound before the body installs this double; the other way round it would forward to
// itself.
TSystemDouble::TSystemDouble() noexcept : FSystem(native::System()) { native::SetSystemForTesting(this); }

// Puts back the realisation's system rather than FSystem, so doubles do not nest.
TSystemDouble::~TSystemDouble() { native::SetSystemForTesting(nullptr); }

void TSystemDouble::InjectFault(TFaultSite site, HRESULT status) noexcept {
  FFaults[static_cast<std::size_t>(site)].store(status, std::memory_order_relaxed);
}

void TSystemDouble::ClearFaults() noexcept {
  for (auto& status : FFaults) status.store(S_OK, std::memory_order_relaxed);
}

HRESULT TSystemDouble::Pending(TFaultSite site) const noexcept {
  const HRESULT status = FFaults[static_cast<std::size_t>(site)].load(std::memory_order_relaxed);
  // A stored success such as S_FALSE counts as no fault, so callers need only compare with S_OK.
  return Failed(status) ? status : S_OK;
}

int TSystemDouble::ApartmentDepth() const noexcept { return apartmentDepth; }

HRESULT TSystemDouble::CoInitialize(void* reserved) noexcept {
  FInitializeCalls.fetch_add(1, std::memory_order_relaxed);
  HRESULT status = Pending(TFaultSite::Startup);
  if (status == S_OK) status = FSystem.CoInitialize(reserved);
  // S_FALSE counts too, because a repeated start also needs its own CoUninitialize.
  if (Succeeded(status)) ++apartmentDepth;
  return status;
}

void TSystemDouble::CoUninitialize() noexcept {
  FUninitializeCalls.fetch_add(1, std::memory_order_relaxed);
  // There is no floor at zero: one call without a start leaves the depth at -1, which a test can
  // see.
  --apartmentDepth;
  FSystem.CoUninitialize();
}

HRESULT TSystemDouble::CoCreateGuid(runtime::TGUID* guid) noexcept {
  if (const HRESULT fault = Pending(TFaultSite::RandomSource); fault != S_OK) {
    // Only the last 8 of the 16 bytes are overwritten; D1 to D3 keep the caller's values.
    if (guid != nullptr) std::memset(&guid->D4, kHalfWritten, sizeof guid->D4);
    return fault;
  }
  return FSystem.CoCreateGuid(guid);
}

HRESULT TSystemDouble::StringFromCLSID(const runtime::TGUID& clsid, char16_t** text) noexcept {
  HRESULT status = Pending(TFaultSite::TextConversion);
  // A TextConversion fault takes precedence and keeps its own status.
  if (status == S_OK && Pending(TFaultSite::TaskMemory) != S_OK) status = E_OUTOFMEMORY;
  if (status != S_OK) {
    *text = kDanglingText;
    return status;
  }
  status = FSystem.StringFromCLSID(clsid, text);
  // FSystem allocates the text itself, bypassing this class's CoTaskMemAlloc, so the buffer is
  // counted here.
  if (Succeeded(status)) FAllocated.fetch_add(1, std::memory_order_relaxed);
  return status;
}

void* TSystemDouble::CoTaskMemAlloc(std::size_t size) noexcept {
  // A request for nothing is the library's to turn into one for a byte; the system is not asked.
  if (size == 0 || Pending(TFaultSite::TaskMemory) != S_OK) return nullptr;
  void* buffer = FSystem.CoTaskMemAlloc(size);
  if (buffer != nullptr) FAllocated.fetch_add(1, std::memory_order_relaxed);
  return buffer;
}

void TSystemDouble::CoTaskMemFree(void* buffer) noexcept {
  FReleased.fetch_add(1, std::memory_order_relaxed);
  FSystem.CoTaskMemFree(buffer);
}

std::string TSystemDouble::SystemMessageText(HRESULT status) { return FSystem.SystemMessageText(status); }

}  // namespace com::testing
