// Our window classes: registered once per process, whichever thread asks first.
#include <gtest/gtest.h>

#include "winapi/WinApi.h"

#include <string>
#include <thread>
#include <vector>

#include "runtime/Exceptions.h"
#include "ui/win32/Win32WindowClass.h"

namespace {

// Asks WindowClassAtom for window classes and checks the answers against what Windows itself
// holds. The tests cover a repeated request, eight threads racing for one name, and a name already
// taken by a direct RegisterClassExW. A class stays registered until it is unregistered or the
// process ends, so each test uses names of its own. The classes share this procedure, which leaves
// every message to the system.
LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(window, message, wParam, lParam);
}

WNDCLASSEXW Registered(const wchar_t* name) {
  WNDCLASSEXW type{};
  type.cbSize = sizeof type;
  // EXPECT, since gtest's ASSERT macros can't be used in a function that returns a value; after a
  // failure the caller still gets the struct and goes on.
  EXPECT_NE(GetClassInfoExW(GetModuleHandleW(nullptr), name, &type), 0) << "no class";
  return type;
}

TEST(WindowClasses, AreRegisteredOnceWithWhatTheyAskFor) {
  const ATOM plain = ui::WindowClassAtom({.Name = L"CountedTestPlain", .Procedure = &Procedure});
  ASSERT_NE(plain, 0);
  EXPECT_EQ(ui::WindowClassAtom({.Name = L"CountedTestPlain", .Procedure = &Procedure}), plain);
  const WNDCLASSEXW plainType = Registered(L"CountedTestPlain");
  EXPECT_EQ(plainType.lpfnWndProc, &Procedure);
  EXPECT_EQ(plainType.hCursor, nullptr);
  EXPECT_EQ(plainType.hIcon, nullptr);

  const ATOM dressed = ui::WindowClassAtom(
      {.Name = L"CountedTestDressed", .Procedure = &Procedure, .ArrowCursor = true, .ProgramIcon = true});
  EXPECT_NE(dressed, plain);
  const WNDCLASSEXW dressedType = Registered(L"CountedTestDressed");
  EXPECT_EQ(dressedType.hCursor, LoadCursorW(nullptr, IDC_ARROW));
  // A test program has no icon resource: the system's stands in.
  EXPECT_EQ(dressedType.hIcon, LoadIconW(nullptr, IDI_APPLICATION));

  const HWND window = CreateWindowExW(0, MAKEINTATOM(plain), L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(GetClassWord(window, GCW_ATOM), plain);
  DestroyWindow(window);
}

TEST(WindowClasses, AskedForByManyThreadsAtOnceAreRegisteredOnce) {
  constexpr int kThreads = 8;
  // Sized before the threads start, so that each thread writes only its own element and nothing is
  // reallocated under the others.
  std::vector<ATOM> atoms(kThreads);
  std::vector<std::string> errors(kThreads);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i)
    threads.emplace_back([&, i] {
      // An exception leaving a thread's function would end the process through std::terminate, so
      // its message is kept and checked after the join.
      try {
        atoms[i] = ui::WindowClassAtom({.Name = L"CountedTestRaced", .Procedure = &Procedure});
      } catch (const runtime::Exception& e) {
        errors[i] = e.Message();
      }
    });
  for (std::thread& thread : threads) thread.join();
  for (int i = 0; i < kThreads; ++i) {
    EXPECT_EQ(errors[i], "") << "thread " << i;
    EXPECT_NE(atoms[i], 0) << "thread " << i;
    EXPECT_EQ(atoms[i], atoms[0]) << "thread " << i;
  }
}

TEST(WindowClasses, ThatTheSystemRefusesThrow) {
  // Taken by a registration of someone else's in this process.
  WNDCLASSEXW other{};
  other.cbSize = sizeof other;
  other.lpfnWndProc = &Procedure;
  other.hInstance = GetModuleHandleW(nullptr);
  other.lpszClassName = L"CountedTestTaken";
  ASSERT_NE(RegisterClassExW(&other), 0);
  // WindowClassAtom has not been asked for this name before: it must throw, not hand back the atom
  // of a class it didn't register.
  EXPECT_THROW(ui::WindowClassAtom({.Name = L"CountedTestTaken", .Procedure = &Procedure}),
               runtime::Exception);
}

}  // namespace
