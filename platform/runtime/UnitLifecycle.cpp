#include "UnitLifecycle.h"

#include <cstddef>

namespace runtime {

namespace {
// A function-local list, because units register during static initialisation in any order.
std::vector<TUnitSteps>& Units() {
  static std::vector<TUnitSteps> units;
  return units;
}
std::size_t initialized = 0;
}  // namespace

TRegisterUnit::TRegisterUnit(TUnitSteps steps) { Units().push_back(steps); }

void InitializeUnits() {
  auto& units = Units();
  for (; initialized < units.size(); ++initialized)
    if (units[initialized].Initialization != nullptr) units[initialized].Initialization();
}

void FinalizeUnits() {
  auto& units = Units();
  while (initialized > 0) {
    --initialized;
    if (units[initialized].Finalization != nullptr) units[initialized].Finalization();
  }
}

}  // namespace runtime
