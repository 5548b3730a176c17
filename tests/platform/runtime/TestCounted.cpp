/*
 * Pins down when a Counted reference calls AddRef and Release: on copying, moving, converting,
 * clearing, Adopt and Detach, scope end, parameter passing and exceptions. The table cases use
 * probes that log their own calls, and the shared EventTable test compares the whole log, so the
 * order of events matters as much as their number. Events after "end" come from the case's locals
 * going out of scope. The tests below the table use TLogged objects, which log construction,
 * lookups and destruction but not counting, so those tests read RefCount() as well.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "Logged.h"
#include "Probe.h"
#include "runtime/Counted.h"
#include "runtime/InterfacedObject.h"

namespace runtime_test {
namespace {

using runtime::Borrowed;
using runtime::Counted;

// The by-value parameter owns a count of its own, taken before the body runs and given back when
// the call ends.
void TakesCounted(Counted<IProbe> p, World& w) { w.Note("inside holds " + Holds(p)); }
// A Borrowed parameter carries the pointer without a count, so the caller must keep the object
// alive for the whole call.
void TakesBorrowed(Borrowed<IProbe> p, World& w) { w.Note("inside holds " + p->Name()); }

// Both probes arrive at count 0 and these locals hold their only counts, so unwinding destroys
// them, b first.
void RaisesWithLocals(TProbe* a, TProbe* b, World& w) {
  Counted<IProbe> first{a};
  Counted<IProbe> second{b};
  w.Note("raising");
  throw std::runtime_error("stop");
}

void RaisesWithParameter(Counted<IProbe> p, World& w) {
  w.Note("raising with " + Holds(p));
  throw std::runtime_error("stop");
}

const EventCase kRules[] = {
    {"CopyConstructionAddRefs",
     [](World& w) {
       Counted<IProbe> s{w.New("a")};
       w.Start();
       {
         // The inner scope ends t before "end" is noted, which keeps its Release apart from the
         // one made by s.
         Counted<IProbe> t{s};
         w.Note("t holds " + Holds(t));
       }
       w.Note("end");
     },
     {"a.AddRef", "t holds a", "a.Release", "end", "a.Release", "a.Destroy"}},

    // Store new, AddRef new, Release old: the dying object already sees the new pointer.
    {"CopyAssignmentAddRefsNewThenReleasesOld",
     [](World& w) {
       TProbe* a = w.New("a");
       Counted<IProbe> t{a};
       Counted<IProbe> s{w.New("b")};
       a->OnDestroy = [&] { w.Note("t holds " + Holds(t)); };
       w.Start();
       // b goes from 1 to 2 before a goes from 1 to 0. The hook in a's destructor finds b in t, so
       // the store also came before the Release.
       t = s;
       w.Note("end");
     },
     {"b.AddRef", "a.Release", "a.Destroy", "t holds b", "end", "b.Release", "b.Release", "b.Destroy"}},

    // The only reference assigned to itself: releasing first would destroy the object.
    {"SelfAssignmentKeepsTheOnlyReference",
     [](World& w) {
       Counted<IProbe> t{w.New("a")};
       const auto& alias = t;
       w.Start();
       // The count goes 1, 2, 1, never touching 0.
       t = alias;
       w.Note("t holds " + Holds(t));
       w.Note("end");
     },
     {"a.AddRef", "a.Release", "t holds a", "end", "a.Release", "a.Destroy"}},

    {"AssigningTheSameObjectFromAnotherReference",
     [](World& w) {
       Counted<IProbe> t{w.New("a")};
       Counted<IProbe> s{t};
       w.Start();
       // Equal pointers get no shortcut: the count still goes 2, 3, 2, and both calls are expected
       // in the log.
       t = s;
       w.Note("end");
     },
     {"a.AddRef", "a.Release", "end", "a.Release", "a.Release", "a.Destroy"}},

    {"AssigningIntoNilOnlyAddRefs",
     [](World& w) {
       Counted<IProbe> t;
       Counted<IProbe> s{w.New("a")};
       w.Start();
       t = s;
       w.Note("end");
     },
     {"a.AddRef", "end", "a.Release", "a.Release", "a.Destroy"}},

    // Clearing stores nil before the Release, so the destructor sees nil, not itself.
    {"AssigningNilStoresNilThenReleases",
     [](World& w) {
       TProbe* a = w.New("a");
       Counted<IProbe> t{a};
       a->OnDestroy = [&] { w.Note("t holds " + Holds(t)); };
       w.Start();
       t = nullptr;
       w.Note("end");
     },
     {"a.Release", "a.Destroy", "t holds nil", "end"}},

    {"ClearStoresNilThenReleases",
     [](World& w) {
       TProbe* a = w.New("a");
       Counted<IProbe> t{a};
       a->OnDestroy = [&] { w.Note("t holds " + Holds(t)); };
       w.Start();
       // Must leave the same events as assigning nullptr.
       t.Clear();
       w.Note("end");
     },
     {"a.Release", "a.Destroy", "t holds nil", "end"}},

    {"AssigningANilReferenceReleasesTheOld",
     [](World& w) {
       TProbe* a = w.New("a");
       Counted<IProbe> t{a};
       const Counted<IProbe> empty;
       a->OnDestroy = [&] { w.Note("t holds " + Holds(t)); };
       w.Start();
       // A nil source has nothing to AddRef, so the only events are those of the old object.
       t = empty;
       w.Note("end");
     },
     {"a.Release", "a.Destroy", "t holds nil", "end"}},

    {"MoveConstructionHandsOverTheCount",
     [](World& w) {
       Counted<IProbe> s{w.New("a")};
       w.Start();
       // The count stays at 1 and only its holder changes, so nothing is logged before the note.
       // The emptied s has nothing to release at scope end.
       Counted<IProbe> t{std::move(s)};
       // NOLINTNEXTLINE(bugprone-use-after-move): the moved-from reference is what is checked
       w.Note("s holds " + Holds(s) + ", t holds " + Holds(t));
       w.Note("end");
     },
     {"s holds nil, t holds a", "end", "a.Release", "a.Destroy"}},

    // The new pointer is stored before the old one's Release, and gains no count of its own.
    {"MoveAssignmentReleasesOnlyTheOld",
     [](World& w) {
       TProbe* a = w.New("a");
       Counted<IProbe> t{a};
       Counted<IProbe> s{w.New("b")};
       a->OnDestroy = [&] { w.Note("t holds " + Holds(t)); };
       w.Start();
       // b stays at count 1 throughout. If s kept its pointer, b would be released twice at scope
       // end.
       t = std::move(s);
       // NOLINTNEXTLINE(bugprone-use-after-move): the moved-from reference is what is checked
       w.Note("s holds " + Holds(s));
       w.Note("end");
     },
     {"a.Release", "a.Destroy", "t holds b", "s holds nil", "end", "b.Release", "b.Destroy"}},

    {"MoveAssignmentOntoItselfKeepsTheObject",
     [](World& w) {
       Counted<IProbe> t{w.New("a")};
       auto& alias = t;
       w.Start();
       // Neither AddRef nor Release may appear, and t must not end up nil, as it would if the move
       // emptied its source last.
       t = std::move(alias);
       w.Note("t holds " + Holds(t));
       w.Note("end");
     },
     {"t holds a", "end", "a.Release", "a.Destroy"}},

    {"ConvertingCopyToABaseInterfaceAddRefs",
     [](World& w) {
       Counted<IProbe> s{w.New("a")};
       w.Start();
       Counted<IUnknown> u{s};
       Counted<IUnknown> v;
       // Construction and assignment across interface types each add one count, so a goes 1, 2, 3
       // and needs three Releases after "end".
       v = s;
       w.Note("end");
     },
     {"a.AddRef", "a.AddRef", "end", "a.Release", "a.Release", "a.Release", "a.Destroy"}},

    {"ConvertingMoveToABaseInterfaceHandsOverTheCount",
     [](World& w) {
       Counted<IProbe> s{w.New("a")};
       Counted<IProbe> r{w.New("b")};
       w.Start();
       Counted<IUnknown> u{std::move(s)};
       Counted<IUnknown> v{w.New("c")};
       // c was created after Start, so its AddRef is in the log; its count then drops to 0 as v
       // takes over b. At scope end v releases b before u releases a, while r and s are nil and
       // release nothing.
       v = std::move(r);
       // NOLINTNEXTLINE(bugprone-use-after-move): the moved-from reference is what is checked
       w.Note("s holds " + Holds(s) + ", r holds " + Holds(r));
       w.Note("end");
     },
     {"c.AddRef", "c.Release", "c.Destroy", "s holds nil, r holds nil", "end", "b.Release", "b.Destroy",
      "a.Release", "a.Destroy"}},

    // Adopt takes a count already made; Detach hands the count to the caller.
    {"AdoptAndDetachDoNotCount",
     [](World& w) {
       TProbe* a = w.New("a");
       w.Start();
       a->AddRef();
       // The AddRef above made the count 1 and Adopt takes it over. Constructing the reference
       // from the pointer would make it 2, and the single Release below would leave a alive.
       Counted<IProbe> t = Counted<IProbe>::Adopt(a);
       w.Note("adopted");
       // From here raw owes the Release, because t is nil and will make none.
       IProbe* raw = t.Detach();
       w.Note("detached, t holds " + Holds(t));
       raw->Release();
       w.Note("end");
     },
     {"a.AddRef", "adopted", "detached, t holds nil", "a.Release", "a.Destroy", "end"}},

    // Locals are released after the scope's last statement, last declared first.
    {"LocalsAreReleasedInReverseOrderAtScopeEnd",
     [](World& w) {
       w.Start();
       {
         Counted<IProbe> first{w.New("a")};
         Counted<IProbe> second{w.New("b")};
         w.Note("last statement");
       }
       w.Note("end");
     },
     {"a.AddRef", "b.AddRef", "last statement", "b.Release", "b.Destroy", "a.Release", "a.Destroy", "end"}},

    {"CountedParameterAddRefsOnEntryReleasesOnExit",
     [](World& w) {
       Counted<IProbe> s{w.New("a")};
       w.Start();
       TakesCounted(s, w);
       w.Note("end");
     },
     {"a.AddRef", "inside holds a", "a.Release", "end", "a.Release", "a.Destroy"}},

    // Passed as the only reference, the object dies when the call ends, before the next line.
    {"CountedParameterThatIsTheOnlyReferenceDestroysAtTheEndOfTheCall",
     [](World& w) {
       TProbe* a = w.New("a");
       w.Start();
       // The temporary initialises the parameter directly, so there is one AddRef and no second
       // pair for a copy.
       TakesCounted(Counted<IProbe>{a}, w);
       w.Note("end");
     },
     {"a.AddRef", "inside holds a", "a.Release", "a.Destroy", "end"}},

    {"BorrowedParameterIsNotCounted",
     [](World& w) {
       Counted<IProbe> s{w.New("a")};
       w.Start();
       TakesBorrowed(s, w);
       w.Note("end");
     },
     {"inside holds a", "end", "a.Release", "a.Destroy"}},

    {"ExceptionReleasesLocalsInReverseOrderWhileUnwinding",
     [](World& w) {
       TProbe* a = w.New("a");
       TProbe* b = w.New("b");
       w.Start();
       try {
         // The handler runs only after unwinding has finished, so both destructions come before
         // "caught".
         RaisesWithLocals(a, b, w);
       } catch (const std::runtime_error&) {
         w.Note("caught");
       }
     },
     {"a.AddRef", "b.AddRef", "raising", "b.Release", "b.Destroy", "a.Release", "a.Destroy", "caught"}},

    {"ExceptionReleasesACountedParameter",
     [](World& w) {
       Counted<IProbe> s{w.New("a")};
       w.Start();
       try {
         // Unwinding takes a from 2 back to 1; the reference in s keeps it alive until after
         // "end".
         RaisesWithParameter(s, w);
       } catch (const std::runtime_error&) {
         w.Note("caught");
       }
       w.Note("end");
     },
     {"a.AddRef", "raising with a", "a.Release", "caught", "end", "a.Release", "a.Destroy"}},
};

INSTANTIATE_TEST_SUITE_P(Counted, EventTable, ::testing::ValuesIn(kRules),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Converting an object pointer picks its entry at build time: no lookup and no count until a
// reference stores it.
TEST(CountedObjectConversion, CountsOnlyWhenStored) {
  Events log;
  TLogged* obj = runtime::Create<TLogged>(log);
  // Removes the construction line, so whatever appears later is a lookup or the destruction.
  log.clear();

  INamed* entry = runtime::ToInterface<INamed>(obj);
  // obj is still at count 0 here, and borrowing must neither raise that nor destroy the object.
  Borrowed<INamed> borrowed{obj};
  EXPECT_EQ(obj->RefCount(), 0);
  EXPECT_EQ(borrowed.Get(), entry);

  {
    Counted<INamed> named = obj;
    EXPECT_EQ(named.Get(), entry);
    EXPECT_EQ(obj->RefCount(), 1);
    Counted<IUnknown> unknown;
    unknown = obj;
    EXPECT_EQ(unknown.Get(), runtime::ToInterface<IUnknown>(obj));
    EXPECT_EQ(obj->RefCount(), 2);
    named = obj;  // the same object again: +1 then -1
    EXPECT_EQ(obj->RefCount(), 2);
    // Counting leaves no line in this log, so it stays empty as long as no lookup ran and the
    // object lives.
    EXPECT_EQ(log, Events{}) << "a conversion asked QueryInterface or destroyed the object";
  }
  // Leaving the scope released unknown and then named, taking the count from 2 to 0. obj must not
  // be used from here on.
  EXPECT_EQ(log, Events{"TLogged.Destroy"});
}

TEST(CountedObjectConversion, NilObjectGivesNilReference) {
  TLogged* none = nullptr;
  const Counted<INamed> named = none;
  EXPECT_FALSE(named);
  // A null object must give a null interface pointer, not one shifted by the position of the entry
  // inside the object.
  EXPECT_EQ(runtime::ToInterface<INamed>(none), nullptr);
}

// The raw obj is passed only to read the count; named keeps it valid during the call.
void Consume(Counted<INamed> named, Events& log, TLogged* obj) {
  log.push_back("inside count " + std::to_string(obj->RefCount()) + ", " + named->Text());
}

// Unlike Consume it adds no count, so the number it logs is the one the caller had.
void Look(Borrowed<INamed> named, Events& log, TLogged* obj) {
  log.push_back("inside count " + std::to_string(obj->RefCount()) + ", " + named->Text());
}

// A new object handed straight to a counted parameter lives exactly as long as the call.
TEST(CountedParameters, NewObjectPassedAsCountedDiesWhenTheCallEnds) {
  Events log;
  TLogged* obj = runtime::Create<TLogged>(log);
  // The parameter holds the only reference, so obj dangles once this returns and is not touched
  // again.
  Consume(obj, log, obj);
  log.push_back("after the call");
  EXPECT_EQ(log, (Events{"TLogged.Create count 1", "inside count 1, TLogged.Text", "TLogged.Destroy",
                         "after the call"}));
}

// A constant parameter leaves a new object at count 0, still owned by whoever created it.
TEST(CountedParameters, NewObjectPassedAsBorrowedStaysUncounted) {
  Events log;
  TLogged* obj = runtime::Create<TLogged>(log);
  Look(obj, log, obj);
  log.push_back("after the call");
  EXPECT_EQ(obj->RefCount(), 0);
  // No reference ever counted this object, so no Release will end it, and the test has to destroy
  // it itself.
  obj->Free();
  EXPECT_EQ(log, (Events{"TLogged.Create count 1", "inside count 0, TLogged.Text", "after the call",
                         "TLogged.Destroy"}));
}

}  // namespace
}  // namespace runtime_test
