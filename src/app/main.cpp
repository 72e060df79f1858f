// loomshine: the desktop program.
#include "app/options.h"
#include "app/runner.h"
#include "app/scene_setup.h"
#include "platform/stop_signal.h"

int main(int argc, char** argv) {
  eng::catchStopSignals();
  const app::ParseResult parsed = app::parseOptions(argc, argv);
  if (parsed.exitNow) return *parsed.exitNow;
  app::registerScenes();
  return app::run(parsed.options);
}
