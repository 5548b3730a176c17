/*
 * Gives the library its one Qt realisation, along with the small factory and character methods
 * that need no widgets.
 */
#include <QChar>

#include "QtNative.h"

namespace ui {

const native::TRealisation& native::Realisation() noexcept {
  // Built on the first call, which C++ makes safe across threads, and kept until the program
  // exits.
  static const TQtRealisation realisation;
  return realisation;
}

std::unique_ptr<native::TCanvas> TQtRealisation::CreateCanvas() const {
  return std::make_unique<TQtCanvas>();
}

char32_t TQtRealisation::LowerCaseOf(char32_t character) const { return QChar::toLower(character); }

}  // namespace ui
