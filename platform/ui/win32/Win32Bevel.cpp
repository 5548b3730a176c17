/*
 * Draws a bevel as a child window with its own window class. Screen painting and printing into a
 * given DC share one routine, which finds the control through the parent form, fills the face in
 * the form's colour and lays over it the edges the control's events supply. No brush or geometry
 * is kept between paints, so each paint follows the form's current colour and density.
 */
#include "Win32Accessible.h"
#include "Win32Native.h"
#include "Win32WindowClass.h"

namespace ui {

namespace {

constexpr wchar_t kBevelClass[] = L"CountedBevel";

void PaintBevel(HWND window, HDC dc) {
  const TWin32Control* bevel = ControlOfWindow(window);
  // A window not yet registered with its form has no control, so nothing is drawn.
  if (bevel == nullptr || bevel->Kind() != TWin32ControlKind::Bevel) return;
  RECT client;
  GetClientRect(window, &client);
  const TWin32Form& form = bevel->Form();
  const HBRUSH face = CreateSolidBrush(ToColorRef(form.Properties().Color));
  FillRect(dc, &client, face);
  DeleteObject(face);
  // The frame's edges are the layout's pixels, scaled as the form scales its controls: where
  // they lie on the form, so that they meet the bevel's own edges on the screen.
  const TBounds at = bevel->Bounds();
  const RECT origin = form.Scaled(at);
  for (const TBevelEdge& edge : bevel->Events().BevelEdges(at.Width, at.Height)) {
    const TBounds& a = edge.Area;
    // Scaled from the form's origin, then shifted back: at 128 dpi for a 96 dpi layout, an edge 1
    // inside a bevel at 1 lands at 3 - 1 = 2, while scaling that 1 alone gives 1.
    RECT r = form.Scaled({at.Left + a.Left, at.Top + a.Top, a.Width, a.Height});
    OffsetRect(&r, -origin.left, -origin.top);
    const HBRUSH brush = CreateSolidBrush(ToColorRef(edge.Color));
    FillRect(dc, &r, brush);
    DeleteObject(brush);
  }
}

LRESULT CALLBACK BevelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // Claims the erasing as done, since painting fills the whole client area anyway.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = BeginPaint(window, &paint);
      // EndPaint stays outside the guarded part, to pair with BeginPaint.
      Guarded(window, [&] {
        PaintBevel(window, dc);
        return LRESULT{0};
      });
      EndPaint(window, &paint);
      return 0;
    }
    case WM_PRINTCLIENT:
      return Guarded(window, [&] {
        PaintBevel(window, reinterpret_cast<HDC>(wParam));
        return LRESULT{0};
      });
    case WM_NCHITTEST: return HTTRANSPARENT;  // a frame only: clicks go to the window beneath
    case WM_GETOBJECT:
      // Zero means no answer, and the default procedure takes over.
      if (const LRESULT answer =
              Guarded(window, [&] { return AnswerAccessibleObject(window, wParam, lParam); }))
        return answer;
      return DefWindowProcW(window, message, wParam, lParam);
    default: return DefWindowProcW(window, message, wParam, lParam);
  }
}

const wchar_t* BevelClass() {
  // An atom packed into a pointer: good as a class argument, not readable as text.
  return MAKEINTATOM(WindowClassAtom({.Name = kBevelClass, .Procedure = &BevelProc, .ArrowCursor = true}));
}

}  // namespace

std::unique_ptr<native::TControl> TWin32Realisation::CreateBevel(native::TForm& parent,
                                                                 native::TControlEvents& events,
                                                                 const TBounds& bounds) const {
  auto& form = static_cast<TWin32Form&>(parent);
  // The control destroys this window in its destructor.
  return std::make_unique<TWin32Control>(NewChildWindow(form, BevelClass(), L"", 0, bounds), form, events,
                                         TWin32ControlKind::Bevel, bounds);
}

}  // namespace ui
