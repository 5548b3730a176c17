#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "GuidTextShape.h"
#include "TavrelFixture.h"
#include "ui/testing/ButtonPresses.h"
#include "ui/testing/FocusModel.h"
#include "ui/testing/MemoEdits.h"
#include "ui/testing/MemoModel.h"
#include "ui/testing/RandomRun.h"

namespace tavrel {
namespace {

using namespace ui::testing;

constexpr std::int32_t kGuidLength = 38;

// One fresh window's run: the box's model, with each GUID the program appends taken from the
// box at the place the model gives it, once it has the text form's shape and is new.
class TTavrelRun {
 public:
  TTavrelRun()
      : FFocus(*Form1, {Form1->btnGenerate, Form1->Memo1}),
        FEdits(*Form1->Memo1, FModel, FFocus),
        FPresses(*Form1, FFocus, {{Form1->btnGenerate, 1, 0, [this] { AdoptGuid(); }}}) {
    FFocus.OnTabbedInto = [this](ui::TControl& control) {
      if (&control == Form1->Memo1) FModel.ForgetCaret();
    };
  }

  std::vector<TActionKind> Kinds() {
    std::vector<TActionKind> kinds = FPresses.Kinds({.Mouse = 6, .Space = 3, .Enter = 3});
    for (TActionKind& kind : FEdits.Kinds()) kinds.push_back(std::move(kind));
    kinds.push_back(FFocus.TabKind());
    kinds.push_back({"repaint", 1, nullptr, [](TSeededGenerator&) {
                       return TStep{"repaint the window", [] { InvalidateWindow(*Form1); }};
                     }});
    return kinds;
  }

  ::testing::AssertionResult Matches() {
    ProcessEvents();
    if (!FGuidProblem.empty()) return ::testing::AssertionFailure() << FGuidProblem;
    if (auto memo = FEdits.Matches(); !memo) return memo;
    return FFocus.Matches();
  }

 private:
  void AdoptGuid() {
    const std::int32_t at = FModel.Append(std::string(kGuidLength, '?'));
    const std::string text = MemoText(*Form1->Memo1);
    const std::string shown = text.substr(std::min(text.size(), static_cast<std::size_t>(at)), kGuidLength);
    if (shown.size() < kGuidLength)
      FGuidProblem = "the box ends before " + std::to_string(at + kGuidLength) +
                     ", where the model's GUID ends: " + FirstDifference(text, FModel.Text());
    else if (auto shape = IsVersion4GuidText(shown); !shape)
      FGuidProblem = std::string("where the model appends the GUID: ") + shape.message();
    else if (!FSeen.insert(shown).second)
      FGuidProblem = "the press appended " + shown + " a second time";
    FModel.Overwrite(at, shown);
  }

  TMemoModel FModel;
  TFocusModel FFocus;
  TMemoEdits FEdits;
  TButtonPresses FPresses;
  std::set<std::string> FSeen;
  std::string FGuidProblem;
};

TEST_F(TavrelWindow, RandomRunsOfPressesAndEditsKeepTheBoxAsTheAppendRuleGives) {
  RunEachOnAFreshWindow(
      PlanFromEnvironment(600), [this] { ReopenWindow(); },
      [&](TRandomRun& random) {
        TTavrelRun world;
        return random.Go(world.Kinds(), [&world] { return world.Matches(); });
      });
}

}  // namespace
}  // namespace tavrel
