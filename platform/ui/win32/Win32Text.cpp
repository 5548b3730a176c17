/*
 * Carries text between the program's UTF-8 and the controls' UTF-16, and rewrites line ends on the
 * way. Both converters call Windows twice: once with no buffer to learn the length, once to fill a
 * string of exactly that length. The three break functions build a new string in one pass and
 * leave their input alone.
 */
#include "Win32Text.h"

#include "winapi/WinApi.h"

namespace ui {

std::wstring WideText(std::string_view text) {
  // Windows treats a source size of zero as an error, so empty text returns before the call.
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
  return wide;
}

std::string NarrowText(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), size, narrow.data(), length, nullptr, nullptr);
  return narrow;
}

std::wstring WithControlBreaks(std::wstring_view text) {
  std::wstring result;
  result.reserve(text.size() + text.size() / 16 + 2);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only a bare line feed gains a carriage return: "a\nb\r\nc" becomes "a\r\nb\r\nc".
    if (text[i] == L'\n' && (i == 0 || text[i - 1] != L'\r')) result.push_back(L'\r');
    result.push_back(text[i]);
  }
  return result;
}

std::wstring WithOnlyControlBreaks(std::wstring_view text) {
  std::wstring result;
  result.reserve(text.size() + text.size() / 16 + 2);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    if (c == L'\r' || c == L'\n' || c == 0x2028 || c == 0x2029) {
      result.append(L"\r\n");
      // Skips the second half of a pair, so CR LF gives one break, while LF CR gives two.
      if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
    } else {
      result.push_back(c);
    }
  }
  return result;
}

std::string WithTextBreaks(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    result.push_back(text[i]);
  }
  return result;
}

std::wstring WindowText(HWND window) {
  // One place more than the length, for the terminating null that GetWindowTextW writes; the count
  // it returns leaves that null out.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace ui
