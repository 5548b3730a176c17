#pragma once

#include <gtest/gtest.h>

#include "com/Apartment.h"
#include "com/Faults.h"

// Every test starts and ends with no fault injected and the library not started on this
// thread, so one test's leftovers cannot make another pass or fail.
class TComFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    com::ClearFaults();
    ASSERT_EQ(com::ApartmentDepth(), 0);
  }
  void TearDown() override {
    com::ClearFaults();
    EXPECT_EQ(com::ApartmentDepth(), 0) << "the test left the library started";
    while (com::ApartmentDepth() > 0) com::CoUninitialize();
  }
};
