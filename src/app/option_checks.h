#pragma once
// Checks of option values whose messages stay short and readable (no 309-digit limits).
#include <CLI/CLI.hpp>

namespace app {

// A finite number above `lower` (or at it, when `lowerAllowed`); NaN and infinities fail.
CLI::Validator finiteNumber(double lower, bool lowerAllowed);
// A whole number of 0 or more that fits a long.
CLI::Validator countOfZeroOrMore();
// A value that is not empty.
CLI::Validator notEmpty();

}  // namespace app
