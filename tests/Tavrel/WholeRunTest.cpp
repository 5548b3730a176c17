// The program's whole run as its entry makes it (application object, main window, message loop,
// close), once for each way the COM start-up can go. Each case builds its own application
// object, so the test main is gtest's own and not the window tests' one.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "Tavrel/MainForm.h"
#include "com/Apartment.h"
#include "com/ComStartup.h"
#include "com/testing/SystemDouble.h"
#include "ui/Application.h"
#include "ui/testing/UiTesting.h"

namespace tavrel {
namespace {

using com::testing::TFaultSite;

struct TStartupCase {
  const char* Name;
  bool StartedBefore;         // the thread had started the library before the program did
  runtime::HRESULT Fault;     // injected into CoInitialize, S_OK for none
  bool Started;               // the start-up flag
  std::int64_t Uninitialize;  // CoUninitialize calls at exit
};

void PrintTo(const TStartupCase& c, std::ostream* os) { *os << c.Name; }

const TStartupCase kStartupCases[] = {
    {"FirstStart", false, runtime::S_OK, true, 1},
    // S_FALSE has bit 31 clear: success, balanced at exit
    {"AlreadyStarted", true, runtime::S_OK, true, 1},
    // not reported; nothing to balance
    {"StartupFails", false, static_cast<runtime::HRESULT>(0x8000FFFFu), false, 0},
};

// What the run showed, in CoUninitialize calls counted from the start of the case.
struct TRunRecord {
  bool Shown = false;
  std::int32_t LinesBeforeClose = -1;
  std::int64_t UninitializeWhileDestroyed = -1;
  std::int64_t UninitializeAfterRun = -1;
};

class WholeRun : public ::testing::TestWithParam<TStartupCase> {
 protected:
  static void SetUpTestSuite() { ui::testing::PrepareTestPlatform(); }
  void TearDown() override {
    System.ClearFaults();
    while (System.ApartmentDepth() > 0) com::CoUninitialize();
  }

  std::int64_t Uninitialized() const { return System.UninitializeCount() - uninitializeBefore; }

  com::testing::TSystemDouble System;
  std::int64_t uninitializeBefore = 0;
};

TEST_P(WholeRun, StartsComAtStartAndClosesItOnceAfterTheWindowIsDestroyed) {
  const TStartupCase& c = GetParam();
  if (c.StartedBefore) {
    ASSERT_EQ(com::CoInitialize(nullptr), runtime::S_OK);
  }
  if (c.Fault != runtime::S_OK) System.InjectFault(TFaultSite::Startup, c.Fault);
  const std::int64_t initializeBefore = System.InitializeCount();
  uninitializeBefore = System.UninitializeCount();

  static char program[] = "Tavrel";
  static char* argv[] = {program, nullptr};
  static int argc = 1;
  TRunRecord record;
  int exitCode = -1;
  {
    ui::TApplication Application(argc, argv);
    System.ClearFaults();
    EXPECT_EQ(System.InitializeCount() - initializeBefore, 1);
    EXPECT_EQ(com::ComStartedForTesting(), c.Started);

    Application.CreateForm(Form1);
    // The handler's captures go when the form is destroyed: the probe notes the moment.
    std::shared_ptr<TRunRecord> probe(
        &record, [this](TRunRecord* r) { r->UninitializeWhileDestroyed = Uninitialized(); });
    Form1->OnDestroy = [probe](runtime::TObject*) {};
    probe.reset();
    ui::testing::Post([&record] {
      record.Shown = Form1->Visible();
      ui::testing::ClickWithMouse(*Form1->btnGenerate);
      record.LinesBeforeClose = Form1->Memo1->Lines().Count();
      Form1->Close();
    });
    exitCode = Application.Run();
    record.UninitializeAfterRun = Uninitialized();
    EXPECT_EQ(Form1, nullptr);
  }

  EXPECT_EQ(exitCode, 0);
  EXPECT_TRUE(record.Shown);
  EXPECT_EQ(record.LinesBeforeClose, 1);
  EXPECT_EQ(record.UninitializeWhileDestroyed, 0);
  EXPECT_EQ(record.UninitializeAfterRun, c.Uninitialize);
  // Destroying the application object after the run closes nothing more.
  EXPECT_EQ(Uninitialized(), c.Uninitialize);
  EXPECT_FALSE(com::ComStartedForTesting());
  EXPECT_EQ(System.ApartmentDepth(), c.StartedBefore ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, WholeRun, ::testing::ValuesIn(kStartupCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

}  // namespace
}  // namespace tavrel
