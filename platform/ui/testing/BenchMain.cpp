// The main of every benchmark that opens windows: offscreen, with one application object.
#include <benchmark/benchmark.h>

#include "UiTesting.h"
#include "ui/Application.h"

int main(int argc, char** argv) {
  ui::testing::PrepareTestPlatform();
  ui::TApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
