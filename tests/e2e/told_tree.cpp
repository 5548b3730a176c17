// Prints what assistive tools must see of a program's window, from the table the unit tests hold
// the window library to (tests/platform/ui/ToldTables.h), as accessible-tree.py lists what they do
// see through AT-SPI, without the focus:
//   e2e_told_tree tavrel|mossick|pellit
#include <cstdio>
#include <cstring>
#include <string>

#include "tests/platform/ui/ToldTables.h"

namespace {

const char* WordsOf(ui::testing::TToldRole role) {
  switch (role) {
    case told::Dialog: return "dialog";
    case told::Window: return "frame";
    case told::Button: return "push button";
    case told::Text: return "text";
    case told::Image: return "image";
    case told::Other: break;
  }
  return "?";
}

void Print(int depth, const told::TTold& told) {
  std::string line =
      std::string(static_cast<std::size_t>(depth) * 2, ' ') + WordsOf(told.Role) + " \"" + told.Name + "\"";
  if (!told.Shortcut.empty()) line += " " + told.Shortcut;
  std::puts(line.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  const struct {
    const char* Argument;
    const char* Program;
    const told::TToldWindow& Window;
  } programs[] = {
      {"tavrel", "Tavrel", told::kTavrel},
      {"mossick", "Mossick", told::kMossick},
      {"pellit", "Pellit", told::kPellit},
  };
  for (const auto& p : programs) {
    if (argc != 2 || std::strcmp(argv[1], p.Argument) != 0) continue;
    std::printf("application \"%s\"\n", p.Program);
    Print(1, p.Window.Window);
    for (const told::TToldControl& c : p.Window.Controls)
      if (c.Told) Print(2, *c.Told);
    return 0;
  }
  std::fputs("usage: e2e_told_tree tavrel|mossick|pellit\n", stderr);
  return 2;
}
