/*
 * Holds the expected log lines for each button and the table that ties them to the buttons, shared
 * by the scenario tests and the random runs. The lines must match exactly, empty ones included.
 */
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "Mossick/MainForm.h"
#include "ui/Button.h"

namespace mossick {

using Lines = std::vector<std::string>;

// The lines one click on each button appends to the log, in order.
inline const Lines kAsObject = {"The integer is 12", "TFormattedInteger.Destroy", "End of Procedure", ""};
// The destructor lines follow "End of Procedure", because the last reference goes only after that
// line is written. 1537 in hexadecimal is $0601.
inline const Lines kAsInterface = {"The hex integer is $0601", "End of Procedure", "",
                                   "TFormattedHexInteger.Destroy", "TFormattedInteger.Destroy"};
inline const Lines kExplicitDestroy = {"The integer is 3", "TFormattedInteger.Destroy", "End of Procedure",
                                       ""};
// The decimal object dies before the hexadecimal one gives its name; the latter lives past the end
// of the procedure.
inline const Lines kFunction = {"TFormattedInteger.GetName",
                                "TFormattedInteger.Destroy",
                                "TFormattedHexInteger.GetName",
                                "End of Procedure",
                                "",
                                "TFormattedHexInteger.Destroy",
                                "TFormattedInteger.Destroy"};
inline const Lines kConstFunction = {"TFormattedInteger.GetName", "TFormattedInteger.Destroy",
                                     "End of Procedure", ""};

struct Scenario {
  const char* Name;
  // A member pointer stays valid while windows come and go.
  ui::TButton* TForm1::* Button;
  Lines Expected;
};

inline void PrintTo(const Scenario& s, std::ostream* os) { *os << s.Name; }

// Copies the vectors above, so it must stay below them.
inline const Scenario kScenarios[] = {
    {"AsObject", &TForm1::btnAsObject, kAsObject},
    {"AsInterface", &TForm1::btnAsInterface, kAsInterface},
    {"ExplicitDestroy", &TForm1::btnExplicitDestroy, kExplicitDestroy},
    {"Function", &TForm1::btnFunction, kFunction},
    {"ConstFunction", &TForm1::btnConstFunction, kConstFunction},
};

}  // namespace mossick
