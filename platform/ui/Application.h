#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Form.h"

namespace ui {

namespace native {
class TApplication;
class TApplicationEvents;
}  // namespace native

// The program file's name (UTF-8) without its directory, cut at its first full stop, every
// character after the first in lower case by the system's mapping of that one character.
std::string ApplicationTitleFor(const std::string& programPath);

// The text an error box shows: the message, with a full stop appended when it is not empty
// and its last character's code is greater than that of the full stop.
std::string ErrorBoxText(const std::string& message);

// The application object: one per program.
//
//   TApplication Application(argc, argv);  // runs the linked units' start-up steps
//   Application.CreateForm(Form1);          // the first form created is the main window
//   return Application.Run();               // loop until it closes, clean up, exit code 0
class TApplication {
 public:
  TApplication(int& argc, char** argv);
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;
  // Destroys any forms left and runs the units' shut-down steps, in reverse order.
  ~TApplication();

  static TApplication& Instance();

  const std::string& Title() const { return FTitle; }

  // Creates a form of class F from F::Layout; `reference` points to it from then until the
  // form is destroyed, already while its create handler runs.
  template <class F>
  void CreateForm(F*& reference);

  TForm* MainForm() const { return FForms.empty() ? nullptr : FForms.front().Form.get(); }

  // Shows the main form centred and delivers events until it closes; then destroys the forms
  // and runs the units' shut-down steps. Returns the exit code, 0.
  int Run();

  // Destroys every form, newest first, running each destroy handler first.
  void DestroyForms();

  // Runs an event handler. An exception that leaves it is shown in the error box and the
  // program goes on; it never crosses the native event loop.
  void Dispatch(const std::function<void()>& handler) noexcept;
  // As Dispatch, but the error box waits until the current event is done: for paints, which
  // must not open a window while they run. Returns whether the handler ran to its end.
  bool DispatchDeferred(const std::function<void()>& handler) noexcept;
  // Runs the action through Dispatch from the event loop once it gets to it, in the order posted.
  void Post(std::function<void()> action);

  // Shows the exception being handled in the error box; call it from a catch block.
  void HandleException() noexcept;

  // A paint box was asked to repaint, or its window changed: a failure of its next paint is shown
  // even when it repeats the box last answered.
  void RepaintAsked() noexcept { FAnswered.reset(); }

  // The realisation's application object; only the window library itself uses it.
  native::TApplication& Native() const { return *FNative; }

 private:
  struct TOwnedForm {
    std::unique_ptr<TForm> Form;
    std::function<void()> ClearReference;
  };
  void AddForm(std::unique_ptr<TForm> form, std::function<void()> clearReference);
  void ShowErrorBox(const std::string& text);
  void Enqueue(const std::string& text);
  void ShowPendingErrors();
  // The message of the exception being handled.
  static std::string CurrentExceptionMessage();

  std::string FTitle;
  std::unique_ptr<native::TApplicationEvents> FEvents;  // outlives the native application
  std::unique_ptr<native::TApplication> FNative;
  std::vector<TOwnedForm> FForms;
  std::deque<std::string> FPendingErrors;
  std::optional<std::string> FOpenBox;   // the text of the box on screen
  std::optional<std::string> FAnswered;  // the text of the box last answered, until a repaint is asked
  bool FUnitsFinalized = false;
};

template <class F>
void TApplication::CreateForm(F*& reference) {
  auto form = std::unique_ptr<F>(new F());
  reference = form.get();
  F& built = *form;
  AddForm(std::move(form), [&reference] { reference = nullptr; });
  Dispatch([&built] { TForm::Load(built, F::Layout); });
}

}  // namespace ui
