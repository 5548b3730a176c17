#include <ostream>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "PerSystem.h"
#include "com/OleError.h"
#include "com/StatusMessage.h"

namespace {

using com_test::PerSystem;

// The texts are std::string, not const char*, so that a case can hold NULs: "Done\0\0" is built
// with an explicit length of 6, as a plain literal would end at the first NUL.
struct TTrimCase {
  const char* name;
  std::string text;
  std::string trimmed;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const TTrimCase& c, std::ostream* os) { *os << c.name; }

// Trimming works back from the end and stops at the first character to keep. In MixedTail it drops
// 0x01, 0x7F, a stop, a tab, a space, a stop and a space, and halts at the final "e" of "failure".
const TTrimCase kTrimCases[] = {
    {"Untouched", "Not enough storage", "Not enough storage"},
    {"Empty", "", ""},
    {"SystemStyleEnding", "Not enough storage is available.\r\n", "Not enough storage is available"},
    {"MixedTail", "Catastrophic failure . \t.\x7F\x01", "Catastrophic failure"},
    {"OnlyTrimmable", " .\r\n.", ""},
    // inside the text nothing is removed
    {"InnerStopsAndSpaces", "a. b .c", "a. b .c"},
    {"LeadingSpacesKept", "  x", "  x"},
    {"NulInTail", std::string("Done\0\0", 6), "Done"},
    // UTF-8 bytes are above 0x7F: taken as signed they would look like control characters
    {"Utf8LetterAtEnd", "Caf\xC3\xA9", "Caf\xC3\xA9"},
    {"OtherPunctuationKept", "Failed!", "Failed!"},
};

class TrimSystemMessageTest : public ::testing::TestWithParam<TTrimCase> {};

TEST_P(TrimSystemMessageTest, RemovesOnlyTheTrailingRun) {
  EXPECT_EQ(com::TrimSystemMessage(GetParam().text), GetParam().trimmed);
}

INSTANTIATE_TEST_SUITE_P(Table, TrimSystemMessageTest, ::testing::ValuesIn(kTrimCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct TMessageCase {
  runtime::HRESULT status;
  const char* standIn;  // no texts at all: always the fixed form
  const char* ole32;    // the system's text, trimmed, where Wine has one
};

// Where both columns hold the fixed form, Wine has no text for the code either, and the message
// falls back to the number.
const TMessageCase kMessageCases[] = {
    {com::E_OUTOFMEMORY, "OLE error 8007000E", "Out of memory"},
    {com::E_INVALIDARG, "OLE error 80070057", "Invalid parameter"},
    {static_cast<runtime::HRESULT>(0x80004005u), "OLE error 80004005", "Call failed"},
    {runtime::E_NOINTERFACE, "OLE error 80004002", "OLE error 80004002"},
    {com::E_POINTER, "OLE error 80004003", "OLE error 80004003"},
    // leading zeros to eight digits; to the system 1 is a Win32 error number
    {com::S_FALSE, "OLE error 00000001", "Invalid function"},
    // upper-case digits
    {static_cast<runtime::HRESULT>(0xFFFFFFFFu), "OLE error FFFFFFFF", "OLE error FFFFFFFF"},
    {static_cast<runtime::HRESULT>(0x800A0B0Cu), "OLE error 800A0B0C", "OLE error 800A0B0C"},
};

TEST(OleErrorMessageTest, TheSystemsTrimmedTextOrTheFixedForm) {
  for (const auto& c : kMessageCases) {
    // The status is streamed in hexadecimal, so a failure names the row in the form its message
    // uses.
    EXPECT_EQ(com::OleErrorMessage(c.status), PerSystem(c.standIn, c.ole32)) << std::hex << c.status;
  }
}

TEST(SystemMessageTextTest, IsTheSystemsUntrimmedTextAndEmptyWithoutOne) {
  EXPECT_EQ(com::SystemMessageText(com::E_OUTOFMEMORY), PerSystem("", "Out of memory.\r\n"));
  // An empty text on both platforms is what leads to the fixed form for E_NOINTERFACE in the table
  // above.
  EXPECT_EQ(com::SystemMessageText(runtime::E_NOINTERFACE), "");
}

TEST(EOleSysErrorTest, CarriesTheStatusAndItsMessage) {
  static_assert(std::is_base_of_v<com::EOleError, com::EOleSysError>);
  static_assert(std::is_base_of_v<runtime::Exception, com::EOleError>);
  try {
    throw com::EOleSysError(com::E_OUTOFMEMORY);
  } catch (const runtime::Exception& e) {
    const auto* error = dynamic_cast<const com::EOleSysError*>(&e);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->ErrorCode(), com::E_OUTOFMEMORY);
    EXPECT_EQ(e.Message(), PerSystem("OLE error 8007000E", "Out of memory"));
    // what() returns a C string, so the characters must be compared, not the pointers.
    EXPECT_STREQ(e.what(), PerSystem("OLE error 8007000E", "Out of memory"));
  }
}

TEST(OleCheckTest, RaisesOnlyForBit31) {
  EXPECT_NO_THROW(com::OleCheck(runtime::S_OK));
  EXPECT_NO_THROW(com::OleCheck(com::S_FALSE));
  // The largest value with bit 31 clear, right at the edge of success.
  EXPECT_NO_THROW(com::OleCheck(0x7FFFFFFF));
  try {
    com::OleCheck(com::E_POINTER);
    // Reached only when OleCheck returns; without it a missing exception would let the test pass.
    ADD_FAILURE() << "no exception";
  } catch (const com::EOleSysError& e) {
    EXPECT_EQ(e.ErrorCode(), com::E_POINTER);
    // PerSystem is not needed, since the table expects the fixed form for E_POINTER on both sides.
    EXPECT_EQ(e.Message(), "OLE error 80004003");
  }
}

}  // namespace
