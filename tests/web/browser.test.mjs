// The browser version in headless Chromium: its frame against the headless program's, the
// letterbox, touch, sound after a tap, the bot finishing level 1, the progress kept across a
// reload, and the site: what a first and a repeat visit download, playing offline, a new build
// taking over, and what makes it installable. Run by scripts/web/test.sh, which passes the built site, the native program and the
// browser driver's folder in LOOM_WEB_SITE, LOOM_BINARY and LOOM_WEB_NODE_MODULES.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, describe, test } from 'node:test';

import { serve } from '../../scripts/web/serve.mjs';
import { ship } from '../../scripts/web/ship.mjs';
import { decodePng } from './png.mjs';

const require = createRequire(join(process.env.LOOM_WEB_NODE_MODULES, 'noop.js'));
const puppeteer = require('puppeteer-core');

const WIDTH = 1080, HEIGHT = 1920;  // the logical portrait frame
const PHONE = { width: 540, height: 960, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const LEVEL1 = 'scene=CarpetCleaningScene';
const STEP = 1 / 60;
const FRAMES = 150;  // the opening is over: the carpet is in and the vacuum waits at its ring
const folder = mkdtempSync(join(tmpdir(), 'loomshine-web-'));

// Pixels of the headless program after `frames` fixed steps of level 1.
function nativeFrame(frames) {
  const file = join(folder, `native-${frames}.png`);
  execFileSync(process.env.LOOM_BINARY, ['--headless', `--${LEVEL1}`, `--frames=${frames}`,
    `--prefs=${join(folder, 'native-prefs.json')}`, `--screenshot=${file}`], { stdio: 'ignore' });
  return decodePng(readFileSync(file));
}

// The frames side by side as averages of 8 x 8 pixel blocks: the browser's GPU and the program's
// software renderer place edges at fractions of a pixel a little differently, which averaging
// forgives, while a missing, moved or miscoloured picture still stands out. Returns the share of
// blocks where some channel differs by more than `tolerance`, and the largest difference.
function blockDifference(a, b, tolerance, block = 8) {
  assert.deepEqual([a.width, a.height], [b.width, b.height]);
  let over = 0, largest = 0;
  const columns = Math.floor(a.width / block), rows = Math.floor(a.height / block);
  for (let by = 0; by < rows; ++by) {
    for (let bx = 0; bx < columns; ++bx) {
      let worst = 0;
      for (let c = 0; c < 3; ++c) {
        let sum = 0;
        for (let y = by * block; y < (by + 1) * block; ++y) {
          for (let x = bx * block; x < (bx + 1) * block; ++x) {
            const i = (y * a.width + x) * 4 + c;
            sum += a.rgba[i] - b.rgba[i];
          }
        }
        worst = Math.max(worst, Math.abs(sum) / (block * block));
      }
      if (worst > tolerance) ++over;
      largest = Math.max(largest, worst);
    }
  }
  return { share: over / (columns * rows), largest };
}

// Share of the pixels in `box` ([x0, y0, x1, y1]) where some channel differs by more than 48.
function changedShare(a, b, [x0, y0, x1, y1]) {
  let changed = 0;
  for (let y = y0; y < y1; ++y) {
    for (let x = x0; x < x1; ++x) {
      const i = (y * a.width + x) * 4;
      if ([0, 1, 2].some((c) => Math.abs(a.rgba[i + c] - b.rgba[i + c]) > 48)) ++changed;
    }
  }
  return changed / ((x1 - x0) * (y1 - y0));
}

let server, browser, base;

before(async () => {
  server = await serve(process.env.LOOM_WEB_SITE);
  base = `http://127.0.0.1:${server.address().port}/`;
  browser = await puppeteer.launch({
    executablePath: process.env.LOOM_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader'],
  });
});

after(async () => {
  await browser?.close();
  server?.close();
  rmSync(folder, { recursive: true, force: true });
});

// A page in a browser context of its own, so that each test starts with empty storage (or in
// `context`), on the shared server or the one at `address`. No wait has a time limit: `until`
// bounds each by the frames the page draws (`window.pageFrames`).
async function open(query, viewport = PHONE, { address = base, context = null } = {}) {
  const page = await (context || (await browser.createBrowserContext())).newPage();
  page.setDefaultTimeout(0);
  page.setDefaultNavigationTimeout(0);
  await page.evaluateOnNewDocument(() => {
    window.pageFrames = 0;
    const count = () => { ++window.pageFrames; requestAnimationFrame(count); };
    requestAnimationFrame(count);
  });
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.errors = errors;
  await page.setViewport(viewport);
  await page.goto(address + '?' + query);
  return page;
}

const storedPreferences = (page) => page.evaluate(() => JSON.parse(localStorage.getItem('loomshine.prefs') || '{}'));
const pause = (ms) => new Promise((done) => setTimeout(done, ms));

// Waits while the page draws frames until `condition` (a function run in the page) holds; when
// `frames` more frames have been drawn without it, fails naming `what`, the moment that never came.
async function until(page, condition, what, frames = 36000) {
  const bound = (await page.evaluate(() => window.pageFrames)) + frames;
  await page.waitForFunction(`(${condition})() || window.pageFrames >= ${bound}`, { polling: 'raf' });
  assert.ok(await page.evaluate(condition), `${what} had not happened ${frames} frames later`);
}

async function finished(page) {
  await until(page, () => window.loomshine.exitCode !== null || window.loomshine.error !== null, 'the program\'s exit');
  const status = await page.evaluate(() => window.loomshine);
  assert.equal(status.error, null);
  assert.equal(status.exitCode, 0);
  assert.deepEqual(page.errors, []);
  return status;
}

async function screenshot(page) {
  return decodePng(Buffer.from(await page.screenshot({ encoding: 'binary' })));
}

async function stateDump(page) {
  return JSON.parse(await page.evaluate(() => Module.FS.readFile('/data/state.json', { encoding: 'utf8' })));
}

describe('the browser version', () => {
  test('on a phone the page shows the headless program\'s frame, drawn at full density', async () => {
    const page = await open(`${LEVEL1}&frames=${FRAMES}&dt=${STEP}`);
    await finished(page);
    const shot = await screenshot(page);
    assert.deepEqual([shot.width, shot.height], [WIDTH, HEIGHT]);
    const { share, largest } = blockDifference(shot, nativeFrame(FRAMES), 24);
    console.log(`frame: ${(share * 100).toFixed(2)} % of the blocks differ by more than 24, at most by ${largest.toFixed(1)}`);
    assert.ok(share < 0.005 && largest < 48, `${share} of the blocks differ by more than 24, the largest by ${largest}`);
    console.log(`first frame ${(await page.evaluate(() => window.loomshine.firstFrameMs)).toFixed(0)} ms after navigation`);
    await page.browserContext().close();
  });

  test('a wide window shows the portrait frame letterboxed between black bars', async () => {
    const page = await open(`${LEVEL1}&frames=${FRAMES}&dt=${STEP}`, { width: 1280, height: 720 });
    await finished(page);
    const shot = await screenshot(page);
    // 720 / 1920 of the frame's width is 405 pixels, centred.
    const left = Math.round((1280 - 405) / 2);
    const mean = (image, [x0, y0, x1, y1], step = 1) => {
      const sum = [0, 0, 0];
      let n = 0;
      for (let y = y0; y < y1; y += step) {
        for (let x = x0; x < x1; x += step) {
          for (let c = 0; c < 3; ++c) sum[c] += image.rgba[(y * image.width + x) * 4 + c];
          ++n;
        }
      }
      return sum.map((v) => v / n);
    };
    for (const bar of [[0, 0, left - 2, 720], [left + 407, 0, 1280, 720]]) {
      assert.ok(mean(shot, bar).every((v) => v < 1), `bar ${bar} is black`);
    }
    const frame = mean(shot, [left + 2, 2, left + 403, 718]);
    const expected = mean(nativeFrame(FRAMES), [0, 0, WIDTH, HEIGHT], 2);
    frame.forEach((v, c) => assert.ok(Math.abs(v - expected[c]) < 6, `channel ${c}: ${v} against ${expected[c]}`));
    await page.browserContext().close();
  });

  test('a finger drags the vacuum while a second one taps, and the tap lets sound play', async () => {
    const page = await open(LEVEL1);
    await until(page, () => window.loomshine.firstFrameMs !== null, 'the first frame');
    // The opening, about 2 s of game time: the vacuum comes to its ring and waits to be dragged.
    // A slow frame counts at most 0.1 s, so wait for 2.5 s and for 25 frames, whichever is later.
    await page.evaluate(() => { window.openingFrom = window.pageFrames; });
    await pause(2500);
    await until(page, () => window.pageFrames >= window.openingFrom + 25, 'the 25th frame of the opening');
    const before = await screenshot(page);
    // Sound starts suspended in a phone's browser until a tap: stand in for that.
    await page.evaluate(() => Promise.all(window.loomshine.audioContexts.map((c) => c.suspend())));
    const touch = await page.createCDPSession();
    const send = (type, touchPoints) => touch.send('Input.dispatchTouchEvent', { type, touchPoints });
    const head = { x: 350, y: 810, id: 1 };  // page pixels: half the logical ones
    await send('touchStart', [head]);
    for (let i = 1; i <= 30; ++i) {
      await send('touchMove', [{ ...head, x: head.x - 3 * i, y: head.y - 12 * i }]);
      if (i === 10) await send('touchStart', [{ ...head, x: head.x - 30, y: head.y - 120 }, { x: 100, y: 100, id: 2 }]);
      // A move without the second finger lifts it.
      if (i === 15) await send('touchMove', [{ ...head, x: head.x - 45, y: head.y - 180 }]);
      await pause(30);
    }
    await pause(300);
    const held = await screenshot(page);
    await send('touchEnd', []);
    // The vacuum's head left its ring and follows the first finger to (520, 900).
    assert.ok(changedShare(before, held, [640, 1664, 790, 1720]) > 0.5, 'the head left its ring');
    assert.ok(changedShare(before, held, [450, 800, 600, 990]) > 0.3, 'the head is under the finger');
    await until(page, () => window.loomshine.audioContexts.every((c) => c.state === 'running'), 'sound after the tap', 600);
    assert.ok((await page.evaluate(() => window.loomshine.audioContexts.length)) > 0);
    assert.deepEqual(page.errors, []);
    await page.browserContext().close();
  });

  test('the bot finishes level 1 by touch, and the progress is there after a reload', async () => {
    const page = await open(`${LEVEL1}&autoplay`);
    await until(page, () => window.loomshine.firstFrameMs !== null, 'the first frame');
    const start = Date.now();
    // The level records its completion when the next button is pressed; the page keeps it.
    await until(page, () => JSON.parse(localStorage.getItem('loomshine.prefs') || '{}').Level1 === 1,
      'level 1 stored in the page\'s storage', 60 * 600);
    console.log(`level 1 finished ${((Date.now() - start) / 1000).toFixed(1)} s after the first frame`);
    assert.deepEqual(page.errors, []);
    // A reload while the game runs: the preferences come back from the browser's storage.
    await page.goto(`${base}?${LEVEL1}&autoplay&seconds=5&dump`);
    await finished(page);
    const state = await stateDump(page);
    assert.equal(state.prefs.Level1, 1);
    assert.equal(state.prefs.Level, 1);
    console.log(`frame rate while the bot plays: ${(state.frames / state.realTime).toFixed(1)} frames a second`);
    assert.equal((await storedPreferences(page)).Level1, 1);
    await page.browserContext().close();
  });
});

// A server of its own for one test: an address of its own (so an offline worker of its own),
// counting the bytes it sends and the paths it is asked for.
async function ownServer(site, port = 0) {
  const server = await serve(site, port);
  const sockets = new Set();
  server.on('connection', (socket) => sockets.add(socket));
  server.paths = [];
  server.on('request', (request) => server.paths.push(new URL(request.url, 'http://host').pathname));
  server.sentBytes = () => [...sockets].reduce((sum, socket) => sum + socket.bytesWritten, 0);
  server.url = `http://127.0.0.1:${server.address().port}/`;
  // The network gone: no new connections and none of the open ones.
  server.stop = () => new Promise((done) => {
    server.close(done);
    server.closeAllConnections();
  });
  return server;
}

const controlled = (page) => until(page, () => navigator.serviceWorker.controller !== null, 'the offline worker taking the page over');
const SHORT_RUN = `${LEVEL1}&frames=30&dt=${STEP}`;
const heading = (page) => page.evaluate(() => document.querySelector('#status h1').textContent);

describe('the site', () => {
  test('a first visit downloads the game compressed, a repeat visit almost nothing', async () => {
    const server = await ownServer(process.env.LOOM_WEB_SITE);
    try {
      const page = await open(SHORT_RUN, PHONE, { address: server.url });
      await finished(page);
      await controlled(page);
      const first = server.sentBytes();
      console.log(`first visit: ${first} bytes sent`);
      assert.ok(first <= 1200000, `the first visit sent ${first} bytes`);
      // What the browser made of the program's files: brotli, decoded to the sizes the page expects.
      const program = await page.evaluate(() => performance.getEntriesByType('resource')
        .filter((entry) => /loomshine\.[0-9a-f]+\./.test(entry.name))
        .map(({ name, encodedBodySize, decodedBodySize }) => ({ name, encodedBodySize, decodedBodySize })));
      const files = await page.evaluate(() => JSON.parse(document.getElementById('program-files').textContent));
      // The loading screen's bar counted every byte of them.
      assert.equal(await page.evaluate(() => document.getElementById('status').getAttribute('aria-valuenow')), '100');
      assert.deepEqual(program.map(({ name }) => new URL(name).pathname.slice(1)).sort(),
        Object.values(files).map(({ url }) => url).sort());
      for (const { name, encodedBodySize, decodedBodySize } of program) {
        const { bytes } = Object.values(files).find(({ url }) => name.endsWith(url));
        assert.equal(decodedBodySize, bytes, name);
        assert.ok(encodedBodySize < bytes * 0.7, `${name}: ${encodedBodySize} bytes for ${bytes}`);
      }

      const before = { bytes: server.sentBytes(), paths: server.paths.length };
      await page.reload();
      await finished(page);
      const repeat = server.sentBytes() - before.bytes;
      const asked = server.paths.slice(before.paths);
      console.log(`repeat visit: ${repeat} bytes sent for ${asked.join(' ')}`);
      assert.ok(repeat <= 30000, `the repeat visit sent ${repeat} bytes`);
      assert.deepEqual(asked.filter((path) => /\.(wasm|data)$|loomshine\..*\.js$/.test(path)), []);
      await page.browserContext().close();
    } finally {
      await server.stop();
    }
  });

  test('with the network gone a reload plays from the offline worker, and a new build takes over', async () => {
    const work = mkdtempSync(join(tmpdir(), 'loomshine-site-'));
    let server = await ownServer(process.env.LOOM_WEB_SITE);
    const port = server.address().port;
    try {
      const page = await open(SHORT_RUN, PHONE, { address: server.url });
      await finished(page);
      await controlled(page);
      await server.stop();
      await page.reload();
      await finished(page);

      // The next build: the same program, a page that says which build it is.
      const pageFolder = join(work, 'web');
      cpSync(join(dirname(fileURLToPath(import.meta.url)), '../../web'), pageFolder, { recursive: true });
      const index = join(pageFolder, 'index.html');
      writeFileSync(index, readFileSync(index, 'utf8').replace('<h1>Loomshine</h1>', '<h1>Loomshine, next</h1>'));
      const site = process.env.LOOM_WEB_SITE;
      const { build } = ship(join(work, 'site'), join(site, '../loomshine'), pageFolder,
        ['icon-192.png', 'icon-512.png'].map((name) => join(site, name)));
      server = await ownServer(join(work, 'site'), port);
      await page.reload();
      await finished(page);
      assert.equal(await heading(page), 'Loomshine, next');
      await page.evaluate((name) => { window.newCache = name; }, `loomshine-${build}`);
      await until(page, () => {
        caches.keys().then((names) => { window.cacheNames = names.join(); });
        return window.cacheNames === window.newCache;
      }, 'the new build\'s cache in place of the old one\'s');
      await server.stop();
      await page.reload();
      await finished(page);
      assert.equal(await heading(page), 'Loomshine, next');
      await page.browserContext().close();
    } finally {
      await server.stop();
      rmSync(work, { recursive: true, force: true });
    }
  });

  test('the game can be installed: manifest, icons of their stated sizes, offline worker', async () => {
    // A private window offers no installing: the browser's own profile, at an address of the
    // test's own, which no other test visits.
    const server = await ownServer(process.env.LOOM_WEB_SITE);
    try {
      const page = await open(SHORT_RUN, PHONE, { address: server.url, context: browser.defaultBrowserContext() });
      await finished(page);
      await controlled(page);
      const cdp = await page.createCDPSession();
      const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, []);
      const manifest = await (await fetch(new URL('manifest.webmanifest', server.url))).json();
      assert.equal(manifest.display, 'standalone');
      assert.equal(manifest.orientation, 'portrait');
      assert.deepEqual(manifest.icons.map((icon) => icon.sizes), ['192x192', '512x512']);
      for (const icon of manifest.icons) {
        const png = Buffer.from(await (await fetch(new URL(icon.src, server.url))).arrayBuffer());
        // The picture's own width and height, from its header.
        assert.equal(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`, icon.sizes, icon.src);
      }
      await page.close();
    } finally {
      await server.stop();
    }
  });
});
