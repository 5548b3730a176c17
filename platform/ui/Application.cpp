#include "Application.h"

#include <algorithm>
#include <new>

#include "native/Realisation.h"
#include "runtime/Exceptions.h"
#include "runtime/UnitLifecycle.h"
#include "runtime/Utf8.h"

namespace ui {

namespace {

TApplication* instance = nullptr;

// The application's events, as its toolkit tells them.
class TApplicationEventsOf final : public native::TApplicationEvents {
 public:
  explicit TApplicationEventsOf(TApplication& application) : FApplication(application) {}

  native::TForm* MainForm() const override {
    const TForm* main = FApplication.MainForm();
    return main != nullptr ? &main->Native() : nullptr;
  }
  void ShowException() noexcept override { FApplication.HandleException(); }

 private:
  TApplication& FApplication;
};

}  // namespace

std::string ApplicationTitleFor(const std::string& programPath) {
#ifdef _WIN32
  constexpr const char* kDirectorySeparators = "\\/";
#else
  constexpr const char* kDirectorySeparators = "/";  // a backslash is an ordinary character here
#endif
  std::string name = programPath.substr(programPath.find_last_of(kDirectorySeparators) + 1);
  name = name.substr(0, name.find('.'));
  std::string title;
  title.reserve(name.size());
  for (std::size_t at = 0; at < name.size();) {
    const bool first = at == 0;
    const char32_t character = runtime::ReadUtf8Character(name, at);
    runtime::AppendUtf8(title, first ? character : native::Realisation().LowerCaseOf(character));
  }
  return title;
}

std::string ErrorBoxText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

TApplication::TApplication(int& argc, char** argv)
    : FTitle(ApplicationTitleFor(native::Realisation().ProgramFile(argc, argv))),
      FEvents(std::make_unique<TApplicationEventsOf>(*this)),
      FNative(native::Realisation().StartApplication(argc, argv, FTitle, *FEvents)) {
  instance = this;
  runtime::InitializeUnits();
}

TApplication::~TApplication() {
  DestroyForms();
  if (!FUnitsFinalized) runtime::FinalizeUnits();
  FNative.reset();
  instance = nullptr;
}

TApplication& TApplication::Instance() { return *instance; }

void TApplication::AddForm(std::unique_ptr<TForm> form, std::function<void()> clearReference) {
  FForms.push_back({std::move(form), std::move(clearReference)});
}

int TApplication::Run() {
  if (TForm* main = MainForm()) {
    main->Show();
    FNative->RunLoop();
  }
  DestroyForms();
  runtime::FinalizeUnits();
  FUnitsFinalized = true;
  return 0;
}

void TApplication::DestroyForms() {
  while (!FForms.empty()) {
    TOwnedForm owned = std::move(FForms.back());
    owned.Form->BeforeDestruction();
    owned.Form.reset();
    owned.ClearReference();
    FForms.pop_back();
  }
}

void TApplication::Dispatch(const std::function<void()>& handler) noexcept {
  try {
    handler();
  } catch (...) {
    HandleException();
  }
}

bool TApplication::DispatchDeferred(const std::function<void()>& handler) noexcept {
  try {
    handler();
    return true;
  } catch (...) {
    try {
      // Closing a box uncovers what it covered: a paint there that fails as the box said repeats
      // it, whether the box was the paint's own or a handler's that failed on the same data.
      std::string text = ErrorBoxText(CurrentExceptionMessage());
      if (text != FAnswered) Enqueue(text);
    } catch (...) {
      // No memory even to report it: the paint is lost, the program goes on.
    }
    return false;
  }
}

void TApplication::Post(std::function<void()> action) {
  FNative->Post([this, action = std::move(action)] { Dispatch(action); });
}

void TApplication::HandleException() noexcept {
  try {
    ShowErrorBox(ErrorBoxText(CurrentExceptionMessage()));
  } catch (...) {
  }
}

std::string TApplication::CurrentExceptionMessage() {
  try {
    throw;
  } catch (const runtime::Exception& error) {
    return error.Message();
  } catch (const std::bad_alloc&) {
    return runtime::EOutOfMemory().Message();
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "Unknown exception";
  }
}

void TApplication::Enqueue(const std::string& text) {
  // The same failure repeating (a paint that fails on every repaint) is shown once, not stacked.
  if ((FOpenBox && *FOpenBox == text) || std::ranges::find(FPendingErrors, text) != FPendingErrors.end())
    return;
  FPendingErrors.push_back(text);
  Post([this] { ShowPendingErrors(); });
}

void TApplication::ShowPendingErrors() {
  while (!FPendingErrors.empty() && !FOpenBox) {
    std::string text = std::move(FPendingErrors.front());
    FPendingErrors.pop_front();
    ShowErrorBox(text);
  }
}

void TApplication::ShowErrorBox(const std::string& text) {
  // One box at a time: another failure waits until it is answered.
  if (FOpenBox) {
    Enqueue(text);
    return;
  }
  FOpenBox = text;
  // The box belongs to the window the user works in, which it keeps blocked until answered.
  const TForm* main = MainForm();
  FNative->ShowErrorBox(FTitle, text, main != nullptr && main->Visible() ? &main->Native() : nullptr);
  FAnswered = std::move(FOpenBox);
  FOpenBox.reset();
  if (!FPendingErrors.empty()) Post([this] { ShowPendingErrors(); });
}

}  // namespace ui
