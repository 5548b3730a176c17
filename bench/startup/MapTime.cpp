// Starts a program and prints, in milliseconds, how long it took until its first top-level
// window was mapped; then ends the program. Needs an X display without a window manager.
//   map_time PROGRAM [ARGS...]
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

struct TFree {
  void operator()(void* p) const { std::free(p); }
};

// Waits for a top-level window to be mapped; false after `timeout`.
bool WaitForMap(xcb_connection_t* connection, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
  for (;;) {
    while (std::unique_ptr<xcb_generic_event_t, TFree> event{xcb_poll_for_event(connection)}) {
      if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) return true;
    }
    if (xcb_connection_has_error(connection)) return false;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || poll(&fd, 1, static_cast<int>(left.count())) <= 0) return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: map_time PROGRAM [ARGS...]\n");
    return 2;
  }
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "map_time: cannot open the display\n");
    return 1;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
  // A round trip: the event mask is in force before the program starts.
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[1], argv + 1);
    std::perror("map_time: exec");
    _exit(127);
  }
  const bool mapped = WaitForMap(connection, std::chrono::seconds(30));
  const auto elapsed = std::chrono::steady_clock::now() - start;
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  xcb_disconnect(connection);
  if (!mapped) {
    std::fprintf(stderr, "map_time: no window was mapped within 30 s\n");
    return 1;
  }
  std::printf("%.2f\n", std::chrono::duration<double, std::milli>(elapsed).count());
  return 0;
}
