#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "com/native/RandomSource.h"
#include "com/standin/StandIn.h"

namespace {

// One step of a scripted reader: hand out `bytes` bytes, or fail with `error`.
struct TStep {
  ssize_t bytes;
  int error = 0;
};

// Plays the steps in order, filling with a running counter so the test can see where each
// byte came from; asked past the script's end it fails the test.
class TScriptedReader {
 public:
  explicit TScriptedReader(std::vector<TStep> steps) : FSteps(std::move(steps)) {}

  ssize_t operator()(void* to, std::size_t size) {
    if (FCall >= FSteps.size()) {
      ADD_FAILURE() << "read past the end of the script";
      errno = EIO;
      return -1;
    }
    const TStep step = FSteps[FCall++];
    FRequested.push_back(size);
    if (step.bytes < 0) {
      errno = step.error;
      return -1;
    }
    EXPECT_LE(static_cast<std::size_t>(step.bytes), size);
    auto* bytes = static_cast<unsigned char*>(to);
    for (ssize_t i = 0; i < step.bytes; ++i) bytes[i] = FNext++;
    return step.bytes;
  }

  std::size_t Calls() const { return FCall; }
  const std::vector<std::size_t>& Requested() const { return FRequested; }

 private:
  std::vector<TStep> FSteps;
  std::size_t FCall = 0;
  std::vector<std::size_t> FRequested;
  unsigned char FNext = 1;
};

struct TReadCase {
  const char* name;
  std::vector<TStep> steps;
  bool filled;
  std::vector<std::size_t> requested;  // what each read was asked for
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const TReadCase& c, std::ostream* os) { *os << c.name; }

const TReadCase kReadCases[] = {
    {"OneRead", {{16}}, true, {16}},
    {"InterruptedThenRead", {{-1, EINTR}, {-1, EINTR}, {16}}, true, {16, 16, 16}},
    // a short read continues where it stopped, asking only for the rest
    {"ShortReads", {{5}, {1}, {10}}, true, {16, 11, 10}},
    {"ShortReadThenInterrupted", {{7}, {-1, EINTR}, {9}}, true, {16, 9, 9}},
    {"NotSupported", {{-1, ENOSYS}}, false, {16}},
    {"FailsAfterShortRead", {{8}, {-1, EFAULT}}, false, {16, 8}},
    // no progress is a failure, not a reason to ask for ever
    {"NoProgress", {{0}}, false, {16}},
};

class FillRandomFromTest : public ::testing::TestWithParam<TReadCase> {};

TEST_P(FillRandomFromTest, FollowsTheReaderContract) {
  const TReadCase& c = GetParam();
  TScriptedReader reader(c.steps);
  std::byte buffer[16]{};
  EXPECT_EQ(com::native::FillRandomFrom(reader, buffer), c.filled);
  EXPECT_EQ(reader.Calls(), c.steps.size());
  EXPECT_EQ(reader.Requested(), c.requested);
  if (c.filled) {
    // Every byte written once, in order, none skipped or overwritten.
    for (std::size_t i = 0; i < sizeof buffer; ++i)
      EXPECT_EQ(std::to_integer<int>(buffer[i]), int(i + 1)) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, FillRandomFromTest, ::testing::ValuesIn(kReadCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(FillRandomTest, FillsFromTheSystemSource) {
  std::byte a[64]{}, b[64]{};
  ASSERT_TRUE(com::native::SystemRandomSource().Fill(a));
  ASSERT_TRUE(com::native::SystemRandomSource().Fill(b));
  EXPECT_NE(std::memcmp(a, b, sizeof a), 0);
  EXPECT_TRUE(com::native::SystemRandomSource().Fill(std::span<std::byte>{}));
}

// A source that hands out one byte value throughout, or fails.
class TFixedSource final : public com::native::TRandomSource {
 public:
  explicit TFixedSource(std::optional<std::byte> value) : FValue(value) {}

  bool Fill(std::span<std::byte> buffer) noexcept override {
    if (!FValue) return false;
    std::ranges::fill(buffer, *FValue);
    return true;
  }

 private:
  std::optional<std::byte> FValue;
};

struct TStandInGuidCase {
  const char* name;
  std::optional<std::byte> value;  // none: the source fails
  runtime::HRESULT status;
  runtime::TGUID guid;  // on success: the source's bits, with the version and the variant set
};

void PrintTo(const TStandInGuidCase& c, std::ostream* os) { *os << c.name; }

const TStandInGuidCase kStandInGuidCases[] = {
    {"AllOnes",
     std::byte{0xFF},
     runtime::S_OK,
     {0xFFFFFFFF, 0xFFFF, 0x4FFF, {0xBF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}}},
    {"AllZeros", std::byte{0x00}, runtime::S_OK, {0, 0, 0x4000, {0x80, 0, 0, 0, 0, 0, 0, 0}}},
    {"SourceFails", std::nullopt, com::NTE_FAIL, {}},
};

class StandInGuidTest : public ::testing::TestWithParam<TStandInGuidCase> {};

TEST_P(StandInGuidTest, TakesItsBitsFromItsSource) {
  const TStandInGuidCase& c = GetParam();
  TFixedSource source(c.value);
  com::standin::TStandIn standIn(source);
  runtime::TGUID guid;
  ASSERT_EQ(standIn.CoCreateGuid(&guid), c.status);
  if (c.status == runtime::S_OK) {
    EXPECT_EQ(guid, c.guid);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, StandInGuidTest, ::testing::ValuesIn(kStandInGuidCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
