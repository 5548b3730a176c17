/*
 * Tests com::CoCreateGuid on the TComFixture base. Two tests draw 10,000 GUIDs each: one reads
 * them as text to check the version and variant digits and look for repeats, the other folds their
 * raw bits together to see which ones change. The others pass a null pointer and make the random
 * source fail.
 */
#include <array>
#include <bitset>
#include <cstring>
#include <string>
#include <unordered_set>

#include "ComFixture.h"
#include "PerSystem.h"
#include "com/GuidGenerator.h"
#include "com/GuidText.h"
#include "com/TaskMemory.h"
#include "com/WideText.h"

namespace {

using com::TGUID;

// The caller owns the buffer, so it is freed once its characters are copied. A failed conversion
// is recorded with EXPECT because gtest's ASSERT macros need a function returning void.
std::string TextOf(const TGUID& guid) {
  char16_t* text = nullptr;
  EXPECT_EQ(com::StringFromCLSID(guid, &text), runtime::S_OK);
  std::string result = com::WideTextToString(text);
  com::CoTaskMemFree(text);
  return result;
}

// Bit i * 8 + b is bit b of byte i in memory, so a GUID and a mask line up whatever the byte
// order, provided both pass through here.
std::bitset<128> BitsOf(const TGUID& guid) {
  std::array<unsigned char, sizeof(TGUID)> bytes;
  std::memcpy(bytes.data(), &guid, sizeof guid);
  std::bitset<128> bits;
  for (std::size_t i = 0; i < bytes.size(); ++i)
    for (std::size_t b = 0; b < 8; ++b) bits[i * 8 + b] = (bytes[i] >> b) & 1u;
  return bits;
}

class CoCreateGuidTest : public TComFixture {
 protected:
  static constexpr int kCount = 10'000;
};

TEST_F(CoCreateGuidTest, ManyGuidsAreDistinctVersion4WithTheStandardVariant) {
  std::unordered_set<std::string> seen;
  for (int i = 0; i < kCount; ++i) {
    TGUID guid;
    ASSERT_EQ(com::CoCreateGuid(&guid), runtime::S_OK);
    const std::string text = TextOf(guid);
    ASSERT_EQ(text.size(), com::kGuidTextLength);
    // Text positions 15 and 20 (0-based) are the first digits of the third and fourth groups.
    ASSERT_EQ(text[15], '4') << text;
    // The top two bits of D4[0] are 10, which leaves 8, 9, A or B as its first digit.
    ASSERT_NE(std::string("89AB").find(text[20]), std::string::npos) << text;
    ASSERT_TRUE(seen.insert(text).second) << "repeated " << text;
  }
}

TEST_F(CoCreateGuidTest, EveryBitButVersionAndVariantVaries) {
  // A bit that stays put over 10,000 GUIDs is not random: a short fill, a wrong mask.
  std::bitset<128> everSet, everClear;
  for (int i = 0; i < kCount; ++i) {
    TGUID guid;
    ASSERT_EQ(com::CoCreateGuid(&guid), runtime::S_OK);
    const auto bits = BitsOf(guid);
    everSet |= bits;
    everClear |= ~bits;
  }
  // Marks the bits that must stay put: four of version in D3 and two of variant in D4[0], six in
  // all.
  TGUID fixedMask{};
  fixedMask.D3 = 0xF000;
  fixedMask.D4[0] = 0xC0;
  const auto fixedBits = BitsOf(fixedMask);
  EXPECT_EQ(fixedBits.count(), 6u);
  // A bit is in both sets only if it was seen as 1 and as 0.
  EXPECT_EQ((everSet & everClear), ~fixedBits) << "bits that never changed are 0 here";
}

TEST_F(CoCreateGuidTest, NilGuidIsRefused) {
  EXPECT_EQ(com::CoCreateGuid(nullptr), com_test::PerSystem(com::E_POINTER, com::E_INVALIDARG));
}

TEST_F(CoCreateGuidTest, RandomSourceFailureIsAFailureAndLeavesNoRandomGuid) {
  System.InjectFault(TFaultSite::RandomSource, com::NTE_FAIL);
  // Starts non-zero, so a zero GUID afterwards shows that the failing call cleared it.
  TGUID guid = runtime::IUnknown::IID;
  const runtime::HRESULT status = com::CoCreateGuid(&guid);
  EXPECT_TRUE(runtime::Failed(status));
  EXPECT_EQ(status, com::NTE_FAIL);
  EXPECT_EQ(guid, TGUID{});

  System.ClearFaults();
  EXPECT_EQ(com::CoCreateGuid(&guid), runtime::S_OK);
  EXPECT_NE(guid, TGUID{});
}

}  // namespace
