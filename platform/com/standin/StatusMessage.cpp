#include "StandIn.h"

namespace com::standin {

std::string SystemMessageText(HRESULT) { return {}; }

}  // namespace com::standin
