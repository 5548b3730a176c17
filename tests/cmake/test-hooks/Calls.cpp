// Product code that calls test hooks: the check must report each of the nine calls.
#include "Declares.h"

namespace product {

std::int64_t Live() { return TBox::LiveForTesting(); }

std::int64_t Calls(TBox& box, TBox* other) {
  std::int64_t sum = box.CountForTesting();
  sum += other->CountForTesting();
  sum += TBox::LiveForTesting();
  if (sum > 0 && product::TBox::LiveForTesting() > 1) SetSystemForTesting(other);
  SetSystemForTesting(nullptr);
  (void)box.ItemsForTesting();
  return sum + static_cast<std::int64_t>(box.CopyForTesting().size());
}

}  // namespace product
