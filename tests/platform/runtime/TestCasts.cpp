/*
 * Pins down the order of reference counting and queries when one interface reference is cast to
 * another, with AssignAs, which raises on failure, and Query, which returns a status. Each table
 * case builds its references, clears the log with Start, casts through a helper that notes the
 * outcome, and notes "end" before its locals are released; the shared EventTable test then
 * compares the whole log. A final test repeats the AssignAs checks on a TLogged object, whose
 * count can be read directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "Logged.h"
#include "Probe.h"
#include "runtime/Casts.h"
#include "runtime/Counted.h"
#include "runtime/Exceptions.h"
#include "runtime/InterfacedObject.h"

namespace runtime_test {
namespace {

using runtime::AssignAs;
using runtime::Counted;
using runtime::Query;

// Turns either outcome into one log line, written after AssignAs has returned or unwound, so a
// reference it held for the duration is already released by then. Source and target may be the
// same reference.
template <runtime::Interface I, runtime::Interface J>
void CastAndNote(World& w, Counted<I>& target, const Counted<J>& source, const std::string& label) {
  try {
    AssignAs(target, source);
    w.Note("cast done, " + label + " holds " + (target ? "something" : "nil"));
  } catch (const runtime::EIntfCastError& e) {
    w.Note("raised \"" + e.Message() + "\", " + label + " holds " + (target ? "something" : "nil"));
  }
}

// A status without a name here is logged as a number, so an unexpected one is visible in the
// failed comparison.
std::string StatusName(HRESULT status) {
  if (status == runtime::S_OK) return "S_OK";
  if (status == runtime::E_NOINTERFACE) return "E_NOINTERFACE";
  return std::to_string(status);
}

const EventCase kCasts[] = {
    {"SucceedsIntoANilTarget",
     [](World& w) {
       Counted<IUnknown> s{w.New("a")};
       Counted<IProbe> t;
       // Drops the AddRef made by s, which leaves a at count 1. The cast takes it to 2, and after
       // "end" first t and then s release it down to 0.
       w.Start();
       CastAndNote(w, t, s, "t");
       w.Note("t holds " + Holds(t));
       w.Note("end");
     },
     {"a.QueryInterface", "a.AddRef", "cast done, t holds something", "t holds a", "end", "a.Release",
      "a.Release", "a.Destroy"}},

    // The old reference goes before QueryInterface is asked: b is already dead when a answers.
    {"ReleasesTheOldTargetBeforeQueryInterface",
     [](World& w) {
       TProbe* b = w.New("b");
       Counted<IProbe> t{b};
       Counted<IUnknown> s{w.New("a")};
       // Runs inside b's destructor. The line "t holds nil" proves that the target was emptied
       // before the old object's Release was called, not after.
       b->OnDestroy = [&] { w.Note("t holds " + Holds(t)); };
       w.Start();
       CastAndNote(w, t, s, "t");
       w.Note("end");
     },
     {"b.Release", "b.Destroy", "t holds nil", "a.QueryInterface", "a.AddRef", "cast done, t holds something",
      "end", "a.Release", "a.Release", "a.Destroy"}},

    {"OfTheObjectTheTargetAlreadyHolds",
     [](World& w) {
       Counted<IProbe> t{w.New("a")};
       // With this second count a survives the clearing of t: the count goes from 2 to 1, and the
       // query brings it back to 2.
       Counted<IUnknown> s{t};
       w.Start();
       CastAndNote(w, t, s, "t");
       w.Note("end");
     },
     {"a.Release", "a.QueryInterface", "a.AddRef", "cast done, t holds something", "end", "a.Release",
      "a.Release", "a.Destroy"}},

    {"FailureRaisesAndLeavesTheTargetNil",
     [](World& w) {
       Counted<IProbe> t{w.New("b")};
       Counted<IUnknown> s{w.NewRefusing("a")};
       w.Start();
       // A refused query makes no AddRef, so a stays at count 1 and has a single Release after
       // "end". The old target b is gone all the same: a failed cast does not put it back.
       CastAndNote(w, t, s, "t");
       w.Note("end");
     },
     {"b.Release", "b.Destroy", "a.QueryInterface", "raised \"Interface not supported\", t holds nil", "end",
      "a.Release", "a.Destroy"}},

    {"ToAnInterfaceTheObjectLacksRaises",
     [](World& w) {
       Counted<IProbe> s{w.New("a")};
       Counted<IMissing> m;
       w.Start();
       CastAndNote(w, m, s, "m");
       w.Note("end");
     },
     {"a.QueryInterface", "raised \"Interface not supported\", m holds nil", "end", "a.Release",
      "a.Destroy"}},

    // A nil source raises nothing, even towards an interface nothing implements.
    {"NilSourceClearsTheTarget",
     [](World& w) {
       TProbe* b = w.New("b");
       Counted<IProbe> t{b};
       const Counted<IUnknown> s;
       Counted<IMissing> m;
       b->OnDestroy = [&] { w.Note("t holds " + Holds(t)); };
       w.Start();
       CastAndNote(w, t, s, "t");
       CastAndNote(w, m, s, "m");
       w.Note("end");
     },
     {"b.Release", "b.Destroy", "t holds nil", "cast done, t holds nil", "cast done, m holds nil", "end"}},

    // The only reference cast onto itself: the source is kept alive across the release.
    {"OntoItselfKeepsTheObject",
     [](World& w) {
       Counted<IProbe> t{w.New("a")};
       w.Start();
       // The count goes 1, 2 for the temporary hold on the source, 1 as t is cleared, 2 for the
       // query's AddRef, and 1 again when the hold ends.
       CastAndNote(w, t, t, "t");
       w.Note("t holds " + Holds(t));
       w.Note("end");
     },
     {"a.AddRef", "a.Release", "a.QueryInterface", "a.AddRef", "a.Release", "cast done, t holds something",
      "t holds a", "end", "a.Release", "a.Destroy"}},

    {"FailedOntoItselfDestroysTheObjectWhileRaising",
     [](World& w) {
       Counted<IProbe> t{w.NewRefusing("a")};
       w.Start();
       // Here the query adds nothing, so the count goes 1, 2, 1 and then 0 when the temporary hold
       // ends. That happens during unwinding, which is why the destruction comes before the
       // "raised" line.
       CastAndNote(w, t, t, "t");
       w.Note("end");
     },
     {"a.AddRef", "a.Release", "a.QueryInterface", "a.Release", "a.Destroy",
      "raised \"Interface not supported\", t holds nil", "end"}},
};

// The lambda turns the case name into the test name, so a name must be unique within its table and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(AssignAs, EventTable, ::testing::ValuesIn(kCasts),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// No try block is needed, as Query reports through its result. Target and status are noted
// together because a failure must also leave the target nil.
template <runtime::Interface I, runtime::Interface J>
void QueryAndNote(World& w, const Counted<J>& source, Counted<I>& target) {
  const HRESULT status = Query(source, target);
  w.Note("status " + StatusName(status) + ", target holds " + (target ? "something" : "nil"));
}

const EventCase kQueries[] = {
    {"Succeeds",
     [](World& w) {
       Counted<IUnknown> s{w.New("a")};
       Counted<IProbe> t;
       w.Start();
       QueryAndNote(w, s, t);
       w.Note("t holds " + Holds(t));
       w.Note("end");
     },
     {"a.QueryInterface", "a.AddRef", "status S_OK, target holds something", "t holds a", "end", "a.Release",
      "a.Release", "a.Destroy"}},

    {"ClearsTheTargetBeforeQueryInterface",
     [](World& w) {
       TProbe* b = w.New("b");
       Counted<IProbe> t{b};
       Counted<IUnknown> s{w.New("a")};
       b->OnDestroy = [&] { w.Note("t holds " + Holds(t)); };
       w.Start();
       QueryAndNote(w, s, t);
       w.Note("end");
     },
     {"b.Release", "b.Destroy", "t holds nil", "a.QueryInterface", "a.AddRef",
      "status S_OK, target holds something", "end", "a.Release", "a.Release", "a.Destroy"}},

    {"FailureStoresNilAndRaisesNothing",
     [](World& w) {
       Counted<IProbe> t{w.New("b")};
       Counted<IUnknown> s{w.NewRefusing("a")};
       w.Start();
       QueryAndNote(w, s, t);
       w.Note("end");
     },
     {"b.Release", "b.Destroy", "a.QueryInterface", "status E_NOINTERFACE, target holds nil", "end",
      "a.Release", "a.Destroy"}},

    {"NilSourceClearsTheTargetAndAnswersNoInterface",
     [](World& w) {
       Counted<IProbe> t{w.New("b")};
       const Counted<IUnknown> s;
       w.Start();
       // Query differs from AssignAs here: a nil source answers E_NOINTERFACE though no object was
       // asked, where AssignAs finishes without raising. The old target is released in both.
       QueryAndNote(w, s, t);
       w.Note("end");
     },
     {"b.Release", "b.Destroy", "status E_NOINTERFACE, target holds nil", "end"}},

    {"OntoItselfKeepsTheObject",
     [](World& w) {
       Counted<IProbe> t{w.New("a")};
       w.Start();
       QueryAndNote(w, t, t);
       w.Note("t holds " + Holds(t));
       w.Note("end");
     },
     {"a.AddRef", "a.Release", "a.QueryInterface", "a.AddRef", "a.Release",
      "status S_OK, target holds something", "t holds a", "end", "a.Release", "a.Destroy"}},
};

INSTANTIATE_TEST_SUITE_P(Query, EventTable, ::testing::ValuesIn(kQueries),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// On a counted object the cast lands on the entry QueryInterface finds, and a failure
// leaves the count where it was.
TEST(CheckedCastOnCountedObjects, FindsTheEntryAndKeepsTheCountOnFailure) {
  Events log;
  TLogged* obj = runtime::Create<TLogged>(log);
  // The new object arrives at count 0. This reference makes it 1, and the cast below makes it 2.
  const Counted<IUnknown> unknown = obj;
  Counted<INamed> named;
  AssignAs(named, unknown);
  // The entry found by GUID at run time must be the same pointer as the one the conversion picks
  // at build time.
  EXPECT_EQ(named.Get(), runtime::ToInterface<INamed>(obj));
  EXPECT_EQ(obj->RefCount(), 2);

  Counted<ITagged> tagged;
  try {
    AssignAs(tagged, unknown);
    ADD_FAILURE() << "the cast to an undeclared interface succeeded";
  } catch (const runtime::Exception& e) {
    // Catching the base class and testing the type here makes another runtime exception a failed
    // expectation instead of one that escapes the test.
    EXPECT_NE(dynamic_cast<const runtime::EIntfCastError*>(&e), nullptr);
    EXPECT_STREQ(e.what(), "Interface not supported");
  }
  EXPECT_FALSE(tagged);
  EXPECT_EQ(obj->RefCount(), 2);
}

}  // namespace
}  // namespace runtime_test
