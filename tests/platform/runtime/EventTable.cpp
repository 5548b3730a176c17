#include "Probe.h"

namespace runtime_test {

// The whole log in one comparison, so an event out of order fails as surely as a missing one.
TEST_P(EventTable, RecordsExactlyTheseEvents) {
  World w;
  GetParam().run(w);
  EXPECT_EQ(w.log, GetParam().expected);
  EXPECT_EQ(TProbe::Live(), 0) << "a probe outlived its references";
}

}  // namespace runtime_test
