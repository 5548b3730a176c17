/*
 * Checks which class's methods an INamed reference reaches when classes of one hierarchy declare
 * the interface, declare it again or merely hide its methods. Each row of kBindings creates an
 * object, obtains INamed from it by one route, and lists the texts and the destructor calls
 * expected. The parameterized test calls both methods through the reference and then drops it. Two
 * rules emerge: converting a pointer chooses the entry by the pointer's static type, while
 * QueryInterface chooses the entry of the most derived class that declares the interface.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Logged.h"
#include "Probe.h"
#include "runtime/Casts.h"
#include "runtime/Counted.h"
#include "runtime/InterfacedObject.h"

namespace runtime_test {
namespace {

using runtime::Borrowed;
using runtime::Counted;
using runtime::Create;
using runtime::IIDOf;

// Declares INamed.
class TDecimal : public runtime::TImplements<TDecimal, runtime::TInterfacedObject, INamed> {
 public:
  // Logs nothing on construction, so the log stays empty until a destructor runs. The
  // parameterized test relies on this.
  explicit TDecimal(Events& log) : FLog(log) {}
  std::string Text() { return "TDecimal.Text"; }
  std::string GetName() { return "TDecimal.GetName"; }

 protected:
  ~TDecimal() override { FLog.push_back("TDecimal.Destroy"); }
  Events& FLog;
};

// Declares INamed again, with methods that hide TDecimal's.
class THex : public runtime::TImplements<THex, TDecimal, INamed> {
 public:
  using TImplements::TImplements;
  // Reached only through the entry THex declares. Through the entry of TDecimal the same object
  // still answers "TDecimal.Text".
  std::string Text() { return "THex.Text"; }
  std::string GetName() { return "THex.GetName"; }

 protected:
  ~THex() override { FLog.push_back("THex.Destroy"); }
};

// Hides the methods but declares nothing, so INamed still means TDecimal's entry.
class TPlain : public TDecimal {
 public:
  using TDecimal::TDecimal;
  std::string Text() { return "TPlain.Text"; }
  std::string GetName() { return "TPlain.GetName"; }

 protected:
  ~TPlain() override { FLog.push_back("TPlain.Destroy"); }
};

// Declares INamed once more, two levels below TDecimal.
class TLeaf : public runtime::TImplements<TLeaf, TPlain, INamed> {
 public:
  using TImplements::TImplements;
  std::string Text() { return "TLeaf.Text"; }
  std::string GetName() { return "TLeaf.GetName"; }

 protected:
  ~TLeaf() override { FLog.push_back("TLeaf.Destroy"); }
};

// The reference in unknown makes the count 1 and QueryInterface makes it 2. Adopt takes over that
// second count without adding another, and the end of unknown leaves 1. Constructing a Counted
// from the pointer in the ordinary way would leave a count that nobody gives back.
template <class T>
Counted<INamed> ByQueryInterface(Events& log) {
  const Counted<IUnknown> unknown = Create<T>(log);
  void* found = nullptr;
  // EXPECT is needed because ASSERT works only in functions that return void.
  EXPECT_EQ(unknown->QueryInterface(IIDOf<INamed>, &found), runtime::S_OK);
  return Counted<INamed>::Adopt(static_cast<INamed*>(found));
}

struct Binding {
  const char* name;
  Counted<INamed> (*obtain)(Events&);  // creates the object; the result is its only reference
  const char* text;
  const char* getName;
  // The complete log after the last release, most derived class first, whichever entry the release
  // goes through.
  Events destruction;
};

void PrintTo(const Binding& b, std::ostream* os) { *os << b.name; }

// These four must stay above kBindings. Objects in one source file are initialized in order of
// definition, and the rows copy these lists.
const Events kDecimalDies{"TDecimal.Destroy"};
const Events kHexDies{"THex.Destroy", "TDecimal.Destroy"};
const Events kPlainDies{"TPlain.Destroy", "TDecimal.Destroy"};
const Events kLeafDies{"TLeaf.Destroy", "TPlain.Destroy", "TDecimal.Destroy"};

const Binding kBindings[] = {
    {"BaseConvertedFromItsOwnType", [](Events& log) { return Counted<INamed>(Create<TDecimal>(log)); },
     "TDecimal.Text", "TDecimal.GetName", kDecimalDies},
    {"BaseByQueryInterface", &ByQueryInterface<TDecimal>, "TDecimal.Text", "TDecimal.GetName", kDecimalDies},

    {"DerivedConvertedFromADerivedPointer", [](Events& log) { return Counted<INamed>(Create<THex>(log)); },
     "THex.Text", "THex.GetName", kHexDies},
    {"DerivedByQueryInterface", &ByQueryInterface<THex>, "THex.Text", "THex.GetName", kHexDies},
    {"DerivedByCheckedCast",
     [](Events& log) {
       const Counted<IUnknown> unknown = Create<THex>(log);
       Counted<INamed> named;
       // The count of named is added to that of unknown. The latter ends with the lambda, so the
       // result is the only reference left.
       runtime::AssignAs(named, unknown);
       return named;
     },
     "THex.Text", "THex.GetName", kHexDies},
    {"DerivedConvertedFromABasePointer",
     [](Events& log) {
       // The pointer's type is TDecimal, so the conversion takes the entry of TDecimal even though
       // the object is a THex. The destructors still start at THex.
       TDecimal* base = Create<THex>(log);
       return Counted<INamed>(base);
     },
     "TDecimal.Text", "TDecimal.GetName", kHexDies},
    // QueryInterface goes to the object, not to the entry it is asked through.
    {"DerivedQueriedThroughTheBaseEntry",
     [](Events& log) {
       TDecimal* base = Create<THex>(log);
       // This entry alone would answer "TDecimal.Text", as in the row before. Asking through it
       // for the same interface leads to the entry of THex.
       const Counted<INamed> baseEntry = base;
       Counted<INamed> named;
       runtime::AssignAs(named, baseEntry);
       return named;
     },
     "THex.Text", "THex.GetName", kHexDies},
    {"DerivedBorrowedFromADerivedPointer",
     [](Events& log) {
       THex* hex = Create<THex>(log);
       // Borrowed takes no count, so the Counted built from its pointer holds the first and only
       // one.
       return Counted<INamed>(Borrowed<INamed>(hex).Get());
     },
     "THex.Text", "THex.GetName", kHexDies},
    {"DerivedBorrowedFromABasePointer",
     [](Events& log) {
       // Borrowing follows the static type just as converting does, so this gives the entry of
       // TDecimal.
       TDecimal* base = Create<THex>(log);
       return Counted<INamed>(Borrowed<INamed>(base).Get());
     },
     "TDecimal.Text", "TDecimal.GetName", kHexDies},

    {"NonDeclaringMiddleConvertedFromItsOwnType",
     [](Events& log) { return Counted<INamed>(Create<TPlain>(log)); }, "TDecimal.Text", "TDecimal.GetName",
     kPlainDies},
    {"NonDeclaringMiddleByQueryInterface", &ByQueryInterface<TPlain>, "TDecimal.Text", "TDecimal.GetName",
     kPlainDies},
    {"LeafConvertedFromItsOwnType", [](Events& log) { return Counted<INamed>(Create<TLeaf>(log)); },
     "TLeaf.Text", "TLeaf.GetName", kLeafDies},
    {"LeafByQueryInterface", &ByQueryInterface<TLeaf>, "TLeaf.Text", "TLeaf.GetName", kLeafDies},
    {"LeafConvertedFromTheMiddlePointer",
     [](Events& log) {
       // TPlain has no INamed entry of its own, so the conversion goes up to that of TDecimal. The
       // entry of TLeaf lies below the pointer's type and is not considered.
       TPlain* middle = Create<TLeaf>(log);
       return Counted<INamed>(middle);
     },
     "TDecimal.Text", "TDecimal.GetName", kLeafDies},
};

class MethodBinding : public ::testing::TestWithParam<Binding> {};

TEST_P(MethodBinding, ReachesTheDeclaringClassMethods) {
  Events log;
  Counted<INamed> named = GetParam().obtain(log);
  // Stops the test here if no reference was obtained, since the lines below call through it.
  ASSERT_TRUE(named);
  EXPECT_EQ(named->Text(), GetParam().text);
  EXPECT_EQ(named->GetName(), GetParam().getName);
  EXPECT_EQ(log, Events{}) << "the object died before its last reference";
  // Cleared by hand so that the destructors have run before the log is compared. This works only
  // because named is the sole reference.
  named.Clear();
  EXPECT_EQ(log, GetParam().destruction);
}

INSTANTIATE_TEST_SUITE_P(Entries, MethodBinding, ::testing::ValuesIn(kBindings),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// An object of a redeclaring class carries two entries for one interface, both on one count.
TEST(MethodBindingEntries, RedeclaringClassHasTwoEntriesSharingOneCount) {
  Events log;
  THex* hex = Create<THex>(log);
  INamed* own = runtime::ToInterface<INamed>(hex);
  // The cast to the base class makes the lookup start at TDecimal, which yields the inherited
  // entry rather than the one THex declares.
  INamed* inherited = runtime::ToInterface<INamed>(static_cast<TDecimal*>(hex));
  EXPECT_NE(own, inherited);
  EXPECT_EQ(own->AddRef(), 1);
  EXPECT_EQ(inherited->AddRef(), 2);
  EXPECT_EQ(own->Release(), 1);
  // The last release goes through the inherited entry, yet the log must still begin with
  // "THex.Destroy", so the whole object is destroyed.
  EXPECT_EQ(inherited->Release(), 0);
  EXPECT_EQ(log, kHexDies);
}

}  // namespace
}  // namespace runtime_test
