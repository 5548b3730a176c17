/*
 * Tests com::StringFromCLSID, which hands its caller a task-memory buffer holding a GUID's text.
 * The parameterized suite runs the shared case table and checks the exact text, the terminator and
 * the count of buffers allocated and released. The failure tests inject faults into the double and
 * check that the status comes back, the out pointer is nulled and no allocation is counted.
 */
#include <string>

#include "ComFixture.h"
#include "GuidTextCases.h"
#include "com/GuidText.h"
#include "com/TaskMemory.h"
#include "com/WideText.h"
#include "runtime/Unknown.h"

namespace {

class StringFromCLSIDText : public TComFixture,
                            public ::testing::WithParamInterface<com_test::TGuidTextCase> {};

// The buffer counts as task memory handed out, also where the system's COM allocated it.
TEST_P(StringFromCLSIDText, WritesTheExactTerminatedTextInOneTaskBuffer) {
  const com_test::TGuidTextCase& c = GetParam();
  // The counters are compared as differences from here, so only this test's own conversion and
  // release matter.
  const auto allocated = System.TaskMemAllocated();
  const auto released = System.TaskMemReleased();
  char16_t* text = nullptr;
  ASSERT_EQ(com::StringFromCLSID(c.guid, &text), runtime::S_OK);
  ASSERT_NE(text, nullptr);
  // The view's length runs to the first NUL, so a text cut short by an early NUL fails here.
  EXPECT_EQ(std::u16string_view(text).size(), com::kGuidTextLength);
  EXPECT_EQ(text[com::kGuidTextLength], u'\0');
  EXPECT_EQ(com::WideTextToString(text), c.text);
  EXPECT_EQ(System.TaskMemAllocated() - allocated, 1);
  com::CoTaskMemFree(text);
  EXPECT_EQ(System.TaskMemReleased() - released, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, StringFromCLSIDText, ::testing::ValuesIn(com_test::kGuidTextCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

using StringFromCLSIDFailure = TComFixture;

// NOLINTNEXTLINE(performance-no-int-to-ptr): a marker address, never dereferenced
char16_t* const kUntouched = reinterpret_cast<char16_t*>(alignof(char16_t) * 0x1000);

// The same status is expected on every platform, so PerSystem is not needed.
TEST_F(StringFromCLSIDFailure, NilOutPointerIsRefused) {
  EXPECT_EQ(com::StringFromCLSID(runtime::IUnknown::IID, nullptr), com::E_POINTER);
}

TEST_F(StringFromCLSIDFailure, AllocationFailureAnswersOutOfMemoryAndNilText) {
  const auto allocated = System.TaskMemAllocated();
  System.InjectFault(TFaultSite::TaskMemory, com::E_OUTOFMEMORY);
  // A non-null start value tells a pointer the call set to null from one it never wrote.
  char16_t* text = kUntouched;
  EXPECT_EQ(com::StringFromCLSID(runtime::IUnknown::IID, &text), com::E_OUTOFMEMORY);
  EXPECT_EQ(text, nullptr);
  // With no buffer counted, the caller has nothing to free after a failure.
  EXPECT_EQ(System.TaskMemAllocated(), allocated);
}

TEST_F(StringFromCLSIDFailure, InjectedFaultAnswersItsStatusAndNilText) {
  const auto allocated = System.TaskMemAllocated();
  // Bit 31 is set, which makes this a failure status; the odd value can only have come from the
  // injected fault.
  constexpr auto kStatus = static_cast<runtime::HRESULT>(0x80041234u);
  System.InjectFault(TFaultSite::TextConversion, kStatus);
  char16_t* text = kUntouched;
  EXPECT_EQ(com::StringFromCLSID(runtime::IUnknown::IID, &text), kStatus);
  EXPECT_EQ(text, nullptr);
  EXPECT_EQ(System.TaskMemAllocated(), allocated);

  // Clearing the fault restores the conversion.
  System.ClearFaults();
  ASSERT_EQ(com::StringFromCLSID(runtime::IUnknown::IID, &text), runtime::S_OK);
  EXPECT_EQ(com::WideTextToString(text), "{00000000-0000-0000-C000-000000000046}");
  com::CoTaskMemFree(text);
}

// S_FALSE has bit 31 clear, so injecting it must not stop the conversion: the answer is S_OK, not
// S_FALSE, and the buffer still has to be freed.
TEST_F(StringFromCLSIDFailure, InjectedSuccessStatusIsNoFault) {
  System.InjectFault(TFaultSite::TextConversion, com::S_FALSE);
  char16_t* text = nullptr;
  EXPECT_EQ(com::StringFromCLSID(runtime::IUnknown::IID, &text), runtime::S_OK);
  EXPECT_NE(text, nullptr);
  com::CoTaskMemFree(text);
}

}  // namespace
