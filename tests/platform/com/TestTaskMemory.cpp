#include <cstring>

#include "ComFixture.h"
#include "com/TaskMemory.h"

namespace {

using CoTaskMemTest = TComFixture;

TEST_F(CoTaskMemTest, BuffersAreUsableAndDistinct) {
  auto* a = static_cast<unsigned char*>(com::CoTaskMemAlloc(100));
  auto* b = static_cast<unsigned char*>(com::CoTaskMemAlloc(0));
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  std::memset(a, 0xAB, 100);
  com::CoTaskMemFree(a);
  com::CoTaskMemFree(b);
}

TEST_F(CoTaskMemTest, FreeingNilDoesNothing) { com::CoTaskMemFree(nullptr); }

TEST_F(CoTaskMemTest, InjectedFaultAnswersNil) {
  com::InjectFault(com::TFaultSite::TaskMemory, com::E_OUTOFMEMORY);
  EXPECT_EQ(com::CoTaskMemAlloc(16), nullptr);
  com::ClearFaults();
  void* buffer = com::CoTaskMemAlloc(16);
  EXPECT_NE(buffer, nullptr);
  com::CoTaskMemFree(buffer);
}

}  // namespace
