#pragma once
// A core file that reaches the level code above it: the layer check must name it.
#include "core/own_folder.h"
#include "level/above.h"
