#pragma once

#include <string>
#include <string_view>

#include "Status.h"

namespace com {

// The system's descriptive text for a status, untrimmed, as UTF-8; empty where it has none. On
// Windows it is FormatMessage's; our stand-in has no table of texts, so there it is always empty.
std::string SystemMessageText(HRESULT status);

// A system text as a message: without trailing spaces, control characters and full stops.
std::string TrimSystemMessage(std::string_view text);

// The message of an error for `status`: its trimmed system text, or "OLE error " and the status
// as eight upper-case hexadecimal digits when there is none.
std::string OleErrorMessage(HRESULT status);

}  // namespace com
