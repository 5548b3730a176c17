/*
 * Checks GuidToText both ways it can go: a table of GUIDs with their exact texts, and a table of
 * injected system faults with the error each must raise. Both parameterized fixtures share a base
 * that owns the COM double, whose counters show how many text buffers were allocated and released.
 * A fault has to be injected before the call, and the counters are read after it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "Tavrel/MainForm.h"
#include "com/OleError.h"
#include "com/testing/SystemDouble.h"
#include "runtime/Unknown.h"
#include "tests/platform/com/GuidTextCases.h"
#include "tests/platform/com/PerSystem.h"

namespace tavrel {
namespace {

using com::testing::TFaultSite;

// Counts the library's text buffers on a fresh double of the system's COM.
class GuidToTextTest : public ::testing::Test {
 protected:
  std::int64_t Allocated() const { return System.TaskMemAllocated(); }
  std::int64_t Released() const { return System.TaskMemReleased(); }

  // gtest builds a new fixture object for each test, so the tests compare these counters with
  // absolute values, 1 or 0, instead of taking differences.
  com::testing::TSystemDouble System;
};

class GuidToTextForm : public GuidToTextTest,
                       public ::testing::WithParamInterface<com_test::TGuidTextCase> {};

TEST_P(GuidToTextForm, GivesTheExactTextAndReleasesTheBufferOnce) {
  EXPECT_EQ(GuidToText(GetParam().guid), GetParam().text);
  EXPECT_EQ(Allocated(), 1);
  EXPECT_EQ(Released(), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, GuidToTextForm, ::testing::ValuesIn(com_test::kGuidTextCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct TFailureCase {
  const char* Name;
  TFaultSite Site;
  runtime::HRESULT Status;  // injected
  runtime::HRESULT Raised;  // the error's code
  const char* Message;
};

void PrintTo(const TFailureCase& c, std::ostream* os) { *os << c.Name; }

const TFailureCase kFailureCases[] = {
    {"ConversionOutOfMemory", TFaultSite::TextConversion, com::E_OUTOFMEMORY, com::E_OUTOFMEMORY,
     com_test::PerSystem("OLE error 8007000E", "Out of memory")},
    // the code is passed on as it came, not mapped to one of the library's own
    {"ConversionOtherStatus", TFaultSite::TextConversion, static_cast<runtime::HRESULT>(0x800401F3u),
     static_cast<runtime::HRESULT>(0x800401F3u), "OLE error 800401F3"},
    // the library cannot get a buffer for the text
    {"NoBuffer", TFaultSite::TaskMemory, com::E_OUTOFMEMORY, com::E_OUTOFMEMORY,
     com_test::PerSystem("OLE error 8007000E", "Out of memory")},
};

class GuidToTextFailure : public GuidToTextTest, public ::testing::WithParamInterface<TFailureCase> {};

TEST_P(GuidToTextFailure, RaisesTheStatusAndReleasesNothing) {
  const TFailureCase& c = GetParam();
  System.InjectFault(c.Site, c.Status);
  try {
    (void)GuidToText(runtime::IUnknown::IID);
    // Records the failure without leaving the test, so the buffer counts below are still checked
    // when nothing was thrown.
    ADD_FAILURE() << "no error raised";
  } catch (const com::EOleSysError& error) {
    EXPECT_EQ(error.ErrorCode(), c.Raised);
    EXPECT_EQ(error.Message(), c.Message);
  }
  // A failed conversion must leave the count at 0 too: no buffer was handed out, so a release
  // would free something never owned.
  EXPECT_EQ(Allocated(), 0);
  EXPECT_EQ(Released(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, GuidToTextFailure, ::testing::ValuesIn(kFailureCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

}  // namespace
}  // namespace tavrel
