// A program's unit that reaches past ui/*.h for one of the window library's own headers.
#include "ui/Form.h"

#include COUNTED_INCLUDED

int main() { return 0; }
