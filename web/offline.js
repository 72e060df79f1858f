// Keeps the game for playing offline and for starting without downloads: once every byte of the
// program has arrived, the offline worker (sw.js) is registered, whose own fetches of the same
// files then come from the browser's cache rather than the network.
'use strict';
if ('serviceWorker' in navigator) {
  window.loomshine.loaded.then(() =>
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn('The game cannot be kept for offline play: ' + e))
  );
}
