#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "com/WideText.h"

namespace {

struct TWideCase {
  const char* name;
  const char16_t* text;
  std::string expected;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const TWideCase& c, std::ostream* os) { *os << c.name; }

const TWideCase kWideCases[] = {
    {"Nil", nullptr, ""},
    {"Empty", u"", ""},
    {"Ascii", u"{00000000-0000-0000-C000-000000000046}", "{00000000-0000-0000-C000-000000000046}"},
    // stops at the first NUL
    {"StopsAtNul", u"ab\0cd", "ab"},
    {"TwoByte", u"caf\u00E9", "caf\xC3\xA9"},
    {"ThreeByte", u"\u20AC1",
     "\xE2\x82\xAC"
     "1"},
    {"SurrogatePair", u"\U0001F600!", "\xF0\x9F\x98\x80!"},
    // broken pairs become '?', and the next unit is not swallowed
    {"LoneHigh", u"a\xD83Dz", "a?z"},
    {"LoneLow", u"a\xDE00z", "a?z"},
    {"HighAtEnd", u"a\xD83D", "a?"},
    {"TwoHighs", u"\xD83D\xD83D\xDE00", "?\xF0\x9F\x98\x80"},
};

class WideTextToStringTest : public ::testing::TestWithParam<TWideCase> {};

TEST_P(WideTextToStringTest, ConvertsToUtf8) {
  EXPECT_EQ(com::WideTextToString(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, WideTextToStringTest, ::testing::ValuesIn(kWideCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
