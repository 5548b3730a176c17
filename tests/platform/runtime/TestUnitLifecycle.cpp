#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/UnitLifecycle.h"

namespace runtime_test {
namespace {

// The unit list is process-wide, so these units register once, in this order, and a single
// test walks them through start-up and shut-down.
std::vector<std::string> steps;

void FirstUp() { steps.push_back("first up"); }
void FirstDown() { steps.push_back("first down"); }
void SecondDown() { steps.push_back("second down"); }
void ThirdUp() { steps.push_back("third up"); }
void ThirdDown() { steps.push_back("third down"); }

const runtime::TRegisterUnit first{{&FirstUp, &FirstDown}};
const runtime::TRegisterUnit second{{nullptr, &SecondDown}};  // shut-down only
const runtime::TRegisterUnit third{{&ThirdUp, &ThirdDown}};

TEST(UnitLifecycle, StartsInRegistrationOrderOnceAndShutsDownInReverse) {
  runtime::InitializeUnits();
  EXPECT_EQ(steps, (std::vector<std::string>{"first up", "third up"}));

  runtime::InitializeUnits();
  EXPECT_EQ(steps, (std::vector<std::string>{"first up", "third up"})) << "a start-up step ran twice";

  steps.clear();
  runtime::FinalizeUnits();
  EXPECT_EQ(steps, (std::vector<std::string>{"third down", "second down", "first down"}));

  steps.clear();
  runtime::FinalizeUnits();
  EXPECT_EQ(steps, std::vector<std::string>{}) << "a shut-down step ran twice";
}

}  // namespace
}  // namespace runtime_test
