#include <ostream>
#include <string>

#include "ComFixture.h"
#include "com/Apartment.h"
#include "com/ComStartup.h"
#include "runtime/UnitLifecycle.h"

namespace {

struct TStartupCase {
  const char* name;
  bool startedBefore;      // the thread had started the library itself
  runtime::HRESULT fault;  // injected into CoInitialize, S_OK for none
  bool flag;               // ComStarted() after start-up
  int uninitializeAtExit;  // CoUninitialize calls the shut-down step makes
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const TStartupCase& c, std::ostream* os) { *os << c.name; }

const TStartupCase kStartupCases[] = {
    {"FirstStart", false, runtime::S_OK, true, 1},
    // S_FALSE has bit 31 clear, so it counts as success and is balanced at exit
    {"AlreadyStarted", true, runtime::S_OK, true, 1},
    // not reported, and nothing to balance
    {"StartupFails", false, com::E_OUTOFMEMORY, false, 0},
    {"StartupFailsWhileStarted", true, static_cast<runtime::HRESULT>(0x80004005u), false, 0},
};

class ComStartupTest : public TComFixture, public ::testing::WithParamInterface<TStartupCase> {};

// The registered steps, as the application object runs them, in one go.
TEST_P(ComStartupTest, RegisteredStepsStartAndStopTheLibrary) {
  const TStartupCase& c = GetParam();
  if (c.startedBefore) {
    ASSERT_EQ(com::CoInitialize(nullptr), runtime::S_OK);
  }
  const int depthBefore = System.ApartmentDepth();
  if (c.fault != runtime::S_OK) System.InjectFault(TFaultSite::Startup, c.fault);

  const auto inits = System.InitializeCount();
  runtime::InitializeUnits();
  EXPECT_EQ(System.InitializeCount() - inits, 1);
  EXPECT_EQ(com::ComStartedForTesting(), c.flag);
  EXPECT_EQ(System.ApartmentDepth(), depthBefore + (c.flag ? 1 : 0));

  System.ClearFaults();
  const auto uninits = System.UninitializeCount();
  runtime::FinalizeUnits();
  EXPECT_EQ(System.UninitializeCount() - uninits, c.uninitializeAtExit);
  EXPECT_FALSE(com::ComStartedForTesting());
  // The thread's own start survives the program's stop.
  EXPECT_EQ(System.ApartmentDepth(), depthBefore);

  if (c.startedBefore) com::CoUninitialize();
}

TEST_P(ComStartupTest, DirectStepsStopOnlyOnce) {
  const TStartupCase& c = GetParam();
  if (c.startedBefore) {
    ASSERT_EQ(com::CoInitialize(nullptr), runtime::S_OK);
  }
  if (c.fault != runtime::S_OK) System.InjectFault(TFaultSite::Startup, c.fault);
  com::StartComForMainThread();
  EXPECT_EQ(com::ComStartedForTesting(), c.flag);

  const auto uninits = System.UninitializeCount();
  com::StopComForMainThread();
  com::StopComForMainThread();
  EXPECT_EQ(System.UninitializeCount() - uninits, c.uninitializeAtExit);

  if (c.startedBefore) com::CoUninitialize();
}

INSTANTIATE_TEST_SUITE_P(Table, ComStartupTest, ::testing::ValuesIn(kStartupCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
