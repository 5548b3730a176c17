#include "QtDisplayCheck.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

namespace ui {

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The value of a Qt option given as "-name value" or "--name value", or "" without it.
std::string OptionValue(int argc, char** argv, std::string_view name) {
  for (int i = 1; i + 1 < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg.starts_with("--")) arg.remove_prefix(1);
    if (arg.size() == name.size() + 1 && arg.front() == '-' && arg.substr(1) == name) return argv[i + 1];
  }
  return "";
}

std::string ToLower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The platform list Qt would try, in Qt's own order of precedence: the argument, the
// variable, a Wayland session (but not GNOME's, which Qt starts on X), else X.
std::string ChosenPlatforms(int argc, char** argv) {
  if (std::string name = OptionValue(argc, argv, "platform"); !name.empty()) return name;
  if (std::string name = Environment("QT_QPA_PLATFORM"); !name.empty()) return name;
  const bool gnome = ToLower(Environment("XDG_CURRENT_DESKTOP")).find("gnome") != std::string::npos ||
                     ToLower(Environment("XDG_SESSION_DESKTOP")).find("gnome") != std::string::npos;
  if (Environment("XDG_SESSION_TYPE") == "wayland" && !gnome) return "wayland";
  return "xcb";
}

// True when every platform in the list is X (with or without options after a colon): with any
// other in the list, Qt may fall back to it, so a missing display is no failure.
bool OnlyX(const std::string& platforms) {
  std::size_t start = 0;
  bool any = false;
  while (start <= platforms.size()) {
    const std::size_t end = std::min(platforms.find(';', start), platforms.size());
    const std::string entry = platforms.substr(start, end - start);
    if (!entry.empty()) {
      if (entry.substr(0, entry.find(':')) != "xcb") return false;
      any = true;
    }
    start = end + 1;
  }
  return any;
}

}  // namespace

std::optional<std::string> UnopenableDisplay(int argc, char** argv) {
  if (!OnlyX(ChosenPlatforms(argc, argv))) return std::nullopt;
  std::string display = OptionValue(argc, argv, "display");
  if (display.empty()) display = Environment("DISPLAY");
  if (display.empty()) return "cannot open a display: DISPLAY is not set";
  xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
  const bool failed = xcb_connection_has_error(connection) != 0;
  xcb_disconnect(connection);
  if (failed) return "cannot open display '" + display + "'";
  return std::nullopt;
}

}  // namespace ui
