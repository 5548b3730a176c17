#pragma once

// Inside the window library's Win32 realisation only: child windows put in a given z-order.

#include <cstddef>
#include <vector>

#include "winapi/WinApi.h"

namespace ui {

// Which of `positions` (distinct numbers) make up a longest run that rises from first to last:
// the places in a wanted order whose windows already lie in that order and need not move.
std::vector<bool> LongestRisingRun(const std::vector<std::size_t>& positions);

// Stacks `windows`, children of `parent`, in this order from the top, moving only those not
// already in order among themselves: every move costs the window system requests and messages.
void StackChildren(HWND parent, const std::vector<HWND>& windows);

}  // namespace ui
