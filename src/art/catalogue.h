#pragma once
// Every picture of the library under a name, at default sizes: for tests and previews.
#include <string>
#include <utility>
#include <vector>

#include "art/image.h"

namespace art {

using Catalogue = std::vector<std::pair<std::string, Image>>;
Catalogue catalogue();

}  // namespace art
