// loomshine: the desktop program.
#include "app/options.h"
#include "app/runner.h"
#include "app/scene_setup.h"
#include "platform/stop_signal.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace {

int runProgram(int argc, char** argv) {
  const app::ParseResult parsed = app::parseOptions(argc, argv);
  if (parsed.exitNow) return *parsed.exitNow;
  app::registerScenes();
  return app::run(parsed.options);
}

}  // namespace

int main(int argc, char** argv) {
  eng::catchStopSignals();
  const int code = runProgram(argc, argv);
#ifdef __EMSCRIPTEN__
  // In a page, a main that yielded to the browser returns into one of its callbacks, where a
  // return ends nothing: the program ends here, and its code reaches the page.
  emscripten_force_exit(code);
#endif
  return code;
}
