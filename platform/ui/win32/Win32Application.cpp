#include <string>

#include "Win32Accessible.h"
#include "Win32Native.h"
#include "Win32Text.h"

namespace ui {

const native::TRealisation& native::Realisation() noexcept {
  static const TWin32Realisation realisation;
  return realisation;
}

TWin32Application::TWin32Application(const std::string& title, native::TApplicationEvents& events)
    : FEvents(events) {
  CreateTaskWindow(title);
}

TWin32Application::~TWin32Application() {
  if (FTaskWindow != nullptr) DestroyWindow(FTaskWindow);
}

void TWin32Application::Post(std::function<void()> action) {
  FPosted.push_back(std::move(action));
  // To a window, not the thread: a modal loop such as the error box's dispatches a window's
  // messages and would drop a thread message.
  PostMessageW(FTaskWindow, kRunPosted, 0, 0);
}

void TWin32Application::RunNextPosted() {
  if (FPosted.empty()) return;
  std::function<void()> action = std::move(FPosted.front());
  FPosted.pop_front();
  action();
}

std::unique_ptr<native::TApplication> TWin32Realisation::StartApplication(
    int&, char**, const std::string& title, native::TApplicationEvents& events) const {
  return std::make_unique<TWin32Application>(title, events);
}

std::string TWin32Realisation::ProgramFile(int, char**) const {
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

void TWin32Application::RunLoop() {
  ShowTaskButton();
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) HandleLoopMessage(message);
  HideTaskButton();
}

void TWin32Application::EndLoop() { PostQuitMessage(0); }

void TWin32Application::ShowErrorBox(const std::string& title, const std::string& text,
                                     const native::TForm* owner) {
  MessageBoxW(owner != nullptr ? static_cast<const TWin32Form*>(owner)->Window() : nullptr,
              WideText(text).c_str(), WideText(title).c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace ui
