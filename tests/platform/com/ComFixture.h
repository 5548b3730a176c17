#pragma once

#include <gtest/gtest.h>

#include "com/Apartment.h"
#include "com/testing/SystemDouble.h"

using com::testing::TFaultSite;

// Every test runs on a fresh double of the system, with no fault injected, and starts and ends
// with the library not started on this thread, so one test's leftovers cannot make another pass
// or fail.
class TComFixture : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(System.ApartmentDepth(), 0); }
  void TearDown() override {
    EXPECT_EQ(System.ApartmentDepth(), 0) << "the test left the library started";
    while (System.ApartmentDepth() > 0) com::CoUninitialize();
  }

  com::testing::TSystemDouble System;
};
