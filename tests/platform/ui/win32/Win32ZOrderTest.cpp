// Child windows put in a wanted z-order with as few moves as the order they are in allows.
#include <gtest/gtest.h>

#include "winapi/WinApi.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "ui/win32/Win32WindowClass.h"
#include "ui/win32/Win32ZOrder.h"

namespace {

// Stacks five child windows in a wanted order and checks both the order reached and the moves
// spent on it. The windows run CountingProc, which raises this counter when a position change
// touches the z-order, and the fixture reads the resulting order back from the system. The counter
// is shared by all of them, so it must be zeroed before each measured call. LongestRisingRun is
// tested apart, on plain numbers.
int zOrderMoves = 0;

LRESULT CALLBACK CountingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // SWP_NOZORDER marks a change that left the z-order alone, such as a plain move or resize, and
  // is not counted.
  if (message == WM_WINDOWPOSCHANGED &&
      (reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_NOZORDER) == 0)
    ++zOrderMoves;
  return DefWindowProcW(window, message, wParam, lParam);
}

// A hidden window with children made in turn, and their order from the top read back.
class ZOrder : public ::testing::Test {
 protected:
  void SetUp() override {
    const ATOM type = ui::WindowClassAtom({.Name = L"CountedTestZOrder", .Procedure = &CountingProc});
    Parent = CreateWindowExW(0, MAKEINTATOM(type), L"", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(Parent, nullptr);
    for (int i = 0; i < 5; ++i)
      Children.push_back(CreateWindowExW(0, MAKEINTATOM(type), L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10,
                                         Parent, nullptr, GetModuleHandleW(nullptr), nullptr));
  }
  void TearDown() override { DestroyWindow(Parent); }

  std::vector<HWND> Present() const {
    std::vector<HWND> order;
    // GW_CHILD gives the topmost child and GW_HWNDNEXT the one below it, so the list runs from top
    // to bottom.
    for (HWND child = GetWindow(Parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
      order.push_back(child);
    return order;
  }

  HWND Parent = nullptr;
  std::vector<HWND> Children;
};

TEST(LongestRisingRun, KeepsALongestRisingRunOfThePlaces) {
  struct TCase {
    std::vector<std::size_t> Positions;
    std::size_t Kept;
  };
  // The places kept need not be neighbours: {9, 4, 7, 5, 6} keeps 4, 5, 6 and passes over the 7.
  // {2, 0, 3, 1, 4} has several answers of length 3, such as 2, 3, 4 and 0, 1, 4, so the checks
  // fix the length and not the choice.
  for (const TCase& c : std::vector<TCase>{{{}, 0},
                                           {{0, 1, 2, 3}, 4},
                                           {{3, 2, 1, 0}, 1},
                                           {{4, 0, 1, 2, 3}, 4},
                                           {{1, 2, 3, 4, 0}, 4},
                                           {{2, 0, 3, 1, 4}, 3},
                                           {{9, 4, 7, 5, 6}, 3}}) {
    const std::vector<bool> kept = ui::LongestRisingRun(c.Positions);
    ASSERT_EQ(kept.size(), c.Positions.size());
    std::vector<std::size_t> run;
    for (std::size_t i = 0; i < kept.size(); ++i)
      if (kept[i]) run.push_back(c.Positions[i]);
    EXPECT_EQ(run.size(), c.Kept) << "positions from " << (c.Positions.empty() ? 0 : c.Positions[0]);
    EXPECT_TRUE(std::is_sorted(run.begin(), run.end()));
    // is_sorted lets equal neighbours pass; this rules them out.
    EXPECT_EQ(std::adjacent_find(run.begin(), run.end()), run.end());
  }
}

TEST_F(ZOrder, EndsInTheWantedOrderMovingOnlyWhatIsOutOfIt) {
  const std::vector<HWND> start = Present();
  ASSERT_EQ(start.size(), Children.size());
  // Places count from the order at the start, not from the one the last case left.
  const auto at = [&start](std::vector<std::size_t> places) {
    std::vector<HWND> windows;
    for (std::size_t place : places) windows.push_back(start[place]);
    return windows;
  };
  struct TCase {
    std::vector<std::size_t> Wanted;
    // Five less the most windows that can stay put. Going from 2, 3, 4, 1, 0 to 4, 3, 2, 1, 0,
    // windows 2, 1 and 0 are already in order, so 3 and 4 move: 2.
    int Moves;
  };
  // Each case from where the one before left the windows.
  for (const TCase& c : std::vector<TCase>{{{0, 1, 2, 3, 4}, 0},
                                           {{4, 0, 1, 2, 3}, 1},
                                           {{0, 1, 2, 3, 4}, 1},
                                           {{2, 3, 4, 1, 0}, 2},
                                           {{4, 3, 2, 1, 0}, 2}}) {
    zOrderMoves = 0;
    ui::StackChildren(Parent, at(c.Wanted));
    EXPECT_EQ(Present(), at(c.Wanted));
    EXPECT_EQ(zOrderMoves, c.Moves);
  }
}

}  // namespace
