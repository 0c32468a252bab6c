#pragma once
// The pixel rectangle lives in packresult/ (PDF417 draws with it too); the drawing layer includes it here.
#include "encoders/packresult/PixelRect.h"
