#include "QtDisplayCheck.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace ui {

namespace {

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

// The platform list Qt would try, in its own order of precedence. Without one named, Debian's Qt
// (6.4 and 6.8 alike, whatever the desktop) tries Wayland first on a Wayland session or where
// WAYLAND_DISPLAY is set, and X alone elsewhere.
std::string ChosenPlatforms(int argc, char** argv, const TDisplayWorld& world) {
  if (std::string name = OptionValue(argc, argv, "platform"); !name.empty()) return name;
  if (std::string name = world.Environment("QT_QPA_PLATFORM"); !name.empty()) return name;
  if (!world.Environment("WAYLAND_DISPLAY").empty() || world.Environment("XDG_SESSION_TYPE") == "wayland")
    return "wayland;xcb";
  return "xcb";
}

enum class TPlatformKind { X, Wayland, Other };

// Plugin names are matched as Qt matches them, without regard to case; options follow a colon.
// Every Wayland plugin ("wayland-egl" too) opens the same compositor's socket.
std::vector<TPlatformKind> PlatformKinds(const std::string& platforms) {
  std::vector<TPlatformKind> kinds;
  std::size_t start = 0;
  while (start <= platforms.size()) {
    const std::size_t end = std::min(platforms.find(';', start), platforms.size());
    const std::string entry = platforms.substr(start, end - start);
    start = end + 1;
    if (entry.empty()) continue;
    const std::string name = ToLower(entry.substr(0, entry.find(':')));
    const TPlatformKind kind = name == "xcb"                 ? TPlatformKind::X
                               : name.starts_with("wayland") ? TPlatformKind::Wayland
                                                             : TPlatformKind::Other;
    if (std::ranges::find(kinds, kind) == kinds.end()) kinds.push_back(kind);
  }
  return kinds;
}

// What could not be opened ("display ':99'") and, where it was not even tried, why.
struct TFailure {
  std::string What;
  std::string Why;
};

std::optional<TFailure> XFailure(int argc, char** argv, const TDisplayWorld& world, bool alone) {
  std::string display = OptionValue(argc, argv, "display");
  if (display.empty()) display = world.Environment("DISPLAY");
  if (display.empty()) return TFailure{alone ? "a display" : "an X display", "DISPLAY is not set"};
  if (world.XAnswers(display)) return std::nullopt;
  return TFailure{"display '" + display + "'", ""};
}

// The socket libwayland connects to: WAYLAND_DISPLAY (by default "wayland-0"), a path of its own
// or a name in XDG_RUNTIME_DIR. A socket handed over in WAYLAND_SOCKET is taken as it is.
std::optional<TFailure> WaylandFailure(const TDisplayWorld& world) {
  if (!world.Environment("WAYLAND_SOCKET").empty()) return std::nullopt;
  std::string name = world.Environment("WAYLAND_DISPLAY");
  if (name.empty()) name = "wayland-0";
  std::string path = name;
  if (!name.starts_with('/')) {
    const std::string runtime = world.Environment("XDG_RUNTIME_DIR");
    if (runtime.empty()) return TFailure{"a Wayland display", "XDG_RUNTIME_DIR is not set"};
    path = runtime + "/" + name;
  }
  if (world.WaylandAnswers(path)) return std::nullopt;
  return TFailure{"Wayland display '" + name + "'", ""};
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

bool XDisplayAnswers(const std::string& display) {
  xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
  const bool failed = xcb_connection_has_error(connection) != 0;
  xcb_disconnect(connection);
  return !failed;
}

}  // namespace

bool WaylandSocketAnswers(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof(address.sun_path)) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool answers = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  close(fd);
  return answers;
}

TDisplayWorld RealDisplayWorld() { return {&Environment, &XDisplayAnswers, &WaylandSocketAnswers}; }

std::optional<std::string> UnopenableDisplay(int argc, char** argv, const TDisplayWorld& world) {
  const std::vector<TPlatformKind> kinds = PlatformKinds(ChosenPlatforms(argc, argv, world));
  if (kinds.empty() || std::ranges::find(kinds, TPlatformKind::Other) != kinds.end()) return std::nullopt;
  std::string what, why;
  for (const TPlatformKind kind : kinds) {
    const auto failure =
        kind == TPlatformKind::X ? XFailure(argc, argv, world, kinds.size() == 1) : WaylandFailure(world);
    if (!failure) return std::nullopt;
    what += (what.empty() ? "" : " nor ") + failure->What;
    if (!failure->Why.empty()) why += (why.empty() ? "" : ", ") + failure->Why;
  }
  return "cannot open " + what + (why.empty() ? "" : ": " + why);
}

std::optional<std::string> UnopenableDisplay(int argc, char** argv) {
  return UnopenableDisplay(argc, argv, RealDisplayWorld());
}

}  // namespace ui
