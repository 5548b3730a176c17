/*
 * Registers each window class name once per process and answers later requests from a remembered
 * list. The lock is held from the search to the new entry, so two threads cannot both register one
 * name.
 */
#include "Win32WindowClass.h"

#include <mutex>
#include <string>
#include <vector>

#include "Win32ClassIcon.h"
#include "runtime/Exceptions.h"

namespace ui {

namespace {

struct TRegistered {
  std::wstring Name;
  ATOM Atom;
};

}  // namespace

ATOM WindowClassAtom(const TWindowClass& windowClass) {
  static std::mutex lock;
  static std::vector<TRegistered> registered;
  const std::lock_guard guard(lock);
  // The name alone decides: a second request with another procedure still gets the first class's
  // atom.
  for (const TRegistered& known : registered)
    if (known.Name == windowClass.Name) return known.Atom;

  WNDCLASSEXW type{};
  type.cbSize = sizeof type;
  type.lpfnWndProc = windowClass.Procedure;
  type.hInstance = GetModuleHandleW(nullptr);
  if (windowClass.ArrowCursor) type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  if (windowClass.ProgramIcon) {
    // Both sizes, so that registering makes no small copy of its own.
    type.hIcon = ClassIcon();
    type.hIconSm = SmallClassIcon();
  }
  type.lpszClassName = windowClass.Name;
  const ATOM atom = RegisterClassExW(&type);
  if (atom == 0) throw runtime::Exception("Error creating window");
  // Reached only on success, so a refused class is tried again next time.
  registered.push_back({windowClass.Name, atom});
  return atom;
}

}  // namespace ui
