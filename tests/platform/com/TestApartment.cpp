#include <thread>

#include "ComFixture.h"
#include "PerSystem.h"
#include "com/Apartment.h"

namespace {

using com_test::PerSystem;

using CoInitializeTest = TComFixture;

TEST_F(CoInitializeTest, FirstStartsLaterSayAlreadyStartedEachNeedsItsUninitialize) {
  EXPECT_EQ(com::CoInitialize(nullptr), runtime::S_OK);
  EXPECT_EQ(com::CoInitialize(nullptr), com::S_FALSE);
  EXPECT_TRUE(runtime::Succeeded(com::S_FALSE));
  EXPECT_EQ(System.ApartmentDepth(), 2);
  com::CoUninitialize();
  EXPECT_EQ(System.ApartmentDepth(), 1);
  // Still started: one CoUninitialize balances only one of the two calls.
  EXPECT_EQ(com::CoInitialize(nullptr), com::S_FALSE);
  com::CoUninitialize();
  com::CoUninitialize();
  EXPECT_EQ(System.ApartmentDepth(), 0);
  // Fully closed, so the next start is a first start again.
  EXPECT_EQ(com::CoInitialize(nullptr), runtime::S_OK);
  com::CoUninitialize();
}

// Our stand-in refuses a reserved argument and starts nothing; Wine's ole32 ignores it and
// starts the library as for nil. Either way the depth follows what was started.
TEST_F(CoInitializeTest, NonNilReservedArgumentIsTheSystemsToAnswer) {
  int reserved = 0;
  EXPECT_EQ(com::CoInitialize(&reserved), PerSystem(com::E_INVALIDARG, runtime::S_OK));
  EXPECT_EQ(System.ApartmentDepth(), PerSystem(0, 1));
  EXPECT_EQ(com::CoInitialize(nullptr), PerSystem(runtime::S_OK, com::S_FALSE));
  EXPECT_EQ(com::CoInitialize(&reserved), PerSystem(com::E_INVALIDARG, com::S_FALSE));
  EXPECT_EQ(System.ApartmentDepth(), PerSystem(1, 3));
  while (System.ApartmentDepth() > 0) com::CoUninitialize();
  // The system counted as many starts as the depth did: it is closed now, so this is a first start.
  EXPECT_EQ(com::CoInitialize(nullptr), runtime::S_OK);
  com::CoUninitialize();
}

TEST_F(CoInitializeTest, UnmatchedUninitializeIsHarmless) {
  com::CoUninitialize();
  com::CoUninitialize();
  EXPECT_EQ(System.ApartmentDepth(), 0);
  EXPECT_EQ(com::CoInitialize(nullptr), runtime::S_OK);
  com::CoUninitialize();
}

TEST_F(CoInitializeTest, InjectedFailureStartsNothing) {
  System.InjectFault(TFaultSite::Startup, com::E_OUTOFMEMORY);
  EXPECT_EQ(com::CoInitialize(nullptr), com::E_OUTOFMEMORY);
  EXPECT_EQ(System.ApartmentDepth(), 0);
  System.ClearFaults();
  EXPECT_EQ(com::CoInitialize(nullptr), runtime::S_OK);
  com::CoUninitialize();
}

// Each call the library passes to the system counts, whatever its outcome; an unmatched
// CoUninitialize is not passed.
TEST_F(CoInitializeTest, CountsTheCallsThatReachTheSystem) {
  (void)com::CoInitialize(nullptr);
  (void)com::CoInitialize(nullptr);
  System.InjectFault(TFaultSite::Startup, com::E_OUTOFMEMORY);
  (void)com::CoInitialize(nullptr);
  System.ClearFaults();
  com::CoUninitialize();
  com::CoUninitialize();
  com::CoUninitialize();
  EXPECT_EQ(System.InitializeCount(), 3);
  EXPECT_EQ(System.UninitializeCount(), 2);
  EXPECT_EQ(System.ApartmentDepth(), 0);
}

TEST_F(CoInitializeTest, EachThreadStartsOnItsOwn) {
  ASSERT_EQ(com::CoInitialize(nullptr), runtime::S_OK);
  runtime::HRESULT first = -1, second = -1;
  int depthAfter = -1;
  std::thread other([&] {
    first = com::CoInitialize(nullptr);
    second = com::CoInitialize(nullptr);
    com::CoUninitialize();
    com::CoUninitialize();
    depthAfter = System.ApartmentDepth();
  });
  other.join();
  EXPECT_EQ(first, runtime::S_OK);
  EXPECT_EQ(second, com::S_FALSE);
  EXPECT_EQ(depthAfter, 0);
  // The other thread's calls did not touch this thread's start.
  EXPECT_EQ(System.ApartmentDepth(), 1);
  com::CoUninitialize();
}

}  // namespace
