/*
 * Runs the integer-to-text functions over two tables of inputs and expected texts. The first suite
 * puts each value through IntToStr and through IntToHex at a width of four, and the second varies
 * the width as well. gtest makes a separate test of each table row, so a new case needs only a new
 * row.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "runtime/IntToText.h"

namespace runtime_test {
namespace {

struct Conversion {
  std::int32_t value;
  const char* decimal;
  const char* hex4;  // IntToHex(value, 4)
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of Conversion.
// Without it a failing row would be shown as raw bytes.
void PrintTo(const Conversion& c, std::ostream* os) { *os << c.value; }

// The magnitude of kMin, 2147483648, is one more than kMax, so it cannot be negated within 32
// bits. Its row below covers that case.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

class IntToText : public ::testing::TestWithParam<Conversion> {};

TEST_P(IntToText, DecimalAndFourDigitHex) {
  EXPECT_EQ(runtime::IntToStr(GetParam().value), GetParam().decimal);
  EXPECT_EQ(runtime::IntToHex(GetParam().value, 4), GetParam().hex4);
}

// Negative values appear in hex as the value plus 2^32: -5 becomes 4294967291, which is FFFFFFFB.
INSTANTIATE_TEST_SUITE_P(Values, IntToText,
                         ::testing::Values(Conversion{0, "0", "0000"},  // a single zero, padded
                                           Conversion{3, "3", "0003"},
                                           Conversion{-5, "-5", "FFFFFFFB"},  // two's complement, 8 digits
                                           Conversion{12, "12", "000C"},      // upper-case digit
                                           Conversion{1537, "1537", "0601"},  // zero inside the digits kept
                                           Conversion{2047, "2047", "07FF"},
                                           Conversion{65536, "65536", "10000"},  // five digits, not cut
                                           Conversion{-1, "-1", "FFFFFFFF"},
                                           Conversion{kMin, "-2147483648", "80000000"},
                                           Conversion{kMax, "2147483647", "7FFFFFFF"}));

struct HexWidth {
  std::int32_t value;
  int digits;
  const char* text;
};

void PrintTo(const HexWidth& c, std::ostream* os) { *os << c.value << " in " << c.digits; }

class IntToHexWidth : public ::testing::TestWithParam<HexWidth> {};

TEST_P(IntToHexWidth, PadsToTheWidthAndNeverCuts) {
  EXPECT_EQ(runtime::IntToHex(GetParam().value, GetParam().digits), GetParam().text);
}

// The width is a minimum: 0x2BAD has four digits, so a width of 10 puts six zeros before it, while
// 255 at width 1 keeps both digits. Widths of 0 and below add no padding.
INSTANTIATE_TEST_SUITE_P(Widths, IntToHexWidth,
                         ::testing::Values(HexWidth{0, 0, "0"},  // zero still shows a digit
                                           HexWidth{0, 1, "0"}, HexWidth{0, 8, "00000000"},
                                           HexWidth{255, 1, "FF"},
                                           HexWidth{0x2BAD, 10, "0000002BAD"},  // wider than 32 bits need
                                           HexWidth{-1, 2, "FFFFFFFF"}, HexWidth{0xABCDEF, -3, "ABCDEF"}));

}  // namespace
}  // namespace runtime_test
