#include "platform/trace.h"

#include "platform/clock.h"

namespace eng {

bool Trace::open(const std::string& path) {
  out_.open(path, std::ios::out | std::ios::trunc);
  return out_.is_open();
}

void Trace::record(const char* event, nlohmann::json fields) {
  if (!out_.is_open()) return;
  nlohmann::json line = {{"t", clock_.time()}, {"rt", clock_.realTime()}, {"frame", clock_.frame()}, {"ev", event}};
  for (auto& [key, value] : fields.items()) line[key] = std::move(value);
  out_ << line.dump() << '\n';
  out_.flush();
}

}  // namespace eng
