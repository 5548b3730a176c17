#pragma once

// What assistive tools must be told of each window, on every realisation: the window itself and
// each control by its name in the layout, nothing for a control that is drawing only. The
// realisations' tests and the programs' read these back with ui::testing::ToldOf (ExpectTold.h);
// the Linux programs' end-to-end test reads the programs' through AT-SPI (tests/e2e/told_tree.cpp).

#include <optional>
#include <string>
#include <vector>

#include "ui/testing/AssistiveTools.h"

namespace told {

using ui::testing::TTold;
using enum ui::testing::TToldRole;

struct TToldControl {
  std::string Control;
  std::optional<TTold> Told;
};

struct TToldWindow {
  TTold Window;
  std::vector<TToldControl> Controls;  // in the layout's order
};

// The window library's own test window (ToolsViewForm.h).
inline const TToldWindow kToolsView{
    {Dialog, "Tools' View", ""},
    {
        {"Bevel1", std::nullopt},
        {"PaintBox1", TTold{Image, "Drawing", ""}},  // a control of our own, named by the layout
        {"btnGo", TTold{Button, "Go Ahead", "Alt+G"}},
        {"btnFish", TTold{Button, "Fish & Chips", "Alt+C"}},  // "&&" shows one "&"
        {"btnPlain", TTold{Button, "Plain", ""}},
        {"Memo1", TTold{Text, "Log", ""}},  // the layout's name, shown nowhere
        {"Memo2", TTold{Text, "", ""}},     // none given
    },
};

// ToolsViewForm.h's window with a sizeable frame: a window, no dialog.
inline const TTold kSizeableWindow{Window, "Sizeable", ""};

inline const TToldWindow kTavrel{
    {Dialog, "GUID Generator", ""},
    {
        {"btnGenerate", TTold{Button, "Generate GUID", ""}},
        {"Memo1", TTold{Text, "GUIDs", ""}},
    },
};

inline const TToldWindow kMossick{
    {Dialog, "Interface Demo", ""},
    {
        {"btnAsObject", TTold{Button, "Create as Object", ""}},
        {"Memo1", TTold{Text, "Log", ""}},
        {"btnAsInterface", TTold{Button, "Create as Interface", ""}},
        {"btnExplicitDestroy", TTold{Button, "Explicit Destroy", ""}},
        {"btnFunction", TTold{Button, "Function Call", ""}},
        {"btnConstFunction", TTold{Button, "Function Call - Const", ""}},
    },
};

inline const TToldWindow kPellit{
    {Dialog, "Graphics Demo", ""},
    {
        {"Bevel1", std::nullopt},
        {"PaintBox1", TTold{Image, "Drawing", ""}},
        {"btnNewSquare", TTold{Button, "New Square", "Alt+S"}},
        {"btnNewMark", TTold{Button, "New Mark", "Alt+M"}},
        {"btnClear", TTold{Button, "Clear", "Alt+C"}},
        {"btnNudgeLeft", TTold{Button, "Nudge Left", "Alt+L"}},
        {"btnNudgeRight", TTold{Button, "Nudge Right", "Alt+R"}},
        {"btnNudgeUp", TTold{Button, "Nudge Up", "Alt+U"}},
        {"btnNudgeDown", TTold{Button, "Nudge Down", "Alt+D"}},
        {"btnGrow", TTold{Button, "Grow", "Alt+G"}},
    },
};

}  // namespace told
