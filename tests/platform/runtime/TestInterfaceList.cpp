/*
 * Pins down who holds a count on the entries of a TInterfaceList: Add takes one for the list, Get
 * hands out another, and Clear or the list's destruction gives the list's own back from first to
 * last. The probe tests do their setup, call Start so that the setup's events stay out of the
 * comparison, act, and then compare the World's log with the exact sequence expected. TearDown
 * finally checks that no probe is left. The last test uses a TLogged object instead and reads its
 * count directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Logged.h"
#include "Probe.h"
#include "runtime/Counted.h"
#include "runtime/Exceptions.h"
#include "runtime/InterfaceList.h"
#include "runtime/InterfacedObject.h"

namespace runtime_test {
namespace {

using runtime::Counted;
using runtime::TInterfaceList;

class InterfaceList : public ::testing::Test {
 protected:
  // Runs after the locals of the test body are gone but while w still exists, so a probe still
  // alive here means that a count was taken and not given back.
  void TearDown() override { EXPECT_EQ(TProbe::Live(), 0) << "a probe outlived the list"; }

  // Appends a new probe held only by the list.
  void AddProbe(TInterfaceList& list, const char* name) {
    // The local raises the new probe's count to 1, Add makes it 2, and leaving the function brings
    // it back to 1. The list's release is then the one that destroys the probe.
    const Counted<IUnknown> item{w.New(name)};
    list.Add(item);
  }

  World w;
};

TEST_F(InterfaceList, StartsEmpty) {
  const TInterfaceList list;
  EXPECT_EQ(list.Count(), 0);
  EXPECT_THROW(list.Get(0), runtime::EListError);
}

// The list takes one count of its own: the Borrowed parameter adds no pair of its own.
TEST_F(InterfaceList, AddTakesOneCountAndReturnsTheIndex) {
  TInterfaceList list;
  const Counted<IUnknown> a{w.New("a")};
  const Counted<IProbe> b{w.New("b")};
  w.Start();
  // Adding a twice is deliberate: a duplicate becomes an entry of its own, with a new index and a
  // second count. Passing the Counted<IProbe> b as an IUnknown leaves no extra events in the log
  // either.
  EXPECT_EQ(list.Add(a), 0);
  EXPECT_EQ(list.Add(b), 1);
  EXPECT_EQ(list.Add(a), 2);
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(w.log, (Events{"a.AddRef", "b.AddRef", "a.AddRef"}));
}

TEST_F(InterfaceList, GetGivesANewCountedReferenceInAddOrder) {
  TInterfaceList list;
  AddProbe(list, "a");
  AddProbe(list, "b");
  w.Start();
  {
    // The inner block ends both references before the log is compared. Locals die in reverse
    // order, hence b.Release before a.Release. The downcasts to IProbe are unchecked and hold only
    // because the entries here are probes.
    const Counted<IUnknown> first = list.Get(0);
    const Counted<IUnknown> second = list.Get(1);
    w.Note(std::string("first is ") + static_cast<IProbe*>(first.Get())->Name() + ", second is " +
           static_cast<IProbe*>(second.Get())->Name());
  }
  EXPECT_EQ(w.log, (Events{"a.AddRef", "b.AddRef", "first is a, second is b", "b.Release", "a.Release"}));
  EXPECT_EQ(list.Count(), 2);
}

struct OutOfRange {
  std::int32_t index;
  const char* message;
};

void PrintTo(const OutOfRange& c, std::ostream* os) { *os << c.index; }

// The fixture is already a ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class InterfaceListOutOfRange : public InterfaceList, public ::testing::WithParamInterface<OutOfRange> {};

TEST_P(InterfaceListOutOfRange, RaisesEListErrorAndCountsNothing) {
  TInterfaceList list;
  AddProbe(list, "a");
  AddProbe(list, "b");
  w.Start();
  // Written as try and catch rather than EXPECT_THROW because the message is compared too.
  try {
    (void)list.Get(GetParam().index);
    ADD_FAILURE() << "Get(" << GetParam().index << ") succeeded";
  } catch (const runtime::EListError& e) {
    EXPECT_EQ(e.Message(), GetParam().message);
  }
  EXPECT_EQ(w.log, Events{});
  EXPECT_EQ(list.Count(), 2);
}

// With two entries the valid indexes are 0 and 1, so 2 is the first one refused. The negative rows
// show that the message prints the index as a signed number.
INSTANTIATE_TEST_SUITE_P(InterfaceList, InterfaceListOutOfRange,
                         ::testing::Values(OutOfRange{2, "List index out of bounds (2)"},  // one past the end
                                           OutOfRange{5, "List index out of bounds (5)"},
                                           OutOfRange{-1, "List index out of bounds (-1)"},
                                           OutOfRange{std::numeric_limits<std::int32_t>::min(),
                                                      "List index out of bounds (-2147483648)"}));

TEST_F(InterfaceList, ClearReleasesFirstToLastThenEmpties) {
  TInterfaceList list;
  AddProbe(list, "a");
  AddProbe(list, "b");
  AddProbe(list, "c");
  w.Start();
  list.Clear();
  w.Note("count " + std::to_string(list.Count()));
  // Each entry is destroyed before the next is released, so the releases are not gathered ahead of
  // the destructions.
  EXPECT_EQ(w.log, (Events{"a.Release", "a.Destroy", "b.Release", "b.Destroy", "c.Release", "c.Destroy",
                           "count 0"}));

  // A cleared list can be used again, and its count starts over: 1 here, not 4.
  AddProbe(list, "d");
  EXPECT_EQ(list.Count(), 1);
  list.Clear();
}

// An entry that is not the last reference survives the clear with one count fewer.
TEST_F(InterfaceList, ClearLeavesOtherReferencesAlive) {
  TInterfaceList list;
  const Counted<IUnknown> kept{w.New("a")};
  // The count of a rises to 3 with kept and two entries. The clear takes it to 1, so no Destroy
  // event follows.
  list.Add(kept);
  list.Add(kept);
  w.Start();
  list.Clear();
  EXPECT_EQ(w.log, (Events{"a.Release", "a.Release"}));
}

// The lock is re-entrant: a destructor run by the clear may call back into the list.
TEST_F(InterfaceList, DestructorRunByClearMayUseTheList) {
  TInterfaceList list;
  TProbe* a = w.New("a");
  // The temporary reference is gone after this statement, leaving the list's count as the only
  // one. Otherwise the clear would not run the destructor.
  list.Add(Counted<IUnknown>{a});
  // What Count returns in the middle of a clear is left unchecked. The test is that the call
  // returns at all, since a lock that is not re-entrant would block here.
  a->OnDestroy = [&] {
    (void)list.Count();
    w.Note("list reached from a's destructor");
  };
  w.Start();
  list.Clear();
  EXPECT_EQ(w.log, (Events{"a.Release", "a.Destroy", "list reached from a's destructor"}));
}

TEST_F(InterfaceList, DestroyingTheListClearsFirstToLast) {
  // Held by pointer so that the list can be destroyed before the log is compared.
  auto list = std::make_unique<TInterfaceList>();
  AddProbe(*list, "a");
  AddProbe(*list, "b");
  w.Start();
  list.reset();
  EXPECT_EQ(w.log, (Events{"a.Release", "a.Destroy", "b.Release", "b.Destroy"}));
}

// Growing the storage moves the references: no entry gains or loses a count on the way.
TEST_F(InterfaceList, GrowingKeepsEveryEntryAndItsCount) {
  TInterfaceList list;
  std::vector<TProbe*> probes;
  std::vector<std::string> names;
  // Appended rather than "p" + ...: GCC 12 at -O3 warns falsely (-Wrestrict) on that form.
  for (int i = 0; i < 40; ++i) names.push_back(std::string("p").append(std::to_string(i)));
  for (const std::string& name : names) probes.push_back(w.New(name.c_str()));
  // Started before the first Add, so the log must hold exactly one AddRef for each Add. Growth
  // that copied the references would leave extra AddRef and Release events.
  w.Start();
  Events expected;
  for (std::size_t i = 0; i < probes.size(); ++i) {
    EXPECT_EQ(list.Add(probes[i]), static_cast<std::int32_t>(i));
    expected.push_back(names[i] + ".AddRef");
  }
  EXPECT_EQ(w.log, expected);
  for (std::size_t i = 0; i < probes.size(); ++i) {
    EXPECT_EQ(probes[i]->Count(), 1) << names[i];
    // Get returns a temporary reference that ends with this statement, so the entry is back at a
    // count of 1 afterwards. The cast makes both sides the same interface pointer.
    EXPECT_EQ(list.Get(static_cast<std::int32_t>(i)).Get(), static_cast<IUnknown*>(probes[i]));
  }
}

// The road of a new shape: a handler's reference makes 1, the list 2, the handler's end 1.
TEST_F(InterfaceList, ListEntryIsTheLastingReferenceOfANewObject) {
  // Declared before the list so that it outlives it: the object writes to this log from its
  // destructor.
  Events log;
  TInterfaceList list;
  TLogged* obj = runtime::Create<TLogged>(log);
  {
    const Counted<IUnknown> held = obj;
    EXPECT_EQ(obj->RefCount(), 1);
    list.Add(held);
    EXPECT_EQ(obj->RefCount(), 2);
  }
  EXPECT_EQ(obj->RefCount(), 1);
  EXPECT_EQ(list.Get(0).Get(), runtime::ToInterface<IUnknown>(obj));
  log.clear();
  list.Clear();
  EXPECT_EQ(log, Events{"TLogged.Destroy"});
}

}  // namespace
}  // namespace runtime_test
