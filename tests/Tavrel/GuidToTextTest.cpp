#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "Tavrel/MainForm.h"
#include "com/Faults.h"
#include "com/OleError.h"
#include "com/TaskMemory.h"
#include "runtime/Unknown.h"

namespace tavrel {
namespace {

using runtime::TGUID;

// Counts the library's text buffers, with no fault left over from another test.
class GuidToTextTest : public ::testing::Test {
 protected:
  void SetUp() override { com::ClearFaults(); }
  void TearDown() override { com::ClearFaults(); }

  std::int64_t Allocated() const { return com::TaskMemAllocated() - allocatedBefore; }
  std::int64_t Released() const { return com::TaskMemReleased() - releasedBefore; }

  const std::int64_t allocatedBefore = com::TaskMemAllocated();
  const std::int64_t releasedBefore = com::TaskMemReleased();
};

struct TTextCase {
  const char* Name;
  TGUID Guid;
  const char* Text;
};

void PrintTo(const TTextCase& c, std::ostream* os) { *os << c.Name; }

const TTextCase kTextCases[] = {
    {"IUnknown", runtime::IUnknown::IID, "{00000000-0000-0000-C000-000000000046}"},
    // the first field below 0x10000000 still has eight digits; so do the short fields
    {"LeadingZeros", {0x0000BEEF, 0x000A, 0x0042, {0x00, 0x0C, 0x01, 0x00, 0x00, 0x00, 0x00, 0x09}},
     "{0000BEEF-000A-0042-000C-010000000009}"},
    {"AllOnes", {0xFFFFFFFF, 0xFFFF, 0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
     "{FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF}"},
    // upper-case letters; fields as numbers, the eight bytes in stored order
    {"MixedLetters", {0xA1B2C3D4, 0xE5F6, 0x4A7B, {0x8C, 0x9D, 0xAE, 0xBF, 0xC0, 0xD1, 0xE2, 0xF3}},
     "{A1B2C3D4-E5F6-4A7B-8C9D-AEBFC0D1E2F3}"},
};

class GuidToTextForm : public GuidToTextTest, public ::testing::WithParamInterface<TTextCase> {};

TEST_P(GuidToTextForm, GivesTheExactTextAndReleasesTheBufferOnce) {
  EXPECT_EQ(GuidToText(GetParam().Guid), GetParam().Text);
  EXPECT_EQ(Allocated(), 1);
  EXPECT_EQ(Released(), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, GuidToTextForm, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct TFailureCase {
  const char* Name;
  com::TFaultSite Site;
  runtime::HRESULT Status;   // injected
  runtime::HRESULT Raised;   // the error's code
  const char* Message;
};

void PrintTo(const TFailureCase& c, std::ostream* os) { *os << c.Name; }

const TFailureCase kFailureCases[] = {
    {"ConversionOutOfMemory", com::TFaultSite::TextConversion, com::E_OUTOFMEMORY, com::E_OUTOFMEMORY,
     "OLE error 8007000E"},
    // the code is passed on as it came, not mapped to one of the library's own
    {"ConversionOtherStatus", com::TFaultSite::TextConversion, static_cast<runtime::HRESULT>(0x800401F3u),
     static_cast<runtime::HRESULT>(0x800401F3u), "OLE error 800401F3"},
    // the library cannot get a buffer for the text
    {"NoBuffer", com::TFaultSite::TaskMemory, com::E_OUTOFMEMORY, com::E_OUTOFMEMORY, "OLE error 8007000E"},
};

class GuidToTextFailure : public GuidToTextTest, public ::testing::WithParamInterface<TFailureCase> {};

TEST_P(GuidToTextFailure, RaisesTheStatusAndReleasesNothing) {
  const TFailureCase& c = GetParam();
  com::InjectFault(c.Site, c.Status);
  try {
    (void)GuidToText(runtime::IUnknown::IID);
    ADD_FAILURE() << "no error raised";
  } catch (const com::EOleSysError& error) {
    EXPECT_EQ(error.ErrorCode(), c.Raised);
    EXPECT_EQ(error.Message(), c.Message);
  }
  EXPECT_EQ(Allocated(), 0);
  EXPECT_EQ(Released(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, GuidToTextFailure, ::testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace tavrel
