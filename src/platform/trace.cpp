/*
 * Writes events as JSON lines, flushing each so that a failure shows at the line that caused it.
 * The first failure closes the stream, which turns later record() calls into no-ops, and its
 * reason waits for close().
 */
#include "platform/trace.h"

#include <cerrno>

#include "platform/clock.h"
#include "platform/file_write.h"
#include "platform/json_text.h"

namespace eng {

bool Trace::open(const std::string& path) {
  failure_.clear();
  out_.open(path, std::ios::out | std::ios::trunc);
  return out_.is_open();
}

void Trace::record(const char* event, nlohmann::json fields) {
  if (!out_.is_open()) return;
  nlohmann::json line = {{"t", clock_.time()}, {"rt", clock_.realTime()}, {"frame", clock_.frame()}, {"ev", event}};
  // A field named like one of the four standard keys replaces it.
  for (auto& [key, value] : fields.items()) line[key] = std::move(value);
  errno = 0;
  out_ << jsonText(line) << '\n';
  out_.flush();
  if (!out_) {
    failure_ = streamWriteFailure();
    out_.close();
  }
}

bool Trace::close(std::string& reason) {
  closeStream(out_, failure_);
  reason = failure_;
  return failure_.empty();
}

}  // namespace eng
