#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "com/native/System.h"

namespace com::testing {

// The calls that tests can make fail with a status of their choice.
enum class TFaultSite : std::size_t {
  RandomSource,    // CoCreateGuid, as if the random source had failed
  TextConversion,  // StringFromCLSID
  Startup,         // CoInitialize
  TaskMemory,      // CoTaskMemAlloc answers nil and StringFromCLSID E_OUTOFMEMORY, whatever the status
  Count_
};

// The system's calls as the one it stands in for answers them, counted, each failing on demand.
// While it lives it is the library's system (native::SetSystemForTesting); one at a time.
//
// A failure it injects leaves the out arguments as a failing system may: a GUID half written, a
// text pointer that points at nothing, so that the library must set them right itself.
class TSystemDouble final : public native::TSystem {
 public:
  TSystemDouble() noexcept;
  ~TSystemDouble() override;
  TSystemDouble(const TSystemDouble&) = delete;
  TSystemDouble& operator=(const TSystemDouble&) = delete;

  // From now on the site fails with `status`. Only a failure status takes effect.
  void InjectFault(TFaultSite site, HRESULT status) noexcept;
  void ClearFaults() noexcept;

  // Calls that reached the system since this double was made, whatever their outcome.
  std::int64_t InitializeCount() const noexcept { return FInitializeCalls.load(std::memory_order_relaxed); }
  std::int64_t UninitializeCount() const noexcept {
    return FUninitializeCalls.load(std::memory_order_relaxed);
  }

  // Successful CoInitialize calls on the calling thread that the system has not yet seen balanced.
  int ApartmentDepth() const noexcept;

  // Buffers the system handed out (CoTaskMemAlloc, StringFromCLSID's text) and took back, so
  // that tests can check that a caller releases each buffer exactly once.
  std::int64_t TaskMemAllocated() const noexcept { return FAllocated.load(std::memory_order_relaxed); }
  std::int64_t TaskMemReleased() const noexcept { return FReleased.load(std::memory_order_relaxed); }
  std::int64_t BuffersHeld() const noexcept { return TaskMemAllocated() - TaskMemReleased(); }

  HRESULT CoInitialize(void* reserved) noexcept override;
  void CoUninitialize() noexcept override;
  HRESULT CoCreateGuid(runtime::TGUID* guid) noexcept override;
  HRESULT StringFromCLSID(const runtime::TGUID& clsid, char16_t** text) noexcept override;
  [[nodiscard]] void* CoTaskMemAlloc(std::size_t size) noexcept override;
  void CoTaskMemFree(void* buffer) noexcept override;
  std::string SystemMessageText(HRESULT status) override;

 private:
  HRESULT Pending(TFaultSite site) const noexcept;

  native::TSystem& FSystem;
  std::array<std::atomic<HRESULT>, static_cast<std::size_t>(TFaultSite::Count_)> FFaults{};
  std::atomic<std::int64_t> FInitializeCalls{0};
  std::atomic<std::int64_t> FUninitializeCalls{0};
  std::atomic<std::int64_t> FAllocated{0};
  std::atomic<std::int64_t> FReleased{0};
};

}  // namespace com::testing
