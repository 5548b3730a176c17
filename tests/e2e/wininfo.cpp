// Small Windows helper for the end-to-end tests under Wine, for what the X server cannot tell:
//   e2e_wininfo TITLE   prints two lines about the visible top-level window titled exactly TITLE:
//                         client DX DY WIDTH HEIGHT   the client area's offset from the window's
//                                                     top-left corner, frame included, and its size
//                         window WIDTH HEIGHT         the window's size, frame included
//                         colours FACE SHADOW HIGHLIGHT   the system's button colours as RRGGBB
//                         close X Y                   the middle of the caption's close box, from
//                                                     the window's top-left corner ("close none"
//                                                     when the window has none)
//   e2e_wininfo --clipboard-sequence            prints the clipboard's sequence number, which
//                                               every change of its contents moves on
//   e2e_wininfo --clipboard-changed-from N MS   waits up to MS milliseconds for a sequence number
//                                               other than N, prints it; exit 1 when none came
// It runs in the program's own Wine prefix, so it sees the program's windows, colours and
// clipboard. Exit 1 when there is no such window.

#include "winapi/WinApi.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void PrintColour(int index) {
  const COLORREF colour = GetSysColor(index);
  std::printf(" %02X%02X%02X", GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

std::wstring Wide(const char* text) {
  const int length = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 1), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), length);
  wide.resize(wide.size() - 1);
  return wide;
}

// The close box is where the window itself says a click closes it, along the caption's middle.
void PrintCloseBox(HWND window, const RECT& outer, LONG captionBottom) {
  const LONG y = (outer.top + captionBottom) / 2;
  LONG first = -1;
  LONG last = -1;
  for (LONG x = outer.left; x < outer.right; ++x) {
    const LRESULT hit = SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y));
    if (hit != HTCLOSE) continue;
    if (first < 0) first = x;
    last = x;
  }
  if (first < 0)
    std::printf("close none\n");
  else
    std::printf("close %ld %ld\n", (first + last) / 2 - outer.left, y - outer.top);
}

int Usage() {
  std::fprintf(stderr, "usage: e2e_wininfo TITLE | --clipboard-sequence | --clipboard-changed-from N MS\n");
  return 2;
}

int ClipboardChangedFrom(DWORD before, DWORD timeoutMs) {
  const ULONGLONG deadline = GetTickCount64() + timeoutMs;
  for (;;) {
    const DWORD now = GetClipboardSequenceNumber();
    if (now != before) {
      std::printf("%lu\n", now);
      return 0;
    }
    if (GetTickCount64() >= deadline) return 1;
    Sleep(20);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) return Usage();
  const std::string command = argv[1];
  if (command == "--clipboard-sequence" && argc == 2) {
    std::printf("%lu\n", GetClipboardSequenceNumber());
    return 0;
  }
  if (command == "--clipboard-changed-from" && argc == 4)
    return ClipboardChangedFrom(std::strtoul(argv[2], nullptr, 10), std::strtoul(argv[3], nullptr, 10));
  if (argc != 2 || command.starts_with("--")) return Usage();
  const HWND window = FindWindowW(nullptr, Wide(argv[1]).c_str());
  if (window == nullptr || !IsWindowVisible(window)) {
    std::fprintf(stderr, "e2e_wininfo: no visible window titled '%s'\n", argv[1]);
    return 1;
  }
  RECT outer{};
  RECT client{};
  POINT origin{0, 0};
  GetWindowRect(window, &outer);
  GetClientRect(window, &client);
  ClientToScreen(window, &origin);
  std::printf("client %ld %ld %ld %ld\n", origin.x - outer.left, origin.y - outer.top, client.right,
              client.bottom);
  std::printf("window %ld %ld\n", outer.right - outer.left, outer.bottom - outer.top);
  std::printf("colours");
  PrintColour(COLOR_BTNFACE);
  PrintColour(COLOR_BTNSHADOW);
  PrintColour(COLOR_BTNHIGHLIGHT);
  std::printf("\n");
  PrintCloseBox(window, outer, origin.y);
  return 0;
}
