#pragma once

// The random action of a window repainted whole, as when it is uncovered.

#include <functional>
#include <utility>

#include "RandomRun.h"
#include "UiTesting.h"
#include "ui/Form.h"

namespace ui::testing {

// `before` runs first, on the model, e.g. to expect the paint.
inline TActionKind WindowRepaintKind(TForm& form, std::function<void()> before = nullptr) {
  return {"repaint the window", 1, nullptr, [&form, before = std::move(before)](TSeededGenerator&) {
            return TStep{"repaint the window", [&form, before] {
                           if (before) before();
                           InvalidateWindow(form);
                         }};
          }};
}

}  // namespace ui::testing
