#pragma once
// The error record lives with the whole family's texts in packresult/; the drawing layer includes it here.
#include "encoders/packresult/PackError.h"
