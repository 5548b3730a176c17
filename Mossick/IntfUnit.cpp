/*
 * Formats a stored integer as a decimal or hexadecimal sentence and logs each object's destruction
 * to the main window's memo, so Form1 and its memo must still exist when one of these objects
 * dies.
 */
#include "IntfUnit.h"

#include "MainForm.h"
#include "runtime/IntToText.h"

namespace mossick {

namespace {
void Log(const std::string& line) { Form1->Memo1->Lines().Add(line); }
}  // namespace

TFormattedInteger::TFormattedInteger(std::int32_t value) : FValue(value) {}

TFormattedInteger::~TFormattedInteger() { Log("TFormattedInteger.Destroy"); }

std::string TFormattedInteger::FormattedString() { return "The integer is " + runtime::IntToStr(FValue); }

std::string TFormattedInteger::GetName() { return "TFormattedInteger.GetName"; }

// The base destructor runs after this one, so destroying a hex object logs two lines, this class's
// first.
TFormattedHexInteger::~TFormattedHexInteger() { Log("TFormattedHexInteger.Destroy"); }

std::string TFormattedHexInteger::FormattedString() {
  return "The hex integer is $" + runtime::IntToHex(FValue, 4);
}

std::string TFormattedHexInteger::GetName() { return "TFormattedHexInteger.GetName"; }

}  // namespace mossick
