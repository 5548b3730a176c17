#pragma once

#include <vector>

namespace runtime {

// Start-up and shut-down steps of the platform units a program links. The application object
// runs every start-up step when it initialises and the shut-down steps, in reverse order, after
// its windows are gone.
struct TUnitSteps {
  void (*Initialization)() = nullptr;
  void (*Finalization)() = nullptr;
};

// A unit registers itself with a namespace-scope object: `const TRegisterUnit unit{{&Init, &Done}};`
struct TRegisterUnit {
  explicit TRegisterUnit(TUnitSteps steps);
};

void InitializeUnits();
void FinalizeUnits();

}  // namespace runtime
