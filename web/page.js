// The page around the game: passes the address's options to the program, lets only one tab run
// the game, keeps the preferences in the browser's storage (never letting a stale copy overwrite
// a newer one, and telling the player when the browser keeps nothing), maps the browser's back
// gesture onto the game's back key, pauses a hidden tab and a phone held sideways, tells the game
// the screen's safe area, lets sound play after the first tap, asks for the whole screen, shows
// how the program ended, and reports how it went in window.loomshine (the browser test reads it too).
'use strict';
(function () {
  const PREFS_PATH = '/data/prefs.json';
  const STATE_PATH = '/data/state.json';
  const STORAGE_KEY = 'loomshine.prefs';
  // Raised by every write of the preferences: a tab whose copy was read at an older generation
  // has a stale copy and may not write it.
  const GENERATION_KEY = 'loomshine.prefs.generation';
  const LOCK_NAME = 'loomshine.game';
  const TAKE_OVER_KEY = 'loomshine.takeOver';
  // More canvas pixels than twice the page's only cost frames on the densest screens.
  const MAX_PIXEL_RATIO = 2;
  const canvas = document.getElementById('canvas');
  const status = document.getElementById('status');
  const page = (window.loomshine = {
    firstFrameMs: null, exitCode: null, error: null, audioContexts: [], started: false, running: false, sleeping: false,
    // The page's own screen on show: 'elsewhere' (another tab has the game), 'waiting' (for the
    // other tab to let it go), 'thanks' (the player left), 'ended' (the run reached its end by
    // itself), 'failed' (the program refused to start or stopped with an error).
    screen: null,
    storageWorks: true,  // false while the browser's storage refuses the preferences
  });
  const SCREENS = ['elsewhere', 'waiting', 'thanks', 'ended', 'failed'];

  // SDL sizes the canvas by the device pixel ratio; it reads this one, capped.
  const ratioOwner = [window, Window.prototype].find((o) => Object.getOwnPropertyDescriptor(o, 'devicePixelRatio'));
  const nativeRatio = Object.getOwnPropertyDescriptor(ratioOwner, 'devicePixelRatio').get;
  Object.defineProperty(window, 'devicePixelRatio', {
    configurable: true,
    get: () => Math.min(nativeRatio.call(window) || 1, MAX_PIXEL_RATIO),
  });

  // 'elsewhere' when another tab took the game over, 'stale' when another copy of the game wrote
  // newer preferences than this one read.
  let stopReason = null;

  // A phone held sideways shows a picture asking to turn it upright, and the game pauses behind it.
  const sideways = matchMedia('(orientation: landscape) and (pointer: coarse) and (max-height: 600px)');
  const turn = document.getElementById('turn');
  const showTurn = () => turn.classList.toggle('shown', sideways.matches);
  sideways.addEventListener('change', showTurn);
  showTurn();

  // What the game asks of the page (src/platform/backend/sdl/window_host.cpp).
  const wakers = new Set();
  const host = {
    frames: 0,  // the game's frames so far
    safeArea: [0, 0, 0, 0],  // top, right, bottom, left, in CSS pixels
    backGestures: 0,
    stopAsked: false,
    playerLeft: false,
    // Nobody sees the game: its tab is hidden, or the picture asking to turn the phone covers it.
    unseen: () => document.visibilityState === 'hidden' || sideways.matches,
    // The game sleeps here while it is unseen.
    shownOrStopped: () => new Promise((done) => {
      page.sleeping = true;
      const check = () => {
        if (host.unseen() && !host.stopAsked) return;
        document.removeEventListener('visibilitychange', check);
        sideways.removeEventListener('change', check);
        wakers.delete(check);
        page.sleeping = false;
        done();
      };
      document.addEventListener('visibilitychange', check);
      sideways.addEventListener('change', check);
      wakers.add(check);
      check();
    }),
  };
  function askToStop() {
    host.stopAsked = true;
    for (const wake of [...wakers]) wake();
  }

  const safeArea = document.getElementById('safe-area');
  function measureSafeArea() {
    const style = getComputedStyle(safeArea);
    host.safeArea = ['Top', 'Right', 'Bottom', 'Left'].map((side) => parseFloat(style['padding' + side]) || 0);
  }
  addEventListener('resize', measureSafeArea);
  measureSafeArea();

  // Options an address may set, e.g. ?scene=CarpetCleaningScene&autoplay. Each goes over as one
  // "--name=value" argument, so a value can never become an option of its own.
  const VALUE_OPTIONS = ['scene', 'network', 'ads', 'frames', 'seconds', 'dt'];
  const PLAIN_ARGUMENTS = ['--prefs=' + PREFS_PATH, '--autosave'];
  function programArguments(query) {
    const params = new URLSearchParams(query);
    const args = [...PLAIN_ARGUMENTS];
    for (const name of VALUE_OPTIONS) {
      if (params.has(name)) args.push('--' + name + '=' + params.get(name));
    }
    if (params.has('autoplay')) args.push('--autoplay');
    if (params.has('dump')) args.push('--dump-state=' + STATE_PATH);
    return args;
  }

  // The program writes its preference file in memory; the page copies it to the browser's
  // storage whenever it changed, and back when this tab starts the game. Storage that is full or
  // blocked (a private window, a site denied its storage) puts up a notice while it refuses, and
  // every half second the copy is tried again.
  const storageNotice = document.getElementById('storage-notice');
  function storageWorks(works, why) {
    if (page.storageWorks === works) return;
    page.storageWorks = works;
    storageNotice.classList.toggle('shown', !works);
    if (!works) console.warn('Preferences cannot be kept in this browser: ' + why);
  }
  function storage(use) {
    try {
      return use();
    } catch (e) {
      storageWorks(false, e);
      return null;
    }
  }
  const storedGeneration = () => Number(storage(() => localStorage.getItem(GENERATION_KEY)) || 0);
  let stored = null;
  let generation = 0;
  function restorePreferences() {
    stored = storage(() => localStorage.getItem(STORAGE_KEY));
    generation = storedGeneration();
    Module.FS.mkdirTree('/data');
    if (stored !== null) Module.FS.writeFile(PREFS_PATH, stored);
  }
  function keepPreferences() {
    if (!page.running || stopReason === 'stale') return;
    let text;
    try {
      text = Module.FS.readFile(PREFS_PATH, { encoding: 'utf8' });
    } catch (e) {
      return;  // not written yet
    }
    if (text === stored) return;
    if (storedGeneration() !== generation) {
      // Another copy of the game wrote newer preferences: this one is stale and stops unwritten.
      console.warn('The preferences were changed by another tab: this copy of the game saves nothing and stops');
      stopReason = 'stale';
      askToStop();
      return;
    }
    const written = storage(() => {
      localStorage.setItem(STORAGE_KEY, text);
      localStorage.setItem(GENERATION_KEY, String(generation + 1));
      return true;
    });
    if (!written) return;
    generation += 1;
    stored = text;
    storageWorks(true);
  }
  addEventListener('pagehide', keepPreferences);
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') keepPreferences();
  });

  // Browsers start sound suspended until the person touches the page: every audio context the
  // game makes is resumed on each tap, click or key until it runs.
  const NativeAudioContext = window.AudioContext || window.webkitAudioContext;
  if (NativeAudioContext) {
    class TrackedAudioContext extends NativeAudioContext {
      constructor(...args) {
        super(...args);
        page.audioContexts.push(this);
      }
    }
    window.AudioContext = window.webkitAudioContext = TrackedAudioContext;
  }
  function resumeAudio() {
    if (document.visibilityState === 'hidden') return;
    for (const context of page.audioContexts) {
      if (context.state === 'suspended') context.resume().catch(() => {});
    }
  }
  for (const type of ['touchend', 'pointerup', 'mousedown', 'keydown']) {
    document.addEventListener(type, resumeAudio, { capture: true, passive: true });
  }

  // The first tap asks for the whole screen, where the browser allows it and the game is not
  // already installed as an app of its own.
  function firstTap() {
    document.removeEventListener('touchend', firstTap, { capture: true });
    if (matchMedia('(display-mode: fullscreen), (display-mode: standalone)').matches) return;
    const root = document.documentElement;
    if (!document.fullscreenEnabled || document.fullscreenElement || !root.requestFullscreen) return;
    root.requestFullscreen({ navigationUI: 'hide' })
      .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('portrait'))
      .catch(() => {});
  }
  document.addEventListener('touchend', firstTap, { capture: true, passive: true });

  // History back is the game's back key: an entry of the page's own stands in front of the
  // address, and going back to the address puts it there again.
  const GUARD = 'loomshine.back';
  if (history.state !== GUARD) history.pushState(GUARD, '');
  addEventListener('popstate', () => {
    if (!page.running) return;
    host.backGestures += 1;
    history.pushState(GUARD, '');
  });

  // The first draw call of the canvas marks the first frame: the loading text goes.
  const drawCalls = ['drawArrays', 'drawElements'];
  const contexts = [window.WebGLRenderingContext, window.WebGL2RenderingContext].filter(Boolean);
  const originals = contexts.map((c) => drawCalls.map((name) => c.prototype[name]));
  function firstFrame() {
    contexts.forEach((c, i) => drawCalls.forEach((name, j) => (c.prototype[name] = originals[i][j])));
    page.firstFrameMs = performance.now();
    status.style.display = 'none';
  }
  contexts.forEach((c, i) =>
    drawCalls.forEach((name, j) => {
      c.prototype[name] = function (...args) {
        firstFrame();
        return originals[i][j].apply(this, args);
      };
    })
  );

  // One of the page's screens in place of the game (or over its last frame), or none.
  function showScreen(name) {
    page.screen = name;
    if (name) status.style.display = 'none';
    for (const id of SCREENS) document.getElementById(id).classList.toggle('shown', id === name);
  }

  function stopped(message) {
    page.error = message;
    status.textContent = message;
    status.style.display = '';
  }

  // One tab runs the game; the others show that it is open elsewhere and may take it over.
  let programEnded = null;
  const channel = 'BroadcastChannel' in window ? new BroadcastChannel(LOCK_NAME) : null;
  if (channel) {
    channel.onmessage = (event) => {
      if (event.data !== 'take-over' || !page.running) return;
      stopReason = 'elsewhere';
      askToStop();
    };
  }

  // Runs the game in this tab (loading.js starts the program once `page.mayRun` settles and the
  // program's files are in); the promise settles when the program has ended and saved.
  let allowRun = null;
  page.mayRun = new Promise((done) => (allowRun = done));
  function runGame() {
    page.started = page.running = true;
    showScreen(null);
    status.style.display = '';
    const ended = new Promise((done) => (programEnded = done));
    allowRun();
    return ended;
  }

  // What the program printed for the player, as opposed to its log lines ("[info] ...") and the
  // hint at a command line the page has none of.
  const said = [];
  function programSaid(text) {
    if (!/^\[\w+\] /.test(text) && text !== 'Run with --help for more information.') said.push(text);
  }
  const hasOptions = programArguments(location.search).length > PLAIN_ARGUMENTS.length;
  function showFailure() {
    document.getElementById('failed-title').textContent = page.firstFrameMs === null ? 'The game could not start' : 'The game stopped';
    document.getElementById('failed-message').textContent = said.join('\n') || `It ended with exit code ${page.exitCode}.`;
    document.getElementById('start-plain').textContent = hasOptions ? 'Start without the options' : 'Start again';
    showScreen('failed');
  }

  // Every end of the program ends it in the page: the lock goes to whichever tab waits for it,
  // and a screen says how it ended.
  function programStopped() {
    keepPreferences();
    page.running = false;
    if (stopReason) {
      document.getElementById('unsaved').hidden = stopReason !== 'stale';
      showScreen('elsewhere');
    } else if (page.exitCode !== 0) {
      showFailure();
    } else if (host.playerLeft) {
      if (!page.storageWorks) document.getElementById('thanks-saved').textContent = 'Your progress could not be kept in this browser.';
      showScreen('thanks');
    } else {
      showScreen('ended');
    }
    if (programEnded) programEnded();
  }

  function takeOver() {
    // A program that ran in this page cannot start again in it: the page is loaded anew and
    // takes over as it starts.
    if (page.started) {
      sessionStorage.setItem(TAKE_OVER_KEY, '1');
      location.reload();
      return;
    }
    // A tab the browser froze in the background answers only once it wakes: until the lock
    // comes, this one says what it waits for.
    showScreen('waiting');
    if (channel) channel.postMessage('take-over');
    navigator.locks.request(LOCK_NAME, runGame);
  }
  document.getElementById('take-over').addEventListener('click', takeOver);
  for (const button of document.querySelectorAll('.play-again')) button.addEventListener('click', () => location.reload());
  document.getElementById('start-plain').addEventListener('click', () => location.assign(location.pathname));

  // Of two tabs opened at once, the one in front gets the game: a tab opened in the background
  // asks for it only once it is shown.
  function whenShown(run) {
    if (document.visibilityState !== 'hidden') return run();
    document.addEventListener('visibilitychange', function shown() {
      if (document.visibilityState === 'hidden') return;
      document.removeEventListener('visibilitychange', shown);
      run();
    });
  }

  // A program that yielded to the browser ends by throwing its exit out of the wait it last
  // returned from: that is its end, reported through onExit, not an error.
  addEventListener('unhandledrejection', (event) => {
    if (event.reason && event.reason.name === 'ExitStatus') event.preventDefault();
  });

  window.Module = {
    canvas,
    host,
    arguments: programArguments(location.search),
    preRun: [restorePreferences],
    onRuntimeInitialized: () => setInterval(keepPreferences, 500),
    print: (text) => console.log(text),
    printErr: (text) => {
      console.warn(text);
      programSaid(text);
    },
    onExit: (code) => {
      page.exitCode = code;
      programStopped();
    },
    onAbort: (what) => {
      stopped('The game stopped: ' + what);
      page.running = false;
      if (programEnded) programEnded();
    },
  };

  if (!contexts.length) {
    stopped('This browser cannot draw the game (no WebGL).');
  } else if (!navigator.locks) {
    runGame();
  } else if (sessionStorage.getItem(TAKE_OVER_KEY)) {
    sessionStorage.removeItem(TAKE_OVER_KEY);
    takeOver();
  } else {
    whenShown(() => navigator.locks.request(LOCK_NAME, { ifAvailable: true }, (lock) => (lock ? runGame() : showScreen('elsewhere'))));
  }
})();
