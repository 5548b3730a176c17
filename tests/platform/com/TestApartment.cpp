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
  EXPECT_EQ(com::ApartmentDepth(), 2);
  com::CoUninitialize();
  EXPECT_EQ(com::ApartmentDepth(), 1);
  // Still started: one CoUninitialize balances only one of the two calls.
  EXPECT_EQ(com::CoInitialize(nullptr), com::S_FALSE);
  com::CoUninitialize();
  com::CoUninitialize();
  EXPECT_EQ(com::ApartmentDepth(), 0);
  // Fully closed, so the next start is a first start again.
  EXPECT_EQ(com::CoInitialize(nullptr), runtime::S_OK);
  com::CoUninitialize();
}

// Our stand-in refuses a reserved argument and starts nothing; Wine's ole32 ignores it and
// starts the library as for nil. Either way the depth follows what was started.
TEST_F(CoInitializeTest, NonNilReservedArgumentIsTheSystemsToAnswer) {
  int reserved = 0;
  EXPECT_EQ(com::CoInitialize(&reserved), PerSystem(com::E_INVALIDARG, runtime::S_OK));
  EXPECT_EQ(com::ApartmentDepth(), PerSystem(0, 1));
  EXPECT_EQ(com::CoInitialize(nullptr), PerSystem(runtime::S_OK, com::S_FALSE));
  EXPECT_EQ(com::CoInitialize(&reserved), PerSystem(com::E_INVALIDARG, com::S_FALSE));
  EXPECT_EQ(com::ApartmentDepth(), PerSystem(1, 3));
  while (com::ApartmentDepth() > 0) com::CoUninitialize();
  // The system counted as many starts as the depth did: it is closed now, so this is a first start.
  EXPECT_EQ(com::CoInitialize(nullptr), runtime::S_OK);
  com::CoUninitialize();
}

TEST_F(CoInitializeTest, UnmatchedUninitializeIsHarmless) {
  com::CoUninitialize();
  com::CoUninitialize();
  EXPECT_EQ(com::ApartmentDepth(), 0);
  EXPECT_EQ(com::CoInitialize(nullptr), runtime::S_OK);
  com::CoUninitialize();
}

TEST_F(CoInitializeTest, InjectedFailureStartsNothing) {
  com::InjectFault(com::TFaultSite::Startup, com::E_OUTOFMEMORY);
  EXPECT_EQ(com::CoInitialize(nullptr), com::E_OUTOFMEMORY);
  EXPECT_EQ(com::ApartmentDepth(), 0);
  com::ClearFaults();
  EXPECT_EQ(com::CoInitialize(nullptr), runtime::S_OK);
  com::CoUninitialize();
}

TEST_F(CoInitializeTest, CountsEveryCallWhateverItsOutcome) {
  const auto inits = com::InitializeCount();
  const auto uninits = com::UninitializeCount();
  int reserved = 0;
  (void)com::CoInitialize(nullptr);
  (void)com::CoInitialize(nullptr);
  (void)com::CoInitialize(&reserved);
  com::CoUninitialize();
  com::CoUninitialize();
  com::CoUninitialize();  // unmatched, still a call
  EXPECT_EQ(com::InitializeCount() - inits, 3);
  EXPECT_EQ(com::UninitializeCount() - uninits, 3);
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
    depthAfter = com::ApartmentDepth();
  });
  other.join();
  EXPECT_EQ(first, runtime::S_OK);
  EXPECT_EQ(second, com::S_FALSE);
  EXPECT_EQ(depthAfter, 0);
  // The other thread's calls did not touch this thread's start.
  EXPECT_EQ(com::ApartmentDepth(), 1);
  com::CoUninitialize();
}

}  // namespace
