// The loading screen: fetches the program's script, wasm and data all at once, shows one bar over
// all their bytes, compiles the wasm while it arrives, and starts the program as soon as its
// script and data are in. The names and sizes come from the page (#program-files), window.Module
// from page.js; window.loomshine.loaded settles when every byte has arrived.
'use strict';
(function () {
  const files = JSON.parse(document.getElementById('program-files').textContent);
  const status = document.getElementById('status');
  const bar = document.getElementById('loading-bar');
  const label = document.getElementById('loading-label');
  const total = files.script.bytes + files.wasm.bytes + files.data.bytes;
  let received = 0;

  function arrived(bytes) {
    received += bytes;
    const share = Math.min(1, received / total);
    const percent = Math.floor(share * 100);
    bar.style.width = `${share * 100}%`;
    label.textContent = share < 1 ? `Loading… ${percent} %` : 'Starting…';
    status.setAttribute('aria-valuenow', String(percent));
  }

  function fetched(part) {
    return fetch(files[part].url).then((response) => {
      if (!response.ok) throw new Error(`${files[part].url}: ${response.status} ${response.statusText}`);
      return response;
    });
  }
  // Counts the bytes of a response as they arrive, through a copy of it, so that `read` can
  // take the response itself (the wasm's compiler keeps its address that way, for its cache).
  function counting(response) {
    const reader = response.clone().body.getReader();
    const pump = () => reader.read().then(({ done, value }) => {
      if (done) return;
      arrived(value.length);
      return pump();
    });
    return pump();
  }
  function whole(part, read) {
    return fetched(part).then((response) => {
      const counted = counting(response);
      return Promise.all([read(response), counted]);
    }).then(([body]) => body);
  }

  const wasmModule = whole('wasm', (response) => WebAssembly.compileStreaming(response));
  const script = whole('script', (response) => response.text());
  const data = whole('data', (response) => response.arrayBuffer());
  let dataBuffer = null;

  window.loomshine.loaded = Promise.all([script, data, wasmModule]).then(() => undefined);
  window.loomshine.loaded.catch((e) => {
    window.loomshine.error = 'The game could not be loaded: ' + e.message;
    label.textContent = window.loomshine.error;
  });

  Object.assign(window.Module, {
    // The wasm compiled above, instantiated with the imports the script gives.
    instantiateWasm: (imports, receive) => {
      wasmModule
        .then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
        .catch((e) => window.Module.onAbort(String(e)));
      return {};
    },
    // The data fetched above, in place of the script's own download of it.
    getPreloadedPackage: () => dataBuffer,
  });

  // Only a tab that may run the game starts the program (page.js: one tab at a time).
  Promise.all([script, data, window.loomshine.mayRun]).then(([text, buffer]) => {
    dataBuffer = buffer;
    const element = document.createElement('script');
    element.src = URL.createObjectURL(new Blob([text], { type: 'text/javascript' }));
    element.onload = () => URL.revokeObjectURL(element.src);
    document.body.appendChild(element);
  }, () => {});
})();
