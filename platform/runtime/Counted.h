#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

#include "Implements.h"
#include "Unknown.h"

namespace runtime {

// A counted interface reference.
//
//   assign:  store the new pointer, AddRef the new one, then Release the old one;
//   clear:   store nil, then Release the old one (so code run by that Release sees nil);
//   object:  converting an object takes its class's entry (ToInterface); only storing counts.
//
// A local Counted starts nil and is cleared when its scope ends, normally or by an exception.
// Passed by value it is a counted parameter: AddRef on the way in, Release on the way out.
// For a constant parameter, which is not counted, take Borrowed<I>.
template <Interface I>
class Counted {
 public:
  Counted() noexcept = default;
  Counted(std::nullptr_t) noexcept {}

  template <class T>
    requires std::derived_from<T, TInterfacedObject>
  Counted(T* obj) : FPtr(ToInterface<I>(obj)) {
    if (FPtr != nullptr) FPtr->AddRef();
  }

  // Counts a reference taken from a plain interface pointer.
  explicit Counted(I* ptr) : FPtr(ptr) {
    if (FPtr != nullptr) FPtr->AddRef();
  }

  Counted(const Counted& other) : FPtr(other.FPtr) {
    if (FPtr != nullptr) FPtr->AddRef();
  }
  template <Interface J>
    requires std::convertible_to<J*, I*>
  Counted(const Counted<J>& other) : FPtr(other.Get()) {
    if (FPtr != nullptr) FPtr->AddRef();
  }

  // Moving hands the count over, so no AddRef/Release pair is made for a temporary.
  Counted(Counted&& other) noexcept : FPtr(std::exchange(other.FPtr, nullptr)) {}
  template <Interface J>
    requires std::convertible_to<J*, I*>
  Counted(Counted<J>&& other) noexcept : FPtr(other.Detach()) {}

  ~Counted() { Clear(); }

  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): Assign takes the new count before it releases
  Counted& operator=(const Counted& other) {
    Assign(other.FPtr);
    return *this;
  }
  template <Interface J>
    requires std::convertible_to<J*, I*>
  Counted& operator=(const Counted<J>& other) {
    Assign(other.Get());
    return *this;
  }
  Counted& operator=(Counted&& other) noexcept {
    I* old = std::exchange(FPtr, std::exchange(other.FPtr, nullptr));
    if (old != nullptr) old->Release();
    return *this;
  }
  template <Interface J>
    requires std::convertible_to<J*, I*>
  Counted& operator=(Counted<J>&& other) {
    I* old = std::exchange(FPtr, other.Detach());
    if (old != nullptr) old->Release();
    return *this;
  }
  template <class T>
    requires std::derived_from<T, TInterfacedObject>
  Counted& operator=(T* obj) {
    Assign(ToInterface<I>(obj));
    return *this;
  }
  Counted& operator=(std::nullptr_t) {
    Clear();
    return *this;
  }

  void Clear() {
    if (I* old = std::exchange(FPtr, nullptr)) old->Release();
  }

  // Takes over a reference that has already been counted for this holder.
  [[nodiscard]] static Counted Adopt(I* counted) noexcept {
    Counted ref;
    ref.FPtr = counted;
    return ref;
  }
  // Gives up the reference without releasing it; the caller now owns that count.
  [[nodiscard]] I* Detach() noexcept { return std::exchange(FPtr, nullptr); }

  I* Get() const noexcept { return FPtr; }
  I* operator->() const noexcept { return FPtr; }
  I& operator*() const noexcept { return *FPtr; }
  explicit operator bool() const noexcept { return FPtr != nullptr; }

  friend bool operator==(const Counted& a, const Counted& b) noexcept { return a.FPtr == b.FPtr; }
  friend bool operator==(const Counted& a, std::nullptr_t) noexcept { return a.FPtr == nullptr; }

 private:
  void Assign(I* ptr) {
    I* old = FPtr;
    FPtr = ptr;
    if (ptr != nullptr) ptr->AddRef();
    if (old != nullptr) old->Release();
  }

  I* FPtr = nullptr;
};

// A constant interface parameter: refers to the interface without counting it, so the caller
// must keep the object alive for the call.
template <Interface I>
class Borrowed {
 public:
  Borrowed(std::nullptr_t) noexcept {}
  Borrowed(I* ptr) noexcept : FPtr(ptr) {}
  template <Interface J>
    requires std::convertible_to<J*, I*>
  Borrowed(const Counted<J>& ref) noexcept : FPtr(ref.Get()) {}
  template <class T>
    requires std::derived_from<T, TInterfacedObject>
  Borrowed(T* obj) noexcept : FPtr(ToInterface<I>(obj)) {}

  I* Get() const noexcept { return FPtr; }
  I* operator->() const noexcept { return FPtr; }
  I& operator*() const noexcept { return *FPtr; }
  explicit operator bool() const noexcept { return FPtr != nullptr; }

 private:
  I* FPtr = nullptr;
};

}  // namespace runtime
