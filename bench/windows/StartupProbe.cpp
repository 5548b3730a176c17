// Starts a window program and measures, through the X server alone, how long it takes to show
// its window: the same measurement for a Qt program and for a Windows program under Wine.
//
//   startup_probe TITLE SETTLE_MS PROGRAM [ARGUMENTS...]
//
// Prints one line:  map_ms=M paint_ms=P resolution_ms=R hwm_kib=H exit=E
//   map_ms         from just before exec to the MapNotify of a top-level window titled TITLE
//   paint_ms       from just before exec to the first look at the window that shows its settled
//                  picture: the window is read over and over once mapped, and the picture it
//                  shows SETTLE_MS after the map is the settled one; a look that differs from it
//                  in no more than a blinking caret's pixels counts as showing it
//   resolution_ms  the time between that look and the one before it: the paint was finished
//                  somewhere in that span
//   hwm_kib        VmHWM of the started process, read once the picture has settled
//   exit           the program's exit code after a close request (as a window manager's close
//                  box sends), or 128 + the signal when it had to be ended
// The display comes from $DISPLAY. Under a window manager the window is the program's own inside
// the manager's frame, its map the program's, and its looks begin once the frame is mapped too.
// The program's output goes to this program's standard error.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A blinking caret is one pixel wide and a line high; anything that differs more is unfinished.
constexpr long kCaretPixels = 64;
constexpr int kFindTimeoutMs = 60'000;
constexpr int kCloseTimeoutMs = 5'000;

double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

bool xErrorSeen = false;
int NoteXError(Display*, XErrorEvent*) {
  xErrorSeen = true;
  return 0;
}

std::string TitleOf(Display* display, Window window) {
  const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after,
                         &data) == Success &&
      data != nullptr && type == utf8) {
    title.assign(reinterpret_cast<char*>(data), count);
  }
  if (data != nullptr) XFree(data);
  if (!title.empty()) return title;
  char* name = nullptr;
  if (XFetchName(display, window, &name) && name != nullptr) {
    title = name;
    XFree(name);
  }
  return title;
}

// One look at the window's pixels, as 32-bit words row by row.
struct TLook {
  Clock::time_point At;
  Clock::time_point Before;  // of the previous look
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;
};

std::optional<TLook> Look(Display* display, Window window) {
  XWindowAttributes attributes{};
  xErrorSeen = false;
  if (!XGetWindowAttributes(display, window, &attributes) || xErrorSeen) return std::nullopt;
  XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (image == nullptr || xErrorSeen) return std::nullopt;
  TLook look{Clock::now(), {}, attributes.width, attributes.height, {}};
  look.Pixels.resize(static_cast<std::size_t>(look.Width) * look.Height);
  if (image->bits_per_pixel == 32) {
    for (int y = 0; y < look.Height; ++y)
      std::memcpy(&look.Pixels[static_cast<std::size_t>(y) * look.Width],
                  image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line,
                  static_cast<std::size_t>(look.Width) * 4);
  } else {
    for (int y = 0; y < look.Height; ++y)
      for (int x = 0; x < look.Width; ++x)
        look.Pixels[static_cast<std::size_t>(y) * look.Width + x] =
            static_cast<std::uint32_t>(XGetPixel(image, x, y));
  }
  XDestroyImage(image);
  return look;
}

// False while the window or a window around it is not mapped yet.
bool Viewable(Display* display, Window window) {
  XWindowAttributes attributes{};
  xErrorSeen = false;
  return XGetWindowAttributes(display, window, &attributes) && !xErrorSeen &&
         attributes.map_state == IsViewable;
}

long PixelsDiffering(const TLook& a, const TLook& b) {
  if (a.Width != b.Width || a.Height != b.Height) return static_cast<long>(b.Pixels.size());
  long differing = 0;
  for (std::size_t i = 0; i < a.Pixels.size(); ++i) differing += a.Pixels[i] != b.Pixels[i];
  return differing;
}

long PeakResidentKib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmHWM:")) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

// Waits for the next event at most `ms`; false when none came.
bool NextEvent(Display* display, XEvent& event, int ms) {
  if (XPending(display) == 0) {
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    if (poll(&fd, 1, ms) <= 0 || XPending(display) == 0) return false;
  }
  XNextEvent(display, &event);
  return true;
}

// `window` or a mapped window inside it, `depth` levels down at most, titled `title`; None when
// there is none. A window manager may have mapped the program's window in its frame before this
// program saw the frame and could ask for the frame's events.
Window TitledWithin(Display* display, Window window, const std::string& title, int depth) {
  if (TitleOf(display, window) == title) return window;
  if (depth == 0) return None;
  Window root = None, parent = None;
  Window* children = nullptr;
  unsigned count = 0;
  xErrorSeen = false;
  if (!XQueryTree(display, window, &root, &parent, &children, &count) || xErrorSeen) return None;
  Window found = None;
  for (unsigned i = 0; i < count && found == None; ++i) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, children[i], &attributes) && !xErrorSeen &&
        attributes.map_state != IsUnmapped)
      found = TitledWithin(display, children[i], title, depth - 1);
  }
  if (children != nullptr) XFree(children);
  return found;
}

// The mapped top-level window titled `title`, and when it was seen mapped with that title.
std::optional<std::pair<Window, Clock::time_point>> FindWindow(Display* display, const std::string& title,
                                                               pid_t child) {
  std::set<Window> mapped;
  const auto deadline = Clock::now() + std::chrono::milliseconds(kFindTimeoutMs);
  while (Clock::now() < deadline) {
    XEvent event;
    if (!NextEvent(display, event, 50)) {
      if (waitpid(child, nullptr, WNOHANG) == child) return std::nullopt;
      continue;
    }
    Window candidate = None;
    if (event.type == CreateNotify) {
      // The title may come after the map. Under a window manager this is its frame, which
      // reports the map of the program's window inside it.
      XSelectInput(display, event.xcreatewindow.window, PropertyChangeMask | SubstructureNotifyMask);
    } else if (event.type == MapNotify && event.xmap.window != event.xmap.event) {
      mapped.insert(event.xmap.window);
      candidate = event.xmap.window;
    } else if (event.type == UnmapNotify) {
      mapped.erase(event.xunmap.window);
    } else if (event.type == PropertyNotify && mapped.contains(event.xproperty.window)) {
      candidate = event.xproperty.window;
    }
    if (candidate == None) continue;
    if (const Window titled = TitledWithin(display, candidate, title, 3); titled != None)
      return std::pair{titled, Clock::now()};
  }
  return std::nullopt;
}

int ExitCodeOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

std::optional<int> WaitExit(pid_t child, int ms) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    int status = 0;
    const pid_t ended = waitpid(child, &status, WNOHANG);
    if (ended == child) return ExitCodeOf(status);
    // Already waited for, when it ended before it showed a window.
    if (ended < 0) return -1;
    if (Clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void AskToClose(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XSync(display, False);
}

int EndProgram(Display* display, Window window, pid_t child) {
  AskToClose(display, window);
  if (auto code = WaitExit(child, kCloseTimeoutMs)) return *code;
  kill(child, SIGTERM);
  if (auto code = WaitExit(child, kCloseTimeoutMs)) return *code;
  kill(child, SIGKILL);
  return WaitExit(child, kCloseTimeoutMs).value_or(-1);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: startup_probe TITLE SETTLE_MS PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  const std::string title = argv[1];
  const int settleMs = std::atoi(argv[2]);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "startup_probe: cannot open display\n");
    return 1;
  }
  XSetErrorHandler(NoteXError);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    close(ConnectionNumber(display));
    dup2(STDERR_FILENO, STDOUT_FILENO);
    execvp(argv[3], argv + 3);
    std::perror("startup_probe: exec");
    _exit(127);
  }
  if (child < 0) {
    std::perror("startup_probe: fork");
    return 1;
  }

  const auto found = FindWindow(display, title, child);
  if (!found) {
    std::fprintf(stderr, "startup_probe: no window titled \"%s\" was mapped\n", title.c_str());
    kill(child, SIGKILL);
    WaitExit(child, kCloseTimeoutMs);
    return 1;
  }
  const auto [window, mappedAt] = *found;

  // Only the looks that differ from the one before are kept; each remembers when that one was.
  std::vector<TLook> looks;
  Clock::time_point previous = mappedAt;
  const auto settled = mappedAt + std::chrono::milliseconds(settleMs);
  while (Clock::now() < settled) {
    std::optional<TLook> look = Look(display, window);
    // A window manager's frame may be mapped after the window inside it.
    if (!look && looks.empty() && !Viewable(display, window)) continue;
    if (!look) break;
    look->Before = previous;
    previous = look->At;
    if (looks.empty() || PixelsDiffering(looks.back(), *look) > 0) looks.push_back(std::move(*look));
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  const long peakKib = PeakResidentKib(child);
  if (looks.empty()) {
    std::fprintf(stderr, "startup_probe: the window could not be read\n");
    EndProgram(display, window, child);
    return 1;
  }
  const TLook& last = looks.back();
  const TLook* first = &last;
  for (const TLook& look : looks) {
    if (PixelsDiffering(look, last) <= kCaretPixels) {
      first = &look;
      break;
    }
  }
  const int code = EndProgram(display, window, child);
  std::printf("map_ms=%.1f paint_ms=%.1f resolution_ms=%.1f hwm_kib=%ld exit=%d\n",
              MillisecondsBetween(start, mappedAt), MillisecondsBetween(start, first->At),
              MillisecondsBetween(first->Before, first->At), peakKib, code);
  XCloseDisplay(display);
  return 0;
}
