#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "MossickFixture.h"
#include "Transcripts.h"
#include "ui/testing/ButtonPresses.h"
#include "ui/testing/FocusModel.h"
#include "ui/testing/MemoEdits.h"
#include "ui/testing/MemoModel.h"
#include "ui/testing/RandomRun.h"

namespace mossick {
namespace {

using namespace ui::testing;

std::vector<TPressable> ScenarioButtons(TMemoModel& model) {
  std::vector<TPressable> buttons;
  for (const Scenario& s : kScenarios)
    buttons.push_back({Form1->*s.Button, 1, 0, [&model, &s] {
                         for (const std::string& line : s.Expected) model.Append(line);
                       }});
  return buttons;
}

// One fresh window's run: the log's model takes each click's transcript by the append rule,
// and no formatted integer may outlive its click.
class TMossickRun {
 public:
  explicit TMossickRun(std::int64_t live)
      : FLive(live),
        FFocus(*Form1, {Form1->btnAsObject, Form1->Memo1, Form1->btnAsInterface, Form1->btnExplicitDestroy,
                        Form1->btnFunction, Form1->btnConstFunction}),
        FEdits(*Form1->Memo1, FModel, FFocus),
        FPresses(*Form1, FFocus, ScenarioButtons(FModel)) {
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
    if (const std::int64_t live = runtime::TInterfacedObject::LiveInstancesForTesting(); live != FLive)
      return ::testing::AssertionFailure() << live - FLive << " counted objects outlived their click";
    if (auto memo = FEdits.Matches(); !memo) return memo;
    return FFocus.Matches();
  }

 private:
  std::int64_t FLive;
  TMemoModel FModel;
  TFocusModel FFocus;
  TMemoEdits FEdits;
  TButtonPresses FPresses;
};

TEST_F(MossickWindow, RandomRunsOfClicksAndEditsKeepTheLogAsTheTranscriptsGive) {
  RunEachOnAFreshWindow(
      PlanFromEnvironment(600), [this] { ReopenWindow(); },
      [&](TRandomRun& random) {
        TMossickRun world(liveBefore);
        return random.Go(world.Kinds(), [&world] { return world.Matches(); });
      });
}

}  // namespace
}  // namespace mossick
