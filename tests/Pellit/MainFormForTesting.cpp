// The window's test hooks, defined here so that the program carries none of them.
#include "Pellit/MainForm.h"

namespace pellit {

const runtime::TInterfaceList& TForm1::ShapesForTesting() const { return *FShapes; }

void TForm1::AppendForTesting(runtime::Borrowed<runtime::IUnknown> Shape) { FShapes->Add(Shape); }

}  // namespace pellit
