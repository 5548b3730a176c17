#pragma once

// Seeded random runs of a person's actions on a window, each action checked against a model.
//
//   COUNTED_RANDOM_ACTIONS     actions in all (default: the test's own, a few hundred)
//   COUNTED_RANDOM_RUN_LENGTH  actions per fresh window (default 200)
//   COUNTED_RANDOM_SEED        the first run's seed, run i taking seed + i (default 1); "random"
//                              picks one from the system
//   COUNTED_RANDOM_TRACE       "1" prints every step as it is taken, for a run that crashes
//
// A failure names the run's seed, the step and the steps before it, and the environment that
// replays exactly that run up to the failing step.

#include <gtest/gtest.h>

#include <chrono>
#include <concepts>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace ui::testing {

// SplitMix64: small, and the same numbers from the same seed with every compiler and library.
class TSeededGenerator {
 public:
  explicit TSeededGenerator(std::uint64_t seed) : FState(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (FState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 .. range - 1, for a positive range.
  std::int32_t Below(std::int32_t range) {
    return static_cast<std::int32_t>((Next() >> 32) * static_cast<std::uint64_t>(range) >> 32);
  }
  // from .. to, both included.
  std::int32_t Between(std::int32_t from, std::int32_t to) { return from + Below(to - from + 1); }
  bool OneIn(std::int32_t n) { return Below(n) == 0; }
  template <class T, std::size_t N>
  const T& Among(const T (&items)[N]) {
    return items[Below(static_cast<std::int32_t>(N))];
  }
  template <class T>
  const T& Among(const std::vector<T>& items) {
    return items[Below(static_cast<std::int32_t>(items.size()))];
  }

 private:
  std::uint64_t FState;
};

// One step as chosen: what it does, in words for the report, and doing it on the window and
// on the model.
struct TStep {
  std::string Description;
  std::function<void()> Perform;
};

// A kind of action a person takes, how often against the others, and when it can be taken.
struct TActionKind {
  std::string Name;
  std::int32_t Weight = 1;
  std::function<bool()> Possible;  // empty: always
  std::function<TStep(TSeededGenerator&)> Choose;
};

// How many actions, in runs of what length, from which seeds.
struct TRandomPlan {
  std::uint64_t FirstSeed = 1;
  std::int64_t Actions = 0;
  std::int64_t RunLength = 200;
  bool Trace = false;

  std::int64_t Runs() const { return (Actions + RunLength - 1) / RunLength; }
  std::int64_t LengthOf(std::int64_t run) const {
    return run + 1 < Runs() ? RunLength : Actions - run * RunLength;
  }
};

inline TRandomPlan PlanFromEnvironment(std::int64_t defaultActions) {
  const auto number = [](const char* name, std::int64_t fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == 0) return fallback;
    const long long value = std::strtoll(text, nullptr, 10);
    return value > 0 ? static_cast<std::int64_t>(value) : fallback;
  };
  TRandomPlan plan;
  plan.Actions = number("COUNTED_RANDOM_ACTIONS", defaultActions);
  plan.RunLength = number("COUNTED_RANDOM_RUN_LENGTH", plan.RunLength);
  if (const char* seed = std::getenv("COUNTED_RANDOM_SEED"); seed != nullptr && *seed != 0) {
    if (std::string(seed) == "random")
      plan.FirstSeed = (static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
    else
      plan.FirstSeed = std::strtoull(seed, nullptr, 10);
  }
  const char* trace = std::getenv("COUNTED_RANDOM_TRACE");
  plan.Trace = trace != nullptr && std::string(trace) == "1";
  return plan;
}

// One run from one seed on one fresh window: picks the actions, remembers the latest, and
// reports the first check that fails.
class TRandomRun {
 public:
  TRandomRun(std::uint64_t seed, std::int64_t length, const TRandomPlan& plan)
      : FSeed(seed), FLength(length), FPlan(plan), FRandom(seed) {}

  // Takes `length` actions, checking the window against the model before the first and after
  // each; stops at the first failure. Returns whether the run passed.
  bool Go(const std::vector<TActionKind>& kinds, const std::function<::testing::AssertionResult()>& check) {
    const auto started = std::chrono::steady_clock::now();
    if (!Passes(check())) return false;
    std::vector<const TActionKind*> possible;
    std::vector<std::int32_t> weights;
    for (FStep = 1; FStep <= FLength; ++FStep) {
      possible.clear();
      weights.clear();
      for (const TActionKind& kind : kinds) {
        if (kind.Weight <= 0 || (kind.Possible && !kind.Possible())) continue;
        possible.push_back(&kind);
        weights.push_back(kind.Weight);
      }
      const TActionKind& kind = *possible[Pick(weights)];
      TStep step = kind.Choose(FRandom);
      Remember(step.Description);
      ++FTaken[kind.Name];
      step.Perform();
      if (!Passes(check())) return false;
    }
    FSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return true;
  }

  const std::map<std::string, std::int64_t>& Taken() const { return FTaken; }
  double Seconds() const { return FSeconds; }

  // "seed 5: 200 actions in 0.41 s (press 61, type 20, ...)"
  std::string Summary() const {
    std::ostringstream text;
    text << "seed " << FSeed << ": " << FLength << " actions in " << FSeconds << " s (";
    const char* separator = "";
    for (const auto& [name, count] : FTaken) {
      text << separator << name << " " << count;
      separator = ", ";
    }
    text << ")";
    return text.str();
  }

 private:
  static constexpr std::size_t kStepsShown = 24;

  std::size_t Pick(const std::vector<std::int32_t>& weights) {
    std::int32_t total = 0;
    for (std::int32_t w : weights) total += w;
    std::int32_t draw = FRandom.Below(total);
    for (std::size_t i = 0; i < weights.size(); ++i) {
      if (draw < weights[i]) return i;
      draw -= weights[i];
    }
    return weights.size() - 1;
  }

  void Remember(const std::string& description) {
    FLatest.push_back(std::to_string(FStep) + ": " + description);
    if (FLatest.size() > kStepsShown) FLatest.pop_front();
    if (FPlan.Trace)
      std::fprintf(stderr, "[seed %llu] %s\n", static_cast<unsigned long long>(FSeed),
                   FLatest.back().c_str());
  }

  bool Passes(const ::testing::AssertionResult& result) {
    if (result) return true;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::ostringstream report;
    report << "random run with seed " << FSeed << " failed at step " << FStep << " of " << FLength << ": "
           << result.message() << "\nlatest steps:\n";
    for (const std::string& line : FLatest) report << "  " << line << "\n";
    report << "replay: COUNTED_RANDOM_SEED=" << FSeed
           << " COUNTED_RANDOM_ACTIONS=" << (FStep == 0 ? 1 : FStep)
           << " COUNTED_RANDOM_RUN_LENGTH=" << FPlan.RunLength
           << " <test program> --gtest_filter=" << test->test_suite_name() << "." << test->name();
    ADD_FAILURE() << report.str();
    return false;
  }

  std::uint64_t FSeed;
  std::int64_t FLength;
  const TRandomPlan& FPlan;
  TSeededGenerator FRandom;
  std::int64_t FStep = 0;
  std::deque<std::string> FLatest;
  std::map<std::string, std::int64_t> FTaken;
  double FSeconds = 0;
};

// Takes the plan's runs, each on a fresh window (`reopen` gives one from the second run on)
// with a fresh model made by `go`, which takes the run's actions; stops at the first failing
// run. Prints each run's mix of actions, or for a long plan the whole.
inline void RunEachOnAFreshWindow(const TRandomPlan& plan, const std::function<void()>& reopen,
                                  const std::function<bool(TRandomRun&)>& go) {
  constexpr std::int64_t kRunsShown = 5;
  std::map<std::string, std::int64_t> taken;
  double seconds = 0;
  for (std::int64_t run = 0; run < plan.Runs(); ++run) {
    if (run > 0) reopen();
    TRandomRun random(plan.FirstSeed + static_cast<std::uint64_t>(run), plan.LengthOf(run), plan);
    if (!go(random)) return;
    if (plan.Runs() <= kRunsShown) std::printf("[ random   ] %s\n", random.Summary().c_str());
    for (const auto& [name, count] : random.Taken()) taken[name] += count;
    seconds += random.Seconds();
  }
  if (plan.Runs() <= kRunsShown) return;
  std::ostringstream text;
  text << plan.Runs() << " runs from seed " << plan.FirstSeed << ", " << plan.Actions << " actions in "
       << seconds << " s (";
  const char* separator = "";
  for (const auto& [name, count] : taken) {
    text << separator << name << " " << count;
    separator = ", ";
  }
  std::printf("[ random   ] %s)\n", text.str().c_str());
}

// The same with a fresh model for each run, made by `make`: an object whose Kinds() are the
// run's actions and whose Matches() checks the window against the model.
template <class MakeModel>
  requires std::invocable<MakeModel&>
void RunEachOnAFreshWindow(const TRandomPlan& plan, const std::function<void()>& reopen, MakeModel make) {
  RunEachOnAFreshWindow(plan, reopen, [&make](TRandomRun& random) {
    auto model = make();
    return random.Go(model.Kinds(), [&model] { return model.Matches(); });
  });
}

// Where two texts first differ, with a little of each around that place, line breaks shown.
inline std::string FirstDifference(const std::string& got, const std::string& want) {
  std::size_t at = 0;
  while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
  const auto around = [at](const std::string& text) {
    const std::size_t from = at > 20 ? at - 20 : 0;
    std::string shown;
    for (char c : text.substr(from, 40)) shown += c == '\n' ? std::string("\\n") : std::string(1, c);
    return "\"" + shown + "\"";
  };
  std::ostringstream text;
  text << "first difference at " << at << " (lengths " << got.size() << " and " << want.size() << "): shown "
       << around(got) << ", model " << around(want);
  return text.str();
}

}  // namespace ui::testing
