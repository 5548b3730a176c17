/*
 * Gives tests two small interfaces, the entries that forward calls to an implementing class, and a
 * counted object that writes its life into a caller's log. A call through an INamed pointer lands
 * in the entry, which passes it on to the object behind Self(). The log is held by reference and
 * must outlive the object, whose destructor still writes to it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/Implements.h"
#include "runtime/InterfaceEntry.h"
#include "runtime/Unknown.h"

// Interfaces for test classes built on TInterfacedObject, with their bound entries.
namespace runtime_test {

struct INamed : runtime::IUnknown {
  static constexpr runtime::TGUID IID = runtime::TGUID::FromText("{3C9E5A17-6D42-4B8F-A1E3-70C2D94B6F58}");
  virtual std::string Text() = 0;
  virtual std::string GetName() = 0;

 protected:
  ~INamed() = default;
};

struct ITagged : runtime::IUnknown {
  static constexpr runtime::TGUID IID = runtime::TGUID::FromText("{8E1B4F60-C7A2-4D3E-95B8-2F6A0D1C3E74}");
  virtual std::int32_t Tag() = 0;

 protected:
  ~ITagged() = default;
};

}  // namespace runtime_test

template <class C>
class runtime::TInterfaceEntry<runtime_test::INamed, C>
    : public runtime::TBoundEntry<runtime_test::INamed, C> {
 public:
  using runtime::TBoundEntry<runtime_test::INamed, C>::TBoundEntry;
  // The C:: qualifier calls C's own method without virtual dispatch, so an override in a class
  // derived from C is not reached here.
  std::string Text() override { return this->Self().C::Text(); }
  std::string GetName() override { return this->Self().C::GetName(); }

 protected:
  ~TInterfaceEntry() = default;
};

template <class C>
class runtime::TInterfaceEntry<runtime_test::ITagged, C>
    : public runtime::TBoundEntry<runtime_test::ITagged, C> {
 public:
  using runtime::TBoundEntry<runtime_test::ITagged, C>::TBoundEntry;
  std::int32_t Tag() override { return this->Self().C::Tag(); }

 protected:
  ~TInterfaceEntry() = default;
};

namespace runtime_test {

// A counted object that logs its construction count, every interface lookup and its destruction.
class TLogged : public runtime::TImplements<TLogged, runtime::TInterfacedObject, INamed> {
 public:
  explicit TLogged(std::vector<std::string>& log) : FLog(log) {
    // The count reads 1 while the constructor runs and 0 once runtime::Create has returned.
    FLog.push_back("TLogged.Create count " + std::to_string(RefCount()));
  }

  std::string Text() { return "TLogged.Text"; }
  std::string GetName() { return "TLogged.GetName"; }

 protected:
  ~TLogged() override { FLog.push_back("TLogged.Destroy"); }

  void* FindInterface(const runtime::TGUID& iid) noexcept override {
    // Logged before the lookup, so a query that fails shows up too.
    FLog.push_back("TLogged.QueryInterface");
    return TImplements::FindInterface(iid);
  }

  std::vector<std::string>& FLog;
};

}  // namespace runtime_test
