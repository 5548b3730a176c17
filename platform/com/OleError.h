#pragma once

#include "Status.h"
#include "runtime/Exceptions.h"

namespace com {

class EOleError : public runtime::Exception {
 public:
  using Exception::Exception;
};

// A library operation failed with a status; the message is OleErrorMessage(status).
class EOleSysError : public EOleError {
 public:
  explicit EOleSysError(HRESULT errorCode);
  HRESULT ErrorCode() const noexcept { return FErrorCode; }

 private:
  HRESULT FErrorCode;
};

// Raises EOleSysError when the status has bit 31 set; otherwise does nothing.
inline void OleCheck(HRESULT status) {
  if (Failed(status)) throw EOleSysError(status);
}

}  // namespace com
