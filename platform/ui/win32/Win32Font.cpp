#include "Win32Font.h"

#include <string_view>

#include "Win32Text.h"

namespace ui {

namespace {

HFONT NewFont(const std::wstring& face, int height, BYTE precision) {
  return CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, precision,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str());
}

// Whether the font the system chose for `font` is a bitmap one of another height than asked for.
bool IsBitmapOfOtherHeight(HFONT font, int height) {
  const HDC dc = GetDC(nullptr);
  const HGDIOBJ before = SelectObject(dc, font);
  TEXTMETRICW metrics{};
  const bool measured = GetTextMetricsW(dc, &metrics) != FALSE;
  SelectObject(dc, before);
  ReleaseDC(nullptr, dc);
  if (!measured || (metrics.tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE)) != 0) return false;
  const int chosen = height < 0 ? metrics.tmHeight - metrics.tmInternalLeading : metrics.tmHeight;
  return height != 0 && chosen != (height < 0 ? -height : height);
}

// The outline font of a bitmap font's design; the system's message font where we know none.
std::wstring OutlineFaceFor(std::wstring_view face) {
  // Windows' own outline version of its dialog font, drawn to the same measures.
  if (face == L"MS Sans Serif") return L"Microsoft Sans Serif";
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
    return metrics.lfMessageFont.lfFaceName;
  return std::wstring(face);
}

}  // namespace

HFONT FontOfHeight(const TFont& font, int height) {
  const std::wstring face = WideText(font.Name);
  const HFONT chosen = NewFont(face, height, OUT_DEFAULT_PRECIS);
  if (chosen == nullptr || !IsBitmapOfOtherHeight(chosen, height)) return chosen;
  const HFONT outline = NewFont(OutlineFaceFor(face), height, OUT_TT_PRECIS);
  if (outline == nullptr) return chosen;
  DeleteObject(chosen);
  return outline;
}

}  // namespace ui
