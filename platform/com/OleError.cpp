/*
 * Turns a failed status into an exception carrying message and code.
 */
#include "OleError.h"

#include "StatusMessage.h"

namespace com {

// The message comes from the parameter because FErrorCode is initialised after the base.
EOleSysError::EOleSysError(HRESULT errorCode)
    : EOleError(OleErrorMessage(errorCode)), FErrorCode(errorCode) {}

}  // namespace com
