#pragma once

#include "Counted.h"
#include "Exceptions.h"
#include "Unknown.h"

namespace runtime {

// The checked cast, target := source as I. A nil source clears the target. Otherwise the
// target's old reference is released first, then the source's QueryInterface fills the target,
// and on failure (target nil) EIntfCastError is raised.
template <Interface I, Interface J>
void AssignAs(Counted<I>& target, const Counted<J>& source) {
  if (!source) {
    target.Clear();
    return;
  }
  // Casting a reference onto itself: releasing the target first would release the source.
  Counted<J> keepAlive;
  if (static_cast<const void*>(&target) == static_cast<const void*>(&source)) keepAlive = source;
  J* from = source.Get();
  target.Clear();
  void* found = nullptr;
  const HRESULT status = from->QueryInterface(IIDOf<I>, &found);
  target = Counted<I>::Adopt(static_cast<I*>(found));
  if (status != S_OK) throw EIntfCastError();
}

// The plain query: clears the target, asks the source for I and stores the answer (nil on
// failure). Returns the status and never raises; a nil source answers E_NOINTERFACE.
template <Interface I, Interface J>
HRESULT Query(const Counted<J>& source, Counted<I>& target) {
  Counted<J> keepAlive;
  if (static_cast<const void*>(&target) == static_cast<const void*>(&source)) keepAlive = source;
  J* from = source.Get();
  target.Clear();
  if (from == nullptr) return E_NOINTERFACE;
  void* found = nullptr;
  const HRESULT status = from->QueryInterface(IIDOf<I>, &found);
  target = Counted<I>::Adopt(static_cast<I*>(found));
  return status;
}

}  // namespace runtime
