// Every way product code declares or defines a test hook; none of them is a call.
#pragma once

#include <cstdint>
#include <vector>

namespace product {

class TBox {
 public:
  std::int64_t CountForTesting() const { return FCount; }
  static std::int64_t LiveForTesting() noexcept;
  const std::vector<int>& ItemsForTesting() const;
  std::vector<int> CopyForTesting() const;
  TBox* SelfForTesting();
  // Comments and texts may name one: CountForTesting() is for tests only.
  const char* Name() const { return "LiveForTesting()"; }

 private:
  std::int64_t FCount = 0;
};

std::int64_t TBox::LiveForTesting() noexcept { return 0; }
inline TBox* TBox::SelfForTesting() { return this; }
void SetSystemForTesting(TBox* box) noexcept;

}  // namespace product
