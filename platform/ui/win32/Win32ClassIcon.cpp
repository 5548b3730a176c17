/*
 * Loads the program's icon at the system's large and small sizes; only the large one has a
 * fallback.
 */
#include "Win32ClassIcon.h"

#include "winapi/ProgramResources.h"

namespace ui {

namespace {

HICON ProgramIconOfSize(int widthMetric, int heightMetric) {
  // LR_SHARED leaves the handle to the system, so repeated calls do not pile up icons.
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(COUNTED_PROGRAM_ICON),
                                       IMAGE_ICON, GetSystemMetrics(widthMetric),
                                       GetSystemMetrics(heightMetric), LR_SHARED));
}

}  // namespace

HICON ClassIcon() {
  const HICON icon = ProgramIconOfSize(SM_CXICON, SM_CYICON);
  return icon != nullptr ? icon : LoadIconW(nullptr, IDI_APPLICATION);
}

HICON SmallClassIcon() { return ProgramIconOfSize(SM_CXSMICON, SM_CYSMICON); }

}  // namespace ui
