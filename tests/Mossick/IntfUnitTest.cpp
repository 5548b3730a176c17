/*
 * Checks the formatted integer classes through their interface: the text they give, which class's
 * methods an interface reference reaches, and when the objects die. References are obtained both
 * by converting a typed pointer and by querying, because the two can lead to different methods on
 * the same object. Destruction is observed through the lines the destructors write to the main
 * window's log.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Mossick/IntfUnit.h"
#include "MossickFixture.h"
#include "runtime/Casts.h"
#include "runtime/Counted.h"

namespace mossick {
namespace {

using runtime::Counted;
using runtime::Create;
using Lines = std::vector<std::string>;

// The formatted integers log their destruction to the main window, so they run with it open.
using FormattedIntegerTest = MossickWindow;

struct Formatting {
  bool Hex;
  std::int32_t Value;
  const char* Expected;
};

// The hexadecimal form pads to at least four digits and never cuts: 1537 gives $0601, 65536 needs
// five digits, and -1 shows all 32 bits as $FFFFFFFF.
TEST_F(FormattedIntegerTest, FormatsDecimalAndHexadecimal) {
  const Formatting cases[] = {
      {false, 0, "The integer is 0"},
      {false, 3, "The integer is 3"},
      {false, -5, "The integer is -5"},
      {false, 12, "The integer is 12"},
      {true, 0, "The hex integer is $0000"},
      {true, 1537, "The hex integer is $0601"},
      {true, 2047, "The hex integer is $07FF"},
      {true, 65536, "The hex integer is $10000"},
      {true, -1, "The hex integer is $FFFFFFFF"},
  };
  for (const Formatting& c : cases) {
    SCOPED_TRACE(c.Expected);
    // Both kinds are held by a base pointer here, so the hexadecimal text can only come from the
    // query below, not from the pointer's declared type.
    TFormattedInteger* object =
        c.Hex ? Create<TFormattedHexInteger>(c.Value) : Create<TFormattedInteger>(c.Value);
    Counted<IFormattedInteger> intf;
    ASSERT_EQ(runtime::Query(Counted<runtime::IUnknown>(object), intf), runtime::S_OK);
    EXPECT_EQ(intf->FormattedString(), c.Expected);
  }
}

TEST_F(FormattedIntegerTest, InterfaceCallsReachTheMethodsOfTheDeclaringClass) {
  // Converted from a hex-typed reference: the hex class's own entry.
  Counted<IFormattedInteger> fromHex = Create<TFormattedHexInteger>(2047);
  EXPECT_EQ(fromHex->FormattedString(), "The hex integer is $07FF");
  EXPECT_EQ(fromHex->GetName(), "TFormattedHexInteger.GetName");

  // Queried by GUID: the most derived class's list is searched first.
  Counted<IFormattedInteger> queried;
  runtime::AssignAs(queried, Counted<runtime::IUnknown>(fromHex));
  EXPECT_EQ(queried->FormattedString(), "The hex integer is $07FF");
  EXPECT_EQ(queried->GetName(), "TFormattedHexInteger.GetName");

  // Converted from a reference declared as the base class: the base's entry.
  TFormattedInteger* asBase = Create<TFormattedHexInteger>(2047);
  // The same kind of object as above, with the same value, but the pointer's declared type picks
  // the entry, so 2047 comes out in decimal.
  Counted<IFormattedInteger> fromBase = asBase;
  EXPECT_EQ(fromBase->FormattedString(), "The integer is 2047");
  EXPECT_EQ(fromBase->GetName(), "TFormattedInteger.GetName");

  // The decimal class answers with its methods however it is reached.
  Counted<IFormattedInteger> plain = Create<TFormattedInteger>(7);
  Counted<IFormattedInteger> plainQueried;
  runtime::AssignAs(plainQueried, Counted<runtime::IUnknown>(plain));
  EXPECT_EQ(plain->GetName(), "TFormattedInteger.GetName");
  EXPECT_EQ(plainQueried->FormattedString(), "The integer is 7");
}

TEST_F(FormattedIntegerTest, DestructorsLogWhenTheLastReferenceGoes) {
  TFormattedInteger* hex = Create<TFormattedHexInteger>(1);
  // Create hands over an object that nobody counts yet; the first interface reference takes it
  // from 0 to 1.
  EXPECT_EQ(hex->RefCount(), 0);
  {
    Counted<IFormattedInteger> ref = static_cast<TFormattedHexInteger*>(hex);
    EXPECT_EQ(hex->RefCount(), 1);
    EXPECT_TRUE(Log().empty());
  }
  // The reference ended with the block, the count fell to zero, and the destructors ran from the
  // derived class to the base.
  EXPECT_EQ(Log(), (Lines{"TFormattedHexInteger.Destroy", "TFormattedInteger.Destroy"}));

  // Reached through the base's entry, the object is still destroyed as what it is.
  TFormattedInteger* asBase = Create<TFormattedHexInteger>(2);
  // The temporary is the sole holder, so clearing it destroys the object at once.
  Counted<IFormattedInteger>(asBase).Clear();
  EXPECT_EQ(Log(), (Lines{"TFormattedHexInteger.Destroy", "TFormattedInteger.Destroy",
                          "TFormattedHexInteger.Destroy", "TFormattedInteger.Destroy"}));

  // No reference ever counted this object, so Free may destroy it directly. It adds one line to
  // the four already logged.
  Create<TFormattedInteger>(3)->Free();
  EXPECT_EQ(Log().back(), "TFormattedInteger.Destroy");
  EXPECT_EQ(Log().size(), 5u);
}

TEST_F(FormattedIntegerTest, FreeWhileCountedRaisesAndLogsNothing) {
  TFormattedInteger* object = Create<TFormattedInteger>(4);
  Counted<IFormattedInteger> ref = object;
  EXPECT_THROW(object->Free(), runtime::EInvalidPointer);
  EXPECT_TRUE(Log().empty());
  EXPECT_EQ(object->RefCount(), 1);
  ref = nullptr;
  EXPECT_EQ(Log(), (Lines{"TFormattedInteger.Destroy"}));
}

TEST_F(FormattedIntegerTest, RefusesOtherInterfaces) {
  static constexpr runtime::TGUID kOther = runtime::TGUID::FromText("{2DE825C1-EADF-11D2-B39F-0040F67455FF}");
  TFormattedInteger* object = Create<TFormattedHexInteger>(5);
  Counted<IFormattedInteger> ref = object;
  // Starts as a non-null value, so the null found afterwards proves that the refused query cleared
  // it.
  void* out = reinterpret_cast<void*>(1);
  EXPECT_EQ(ref->QueryInterface(kOther, &out), runtime::E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  // A refused query must not leave a reference behind; the count is still that of ref alone.
  EXPECT_EQ(object->RefCount(), 1);
}

}  // namespace
}  // namespace mossick
