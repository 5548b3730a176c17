#pragma once

// Everything a program uses of the library, in one include.
#include "Apartment.h"
#include "GuidGenerator.h"
#include "GuidText.h"
#include "OleError.h"
#include "Status.h"
#include "TaskMemory.h"
#include "WideText.h"
