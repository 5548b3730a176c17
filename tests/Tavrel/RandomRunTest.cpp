#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "GuidTextShape.h"
#include "TavrelFixture.h"
#include "ui/testing/RandomRun.h"
#include "ui/testing/TextBoxWindowRun.h"

namespace tavrel {
namespace {

using namespace ui::testing;

constexpr std::int32_t kGuidLength = 38;

// One fresh window's run: the box's model, with each GUID the program appends taken from the
// box at the place the model gives it, once it has the text form's shape and is new.
class TTavrelRun : public TTextBoxWindowRun {
 public:
  TTavrelRun()
      : TTextBoxWindowRun(*Form1, *Form1->Memo1, {Form1->btnGenerate, Form1->Memo1}, [this](TMemoModel&) {
          return std::vector<TPressable>{{Form1->btnGenerate, 1, 0, [this] { AdoptGuid(); }}};
        }) {}

 protected:
  ::testing::AssertionResult MatchesToo() override {
    if (!FGuidProblem.empty()) return ::testing::AssertionFailure() << FGuidProblem;
    return ::testing::AssertionSuccess();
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

  std::set<std::string> FSeen;
  std::string FGuidProblem;
};

TEST_F(TavrelWindow, RandomRunsOfPressesAndEditsKeepTheBoxAsTheAppendRuleGives) {
  RunEachOnAFreshWindow(PlanFromEnvironment(600), [this] { ReopenWindow(); }, [] { return TTavrelRun(); });
}

}  // namespace
}  // namespace tavrel
