#include "QtLocale.h"

#include <langinfo.h>
#include <strings.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace ui {

namespace {

bool CharacterTypeIsUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  return strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0;
}

}  // namespace

// Called before Qt starts, while the program has no other thread.
void ChooseUtf8CharacterType() {
  std::setlocale(LC_ALL, "");
  if (CharacterTypeIsUtf8()) return;
  // "en_US.ISO-8859-1" and "de_DE@euro" become "en_US.UTF-8" and "de_DE.UTF-8", as in Qt.
  std::string same = std::setlocale(LC_CTYPE, nullptr);
  same = same.substr(0, same.find_first_of(".@")) + ".UTF-8";
  const char* chosen = nullptr;
  for (const char* name : {same.c_str(), "C.UTF-8", "C.utf8"}) {
    chosen = std::setlocale(LC_CTYPE, name);
    if (chosen != nullptr) break;
  }
  if (chosen == nullptr) return;
  // LC_ALL, where set, outranks LC_CTYPE and so names the character type too.
  const char* all = std::getenv("LC_ALL");
  setenv(all != nullptr && *all != '\0' ? "LC_ALL" : "LC_CTYPE", chosen, 1);
}

}  // namespace ui
