#include "StatusMessage.h"

#include "native/System.h"
#include "runtime/IntToText.h"

namespace com {

namespace {
// Bytes of UTF-8 letters are above 0x7F and must survive, so the byte is taken as unsigned.
bool IsTrimmed(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code <= 0x20 || code == 0x7F || c == '.';
}
}  // namespace

std::string SystemMessageText(HRESULT status) { return native::System().SystemMessageText(status); }

std::string TrimSystemMessage(std::string_view text) {
  while (!text.empty() && IsTrimmed(text.back())) text.remove_suffix(1);
  return std::string(text);
}

std::string OleErrorMessage(HRESULT status) {
  std::string message = TrimSystemMessage(SystemMessageText(status));
  if (message.empty()) message = "OLE error " + runtime::IntToHex(status, 8);
  return message;
}

}  // namespace com
