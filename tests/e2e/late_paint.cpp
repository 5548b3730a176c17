// A window that is mapped at once and painted only later, for the start-up probe's test:
//   e2e_late_paint TITLE DELAY_MS
// maps a black 200x100 window titled TITLE, fills it white DELAY_MS later, and ends with code 0
// on a close request.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: e2e_late_paint TITLE DELAY_MS\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 1;
  const int screen = DefaultScreen(display);
  const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 100, 100, 200, 100, 0,
                                            BlackPixel(display, screen), BlackPixel(display, screen));
  XStoreName(display, window, argv[1]);
  Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(display, window, &deleteWindow, 1);
  XSelectInput(display, window, ExposureMask);
  XMapWindow(display, window);
  XSync(display, False);

  std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[2])));
  const GC gc = XCreateGC(display, window, 0, nullptr);
  XSetForeground(display, gc, WhitePixel(display, screen));
  XFillRectangle(display, window, gc, 0, 0, 200, 100);
  XSync(display, False);

  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == Expose) XFillRectangle(display, window, gc, 0, 0, 200, 100);
    if (event.type == ClientMessage && static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow) break;
  }
  XFreeGC(display, gc);
  XCloseDisplay(display);
  return 0;
}
