// The paint walk over Pellit's shape list at 10, 1,000 and 100,000 shapes, on Windows, where
// Google Benchmark is not built: the same work as BM_PaintWalk, timed by itself. Prints the
// time per shape at each size (the median of a few runs) and its ratio to the smallest size;
// the cost per shape should stay flat.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "../WindowWithShapes.h"
#include "Pellit/MainForm.h"
#include "Pellit/Random.h"
#include "ui/Application.h"

namespace {

using pellit::Form1;
using Clock = std::chrono::steady_clock;

constexpr int kRuns = 3;
// Each run paints for at least this long, so the smallest list is timed over many paints.
constexpr std::chrono::milliseconds kRunTime{500};

volatile ui::TColor readBack = 0;

using bench::TWindowWithShapes;

// Nanoseconds per shape of the paint handler drawing on the box's canvas; one real paint first
// gives the canvas the box's size, brush and font.
double NanosecondsPerShape(std::int64_t shapes) {
  TWindowWithShapes window(shapes);
  Form1->PaintBox1->Paint();
  std::vector<double> runs;
  for (int run = 0; run < kRuns; ++run) {
    std::int64_t paints = 0;
    const auto start = Clock::now();
    auto now = start;
    do {
      Form1->PaintBox1Paint(Form1->PaintBox1);
      // Read back, as the Linux benchmark does: it waits for GDI to finish the paint.
      readBack = Form1->PaintBox1->Canvas().Pixel(0, 0);
      ++paints;
      now = Clock::now();
    } while (now - start < kRunTime);
    const std::chrono::duration<double, std::nano> spent = now - start;
    runs.push_back(spent.count() / static_cast<double>(paints * shapes));
  }
  std::sort(runs.begin(), runs.end());
  return runs[runs.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  ui::TApplication application(argc, argv);
  std::printf("%10s %14s %8s\n", "shapes", "ns per shape", "ratio");
  double base = 0;
  for (const std::int64_t shapes : {10, 1'000, 100'000}) {
    const double each = NanosecondsPerShape(shapes);
    if (base == 0) base = each;
    std::printf("%10lld %14.1f %8.2f\n", static_cast<long long>(shapes), each, each / base);
    std::fflush(stdout);
  }
  return 0;
}
