// Each stored picture, from its description to its pixels.
#pragma once

#include "image.h"
#include "steps.h"
#include "writers.h"

GreyImage renderFrame(const Step &step, int frame); // 483 x 296
GreyImage renderButton(int button);                 // Command1 .. Command5, at their own sizes
IconImage drawEye(int size);                        // the window icon at 32 or 16 pixels
