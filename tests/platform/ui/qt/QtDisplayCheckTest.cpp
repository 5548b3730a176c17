// The start-up check refuses only where Qt itself could open no platform. The expectations are
// what Debian's Qt 6.4 and 6.8 did with a bare widget program in each of these environments: it
// started wherever the check must say nothing, and aborted wherever the check must explain why.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ui/qt/QtDisplayCheck.h"

namespace {

// A session of user 1000: X answers on :1, the compositor on wayland-0 and wl-live in the runtime
// folder and on an absolute path; :9 and wl-dead are stale.
ui::TDisplayWorld World(const std::map<std::string, std::string>& variables) {
  // Both sets are static, so the lambdas below can use them without capturing them, and they are
  // still there when the returned world is asked after World has ended. A display is live only if
  // its exact string is listed: ":1" answers, ":9" does not.
  static const std::set<std::string> xDisplays = {":1"};
  static const std::set<std::string> sockets = {"/run/user/1000/wayland-0", "/run/user/1000/wl-live",
                                                "/srv/compositor/socket"};
  // The variables are captured by copy, so the result does not depend on the caller's map living
  // on. A variable missing from the map and one set to "" both read as an empty string, which is
  // why the row with an empty QT_QPA_PLATFORM gives the check the same input as a row without it.
  return {[variables](const char* name) {
            const auto found = variables.find(name);
            return found != variables.end() ? found->second : std::string();
          },
          [](const std::string& display) { return xDisplays.contains(display); },
          [](const std::string& path) { return sockets.contains(path); }};
}

// One environment with the command line used in it. A variable that a row leaves out reads as
// empty, whatever the machine running the test has set.
struct TCase {
  const char* Desc;
  std::map<std::string, std::string> Variables;
  std::string Expected;  // "" where Qt starts
  // Rows without arguments leave it out, which GCC's missing-initializer warning allows only so.
  std::vector<std::string> Arguments = {};  // NOLINT(readability-redundant-member-init)
};

// Joined with a display name this gives the paths World knows, as in /run/user/1000/wl-live. Rows
// that use /run/user/1001 instead point to a folder without sockets.
constexpr const char* kRun = "/run/user/1000";

TEST(DisplayCheck, RefusesOnlyWhereQtOpensNothing) {
  // The expected messages name the displays in the order they are tried: "xcb;wayland" reports
  // ':9' before 'wayland-0', while a session with only WAYLAND_DISPLAY and DISPLAY set reports
  // Wayland first. A display that was named but does not answer is quoted, and one that could not
  // be determined gives the unset variable as the reason.
  const TCase cases[] = {
      // Wayland sessions without an X server.
      {"only WAYLAND_DISPLAY", {{"XDG_RUNTIME_DIR", kRun}, {"WAYLAND_DISPLAY", "wl-live"}}, ""},
      {"WAYLAND_DISPLAY under a session that says x11",
       {{"XDG_RUNTIME_DIR", kRun}, {"WAYLAND_DISPLAY", "wl-live"}, {"XDG_SESSION_TYPE", "x11"}},
       ""},
      {"a Wayland session on GNOME, the default socket",
       {{"XDG_RUNTIME_DIR", kRun}, {"XDG_SESSION_TYPE", "wayland"}, {"XDG_CURRENT_DESKTOP", "GNOME"}},
       ""},
      {"a Wayland session on KDE with WAYLAND_DISPLAY",
       {{"XDG_RUNTIME_DIR", kRun},
        {"WAYLAND_DISPLAY", "wayland-0"},
        {"XDG_SESSION_TYPE", "wayland"},
        {"XDG_CURRENT_DESKTOP", "KDE"}},
       ""},
      {"an absolute WAYLAND_DISPLAY needs no runtime folder",
       {{"WAYLAND_DISPLAY", "/srv/compositor/socket"}},
       ""},
      {"a handed-over socket", {{"WAYLAND_SOCKET", "3"}, {"QT_QPA_PLATFORM", "wayland"}}, ""},
      {"Wayland named, no X", {{"XDG_RUNTIME_DIR", kRun}, {"QT_QPA_PLATFORM", "wayland"}}, ""},
      {"wayland-egl", {{"XDG_RUNTIME_DIR", kRun}, {"QT_QPA_PLATFORM", "wayland-egl"}}, ""},
      {"an empty QT_QPA_PLATFORM is none",
       {{"XDG_RUNTIME_DIR", kRun}, {"WAYLAND_DISPLAY", "wl-live"}, {"QT_QPA_PLATFORM", ""}},
       ""},
      // X.
      {"X answers", {{"DISPLAY", ":1"}}, ""},
      {"a stale Wayland display falls back to X",
       {{"XDG_RUNTIME_DIR", kRun}, {"WAYLAND_DISPLAY", "wl-dead"}, {"DISPLAY", ":1"}},
       ""},
      {"X first, then Wayland",
       {{"XDG_RUNTIME_DIR", kRun},
        {"WAYLAND_DISPLAY", "wl-live"},
        {"DISPLAY", ":9"},
        {"QT_QPA_PLATFORM", "xcb;wayland"}},
       ""},
      {"the -display argument", {}, "", {"-display", ":1"}},
      {"-platform before QT_QPA_PLATFORM",
       {{"XDG_RUNTIME_DIR", kRun}, {"QT_QPA_PLATFORM", "xcb"}},
       "",
       {"-platform", "wayland"}},
      // Platforms only Qt can judge.
      {"offscreen", {{"QT_QPA_PLATFORM", "offscreen"}}, ""},
      {"X, else offscreen", {{"QT_QPA_PLATFORM", "xcb;offscreen"}}, ""},
      // Nothing opens.
      {"nothing set", {}, "cannot open a display: DISPLAY is not set"},
      {"the default socket alone is not tried outside a Wayland session",
       {{"XDG_RUNTIME_DIR", kRun}},
       "cannot open a display: DISPLAY is not set"},
      {"the session type is matched exactly",
       {{"XDG_RUNTIME_DIR", kRun}, {"XDG_SESSION_TYPE", "Wayland"}},
       "cannot open a display: DISPLAY is not set"},
      {"a stale DISPLAY", {{"DISPLAY", ":9"}}, "cannot open display ':9'"},
      {"X named, with a compositor running",
       {{"XDG_RUNTIME_DIR", kRun}, {"WAYLAND_DISPLAY", "wl-live"}, {"QT_QPA_PLATFORM", "xcb"}},
       "cannot open a display: DISPLAY is not set"},
      {"plugin names without regard to case",
       {{"DISPLAY", ":9"}, {"QT_QPA_PLATFORM", "XCB"}},
       "cannot open display ':9'"},
      {"X with options, twice",
       {{"DISPLAY", ":9"}, {"QT_QPA_PLATFORM", "xcb:nograb;xcb"}},
       "cannot open display ':9'"},
      {"Wayland named, no compositor",
       {{"XDG_RUNTIME_DIR", "/run/user/1001"}, {"QT_QPA_PLATFORM", "wayland"}},
       "cannot open Wayland display 'wayland-0'"},
      {"Wayland named, no runtime folder",
       {{"WAYLAND_DISPLAY", "wl-live"}, {"QT_QPA_PLATFORM", "wayland"}},
       "cannot open a Wayland display: XDG_RUNTIME_DIR is not set"},
      {"a stale Wayland display and no X",
       {{"XDG_RUNTIME_DIR", kRun}, {"WAYLAND_DISPLAY", "wl-dead"}},
       "cannot open Wayland display 'wl-dead' nor an X display: DISPLAY is not set"},
      {"both stale",
       {{"XDG_RUNTIME_DIR", kRun}, {"WAYLAND_DISPLAY", "wl-dead"}, {"DISPLAY", ":9"}},
       "cannot open Wayland display 'wl-dead' nor display ':9'"},
      {"a Wayland session without a compositor, X first",
       {{"XDG_RUNTIME_DIR", "/run/user/1001"},
        {"XDG_SESSION_TYPE", "wayland"},
        {"DISPLAY", ":9"},
        {"QT_QPA_PLATFORM", "xcb;wayland"}},
       "cannot open display ':9' nor Wayland display 'wayland-0'"},
      {"a Wayland session without runtime folder or DISPLAY",
       {{"XDG_SESSION_TYPE", "wayland"}},
       "cannot open a Wayland display nor an X display: XDG_RUNTIME_DIR is not set, DISPLAY is not set"},
  };
  for (const TCase& c : cases) {
    // The program's name takes the first place, as in a real command line, so {"-display", ":1"}
    // arrives as three words.
    std::vector<std::string> words = {"Program"};
    words.insert(words.end(), c.Arguments.begin(), c.Arguments.end());
    // These pointers lead into the strings of `words`, so they are taken only once that vector is
    // complete: adding a word later could move the strings and leave the pointers dangling.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    const auto reason = ui::UnopenableDisplay(static_cast<int>(argv.size()), argv.data(), World(c.Variables));
    // No reason counts as "", the value of the rows where Qt starts. A mismatch is reported with
    // the row's description and the remaining rows still run.
    EXPECT_EQ(c.Expected, reason.value_or("")) << c.Desc;
  }
}

// A Unix socket at `path` that listens, or, without `listening`, one bound and closed again, as a
// compositor that has ended leaves it.
void MakeSocket(const std::string& path, bool listening, int& fd) {
  // The address starts zeroed and the copy stops one byte short of the array, so the path always
  // ends in a null.
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
  // The descriptor goes out through a reference because the ASSERT macros return from the
  // function, which therefore has to be void.
  fd = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(0, bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)));
  if (listening) {
    // Listening is enough for a client to connect: the kernel queues the connection, and nobody
    // has to accept it.
    ASSERT_EQ(0, listen(fd, 1));
  } else {
    // Closing does not remove the file that bind created, so the path still exists but connecting
    // to it is refused. The -1 tells the caller that nothing is left to close.
    close(fd);
    fd = -1;
  }
}

TEST(DisplayCheck, WaylandSocketAnswersOnlyWhenSomeoneListens) {
  // A writable array, because mkdtemp replaces the six X's in place; the name is read from it only
  // afterwards.
  char pattern[] = "/tmp/display-check.XXXXXX";
  ASSERT_NE(nullptr, mkdtemp(pattern));
  const std::string dir = pattern;
  int live = -1, dead = -1;
  MakeSocket(dir + "/live", true, live);
  MakeSocket(dir + "/dead", false, dead);
  EXPECT_TRUE(ui::WaylandSocketAnswers(dir + "/live"));
  EXPECT_FALSE(ui::WaylandSocketAnswers(dir + "/dead"));
  EXPECT_FALSE(ui::WaylandSocketAnswers(dir + "/missing"));
  // 200 characters do not fit in a Unix socket address, whose path holds 108 bytes on Linux, so
  // nothing can listen there.
  EXPECT_FALSE(ui::WaylandSocketAnswers(dir + "/" + std::string(200, 'x')));
  // Only the listening socket is still open here, and it had to stay so until the checks above
  // were done.
  if (live >= 0) close(live);
  std::filesystem::remove_all(dir);
}

}  // namespace
