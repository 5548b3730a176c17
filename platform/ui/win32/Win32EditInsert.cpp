#include "Win32EditInsert.h"

#include <algorithm>
#include <string>

#include "Win32Text.h"

namespace ui {

namespace {

constexpr std::size_t kPiece = 2048;

bool HasLineLongerThanPiece(std::wstring_view text) {
  std::size_t start = 0;
  for (std::size_t end = text.find(L"\r\n");; end = text.find(L"\r\n", start)) {
    if ((end == std::wstring_view::npos ? text.size() : end) - start > kPiece) return true;
    if (end == std::wstring_view::npos) return false;
    start = end + 2;
  }
}

// Each piece's rows reach to the end of its line: pieces pay only when little of it follows.
bool LineEndsSoonAfterSelection(HWND edit) {
  DWORD selectionEnd = 0;
  SendMessageW(edit, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&selectionEnd));
  const std::wstring text = WindowText(edit);
  const std::size_t from = std::min<std::size_t>(selectionEnd, text.size());
  const std::size_t end = text.find(L"\r\n", from);
  return (end == std::wstring::npos ? text.size() : end) - from <= kPiece;
}

// The length of the piece from `at`. A piece holds the break of a line it ends: at some densities
// the control breaks a line into other rows when its break comes later. Nor is a surrogate pair
// split.
std::size_t PieceAt(std::wstring_view text, std::size_t at) {
  std::size_t end = std::min(at + kPiece, text.size());
  const std::wstring_view rest = text.substr(end);
  if (rest.starts_with(L"\r\n"))
    end += 2;
  else if (rest.starts_with(L'\n') && text[end - 1] == L'\r')
    end += 1;
  else if (!rest.empty() && IS_HIGH_SURROGATE(text[end - 1]))
    end += 1;
  return end - at;
}

}  // namespace

void ReplaceSelection(HWND edit, std::wstring_view text) {
  if (!HasLineLongerThanPiece(text) || !LineEndsSoonAfterSelection(edit)) {
    const std::wstring whole(text);
    SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(whole.c_str()));
    return;
  }
  // Each piece goes where the last ended, which the control undoes together with it.
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t size = PieceAt(text, at);
    const std::wstring piece(text.substr(at, size));
    SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(piece.c_str()));
    at += size;
  }
}

}  // namespace ui
