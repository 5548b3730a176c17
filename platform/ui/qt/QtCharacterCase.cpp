/*
 * Lower-cases a single code point by Qt's Unicode tables, whatever the locale.
 */
#include <QChar>

#include "ui/CharacterCase.h"

namespace ui {

char32_t LowerCaseOf(char32_t character) { return QChar::toLower(character); }

}  // namespace ui
