#include <string>

#include "Win32Accessible.h"
#include "Win32Native.h"
#include "Win32Text.h"
#include "Win32WindowClass.h"
#include "ui/Application.h"

namespace ui {

namespace {

constexpr wchar_t kMessagesClass[] = L"CountedLoopMessages";
constexpr UINT kRunPosted = WM_APP + 1;

}  // namespace

const native::TRealisation& native::Realisation() noexcept {
  static const TWin32Realisation realisation;
  return realisation;
}

TWin32Application::TWin32Application(const std::string& title) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WindowClassAtom({.Name = kMessagesClass, .Procedure = &MessagesProc});
  FMessages =
      CreateWindowExW(0, kMessagesClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);
  SetWindowLongPtrW(FMessages, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  CreateTaskWindow(title);
}

TWin32Application::~TWin32Application() {
  if (FMessages != nullptr) DestroyWindow(FMessages);
  if (FTaskWindow != nullptr) DestroyWindow(FTaskWindow);
}

void TWin32Application::Post(std::function<void()> action) {
  FPosted.push_back(std::move(action));
  PostMessageW(FMessages, kRunPosted, 0, 0);
}

void TWin32Application::RunNextPosted() {
  if (FPosted.empty()) return;
  std::function<void()> action = std::move(FPosted.front());
  FPosted.pop_front();
  ui::TApplication::Instance().Dispatch(action);
}

LRESULT CALLBACK TWin32Application::MessagesProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kRunPosted) {
    auto* self = reinterpret_cast<TWin32Application*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self != nullptr) self->RunNextPosted();
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

std::unique_ptr<native::TApplication> TWin32Realisation::StartApplication(int&, char**,
                                                                          const std::string& title) const {
  return std::make_unique<TWin32Application>(title);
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

void TWin32Application::ShowErrorBox(const std::string& title, const std::string& text) {
  HWND owner = nullptr;
  if (const TForm* main = ui::TApplication::Instance().MainForm();
      main != nullptr && IsWindowVisible(WindowOf(*main)))
    owner = WindowOf(*main);
  MessageBoxW(owner, WideText(text).c_str(), WideText(title).c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace ui
