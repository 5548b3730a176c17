#include "Pellit/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace pellit {
namespace {

constexpr std::int32_t kMaxRange = std::numeric_limits<std::int32_t>::max();

class RandomTest : public ::testing::Test {
 protected:
  void SetUp() override { RandomState = 0; }
  void TearDown() override { RandomState = 0; }
};

struct Step {
  std::uint32_t Before;
  std::int32_t Range;
  std::uint32_t After;
  std::int32_t Result;
};

TEST_F(RandomTest, EachDrawAdvancesTheStateThenScalesTheNewStateIntoTheRange) {
  const Step steps[] = {
      {0x00000000, 20, 0x00000001, 0},                     // the first draw of a run
      {0x00000001, 200, 0x08088406, 6},                    // scaled from the new state: the old one gives 0
      {0x12345678, 100, 0xCB5B9059, 79},                   // the product wraps modulo 2^32
      {0x4D60AE66, 200, 0xFFFFFFFF, 199},                  // the largest state gives range - 1
      {0x4D60AE66, kMaxRange, 0xFFFFFFFF, kMaxRange - 1},  // and needs the full 64-bit product
      {0x26B05733, 200, 0x00000000, 0},                    // the state can come back to 0
      {0xFFFFFFFF, 1, 0xF7F77BFC, 0},                      // a range of 1 always gives 0
      {0xFFFFFFFF, kMaxRange, 0xF7F77BFC, 2080095741},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(::testing::Message() << std::hex << step.Before << " range " << std::dec << step.Range);
    RandomState = step.Before;
    EXPECT_EQ(RandomBelow(step.Range), step.Result);
    EXPECT_EQ(RandomState, step.After);
  }
}

TEST_F(RandomTest, AFreshRunDrawsTheKnownSequence) {
  // Square, mark, square: 4, 2 and 4 draws from the one generator.
  const std::int32_t ranges[] = {20, 20, 200, 200, 200, 200, 20, 20, 200, 200};
  std::vector<std::int32_t> draws;
  for (std::int32_t range : ranges) draws.push_back(RandomBelow(range));
  EXPECT_EQ(draws, (std::vector<std::int32_t>{0, 0, 172, 40, 54, 134, 6, 3, 74, 85}));
  EXPECT_EQ(RandomState, 0x6CF8F4BEu);
}

}  // namespace
}  // namespace pellit
