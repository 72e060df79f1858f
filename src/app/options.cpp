#include "app/options.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>
#include <map>

#include "app/option_checks.h"
#include "app/prefs_path.h"
#include "platform/packages/reward_calendar.h"

namespace app {

namespace {

// "T:FILE" with T a non-negative number of seconds.
TimedScreenshot parseTimedScreenshot(const std::string& value) {
  // Splits at the first colon, so the file name may hold more of them: "2:a:b.png" is time 2 and
  // file "a:b.png". A colon at either end means the time or the file is missing.
  const auto colon = value.find(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 == value.size()) {
    throw CLI::ValidationError("--screenshot-at", "expected T:FILE, got '" + value + "'");
  }
  TimedScreenshot shot;
  std::size_t used = 0;
  try {
    shot.time = std::stod(value.substr(0, colon), &used);
  } catch (const std::exception&) {
    // Zero can never equal the colon's position, which is at least 1 here, so a failed conversion
    // falls into the error below.
    used = 0;
  }
  // The number must reach right up to the colon: for "1.5x:a.png" stod uses 3 characters but the
  // colon is at 4. The negated comparison also refuses NaN, and the last test refuses "inf", which
  // stod accepts.
  if (used != colon || !(shot.time >= 0) || !std::isfinite(shot.time)) {
    throw CLI::ValidationError("--screenshot-at", "'" + value.substr(0, colon) + "' is not a time in seconds");
  }
  shot.path = value.substr(colon + 1);
  return shot;
}

}  // namespace

ParseResult parseOptions(int argc, char** argv) {
  ParseResult result;
  Options& o = result.options;
  const std::optional<std::string> defaultPrefs = defaultPrefsPath();
  o.prefsPath = defaultPrefs.value_or("");

  CLI::App cli{"Loomshine: clean dirty carpets, one tool at a time.", "loomshine"};
  cli.set_version_flag("--version", std::string("loomshine ") + LOOM_VERSION);
  cli.add_flag("--headless", o.headless, "No window and no audio device; fixed frame time (see --dt)");
  cli.add_option("--scene", o.scene, "The first scene")->type_name("NAME")->capture_default_str();
  CLI::Option* prefs = cli.add_option("--prefs", o.prefsPath,
                                      "The preference file (default: loomshine/prefs.json in $XDG_DATA_HOME, "
                                      "or else in $HOME/.local/share)")
                           ->type_name("FILE")
                           ->check(notEmpty())
                           ->capture_default_str();
  cli.add_option("--seconds", o.seconds,
                 "Stop after S seconds of unscaled game time (frames x frame time when headless), save and exit")
      ->type_name("S")
      ->check(finiteNumber(0, true));
  cli.add_option("--frames", o.frames, "Stop after N frames, save and exit")
      ->type_name("N")
      ->check(countOfZeroOrMore());
  CLI::Option* dt = cli.add_option("--dt", o.dt, "Fixed frame time in seconds: always headless, in a window when given")
                        ->type_name("S")
                        ->check(finiteNumber(0, false))
                        ->capture_default_str();
  cli.add_flag("--autosave", o.autosave,
               "Save the preferences after every frame that changed them, not at most once a second, for "
               "hosts that end the program without notice (a browser tab)");
  cli.add_option("--input", o.inputPath,
                 "Scripted input: JSON lines ordered by \"t\" (unscaled seconds), types down, move, up, back, "
                 "click; points as \"world\":[x,y] or \"screen\":[fx,fy]; click may name \"object\"; down, move and up "
                 "may name \"finger\":N (0 to 9)")
      ->type_name("FILE");
  cli.add_flag("--autoplay", o.autoplay,
               "Let the bot play through input: started in a level, that level; started elsewhere, the whole game "
               "from the main menu, and then quit");
  cli.add_option("--screenshot", o.screenshotPath, "Write a PNG of the last frame")->type_name("FILE");
  cli.add_option_function<std::vector<std::string>>(
         "--screenshot-at",
         [&o](const std::vector<std::string>& values) {
           for (const std::string& v : values) o.screenshotsAt.push_back(parseTimedScreenshot(v));
         },
         "Write a PNG of the first frame at or after unscaled time T (repeatable)")
      ->type_name("T:FILE")
      ->allow_extra_args(false);
  cli.add_option("--dump-state", o.dumpStatePath, "At exit, write the scene, clock, game state and preferences as JSON")
      ->type_name("FILE");
  cli.add_option("--trace", o.tracePath, "Write engine events as JSON lines")->type_name("FILE");
  cli.add_option("--share-dir", o.shareDir,
                 "Save shared cards in DIR (made if missing) instead of Loomshine/ in the pictures folder")
      ->type_name("DIR")
      ->check(notEmpty());
  CLI::Option* headless = cli.get_option("--headless");
  cli.add_option("--audio-out", o.audioOutPath,
                 "Write the whole mix as a WAV file (stereo, 16-bit, 44100 Hz) at the fixed frame time: the same "
                 "run gives the same bytes")
      ->type_name("FILE")
      ->check(notEmpty())
      ->needs(headless);
  const std::map<std::string, eng::Reachability> networks{{"offline", eng::Reachability::NotReachable},
                                                          {"carrier", eng::Reachability::CarrierData},
                                                          {"wifi", eng::Reachability::LocalNetwork}};
  cli.add_option("--network", o.network, "Internet reachability: offline, carrier or wifi (a local area network)")
      ->type_name("offline|carrier|wifi")
      ->transform(CLI::CheckedTransformer(networks, CLI::ignore_case).description(""))
      ->default_str("wifi");
  const std::map<std::string, eng::AdFill> fills{
      {"fill", eng::AdFill::Fill}, {"nofill", eng::AdFill::NoFill}, {"flaky", eng::AdFill::Flaky}, {"slow", eng::AdFill::Slow}};
  cli.add_option("--ads", o.ads,
                 "How the simulated ad network answers loads: fill (after 0.5 s), nofill (every load fails after "
                 "0.5 s), flaky (half fail, the same ones every run) or slow (after 8 s)")
      ->type_name("fill|nofill|flaky|slow")
      ->transform(CLI::CheckedTransformer(fills, CLI::ignore_case).description(""))
      ->default_str("fill");
  cli.add_option_function<std::string>(
         "--today",
         [&o](const std::string& value) {
           o.today = eng::parseCalendarDate(value);
           if (!o.today) throw CLI::ValidationError("--today", "'" + value + "' is not a date YYYY-MM-DD");
         },
         "The date the daily-reward calendar sees (default: the local date)")
      ->type_name("YYYY-MM-DD");

  try {
    cli.parse(argc, argv);
    o.fixedStep = o.headless || dt->count() > 0;
    if (!defaultPrefs && prefs->count() == 0) {
      std::fprintf(stderr,
                   "Error: no place for the preference file: neither HOME nor an absolute XDG_DATA_HOME is set; "
                   "choose a file with --prefs FILE or set one of them\n");
      result.exitNow = kExitBadArguments;
    }
  } catch (const CLI::Success& e) {
    result.exitNow = cli.exit(e);
  } catch (const CLI::ParseError& e) {
    cli.exit(e);
    result.exitNow = kExitBadArguments;
  }
  return result;
}

}  // namespace app
