#include "Win32Accessible.h"
#include "Win32Native.h"
#include "Win32WindowClass.h"

namespace ui {

namespace {

constexpr wchar_t kPaintBoxClass[] = L"CountedPaintBox";

// Paints the box into its canvas (background, font, brush, then OnPaint) and shows the
// canvas over the whole box. The canvas has the layout's pixels; on a denser screen each of
// them becomes a sharp block of the screen's, copied from the nearest canvas pixel, never
// blended with its neighbours.
void PaintInto(HWND window, HDC dc) {
  const TWin32Control* box = ControlOfWindow(window);
  if (box == nullptr || box->Kind() != TWin32ControlKind::PaintBox) return;
  const TWin32Canvas& canvas = NativeOf(box->Events().Paint());
  RECT client{};
  GetClientRect(window, &client);
  if (client.right == canvas.Width() && client.bottom == canvas.Height()) {
    BitBlt(dc, 0, 0, canvas.Width(), canvas.Height(), canvas.Dc(), 0, 0, SRCCOPY);
    return;
  }
  const int before = SetStretchBltMode(dc, COLORONCOLOR);
  StretchBlt(dc, 0, 0, client.right, client.bottom, canvas.Dc(), 0, 0, canvas.Width(), canvas.Height(),
             SRCCOPY);
  SetStretchBltMode(dc, before);
}

LRESULT CALLBACK PaintBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: return 1;  // the paint covers every pixel
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = BeginPaint(window, &paint);
      PaintInto(window, dc);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_PRINTCLIENT: PaintInto(window, reinterpret_cast<HDC>(wParam)); return 0;
    case WM_SIZE:  // at another density
      if (const TWin32Control* box = ControlOfWindow(window);
          box != nullptr && box->Kind() == TWin32ControlKind::PaintBox)
        box->Events().WindowChanged();
      return 0;
    case WM_GETOBJECT:
      if (const LRESULT answer =
              Guarded(window, [&] { return AnswerAccessibleObject(window, wParam, lParam); }))
        return answer;
      return DefWindowProcW(window, message, wParam, lParam);
    default: return DefWindowProcW(window, message, wParam, lParam);
  }
}

const wchar_t* PaintBoxClass() {
  return MAKEINTATOM(
      WindowClassAtom({.Name = kPaintBoxClass, .Procedure = &PaintBoxProc, .ArrowCursor = true}));
}

}  // namespace

std::unique_ptr<native::TControl> TWin32Realisation::CreatePaintBox(native::TForm& parent,
                                                                    native::TControlEvents& events,
                                                                    const TBounds& bounds) const {
  auto& form = static_cast<TWin32Form&>(parent);
  return std::make_unique<TWin32Control>(NewChildWindow(form, PaintBoxClass(), L"", 0, bounds), form, events,
                                         TWin32ControlKind::PaintBox, bounds);
}

}  // namespace ui
