#include "Canvas.h"
// Rasteriser: being written.
