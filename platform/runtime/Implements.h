#pragma once

#include <concepts>
#include <type_traits>

#include "InterfaceEntry.h"
#include "InterfacedObject.h"

namespace runtime {

// Declares that class Self, derived from Base, implements the interfaces Is..., in that order:
//
//   class TSquare : public TImplements<TSquare, TMark, IDrawable, ISizeable, IMovable, IColored>
//
// Each declared interface gets an entry of Self's own, bound to the methods its name means in
// Self's scope. A Base that declares the same interface keeps its entry, bound to its methods;
// QueryInterface finds Self's first because it searches the most derived class first.
template <class Self, class Base, Interface... Is>
  requires std::derived_from<Base, TInterfacedObject>
class TImplements : public Base {
 public:
  using TDeclarations = TImplements;
  using TAncestor = Base;
  template <Interface I>
  static constexpr bool Declares = (std::same_as<I, Is> || ...);

  template <Interface I>
    requires Declares<I>
  I* Entry() noexcept {
    return static_cast<TInterfaceEntry<I, Self>*>(&FEntries);
  }

 protected:
  using Base::Base;
  ~TImplements() override = default;

  void* FindInterface(const TGUID& iid) noexcept override {
    void* found = nullptr;
    const bool declared = ((iid == IIDOf<Is> && (found = static_cast<void*>(Entry<Is>()), true)) || ...);
    return declared ? found : Base::FindInterface(iid);
  }

 private:
  struct TEntries final : TInterfaceEntry<Is, Self>... {
    explicit TEntries(TInterfacedObject* owner) noexcept : TInterfaceEntry<Is, Self>(owner)... {}
  };
  TEntries FEntries{this};
};

// Converts an object reference to interface I with the entry of the most derived class, among
// T and its ancestors, that declares I. Decided at compile time; no query, no count.
template <Interface I, class T>
  requires std::derived_from<T, TInterfacedObject>
I* ToInterface(T* obj) noexcept {
  if (obj == nullptr) return nullptr;
  using D = typename T::TDeclarations;
  if constexpr (D::template Declares<I>) {
    return obj->D::template Entry<I>();
  } else {
    using Ancestor = typename D::TAncestor;
    static_assert(!std::is_void_v<Ancestor>, "the class declares no such interface");
    if constexpr (!std::is_void_v<Ancestor>) return ToInterface<I>(static_cast<Ancestor*>(obj));
  }
}

}  // namespace runtime
