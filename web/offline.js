// Keeps the game for playing offline and for starting without downloads: once every byte of the
// program has arrived and the page is next idle (after the first level is built), the offline
// worker (sw.js) is registered. Its own fetches of the same files then come from the browser's
// cache rather than the network, and its work does not compete with the game's start.
'use strict';
if ('serviceWorker' in navigator) {
  const whenIdle = window.requestIdleCallback || ((run) => setTimeout(run, 0));
  window.loomshine.loaded.then(() => whenIdle(() =>
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn('The game cannot be kept for offline play: ' + e))
  ));
}
