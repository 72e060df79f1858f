// The page around the game: passes the address's options to the program, lets only one tab run
// the game, keeps the preferences in the browser's storage (never letting a stale copy overwrite
// a newer one), maps the browser's back gesture onto the game's back key, pauses a hidden tab,
// tells the game the screen's safe area, lets sound play after the first tap, asks for the whole
// screen, and reports how it went in window.loomshine (the browser test reads it too).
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
    screen: null,  // the page's own screen on show: 'elsewhere' or 'thanks'
  });

  // SDL sizes the canvas by the device pixel ratio; it reads this one, capped.
  const ratioOwner = [window, Window.prototype].find((o) => Object.getOwnPropertyDescriptor(o, 'devicePixelRatio'));
  const nativeRatio = Object.getOwnPropertyDescriptor(ratioOwner, 'devicePixelRatio').get;
  Object.defineProperty(window, 'devicePixelRatio', {
    configurable: true,
    get: () => Math.min(nativeRatio.call(window) || 1, MAX_PIXEL_RATIO),
  });

  let stopReason = null;  // 'elsewhere' when another tab took the game over or wrote newer preferences

  // What the game asks of the page (src/platform/backend/sdl/window_host.cpp).
  const wakers = new Set();
  const host = {
    frames: 0,  // the game's frames so far
    safeArea: [0, 0, 0, 0],  // top, right, bottom, left, in CSS pixels
    backGestures: 0,
    stopAsked: false,
    playerLeft: false,
    // The game sleeps here while its tab is hidden.
    shownOrStopped: () => new Promise((done) => {
      page.sleeping = true;
      const check = () => {
        if (document.visibilityState === 'hidden' && !host.stopAsked) return;
        document.removeEventListener('visibilitychange', check);
        wakers.delete(check);
        page.sleeping = false;
        done();
      };
      document.addEventListener('visibilitychange', check);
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
  function programArguments(query) {
    const params = new URLSearchParams(query);
    const args = ['--prefs=' + PREFS_PATH, '--autosave'];
    for (const name of VALUE_OPTIONS) {
      if (params.has(name)) args.push('--' + name + '=' + params.get(name));
    }
    if (params.has('autoplay')) args.push('--autoplay');
    if (params.has('dump')) args.push('--dump-state=' + STATE_PATH);
    return args;
  }

  // The program writes its preference file in memory; the page copies it to the browser's
  // storage whenever it changed, and back when this tab starts the game.
  function storage(read) {
    try {
      return read();
    } catch (e) {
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
    if (!page.running) return;
    let text;
    try {
      text = Module.FS.readFile(PREFS_PATH, { encoding: 'utf8' });
    } catch (e) {
      return;  // not written yet
    }
    if (text === stored) return;
    if (storedGeneration() !== generation) {
      // Another copy of the game wrote newer preferences: this one is stale and stops unwritten.
      console.warn('The preferences were changed by another tab; this copy of the game stops');
      stopReason = 'elsewhere';
      askToStop();
      return;
    }
    try {
      localStorage.setItem(STORAGE_KEY, text);
      localStorage.setItem(GENERATION_KEY, String(generation + 1));
      generation += 1;
      stored = text;
    } catch (e) {
      console.warn('Preferences cannot be kept in this browser: ' + e);
    }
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

  function showScreen(name) {
    page.screen = name;
    status.style.display = 'none';
    for (const id of ['elsewhere', 'thanks']) document.getElementById(id).classList.toggle('shown', id === name);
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
    hideScreens();
    status.style.display = '';
    const ended = new Promise((done) => (programEnded = done));
    allowRun();
    return ended;
  }
  function hideScreens() {
    page.screen = null;
    for (const id of ['elsewhere', 'thanks']) document.getElementById(id).classList.remove('shown');
  }
  function programStopped() {
    keepPreferences();
    page.running = false;
    if (stopReason === 'elsewhere') showScreen('elsewhere');
    else if (host.playerLeft) showScreen('thanks');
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
    hideScreens();
    if (channel) channel.postMessage('take-over');
    navigator.locks.request(LOCK_NAME, runGame);
  }
  document.getElementById('take-over').addEventListener('click', takeOver);
  document.getElementById('play-again').addEventListener('click', () => location.reload());

  window.Module = {
    canvas,
    host,
    arguments: programArguments(location.search),
    preRun: [restorePreferences],
    onRuntimeInitialized: () => setInterval(keepPreferences, 500),
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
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
    navigator.locks.request(LOCK_NAME, { ifAvailable: true }, (lock) => (lock ? runGame() : showScreen('elsewhere')));
  }
})();
