#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "runtime/Guid.h"
#include "runtime/Unknown.h"

namespace runtime_test {
namespace {

using runtime::TGUID;

constexpr TGUID kSample = TGUID::FromText("{162EDFE0-EB8C-11D2-9086-0040F6741DE2}");

TEST(Guid, FromTextFillsTheFieldsInOrder) {
  EXPECT_EQ(kSample.D1, 0x162EDFE0u);
  EXPECT_EQ(kSample.D2, 0xEB8Cu);
  EXPECT_EQ(kSample.D3, 0x11D2u);
  const std::array<std::uint8_t, 8> d4{0x90, 0x86, 0x00, 0x40, 0xF6, 0x74, 0x1D, 0xE2};
  EXPECT_EQ(kSample.D4, d4);

  constexpr TGUID unknown = runtime::IIDOf<runtime::IUnknown>;
  EXPECT_EQ(unknown.D1, 0u);
  EXPECT_EQ(unknown.D4, (std::array<std::uint8_t, 8>{0xC0, 0, 0, 0, 0, 0, 0, 0x46}));
}

TEST(Guid, FromTextAcceptsLowerCaseDigits) {
  constexpr TGUID lower = TGUID::FromText("{162edfe0-eb8c-11d2-9086-0040f6741de2}");
  EXPECT_EQ(lower, kSample);
  constexpr TGUID all = TGUID::FromText("{FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF}");
  EXPECT_EQ(all.D1, 0xFFFFFFFFu);
  EXPECT_EQ(all.D2, 0xFFFFu);
  EXPECT_EQ(all.D4[7], 0xFFu);
}

// Changing any single one of the 16 bytes makes a different GUID.
TEST(Guid, EqualityLooksAtEveryByte) {
  TGUID same = kSample;
  EXPECT_TRUE(same == kSample);
  for (std::size_t at = 0; at < sizeof(TGUID); ++at) {
    unsigned char bytes[sizeof(TGUID)];
    std::memcpy(bytes, &kSample, sizeof bytes);
    bytes[at] ^= 0x01;
    TGUID changed;
    std::memcpy(&changed, bytes, sizeof bytes);
    EXPECT_FALSE(changed == kSample) << "byte " << at << " is ignored";
    EXPECT_TRUE(changed != kSample) << "byte " << at << " is ignored";
  }
}

TEST(Guid, NearlyEqualTextsAreDifferentGuids) {
  EXPECT_NE(kSample, TGUID::FromText("{162EDFE1-EB8C-11D2-9086-0040F6741DE2}"));  // D1's last digit
  EXPECT_NE(kSample, TGUID::FromText("{162EDFE0-EB8C-11D2-9086-0040F6741DE3}"));  // D4's last byte
  EXPECT_NE(kSample, TGUID::FromText("{162EDFE0-EB8C-11D2-9186-0040F6741DE2}"));  // D4's first byte
  EXPECT_NE(kSample, TGUID::FromText("{162EDFE0-EB8C-11D3-9086-0040F6741DE2}"));  // D3
  EXPECT_NE(kSample, TGUID::FromText("{062EDFE0-EB8C-11D2-9086-0040F6741DE2}"));  // D1's first digit
}

template <std::size_t N>
struct Text {
  char chars[N];
  consteval Text(const char (&text)[N]) { std::copy_n(text, N, chars); }
  constexpr std::string_view View() const { return {chars, N - 1}; }
};

// True when the text parses as a constant; malformed text must fail to compile.
template <Text T>
concept Parses = requires { typename std::integral_constant<std::uint32_t, TGUID::FromText(T.View()).D1>; };

static_assert(Parses<"{162EDFE0-EB8C-11D2-9086-0040F6741DE2}">);
static_assert(!Parses<"{162EDFE0-EB8C-11D2-9086-0040F6741DE}">);    // one digit short
static_assert(!Parses<"{162EDFE0-EB8C-11D2-9086-0040F6741DE22}">);  // one digit long
static_assert(!Parses<"{162EDFE0-EB8C-11D2-9086-0040F6741DG2}">);   // not a hex digit
static_assert(!Parses<"(162EDFE0-EB8C-11D2-9086-0040F6741DE2)">);   // wrong brackets
static_assert(!Parses<"{162EDFE0EEB8C-11D2-9086-0040F6741DE2}">);   // a digit for each dash in turn
static_assert(!Parses<"{162EDFE0-EB8CE11D2-9086-0040F6741DE2}">);
static_assert(!Parses<"{162EDFE0-EB8C-11D2E9086-0040F6741DE2}">);
static_assert(!Parses<"{162EDFE0-EB8C-11D2-9086E0040F6741DE2}">);
static_assert(!Parses<"162EDFE0-EB8C-11D2-9086-0040F6741DE2">);  // no braces

}  // namespace
}  // namespace runtime_test
