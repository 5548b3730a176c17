#pragma once

// Inside the window library's Qt realisation only: the displays Qt would open, checked before it
// opens them.

#include <functional>
#include <optional>
#include <string>

namespace ui {

// What the check reads of the process's world: a variable's value ("" when unset), and whether
// an X display or a Wayland compositor's socket answers.
struct TDisplayWorld {
  std::function<std::string(const char* name)> Environment;
  std::function<bool(const std::string& display)> XAnswers;
  std::function<bool(const std::string& socketPath)> WaylandAnswers;
};

// The process's own environment, xcb_connect and WaylandSocketAnswers.
TDisplayWorld RealDisplayWorld();

// True when something listens on the Unix socket at `path`, as a Wayland compositor does.
bool WaylandSocketAnswers(const std::string& path);

// Qt meets a platform list none of whose entries can open with an abort and a core dump. This
// walks the list Qt would try (-platform, else QT_QPA_PLATFORM, else Wayland and then X on a
// Wayland session or with WAYLAND_DISPLAY set, else X) and returns why none can open, in words
// that name the displays ("cannot open display ':99'"). It returns nothing when one answers, or
// when the list holds a platform other than X and Wayland, which only Qt can judge.
std::optional<std::string> UnopenableDisplay(int argc, char** argv, const TDisplayWorld& world);
std::optional<std::string> UnopenableDisplay(int argc, char** argv);

}  // namespace ui
