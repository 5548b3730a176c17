/*
 * Forwards calls to the global functions of the same names and returns their results unchanged.
 * The pointer casts rely on the size and offset checks below, so a change to TGUID's fields stops
 * the build.
 */
#include "Ole32.h"

#include <cstddef>

#include "winapi/WinApi.h"

namespace com::win32 {

// The system writes our GUIDs and texts through its own types, which have the same layout.
static_assert(sizeof(GUID) == sizeof(runtime::TGUID));
static_assert(offsetof(GUID, Data2) == offsetof(runtime::TGUID, D2));
static_assert(offsetof(GUID, Data3) == offsetof(runtime::TGUID, D3));
static_assert(offsetof(GUID, Data4) == offsetof(runtime::TGUID, D4));
static_assert(sizeof(OLECHAR) == sizeof(char16_t));

// The leading :: is needed: without it the name would find this method, which would call itself
// without end.
HRESULT TOle32::CoInitialize(void* reserved) noexcept { return ::CoInitialize(reserved); }

void TOle32::CoUninitialize() noexcept { ::CoUninitialize(); }

HRESULT TOle32::CoCreateGuid(runtime::TGUID* guid) noexcept {
  return ::CoCreateGuid(reinterpret_cast<GUID*>(guid));
}

HRESULT TOle32::StringFromCLSID(const runtime::TGUID& clsid, char16_t** text) noexcept {
  // The text comes from the system's task allocator, so it must be released with CoTaskMemFree.
  return ::StringFromCLSID(reinterpret_cast<const GUID&>(clsid), reinterpret_cast<LPOLESTR*>(text));
}

void* TOle32::CoTaskMemAlloc(std::size_t size) noexcept { return ::CoTaskMemAlloc(size); }

void TOle32::CoTaskMemFree(void* buffer) noexcept { ::CoTaskMemFree(buffer); }

}  // namespace com::win32
