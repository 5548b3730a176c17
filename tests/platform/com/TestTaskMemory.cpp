/*
 * Checks that CoTaskMemAlloc and CoTaskMemFree hand out and take back buffers, treat nil quietly
 * and report a failed allocation as nil. The fixture's System can be told to fail an allocation,
 * and it counts the buffers allocated and released.
 */
#include <cstring>

#include "ComFixture.h"
#include "com/TaskMemory.h"

namespace {

using CoTaskMemTest = TComFixture;

TEST_F(CoTaskMemTest, BuffersAreUsableAndDistinct) {
  auto* a = static_cast<unsigned char*>(com::CoTaskMemAlloc(100));
  // A size of 0 must still give a real buffer, different from a's while both are held, and it is
  // freed like any other.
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
  System.InjectFault(TFaultSite::TaskMemory, com::E_OUTOFMEMORY);
  EXPECT_EQ(com::CoTaskMemAlloc(16), nullptr);
  // The second allocation shows that the refusal ends with the fault.
  System.ClearFaults();
  void* buffer = com::CoTaskMemAlloc(16);
  EXPECT_NE(buffer, nullptr);
  com::CoTaskMemFree(buffer);
}

}  // namespace

namespace {

TEST_F(CoTaskMemTest, CountsBuffersHandedOutAndReleased) {
  // Later counts are compared with these starting values, so earlier buffers don't matter.
  const auto allocated = System.TaskMemAllocated();
  const auto released = System.TaskMemReleased();
  void* buffer = com::CoTaskMemAlloc(8);
  ASSERT_NE(buffer, nullptr);
  EXPECT_EQ(System.TaskMemAllocated() - allocated, 1);
  EXPECT_EQ(System.TaskMemReleased() - released, 0);

  // Neither a nil answer nor a nil release is a buffer.
  System.InjectFault(TFaultSite::TaskMemory, com::E_OUTOFMEMORY);
  EXPECT_EQ(com::CoTaskMemAlloc(8), nullptr);
  com::CoTaskMemFree(nullptr);
  EXPECT_EQ(System.TaskMemAllocated() - allocated, 1);
  EXPECT_EQ(System.TaskMemReleased() - released, 0);

  com::CoTaskMemFree(buffer);
  EXPECT_EQ(System.TaskMemReleased() - released, 1);
}

}  // namespace
