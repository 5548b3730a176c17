/*
 * Follows reference-counted objects from Create to destruction and checks their counts, their
 * Free, the counter of live instances and QueryInterface. The test classes write their constructor
 * and destructor calls to the fixture's log, which shows the order of events and the count at each
 * step. TDerived adds ITagged to the INamed of TBase, so one object has several interface entries
 * over a single count. Create returns an object with count 0, so a test must end it either with
 * Free or by releasing its last reference, and TearDown checks that it did.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "Logged.h"
#include "Probe.h"
#include "runtime/Counted.h"
#include "runtime/Exceptions.h"
#include "runtime/InterfacedObject.h"

namespace runtime_test {
namespace {

using runtime::Counted;
using runtime::Create;
using runtime::TInterfacedObject;
using runtime::ToInterface;

// The arguments of TImplements are the class itself, its ancestor and the interfaces it declares.
class TBase : public runtime::TImplements<TBase, TInterfacedObject, INamed> {
 public:
  explicit TBase(Events& log) : FLog(log) {
    FLog.push_back("TBase.Create count " + std::to_string(RefCount()));
  }
  std::string Text() { return "TBase.Text"; }
  std::string GetName() { return "TBase.GetName"; }

 protected:
  // Protected, so a test cannot delete the object directly and has to go through Free or Release.
  ~TBase() override { FLog.push_back("TBase.Destroy"); }
  Events& FLog;
};

class TDerived : public runtime::TImplements<TDerived, TBase, ITagged> {
 public:
  // Hands the log on through TImplements to TBase. The constructor of TBase has finished by the
  // time this body runs, so its event comes first.
  explicit TDerived(Events& log) : TImplements(log) {
    FLog.push_back("TDerived.Create count " + std::to_string(RefCount()));
  }
  std::int32_t Tag() { return 7; }

 protected:
  ~TDerived() override { FLog.push_back("TDerived.Destroy"); }
};

// Hands itself out as an interface while under construction, as a constructor that registers
// itself somewhere would.
class TSelfPublishing : public runtime::TImplements<TSelfPublishing, TInterfacedObject, INamed> {
 public:
  explicit TSelfPublishing(Events& log) : FLog(log) {
    {
      // The count goes from 1 to 2 here and back to 1 at the end of the block. Create then returns
      // the finished object at 0.
      const Counted<INamed> self = this;
      FLog.push_back("published, count " + std::to_string(RefCount()));
    }
    FLog.push_back("unpublished, count " + std::to_string(RefCount()));
  }
  std::string Text() { return "TSelfPublishing.Text"; }
  std::string GetName() { return "TSelfPublishing.GetName"; }

 protected:
  ~TSelfPublishing() override { FLog.push_back("TSelfPublishing.Destroy"); }
  Events& FLog;
};

class InterfacedObject : public ::testing::Test {
 protected:
  void TearDown() override {
    EXPECT_EQ(TInterfacedObject::LiveInstancesForTesting(), FLiveAtStart) << "an object outlived its test";
  }
  Events log;
  // Read before the test body runs. TearDown compares with this value rather than with zero, so
  // instances alive before the test do not count against it.
  const std::int64_t FLiveAtStart = TInterfacedObject::LiveInstancesForTesting();
};

TEST_F(InterfacedObject, CreateGivesCountZeroAfterConstructorsSawOne) {
  TDerived* obj = Create<TDerived>(log);
  EXPECT_EQ(obj->RefCount(), 0);
  EXPECT_EQ(TInterfacedObject::LiveInstancesForTesting(), FLiveAtStart + 1);
  // Free is allowed here because no reference was taken. With a count above 0 it raises instead.
  obj->Free();
  EXPECT_EQ(log,
            (Events{"TBase.Create count 1", "TDerived.Create count 1", "TDerived.Destroy", "TBase.Destroy"}));
}

// Were the count 0 during construction, dropping the published reference would destroy the
// half-built object.
TEST_F(InterfacedObject, ReferenceTakenInsideTheConstructorDoesNotDestroyIt) {
  TSelfPublishing* obj = Create<TSelfPublishing>(log);
  EXPECT_EQ(obj->RefCount(), 0);
  EXPECT_EQ(log, (Events{"published, count 2", "unpublished, count 1"}));
  obj->Free();
  EXPECT_EQ(log.back(), "TSelfPublishing.Destroy");
}

// Every entry reaches the object's one count; the call that reaches 0 destroys before returning.
TEST_F(InterfacedObject, AddRefAndReleaseReturnTheSharedNewCount) {
  TDerived* obj = Create<TDerived>(log);
  log.clear();
  // Taking these pointers adds no count, which is why the first AddRef below returns 1.
  IUnknown* unknown = ToInterface<IUnknown>(obj);
  INamed* named = ToInterface<INamed>(obj);
  ITagged* tagged = ToInterface<ITagged>(obj);

  EXPECT_EQ(obj->AddRef(), 1);
  EXPECT_EQ(named->AddRef(), 2);
  EXPECT_EQ(tagged->AddRef(), 3);
  EXPECT_EQ(unknown->AddRef(), 4);
  EXPECT_EQ(obj->RefCount(), 4);
  // The releases use the entries in another order than the AddRef calls did. That works because a
  // count belongs to the object and not to the entry it was taken through.
  EXPECT_EQ(unknown->Release(), 3);
  EXPECT_EQ(tagged->Release(), 2);
  EXPECT_EQ(obj->Release(), 1);
  EXPECT_EQ(log, Events{});

  // The result is stored first and logged afterwards, so "returned 0" behind both Destroy events
  // proves that the destructors ran inside Release. From here on obj and the three interface
  // pointers dangle.
  const std::int32_t last = named->Release();
  log.push_back("returned " + std::to_string(last));
  EXPECT_EQ(log, (Events{"TDerived.Destroy", "TBase.Destroy", "returned 0"}));
}

TEST_F(InterfacedObject, FreeWhileCountedRaisesBeforeAnyDestructorAndLeavesItAlive) {
  TDerived* obj = Create<TDerived>(log);
  log.clear();
  Counted<INamed> named = obj;
  // Caught as EHeapException and then tested with dynamic_cast: a handler for the base class must
  // work, and the object thrown must still be an EInvalidPointer.
  try {
    obj->Free();
    ADD_FAILURE() << "Free of a counted object succeeded";
  } catch (const runtime::EHeapException& e) {
    EXPECT_NE(dynamic_cast<const runtime::EInvalidPointer*>(&e), nullptr);
    EXPECT_EQ(e.Message(), "Invalid pointer operation");
  }
  EXPECT_EQ(log, Events{});
  EXPECT_EQ(obj->RefCount(), 1);
  EXPECT_EQ(named->Text(), "TBase.Text");
  EXPECT_EQ(TInterfacedObject::LiveInstancesForTesting(), FLiveAtStart + 1);

  // The failed Free left the count at 1, so dropping this reference destroys the object in the
  // usual way.
  named.Clear();
  EXPECT_EQ(log, (Events{"TDerived.Destroy", "TBase.Destroy"}));
}

TEST_F(InterfacedObject, LiveInstancesFollowCreationAndDestruction) {
  TDerived* first = Create<TDerived>(log);
  Counted<IUnknown> second = Create<TBase>(log);
  EXPECT_EQ(TInterfacedObject::LiveInstancesForTesting(), FLiveAtStart + 2);
  // The first object has no reference and needs Free. The second is held by a Counted and goes
  // when that is cleared.
  first->Free();
  EXPECT_EQ(TInterfacedObject::LiveInstancesForTesting(), FLiveAtStart + 1);
  second.Clear();
  EXPECT_EQ(TInterfacedObject::LiveInstancesForTesting(), FLiveAtStart);
}

struct Lookup {
  const char* name;
  TGUID iid;
  // A function rather than a stored pointer, since the address of an entry is known only once the
  // object exists.
  void* (*expected)(TDerived*);
};

void PrintTo(const Lookup& l, std::ostream* os) { *os << l.name; }

const Lookup kLookups[] = {
    {"IUnknownFromTInterfacedObject", runtime::IIDOf<IUnknown>,
     [](TDerived* obj) -> void* { return ToInterface<IUnknown>(obj); }},
    {"INamedFromTheAncestor", runtime::IIDOf<INamed>,
     [](TDerived* obj) -> void* { return ToInterface<INamed>(obj); }},
    {"ITaggedFromTheOwnClass", runtime::IIDOf<ITagged>,
     [](TDerived* obj) -> void* { return ToInterface<ITagged>(obj); }},
};

class QueryInterfaceFinds : public InterfacedObject, public ::testing::WithParamInterface<Lookup> {};

TEST_P(QueryInterfaceFinds, TheDeclaringClassEntryAndCountsIt) {
  TDerived* obj = Create<TDerived>(log);
  const Counted<IUnknown> held = obj;
  void* found = nullptr;
  EXPECT_EQ(held->QueryInterface(GetParam().iid, &found), runtime::S_OK);
  // Both sides are void pointers, so the exact entry address must match. Another entry of the same
  // object would fail.
  EXPECT_EQ(found, GetParam().expected(obj));
  EXPECT_EQ(obj->RefCount(), 2);
  // Gives back the count that QueryInterface took. The end of held then destroys the object.
  static_cast<IUnknown*>(found)->Release();
}

// gtest uses these names as test names, so they must be unique and contain no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(InterfacedObject, QueryInterfaceFinds, ::testing::ValuesIn(kLookups),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Asked through any of its entries, the object answers the same identity for IUnknown.
TEST_F(InterfacedObject, EveryEntryAnswersTheSameIUnknown) {
  TDerived* obj = Create<TDerived>(log);
  const Counted<IUnknown> held = obj;
  IUnknown* entries[] = {ToInterface<INamed>(obj), ToInterface<ITagged>(obj), ToInterface<IUnknown>(obj)};
  for (IUnknown* entry : entries) {
    void* found = nullptr;
    // ASSERT rather than EXPECT, because found would be null after a failure and is used below.
    ASSERT_EQ(entry->QueryInterface(runtime::IIDOf<IUnknown>, &found), runtime::S_OK);
    EXPECT_EQ(found, ToInterface<IUnknown>(obj));
    static_cast<IUnknown*>(found)->Release();
  }
  EXPECT_EQ(obj->RefCount(), 1);
}

TEST_F(InterfacedObject, RefusesAnUnknownGuidWithNilAndNoCount) {
  static_assert(runtime::E_NOINTERFACE == static_cast<runtime::HRESULT>(0x80004002u));
  static_assert(runtime::Failed(runtime::E_NOINTERFACE) && runtime::Succeeded(runtime::S_OK));

  // INamed's GUID with its last byte changed, and one no class declares.
  TGUID nearlyNamed = runtime::IIDOf<INamed>;
  // Differs from INamed in one bit of the last byte, so a lookup that compares only part of the
  // GUID would wrongly accept it.
  nearlyNamed.D4[7] ^= 0x01;
  const TGUID refused[] = {nearlyNamed, runtime::IIDOf<IProbe>};

  TDerived* obj = Create<TDerived>(log);
  const Counted<IUnknown> held = obj;
  for (const TGUID& iid : refused) {
    int sentinel = 0;
    // Starts out non-null, so the check for nullptr below proves that the refusing call itself
    // cleared the pointer.
    void* found = &sentinel;
    EXPECT_EQ(held->QueryInterface(iid, &found), runtime::E_NOINTERFACE);
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(obj->RefCount(), 1);
  }
}

}  // namespace
}  // namespace runtime_test
