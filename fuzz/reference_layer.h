/*
 * Lets callers create the reference layer knowing only the CanvasPixels interface.
 */
#pragma once
#include <memory>

#include "canvas/canvas_pixels.h"

std::unique_ptr<loom::CanvasPixels> makeReferenceLayer();
