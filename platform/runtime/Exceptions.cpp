/*
 * Builds the index message: -1 gives "List index out of bounds (-1)".
 */
#include "Exceptions.h"

#include "IntToText.h"

namespace runtime {

EListError EListError::IndexOutOfBounds(std::int32_t index) {
  return EListError("List index out of bounds (" + IntToStr(index) + ")");
}

}  // namespace runtime
