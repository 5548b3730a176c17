// Small X client for the end-to-end tests, for what xdotool cannot do:
//   e2e_xclient close WINDOW        ask the window to close, as a window manager's close box does
//   e2e_xclient ping WINDOW [MS]    return once the window's program has handled every event sent
//                                   before, and has painted what they changed (exit 1 on timeout)
// WINDOW is a decimal or 0x-prefixed window id. The display comes from $DISPLAY.

#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int Usage() {
  std::fprintf(stderr, "usage: e2e_xclient close WINDOW | ping WINDOW [TIMEOUT_MS]\n");
  return 2;
}

void SendProtocolMessage(Display* display, Window window, Atom protocol, long timestamp) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(protocol);
  event.xclient.data.l[1] = timestamp;
  event.xclient.data.l[2] = static_cast<long>(window);
  // An empty event mask delivers the event to the window's creator, as ICCCM asks.
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

// The client answers a ping by sending it back to the root window; wait for our own token.
bool WaitForPong(Display* display, Atom ping, long token, int timeoutMs) {
  const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == ClientMessage && event.xclient.message_type == protocols &&
          static_cast<Atom>(event.xclient.data.l[0]) == ping && event.xclient.data.l[1] == token)
        return true;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    poll(&fd, 1, static_cast<int>(left.count()));
  }
}

// The program may still be busy with a repaint that the previous events asked for; a second
// round trip starts only after it has run its pending work.
bool Ping(Display* display, Window window, int timeoutMs) {
  const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask | StructureNotifyMask);
  for (long round = 1; round <= 2; ++round) {
    // A token a window manager would never use, so its own pings are not mistaken for ours.
    const long token = 0x7E2E0000L + round;
    SendProtocolMessage(display, window, ping, token);
    if (!WaitForPong(display, ping, token, timeoutMs)) return false;
  }
  return true;
}

int ExitOnXError(Display*, XErrorEvent* error) {
  char text[256];
  XGetErrorText(error->display, error->error_code, text, sizeof text);
  std::fprintf(stderr, "e2e_xclient: X error: %s\n", text);
  std::exit(1);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) return Usage();
  const std::string command = argv[1];
  const Window window = std::strtoul(argv[2], nullptr, 0);
  const int timeoutMs = argc > 3 ? std::atoi(argv[3]) : 10000;
  if (window == 0 || (command != "close" && command != "ping")) return Usage();

  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "e2e_xclient: cannot open display\n");
    return 1;
  }
  XSetErrorHandler(ExitOnXError);

  int status = 0;
  if (command == "close") {
    SendProtocolMessage(display, window, XInternAtom(display, "WM_DELETE_WINDOW", False), CurrentTime);
    XSync(display, False);
  } else if (!Ping(display, window, timeoutMs)) {
    std::fprintf(stderr, "e2e_xclient: window 0x%lx did not answer within %d ms\n", window, timeoutMs);
    status = 1;
  }
  XCloseDisplay(display);
  return status;
}
