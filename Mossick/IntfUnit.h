#pragma once

#include <cstdint>
#include <string>

#include "runtime/Implements.h"
#include "runtime/Unknown.h"

namespace mossick {

struct IFormattedInteger : runtime::IUnknown {
  static constexpr runtime::TGUID IID = runtime::TGUID::FromText("{2DE825C1-EADF-11D2-B39F-0040F67455FE}");

  virtual std::string FormattedString() = 0;
  virtual std::string GetName() = 0;

 protected:
  ~IFormattedInteger() = default;
};

}  // namespace mossick

// Each interface's entry, one line a slot, written out: C++ makes no override from a method's name,
// so every slot is named once whatever does the binding. A template given the methods would move
// these lines, not save them, and through a pointer a virtual method would rebind to a later
// override, which the qualified call Self().C::Method() rules out.
template <class C>
class runtime::TInterfaceEntry<mossick::IFormattedInteger, C>
    : public runtime::TBoundEntry<mossick::IFormattedInteger, C> {
 public:
  using runtime::TBoundEntry<mossick::IFormattedInteger, C>::TBoundEntry;
  std::string FormattedString() override { return this->Self().C::FormattedString(); }
  std::string GetName() override { return this->Self().C::GetName(); }

 protected:
  ~TInterfaceEntry() = default;
};

namespace mossick {

// Presents its integer in decimal; logs its destruction to the main window.
class TFormattedInteger
    : public runtime::TImplements<TFormattedInteger, runtime::TInterfacedObject, IFormattedInteger> {
 public:
  explicit TFormattedInteger(std::int32_t value);

  std::string FormattedString();
  std::string GetName();

 protected:
  ~TFormattedInteger() override;

  const std::int32_t FValue;
};

// Presents the same integer in hexadecimal. It declares IFormattedInteger again, so interface
// calls reach its own methods, except through a reference converted from a TFormattedInteger.
class TFormattedHexInteger
    : public runtime::TImplements<TFormattedHexInteger, TFormattedInteger, IFormattedInteger> {
 public:
  using TImplements::TImplements;

  std::string FormattedString();
  std::string GetName();

 protected:
  ~TFormattedHexInteger() override;
};

}  // namespace mossick
