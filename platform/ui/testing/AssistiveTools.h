#pragma once

// What assistive tools are told of a window and its controls, read as a tool reads it: through
// the toolkit's accessibility interface on Qt, through Active Accessibility on Windows.

#include <optional>
#include <ostream>
#include <string>

#include "ui/Control.h"
#include "ui/Form.h"

namespace ui::testing {

// The roles our windows and controls take, whatever each system calls them; Other is any else.
enum class TToldRole { Dialog, Window, Button, Text, Image, Other };

struct TTold {
  TToldRole Role = TToldRole::Other;
  std::string Name;
  std::string Shortcut;  // the key that presses it, such as "Alt+G"; "" for none
  friend bool operator==(const TTold&, const TTold&) = default;
};

inline std::ostream& operator<<(std::ostream& out, TToldRole role) {
  static const char* const kNames[] = {"dialog", "window", "button", "text", "image", "other"};
  return out << kNames[static_cast<int>(role)];
}
inline std::ostream& operator<<(std::ostream& out, const TTold& told) {
  return out << "{" << told.Role << " \"" << told.Name << "\" \"" << told.Shortcut << "\"}";
}

TTold ToldOf(const TForm& form);
// Nothing where tools are not told of the control at all, as of a frame that is drawing only.
std::optional<TTold> ToldOf(const TControl& control);

}  // namespace ui::testing
