#include <string>

#include "Win32Accessible.h"
#include "Win32Native.h"
#include "Win32Text.h"
#include "Win32WindowClass.h"
#include "ui/Application.h"
#include "ui/raster/SystemColors.h"

namespace ui {

namespace {

constexpr wchar_t kMessagesClass[] = L"CountedLoopMessages";
constexpr UINT kRunPosted = WM_APP + 1;

}  // namespace

TApplication::TNative::TNative(const std::string& title) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WindowClassAtom({.Name = kMessagesClass, .Procedure = &MessagesProc});
  FMessages =
      CreateWindowExW(0, kMessagesClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);
  SetWindowLongPtrW(FMessages, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  CreateTaskWindow(title);
}

TApplication::TNative::~TNative() {
  if (FMessages != nullptr) DestroyWindow(FMessages);
  if (FTaskWindow != nullptr) DestroyWindow(FTaskWindow);
}

void TApplication::TNative::Post(std::function<void()> action) {
  FPosted.push_back(std::move(action));
  PostMessageW(FMessages, kRunPosted, 0, 0);
}

void TApplication::TNative::RunNextPosted() {
  if (FPosted.empty()) return;
  std::function<void()> action = std::move(FPosted.front());
  FPosted.pop_front();
  TApplication::Instance().Dispatch(action);
}

LRESULT CALLBACK TApplication::TNative::MessagesProc(HWND window, UINT message, WPARAM wParam,
                                                     LPARAM lParam) {
  if (message == kRunPosted) {
    auto* self = reinterpret_cast<TNative*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self != nullptr) self->RunNextPosted();
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

TApplication::TNative* TApplication::StartNative(int&, char**, const std::string& title) {
  SetSystemColorSource(&SystemColorFromDesktop);
  return new TNative(title);
}

void TApplication::TNativeDeleter::operator()(TNative* native) const noexcept {
  SetSystemColorSource(nullptr);
  delete native;
}

std::string TApplication::ProgramFile(int, char**) {
  // The module's own file, whatever argv[0] says; MAX_PATH is no limit for long paths.
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return "";
    if (length < path.size()) {
      path.resize(length);
      return NarrowText(path);
    }
    path.resize(path.size() * 2);
  }
}

void TApplication::RunNativeLoop() {
  FNative->ShowTaskButton();
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) HandleLoopMessage(message);
  FNative->HideTaskButton();
}

void TApplication::ShowNativeErrorBox(const std::string& text) {
  HWND owner = nullptr;
  if (const TForm* main = MainForm(); main != nullptr && IsWindowVisible(WindowOf(*main)))
    owner = WindowOf(*main);
  MessageBoxW(owner, WideText(text).c_str(), WideText(FTitle).c_str(), MB_OK | MB_ICONERROR);
}

void TApplication::PostToLoop(std::function<void()> action) { FNative->Post(std::move(action)); }

}  // namespace ui
