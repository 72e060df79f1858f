#pragma once
// JSON text for the program's outputs (trace, state dump). Strings in them can hold bytes from
// outside (a path, a name from a settings file) that are not UTF-8; those bytes are written as
// U+FFFD instead of ending the run.
#include <string>

#include <nlohmann/json.hpp>

namespace eng {

inline std::string jsonText(const nlohmann::json& value, int indent = -1) {
  return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace eng
