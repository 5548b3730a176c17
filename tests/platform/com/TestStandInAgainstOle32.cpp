// Our stand-in beside the system's COM: where the library relies on an answer, the stand-in must
// give the system's. Built only for Windows, where both are there.
#include <array>
#include <bit>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "GuidTextCases.h"
#include "com/GuidText.h"
#include "com/WideText.h"
#include "com/standin/StandIn.h"
#include "com/win32/Ole32.h"

namespace {

using runtime::HRESULT;
using runtime::TGUID;

// Each COM under a name, so that each test runs the same steps on both and says which failed.
struct TNamedSystem {
  const char* name;
  com::native::TSystem& calls;
};

com::standin::TStandIn standIn;
com::win32::TOle32 ole32;
const TNamedSystem kStandIn{"stand-in", standIn};
const TNamedSystem kOle32{"ole32", ole32};

std::string TextFrom(const TNamedSystem& com, const TGUID& guid) {
  char16_t* text = nullptr;
  const HRESULT status = com.calls.StringFromCLSID(guid, &text);
  EXPECT_EQ(status, runtime::S_OK) << com.name;
  std::string result = com::WideTextToString(text);
  com.calls.CoTaskMemFree(text);
  return result;
}

using TBytes = std::array<unsigned char, sizeof(TGUID)>;

// The table's cases, every GUID with one byte at its extremes, and a few thousand from a fixed
// seed, so that a failure can be run again.
std::vector<TGUID> SeededGuids() {
  std::vector<TGUID> guids;
  for (const auto& c : com_test::kGuidTextCases) guids.push_back(c.guid);
  for (std::size_t at = 0; at < sizeof(TGUID); ++at) {
    for (const unsigned char value : std::array<unsigned char, 3>{0x01, 0x80, 0xFF}) {
      TBytes bytes{};
      bytes[at] = value;
      guids.push_back(std::bit_cast<TGUID>(bytes));
    }
  }
  std::mt19937 random(20240611);
  std::uniform_int_distribution<unsigned> byte(0, 0xFF);
  for (int i = 0; i < 4000; ++i) {
    TBytes bytes;
    for (auto& b : bytes) b = static_cast<unsigned char>(byte(random));
    guids.push_back(std::bit_cast<TGUID>(bytes));
  }
  return guids;
}

TEST(StandInAgainstOle32, StringFromCLSIDGivesTheSameText) {
  for (const TGUID& guid : SeededGuids()) {
    const std::string ours = TextFrom(kStandIn, guid);
    ASSERT_EQ(ours.size(), com::kGuidTextLength) << ours;
    ASSERT_EQ(ours, TextFrom(kOle32, guid));
  }
}

TEST(StandInAgainstOle32, BothGeneratorsMakeVersion4GuidsWithVariant10) {
  for (const TNamedSystem* com : {&kStandIn, &kOle32}) {
    for (int i = 0; i < 2000; ++i) {
      TGUID guid;
      ASSERT_EQ(com->calls.CoCreateGuid(&guid), runtime::S_OK) << com->name;
      ASSERT_EQ(guid.D3 >> 12, 4) << com->name << " " << TextFrom(*com, guid);
      ASSERT_EQ(guid.D4[0] >> 6, 2) << com->name << " " << TextFrom(*com, guid);
    }
  }
}

// On a thread of its own, so no start left by another test can change an answer.
std::vector<HRESULT> StartUpPair(const TNamedSystem& com) {
  std::vector<HRESULT> statuses;
  std::thread([&] {
    statuses.push_back(com.calls.CoInitialize(nullptr));
    statuses.push_back(com.calls.CoInitialize(nullptr));
    com.calls.CoUninitialize();
    com.calls.CoUninitialize();
    // Balanced: the next start is a first one again.
    statuses.push_back(com.calls.CoInitialize(nullptr));
    com.calls.CoUninitialize();
  }).join();
  return statuses;
}

TEST(StandInAgainstOle32, StartUpPairAnswersAlike) {
  const std::vector<HRESULT> expected{runtime::S_OK, com::S_FALSE, runtime::S_OK};
  EXPECT_EQ(StartUpPair(kOle32), expected);
  EXPECT_EQ(StartUpPair(kStandIn), expected);
}

}  // namespace
