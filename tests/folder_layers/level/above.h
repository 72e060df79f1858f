#pragma once
// A level file that includes core below it, as it may, and the menus beside it, as it may not.
#include "core/own_folder.h"
#include "frontend/menu.h"
