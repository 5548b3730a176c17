#include <memory>

#include "Ole32.h"
#include "com/WideText.h"
#include "winapi/WinApi.h"

namespace com::win32 {

namespace {
struct TLocalFree {
  void operator()(wchar_t* text) const noexcept { LocalFree(text); }
};
}  // namespace

std::string TOle32::SystemMessageText(HRESULT status) {
  wchar_t* text = nullptr;
  // The system allocates, so no text is cut short; language 0 is the user's, then English.
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_ALLOCATE_BUFFER, nullptr,
      static_cast<DWORD>(status), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  const std::unique_ptr<wchar_t, TLocalFree> owned(text);
  if (length == 0) return {};
  return WideTextToString(reinterpret_cast<const char16_t*>(owned.get()));
}

}  // namespace com::win32
