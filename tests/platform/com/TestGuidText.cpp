#include <ostream>
#include <string>

#include "ComFixture.h"
#include "com/GuidText.h"
#include "com/TaskMemory.h"
#include "com/WideText.h"
#include "runtime/Unknown.h"

namespace {

using com::TGUID;

struct TTextCase {
  const char* name;
  TGUID guid;
  const char* text;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const TTextCase& c, std::ostream* os) { *os << c.name; }

const TTextCase kTextCases[] = {
    {"IUnknown", runtime::IUnknown::IID, "{00000000-0000-0000-C000-000000000046}"},
    // leading zeros in every field, including the first below 0x10000000
    {"SmallFields", {0x00ABCDEF, 0x0012, 0x0003, {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x0F}},
     "{00ABCDEF-0012-0003-0001-02030405060F}"},
    {"AllOnes", {0xFFFFFFFF, 0xFFFF, 0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
     "{FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF}"},
    // fields as numbers, most significant digit first; bytes in stored order, not reversed
    {"Mixed", {0x1A2B3C4D, 0x5E6F, 0x7A8B, {0x9C, 0xAD, 0xBE, 0xCF, 0xD0, 0xE1, 0xF2, 0x03}},
     "{1A2B3C4D-5E6F-7A8B-9CAD-BECFD0E1F203}"},
    // each group's digits are its own: no nibble leaks into a neighbour
    {"Alternating", {0xF0F0F0F0, 0x0F0F, 0xF00F, {0x0F, 0xF0, 0x00, 0xFF, 0x0F, 0xF0, 0x00, 0xFF}},
     "{F0F0F0F0-0F0F-F00F-0FF0-00FF0FF000FF}"},
};

class StringFromCLSIDText : public TComFixture, public ::testing::WithParamInterface<TTextCase> {};

TEST_P(StringFromCLSIDText, WritesTheExactTerminatedText) {
  const TTextCase& c = GetParam();
  char16_t* text = nullptr;
  ASSERT_EQ(com::StringFromCLSID(c.guid, &text), runtime::S_OK);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::u16string_view(text).size(), com::kGuidTextLength);
  EXPECT_EQ(text[com::kGuidTextLength], u'\0');
  EXPECT_EQ(com::WideTextToString(text), c.text);
  com::CoTaskMemFree(text);
}

INSTANTIATE_TEST_SUITE_P(Table, StringFromCLSIDText, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

using StringFromCLSIDFailure = TComFixture;

char16_t* const kUntouched = reinterpret_cast<char16_t*>(alignof(char16_t) * 0x1000);

TEST_F(StringFromCLSIDFailure, NilOutPointerIsRefused) {
  EXPECT_EQ(com::StringFromCLSID(runtime::IUnknown::IID, nullptr), com::E_POINTER);
}

TEST_F(StringFromCLSIDFailure, AllocationFailureAnswersOutOfMemoryAndNilText) {
  com::InjectFault(com::TFaultSite::TaskMemory, com::E_OUTOFMEMORY);
  char16_t* text = kUntouched;
  EXPECT_EQ(com::StringFromCLSID(runtime::IUnknown::IID, &text), com::E_OUTOFMEMORY);
  EXPECT_EQ(text, nullptr);
}

TEST_F(StringFromCLSIDFailure, InjectedFaultAnswersItsStatusAndNilText) {
  constexpr auto kStatus = static_cast<runtime::HRESULT>(0x80041234u);
  com::InjectFault(com::TFaultSite::TextConversion, kStatus);
  char16_t* text = kUntouched;
  EXPECT_EQ(com::StringFromCLSID(runtime::IUnknown::IID, &text), kStatus);
  EXPECT_EQ(text, nullptr);

  // Clearing the fault restores the conversion.
  com::ClearFaults();
  ASSERT_EQ(com::StringFromCLSID(runtime::IUnknown::IID, &text), runtime::S_OK);
  EXPECT_EQ(com::WideTextToString(text), "{00000000-0000-0000-C000-000000000046}");
  com::CoTaskMemFree(text);
}

TEST_F(StringFromCLSIDFailure, InjectedSuccessStatusIsNoFault) {
  com::InjectFault(com::TFaultSite::TextConversion, com::S_FALSE);
  char16_t* text = nullptr;
  EXPECT_EQ(com::StringFromCLSID(runtime::IUnknown::IID, &text), runtime::S_OK);
  EXPECT_NE(text, nullptr);
  com::CoTaskMemFree(text);
}

}  // namespace
