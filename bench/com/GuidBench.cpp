/*
 * Times making a random GUID and turning it into text, through the com functions and through
 * libuuid. Each library gets one benchmark for the whole job and one for each half, so the
 * libraries can be compared step by step.
 */
#include <string>

#include <benchmark/benchmark.h>
#include <uuid/uuid.h>

#include "com/GuidGenerator.h"
#include "com/GuidText.h"
#include "com/TaskMemory.h"
#include "com/WideText.h"

namespace {

// What a program does for one new GUID shown as text: generate, convert, copy, release.
void BM_ComGuidText(benchmark::State& state) {
  for (auto _ : state) {
    com::TGUID guid;
    (void)com::CoCreateGuid(&guid);
    char16_t* wide = nullptr;
    (void)com::StringFromCLSID(guid, &wide);
    std::string text = com::WideTextToString(wide);
    // The converter hands the caller ownership of the wide text, so every pass frees it and the
    // release counts towards the time.
    com::CoTaskMemFree(wide);
    // Without this the compiler could drop the unused text and some of the work being timed.
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_ComGuidText);

void BM_LibuuidGuidText(benchmark::State& state) {
  for (auto _ : state) {
    uuid_t uuid;
    uuid_generate_random(uuid);
    // Holds 36 characters and the terminating zero; libuuid writes no braces, while the com text
    // has them and is 38 long.
    char buffer[37];
    uuid_unparse_upper(uuid, buffer);
    std::string text(buffer);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_LibuuidGuidText);

// The two halves on their own, to see where the time goes.
void BM_ComGenerate(benchmark::State& state) {
  for (auto _ : state) {
    com::TGUID guid;
    (void)com::CoCreateGuid(&guid);
    benchmark::DoNotOptimize(guid);
  }
}
BENCHMARK(BM_ComGenerate);

void BM_LibuuidGenerate(benchmark::State& state) {
  for (auto _ : state) {
    uuid_t uuid;
    uuid_generate_random(uuid);
    benchmark::DoNotOptimize(uuid);
  }
}
BENCHMARK(BM_LibuuidGenerate);

void BM_ComText(benchmark::State& state) {
  // Made once outside the loop, so only conversion, copy and release are timed.
  com::TGUID guid;
  (void)com::CoCreateGuid(&guid);
  for (auto _ : state) {
    // Keeps the compiler from exploiting the fact that the input is the same on every pass.
    benchmark::DoNotOptimize(guid);
    char16_t* wide = nullptr;
    (void)com::StringFromCLSID(guid, &wide);
    std::string text = com::WideTextToString(wide);
    com::CoTaskMemFree(wide);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_ComText);

void BM_LibuuidText(benchmark::State& state) {
  uuid_t uuid;
  // Generated before timing starts, which keeps the cost of randomness out of the text figures.
  uuid_generate_random(uuid);
  for (auto _ : state) {
    benchmark::DoNotOptimize(uuid);
    char buffer[37];
    uuid_unparse_upper(uuid, buffer);
    std::string text(buffer);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_LibuuidText);

}  // namespace

BENCHMARK_MAIN();
