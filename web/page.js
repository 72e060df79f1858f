// The page around the game: passes the address's options to the program, keeps the preferences
// in the browser's storage across reloads, lets sound play after the first tap, and reports how
// the start went in window.loomshine (the browser test reads it too).
'use strict';
(function () {
  const PREFS_PATH = '/data/prefs.json';
  const STATE_PATH = '/data/state.json';
  const STORAGE_KEY = 'loomshine.prefs';
  const canvas = document.getElementById('canvas');
  const status = document.getElementById('status');
  const page = (window.loomshine = { firstFrameMs: null, exitCode: null, error: null, audioContexts: [] });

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
  // storage whenever it changed, and back before the next start.
  function readStored() {
    try {
      return localStorage.getItem(STORAGE_KEY);
    } catch (e) {
      return null;
    }
  }
  let stored = readStored();
  function restorePreferences() {
    Module.FS.mkdirTree('/data');
    if (stored !== null) Module.FS.writeFile(PREFS_PATH, stored);
  }
  function keepPreferences() {
    let text;
    try {
      text = Module.FS.readFile(PREFS_PATH, { encoding: 'utf8' });
    } catch (e) {
      return;  // not written yet
    }
    if (text === stored) return;
    try {
      localStorage.setItem(STORAGE_KEY, text);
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
    for (const context of page.audioContexts) {
      if (context.state !== 'running') context.resume().catch(() => {});
    }
  }
  for (const type of ['touchend', 'pointerup', 'mousedown', 'keydown']) {
    document.addEventListener(type, resumeAudio, { capture: true, passive: true });
  }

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

  function stopped(message) {
    page.error = message;
    status.textContent = message;
    status.style.display = '';
  }

  window.Module = {
    canvas,
    arguments: programArguments(location.search),
    preRun: [restorePreferences],
    onRuntimeInitialized: () => setInterval(keepPreferences, 500),
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onExit: (code) => {
      page.exitCode = code;
      keepPreferences();
    },
    onAbort: (what) => stopped('The game stopped: ' + what),
  };
  if (!contexts.length) stopped('This browser cannot draw the game (no WebGL).');
})();
