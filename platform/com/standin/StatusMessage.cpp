/*
 * Answers every status with an empty text, without looking at it.
 */
#include "StandIn.h"

namespace com::standin {

std::string TStandIn::SystemMessageText(HRESULT) { return {}; }

}  // namespace com::standin
