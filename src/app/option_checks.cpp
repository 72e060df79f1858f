/*
 * Builds validators for the command-line parser, which takes an empty string as a pass and other
 * text as the error message. The numeric ones share a strict conversion that accepts a value only
 * if the whole text is a number.
 */
#include "app/option_checks.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <type_traits>
#include <optional>
#include <sstream>

namespace app {

namespace {

std::string readable(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

// The whole text as a number, or nothing. Floating-point text goes through strtod: the browser
// build's standard library has no floating-point from_chars.
template <class T>
std::optional<T> wholeTextAs(const std::string& text) {
  // strtod skips leading white space and from_chars does not; refusing it here makes both branches
  // agree.
  if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return std::nullopt;
  const char* end = text.data() + text.size();
  if constexpr (std::is_floating_point_v<T>) {
    char* stop = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &stop);
    // A stop before the end means trailing text, as in "5s"; ERANGE catches values such as 1e999.
    if (stop != end || errno == ERANGE) return std::nullopt;
    return static_cast<T>(value);
  } else {
    T value{};
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
  }
}

}  // namespace

CLI::Validator finiteNumber(double lower, bool lowerAllowed) {
  const std::string wanted = "a finite number " + std::string(lowerAllowed ? "of " : "above ") + readable(lower) +
                             (lowerAllowed ? " or more" : "");
  // Captures by copy, because the validator is used after this function has returned.
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        const std::optional<double> value = wholeTextAs<double>(text);
        // strtod also accepts "nan" and "inf", so finiteness needs its own test.
        const bool ok = value && std::isfinite(*value) && (*value > lower || (lowerAllowed && *value == lower));
        return ok ? std::string() : "'" + text + "' is not " + wanted;
      },
      "");
}

CLI::Validator countOfZeroOrMore() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        const std::optional<long> value = wholeTextAs<long>(text);
        return value && *value >= 0 ? std::string() : "'" + text + "' is not a whole number of 0 or more";
      },
      "");
}

CLI::Validator notEmpty() {
  return CLI::Validator([](std::string& text) { return text.empty() ? std::string("must name a file") : std::string(); },
                        "");
}

}  // namespace app
