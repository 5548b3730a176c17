/*
 * Runs random clicks and edits against the real window and a model of its log in step. Each button
 * is paired with an action that applies its transcript to the model, so the two can be compared.
 * The run also checks that the number of live counted objects returns to its starting value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "MossickFixture.h"
#include "Transcripts.h"
#include "ui/testing/RandomRun.h"
#include "ui/testing/TextBoxWindowRun.h"

namespace mossick {
namespace {

using namespace ui::testing;

std::vector<TPressable> ScenarioButtons(TMemoModel& model) {
  std::vector<TPressable> buttons;
  for (const Scenario& s : kScenarios)
    buttons.push_back({Form1->*s.Button, 1, 0, [&model, &s] {
                         // The model and the scenario are captured by reference: the scenarios are
                         // global, but the model must outlive these buttons.
                         for (const std::string& line : s.Expected) model.Append(line);
                       }});
  return buttons;
}

// One fresh window's run: the log's model takes each click's transcript by the append rule,
// and no formatted integer may outlive its click.
class TMossickRun : public TTextBoxWindowRun {
 public:
  explicit TMossickRun(std::int64_t live)
      : TTextBoxWindowRun(*Form1, *Form1->Memo1,
                          {Form1->btnAsObject, Form1->Memo1, Form1->btnAsInterface, Form1->btnExplicitDestroy,
                           Form1->btnFunction, Form1->btnConstFunction},
                          ScenarioButtons),
        FLive(live) {}

 protected:
  ::testing::AssertionResult MatchesToo() override {
    if (const std::int64_t live = runtime::TInterfacedObject::LiveInstancesForTesting(); live != FLive)
      return ::testing::AssertionFailure() << live - FLive << " counted objects outlived their click";
    return ::testing::AssertionSuccess();
  }

 private:
  std::int64_t FLive;
};

TEST_F(MossickWindow, RandomRunsOfClicksAndEditsKeepTheLogAsTheTranscriptsGive) {
  // Both functions read their values when called, so a run built after reopening takes the new
  // window's controls.
  RunEachOnAFreshWindow(
      PlanFromEnvironment(600), [this] { ReopenWindow(); }, [this] { return TMossickRun(liveBefore); });
}

}  // namespace
}  // namespace mossick
