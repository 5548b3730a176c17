#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/Counted.h"
#include "runtime/Unknown.h"

namespace runtime_test {

using runtime::HRESULT;
using runtime::IUnknown;
using runtime::TGUID;

// Everything the probes did, in order, one line per call: "a.AddRef", "a.Destroy", ...
using Events = std::vector<std::string>;

struct IProbe : IUnknown {
  static constexpr TGUID IID = TGUID::FromText("{6A4F0C31-2B7E-4D59-9C1A-3E8B5D7F0A12}");
  virtual std::string Name() = 0;

 protected:
  ~IProbe() = default;
};

// No object implements it, so every cast to it fails.
struct IMissing : IUnknown {
  static constexpr TGUID IID = TGUID::FromText("{0B7D1E52-93C4-4A1F-8E26-5D0F3A9C7B41}");

 protected:
  ~IMissing() = default;
};

// Implements IUnknown and IProbe by hand, with a count of its own, so that every AddRef,
// Release, QueryInterface and destruction reaches the log. Like a new counted object it starts
// at count 0 and is destroyed by the Release that brings it back to 0.
class TProbe final : public IProbe {
 public:
  // A probe made to refuse answers QueryInterface with E_NOINTERFACE for every GUID.
  static TProbe* New(Events& log, std::string name, bool refusesQueries = false) {
    return new TProbe(log, std::move(name), refusesQueries);
  }

  HRESULT QueryInterface(const TGUID& iid, void** obj) override {
    Record("QueryInterface");
    if (!FRefuses && iid == runtime::IIDOf<IUnknown>) {
      *obj = static_cast<IUnknown*>(this);
    } else if (!FRefuses && iid == runtime::IIDOf<IProbe>) {
      *obj = static_cast<IProbe*>(this);
    } else {
      *obj = nullptr;
      return runtime::E_NOINTERFACE;
    }
    AddRef();
    return runtime::S_OK;
  }
  std::int32_t AddRef() override {
    Record("AddRef");
    return ++FCount;
  }
  std::int32_t Release() override {
    Record("Release");
    const std::int32_t count = --FCount;
    if (count == 0) delete this;
    return count;
  }
  std::string Name() override { return FName; }

  std::int32_t Count() const { return FCount; }
  static int Live() { return live; }

  // Runs inside the destructor, to look at the world as the dying object sees it.
  std::function<void()> OnDestroy;

 private:
  TProbe(Events& log, std::string name, bool refuses) : FLog(log), FName(std::move(name)), FRefuses(refuses) {
    ++live;
  }
  ~TProbe() {
    Record("Destroy");
    if (OnDestroy) OnDestroy();
    --live;
  }
  void Record(const char* what) { FLog.push_back(FName + "." + what); }

  inline static int live = 0;
  Events& FLog;
  std::string FName;
  bool FRefuses;
  std::int32_t FCount = 0;
};

// What a reference holds, by probe name; Name is not recorded, so looking changes no log.
inline std::string Holds(const runtime::Counted<IProbe>& ref) { return ref ? ref->Name() : "nil"; }

// The probes of one case and the log they share.
struct World {
  Events log;
  TProbe* New(const char* name) { return TProbe::New(log, name); }
  TProbe* NewRefusing(const char* name) { return TProbe::New(log, name, true); }
  // Forgets what setting up the case recorded.
  void Start() { log.clear(); }
  void Note(std::string line) { log.push_back(std::move(line)); }
};

// A case of an event table: it sets up, calls Start, acts, and notes "end" before its locals
// go out of scope, so the expected events run to the last Release.
struct EventCase {
  const char* name;
  void (*run)(World&);
  Events expected;
};

inline void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }

// Every event table runs its cases through the one test in EventTable.cpp, instantiated with
// the table's name: INSTANTIATE_TEST_SUITE_P(AssignAs, EventTable, ::testing::ValuesIn(kCasts), ...).
class EventTable : public ::testing::TestWithParam<EventCase> {};

}  // namespace runtime_test
