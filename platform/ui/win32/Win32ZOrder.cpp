#include "Win32ZOrder.h"

#include <algorithm>

namespace ui {

std::vector<bool> LongestRisingRun(const std::vector<std::size_t>& positions) {
  // The longest rising run ending at each place, and the place before it in that run.
  const std::size_t count = positions.size();
  std::vector<std::size_t> length(count, 1);
  std::vector<std::size_t> before(count, count);
  std::size_t end = count;
  for (std::size_t i = 0; i < count; ++i) {
    for (std::size_t j = 0; j < i; ++j)
      if (positions[j] < positions[i] && length[j] + 1 > length[i]) {
        length[i] = length[j] + 1;
        before[i] = j;
      }
    if (end == count || length[i] > length[end]) end = i;
  }
  std::vector<bool> kept(count, false);
  for (std::size_t i = end; i < count; i = before[i]) kept[i] = true;
  return kept;
}

void StackChildren(HWND parent, const std::vector<HWND>& windows) {
  // Where each window lies now among the parent's children, from the top.
  std::vector<std::size_t> positions(windows.size(), 0);
  std::size_t position = 0;
  for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    const auto found = std::find(windows.begin(), windows.end(), child);
    if (found != windows.end()) positions[static_cast<std::size_t>(found - windows.begin())] = position;
    ++position;
  }
  // The others go each right below the one before it in the order, in turn from the top: the
  // ones that stay keep their order among themselves, so everything ends in order.
  const std::vector<bool> kept = LongestRisingRun(positions);
  HWND after = HWND_TOP;
  for (std::size_t i = 0; i < windows.size(); ++i) {
    if (!kept[i]) SetWindowPos(windows[i], after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    after = windows[i];
  }
}

}  // namespace ui
