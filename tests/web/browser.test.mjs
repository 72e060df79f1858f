// The browser version in headless Chromium: its frame against the headless program's, the
// letterbox and the room's backdrop around it on screens of several shapes, dragging by touch on
// each of them, sound after a tap, the bot and a person finishing level 1 by touch, the progress kept
// across a reload, one game across tabs, the back gesture and the exit, a card shared from the
// collection as a download, a hidden tab at rest, and the site: what a first and a repeat visit download, playing offline, a new build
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
// `context`), on the shared server or the one at `address`; `prepare` runs in the page before its
// own scripts; `insets` stand for a screen's safe-area insets. No wait has a time limit: `until`
// bounds each by the frames the page draws (`window.pageFrames`). With `behind` (a page of the
// same context) in front, the page opens in the background.
async function open(query, viewport = PHONE, { address = base, context = null, prepare = null, insets = null, behind = null } = {}) {
  const page = await (context || (await browser.createBrowserContext())).newPage();
  if (behind) await behind.bringToFront();
  page.setDefaultTimeout(0);
  page.setDefaultNavigationTimeout(0);
  await page.evaluateOnNewDocument(() => {
    window.pageFrames = 0;
    const count = () => { ++window.pageFrames; requestAnimationFrame(count); };
    requestAnimationFrame(count);
  });
  page.errors = [];
  page.messages = [];
  page.on('pageerror', (e) => page.errors.push(e.message));
  page.on('console', (m) => page.messages.push(m.text()));
  await page.setViewport(viewport);
  if (prepare) await page.evaluateOnNewDocument(prepare);
  if (insets) await (await page.createCDPSession()).send('Emulation.setSafeAreaInsetsOverride', { insets });
  await page.goto(address + '?' + query);
  return page;
}

const storedPreferences = (page) => page.evaluate(() => JSON.parse(localStorage.getItem('loomshine.prefs') || '{}'));
const pause = (ms) => new Promise((done) => setTimeout(done, ms));

// One frame drawn by `page` (a tab in front: a hidden one draws none).
const nextFrame = (page) => page.evaluate(() => new Promise((done) => requestAnimationFrame(done)));

// Waits until the game has run `count` more frames, bounded by the frames the page draws.
async function framesPass(page, count, frames = 36000) {
  const target = (await page.evaluate(() => Module.host.frames)) + count;
  for (let drawn = 0; (await page.evaluate(() => Module.host.frames)) < target; ++drawn) {
    assert.ok(drawn < frames, `the game had not run ${count} more frames ${frames} frames later`);
    await nextFrame(page);
  }
}

// Waits until the game has written a line to the console `count` times, bounded by frames.
async function logged(page, line, count = 1, frames = 36000) {
  const seen = () => page.messages.filter((m) => m.includes(line)).length;
  for (let drawn = 0; seen() < count; ++drawn) {
    assert.ok(drawn < frames, `"${line}" was logged ${seen()} times, not ${count}, ${frames} frames later`);
    await nextFrame(page);
  }
}

// `until` for a tab that may be hidden behind `front`: bounded by the frames `front` draws.
async function untilBehind(page, front, condition, what, frames = 36000) {
  for (let drawn = 0; !(await page.evaluate(condition)); ++drawn) {
    assert.ok(drawn < frames, `${what} had not happened ${frames} frames later`);
    await nextFrame(front);
  }
}

// Waits while the page draws frames until `condition` (a function run in the page) holds; when
// `frames` more frames have been drawn without it, fails naming `what`, the moment that never came.
async function until(page, condition, what, frames = 36000) {
  const bound = (await page.evaluate(() => window.pageFrames)) + frames;
  await page.waitForFunction(`(${condition})() || window.pageFrames >= ${bound}`, { polling: 'raf' });
  assert.ok(await page.evaluate(condition), `${what} had not happened ${frames} frames later`);
}

// Waits until the tab no longer holds the game's lock, bounded by the frames `front` draws.
async function lockReleased(page, front = page, frames = 3600) {
  const held = () => page.evaluate(async () => (await navigator.locks.query()).held.some((lock) => lock.name === 'loomshine.game'));
  for (let drawn = 0; await held(); ++drawn) {
    assert.ok(drawn < frames, `the game's lock was still held ${frames} frames later`);
    await nextFrame(front);
  }
}

// Waits for the program's end and checks that it ended in the page: exit code 0, the page's
// `screen` on show, the game's lock given up.
async function finished(page, screen = 'ended', frames = 36000) {
  await until(page, () => window.loomshine.exitCode !== null || window.loomshine.error !== null, 'the program\'s exit', frames);
  const status = await page.evaluate(() => window.loomshine);
  assert.equal(status.error, null);
  assert.equal(status.exitCode, 0);
  assert.equal(status.screen, screen);
  await lockReleased(page);
  assert.deepEqual(page.errors, []);
  return status;
}

// Mean colour of the pixels in `box` ([x0, y0, x1, y1]), every `step`th in each direction.
function mean(image, [x0, y0, x1, y1], step = 1) {
  const sum = [0, 0, 0];
  let n = 0;
  for (let y = y0; y < y1; y += step) {
    for (let x = x0; x < x1; x += step) {
      for (let c = 0; c < 3; ++c) sum[c] += image.rgba[(y * image.width + x) * 4 + c];
      ++n;
    }
  }
  return sum.map((v) => v / n);
}

// The page as seen; a finished run's bar over its last frame is taken away first.
async function screenshot(page) {
  await page.evaluate(() => document.getElementById('ended').classList.remove('shown'));
  return decodePng(Buffer.from(await page.screenshot({ encoding: 'binary' })));
}

async function stateDump(page) {
  return JSON.parse(await page.evaluate(() => Module.FS.readFile('/data/state.json', { encoding: 'utf8' })));
}

// Phones taller than the frame (letterboxed above and below), the frame's own shape, and a tablet
// (bars beside it).
const PORTRAIT_SHAPES = [
  { name: '412x915', width: 412, height: 915, deviceScaleFactor: 2.625 },
  { name: '390x844', width: 390, height: 844, deviceScaleFactor: 3 },
  { name: '360x800', width: 360, height: 800, deviceScaleFactor: 2 },
  { name: '540x960', width: 540, height: 960, deviceScaleFactor: 2 },
  { name: '820x1180', width: 820, height: 1180, deviceScaleFactor: 2 },
];
// Level 1's vacuum head in its ring, where each of the level's tools waits, in logical pixels.
const VACUUM_HEAD = { x: 700, y: 1620 };
// Logical pixels a finger moves in a frame while it sweeps.
const STROKE_STEP = 60;

// The corners of a sweep over the carpet row by row, from the top or from the bottom.
function sweepRows(upwards) {
  const rows = [];
  for (let y = 380; y <= 1400; y += 110) rows.push(y);
  if (upwards) rows.reverse();
  return rows.flatMap((y, i) => (i % 2 === 0 ? [{ x: 190, y }, { x: 890, y }] : [{ x: 890, y }, { x: 190, y }]));
}

// The level's opening, about 2 s of game time: the vacuum comes to its ring and waits to be
// dragged. A slow frame counts at most 0.1 s, so wait for 2.5 s and for 25 frames, whichever is later.
async function untilOpeningEnds(page) {
  await until(page, () => window.loomshine.firstFrameMs !== null, 'the first frame');
  await page.evaluate(() => { window.openingFrom = window.pageFrames; });
  await pause(2500);
  await until(page, () => window.pageFrames >= window.openingFrom + 25, 'the 25th frame of the opening');
}

// Touches at logical points on a page of `shape` without safe-area insets, where the game draws
// the frame as wide or as high as the page and centred: `at` gives the page point of a finger,
// `clip` the page's clip rectangle of a box of logical pixels ([x0, y0, x1, y1]), `inClip` a box
// in a screenshot of that clip at `pixelsPerPoint` pixels a page pixel.
async function touchScreen(page, shape) {
  const session = await page.createCDPSession();
  const scale = Math.min(shape.width / WIDTH, shape.height / HEIGHT);
  const left = (shape.width - WIDTH * scale) / 2, top = (shape.height - HEIGHT * scale) / 2;
  const onPage = ([x0, y0, x1, y1]) => [left + x0 * scale, top + y0 * scale, left + x1 * scale, top + y1 * scale];
  return {
    send: (type, touchPoints) => session.send('Input.dispatchTouchEvent', { type, touchPoints }),
    at: ({ x, y }, id) => ({ x: left + x * scale, y: top + y * scale, id }),
    clip: (box) => {
      const [x0, y0, x1, y1] = onPage(box).map(Math.round);
      return { x: x0, y: y0, width: x1 - x0, height: y1 - y0 };
    },
    inClip: (box, clip, pixelsPerPoint) => {
      const [x0, y0, x1, y1] = onPage(box);
      return [x0 - clip.x, y0 - clip.y, x1 - clip.x, y1 - clip.y].map((v) => Math.round(v * pixelsPerPoint));
    },
  };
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
    // The browser build names its own package: the advertising wrapper has no complaint.
    assert.ok(page.messages.some((m) => m.includes('Package Name IS :com.loomshine.game')), 'the package name is logged');
    await page.browserContext().close();
  });

  test('a wide window shows the portrait frame with the room\'s floor filling the bars', async () => {
    const page = await open(`${LEVEL1}&frames=${FRAMES}&dt=${STEP}`, { width: 1280, height: 720 });
    await finished(page);
    const shot = await screenshot(page);
    // 720 / 1920 of the frame's width is 405 pixels, centred.
    const left = Math.round((1280 - 405) / 2);
    const native = nativeFrame(FRAMES);
    // The bars show the floor the frame shows left of the carpet, mirrored outward: its colours,
    // nothing black.
    const floor = mean(native, [0, 400, 100, 1600], 2);
    for (const bar of [[0, 0, left - 2, 720], [left + 407, 0, 1280, 720]]) {
      const colour = mean(shot, bar);
      colour.forEach((v, c) => assert.ok(Math.abs(v - floor[c]) < 30, `bar ${bar}, channel ${c}: ${v} against the floor's ${floor[c]}`));
    }
    const frame = mean(shot, [left + 2, 2, left + 403, 718]);
    const expected = mean(native, [0, 0, WIDTH, HEIGHT], 2);
    frame.forEach((v, c) => assert.ok(Math.abs(v - expected[c]) < 6, `channel ${c}: ${v} against ${expected[c]}`));
    await page.browserContext().close();
  });

  test('on every phone shape and a tablet a finger drags the vacuum while a second one taps, and the tap lets sound play', async () => {
    const page = await open(LEVEL1, { ...PORTRAIT_SHAPES[0], isMobile: true, hasTouch: true });
    await untilOpeningEnds(page);
    // Sound starts suspended in a phone's browser until a tap: stand in for that.
    await page.evaluate(() => Promise.all(window.loomshine.audioContexts.map((c) => c.suspend())));
    for (const shape of PORTRAIT_SHAPES) {
      // The page takes the shape; the head is back in its ring from the last drag.
      await page.setViewport({ ...shape, isMobile: true, hasTouch: true });
      await framesPass(page, 90);
      const touch = await touchScreen(page, shape);
      // Only the part of the page the head crosses, from its ring to the finger's end.
      const clip = touch.clip([450, 800, 790, 1720]);
      const before = decodePng(Buffer.from(await page.screenshot({ encoding: 'binary', clip })));
      await touch.send('touchStart', [touch.at(VACUUM_HEAD, 1)]);
      for (let i = 1; i <= 30; ++i) {
        const finger = { x: VACUUM_HEAD.x - 6 * i, y: VACUUM_HEAD.y - 24 * i };
        await touch.send('touchMove', [touch.at(finger, 1)]);
        if (i === 10) await touch.send('touchStart', [touch.at(finger, 1), touch.at({ x: 200, y: 200 }, 2)]);
        // A move without the second finger lifts it.
        if (i === 15) await touch.send('touchMove', [touch.at(finger, 1)]);
        await framesPass(page, 1);
      }
      await framesPass(page, 10);
      const held = decodePng(Buffer.from(await page.screenshot({ encoding: 'binary', clip })));
      await touch.send('touchEnd', []);
      // The vacuum's head left its ring and follows the first finger to (520, 900).
      const inClip = (box) => touch.inClip(box, clip, held.width / clip.width);
      assert.ok(changedShare(before, held, inClip([640, 1664, 790, 1720])) > 0.5, `${shape.name}: the head left its ring`);
      assert.ok(changedShare(before, held, inClip([450, 800, 600, 990])) > 0.3, `${shape.name}: the head is under the finger`);
    }
    await until(page, () => window.loomshine.audioContexts.every((c) => c.state === 'running'), 'sound after the tap', 600);
    assert.ok((await page.evaluate(() => window.loomshine.audioContexts.length)) > 0);
    assert.deepEqual(page.errors, []);
    await page.browserContext().close();
  });

  test('the bot finishes level 1 by touch, the program ends in the page, and the progress is there after a reload', async () => {
    const page = await open(`${LEVEL1}&autoplay`);
    await until(page, () => window.loomshine.firstFrameMs !== null, 'the first frame');
    const start = Date.now();
    // The level records its completion when the next button is pressed; the page keeps it.
    await until(page, () => JSON.parse(localStorage.getItem('loomshine.prefs') || '{}').Level1 === 1,
      'level 1 stored in the page\'s storage', 60 * 600);
    console.log(`level 1 finished ${((Date.now() - start) / 1000).toFixed(1)} s after the first frame`);
    // Back at the level grid the bot leaves the game, as a player would.
    await finished(page, 'thanks', 3600);
    // Another start: the preferences come back from the browser's storage.
    await page.goto(`${base}?${LEVEL1}&autoplay&seconds=5&dump`);
    await finished(page);
    const state = await stateDump(page);
    assert.equal(state.prefs.Level1, 1);
    assert.equal(state.prefs.Level, 1);
    console.log(`frame rate while the bot plays: ${(state.frames / state.realTime).toFixed(1)} frames a second`);
    assert.equal((await storedPreferences(page)).Level1, 1);
    await page.browserContext().close();
  });

  test('a person finishes level 1 by touch on a tall phone, and the progress is there when the game is opened again', async () => {
    const phone = { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };
    const page = await open(LEVEL1, phone);
    await untilOpeningEnds(page);
    const touch = await touchScreen(page, phone);
    const stored = () => page.evaluate(() => JSON.parse(localStorage.getItem('loomshine.prefs') || '{}').Level1 === 1);
    // Each tool waits at the ring: a stroke picks it up there and sweeps the carpet row by row,
    // a step each frame the page draws, as a finger would; the next tool comes while it is lifted.
    let strokes = 0;
    for (; !(await stored()); ++strokes) {
      assert.ok(strokes < 40, 'level 1 was not finished after 40 strokes');
      let at = VACUUM_HEAD;
      await touch.send('touchStart', [touch.at(at, 1)]);
      for (const corner of sweepRows(strokes % 2 === 1)) {
        const steps = Math.max(1, Math.ceil(Math.hypot(corner.x - at.x, corner.y - at.y) / STROKE_STEP));
        for (let i = 1; i <= steps; ++i) {
          const p = { x: at.x + ((corner.x - at.x) * i) / steps, y: at.y + ((corner.y - at.y) * i) / steps };
          await touch.send('touchMove', [touch.at(p, 1)]);
          await nextFrame(page);
        }
        at = corner;
      }
      await touch.send('touchEnd', []);
      await framesPass(page, 30);
    }
    console.log(`level 1 finished by ${strokes} strokes`);
    assert.deepEqual(page.errors, []);
    // The game opened again: the preferences come back from the browser's storage.
    const context = page.browserContext();
    await page.close();
    const again = await open(`${LEVEL1}&autoplay&seconds=5&dump`, phone, { context });
    await finished(again);
    const state = await stateDump(again);
    assert.equal(state.prefs.Level1, 1);
    assert.equal(state.prefs.Level, 1);
    console.log(`frame rate while the bot plays: ${(state.frames / state.realTime).toFixed(1)} frames a second`);
    assert.equal((await storedPreferences(again)).Level1, 1);
    await context.close();
  });

  test('on a phone, a small phone and a tablet the room fills the screen; a landscape phone asks to be turned, and the game waits', async () => {
    const shapes = [
      { name: 'phone', width: 412, height: 915, deviceScaleFactor: 2.625 },
      { name: 'small-phone', width: 360, height: 740, deviceScaleFactor: 2 },
      { name: 'tablet', width: 820, height: 1180, deviceScaleFactor: 2 },
      { name: 'landscape-phone', width: 915, height: 412, deviceScaleFactor: 2.625, isLandscape: true },
    ];
    // LOOM_WEB_SHOTS names a folder for the pictures (docs/ keeps them).
    const shots = process.env.LOOM_WEB_SHOTS;
    // The pictures show the level settled; the check needs only its room.
    const frames = shots ? FRAMES : 20;
    const turnShown = (page) => page.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none');
    const keepShot = async (page, shape) => {
      const clip = { x: 0, y: 0, width: shape.width, height: shape.height, scale: 1 / shape.deviceScaleFactor };
      if (shots) writeFileSync(join(shots, `web-${shape.name}.png`), await page.screenshot({ clip }));
    };
    for (const shape of shapes) {
      const page = await open(`${LEVEL1}&frames=${frames}&dt=${STEP}`, { ...shape, isMobile: true, hasTouch: true });
      if (shape.isLandscape) {
        // Behind the picture asking to turn the phone the game sleeps, as in a hidden tab; turned
        // upright, it plays on.
        await until(page, () => window.loomshine.sleeping, 'the sleep behind the picture asking to turn the phone', 1800);
        assert.ok(await turnShown(page), 'the picture asking to turn the phone');
        const asleep = await page.evaluate(() => Module.host.frames);
        for (let i = 0; i < 30; ++i) await nextFrame(page);
        assert.equal(await page.evaluate(() => Module.host.frames), asleep, 'the game ran behind the picture');
        await keepShot(page, shape);
        await page.setViewport({ ...shape, width: shape.height, height: shape.width, isLandscape: false, isMobile: true, hasTouch: true });
        await finished(page);
        assert.equal(await turnShown(page), false, 'the picture asking to turn the phone, upright');
        await page.browserContext().close();
        continue;
      }
      await finished(page);
      const { canvasWidth, cssWidth } = await page.evaluate(() => ({ canvasWidth: canvas.width, cssWidth: canvas.clientWidth }));
      // Beyond twice the page's pixels the canvas only costs frames.
      assert.ok(canvasWidth <= 2 * cssWidth + 1, `${shape.name}: canvas ${canvasWidth} pixels wide for ${cssWidth} of the page`);
      assert.equal(await turnShown(page), false, `${shape.name}: the picture asking to turn the phone`);
      const shot = await screenshot(page);
      await keepShot(page, shape);
      // Where the frame leaves room (above and below on phones, beside it on the tablet), the floor is seen, not black.
      const edge = shape.name === 'tablet' ? [0, 0, 20, shot.height] : [0, 0, shot.width, 20];
      assert.ok(mean(shot, edge, 2).some((v) => v > 60), `${shape.name}: the edge ${edge} is black`);
      await page.browserContext().close();
    }
  });

  test('on a notched phone the frame keeps clear of the safe-area insets', async () => {
    const notched = { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
    const page = await open(`${LEVEL1}&frames=${FRAMES}&dt=${STEP}`, notched, { insets: { top: 48, right: 0, bottom: 24, left: 0 } });
    await finished(page);
    assert.deepEqual(await page.evaluate(() => Module.host.safeArea), [48, 0, 24, 0]);
    // The frame fits the 360 x 568 between the insets: the settings and skip buttons at its top
    // come out below the notch, where the headless program's frame has them.
    const scale = (640 - 48 - 24) / HEIGHT, left = (360 - WIDTH * scale) / 2;
    const shot = await screenshot(page);
    const native = nativeFrame(FRAMES);
    const onPage = ([x0, y0, x1, y1]) => [x0 * scale + left, y0 * scale + 48, x1 * scale + left, y1 * scale + 48]
      .map((v) => Math.round(v * notched.deviceScaleFactor));
    for (const [what, box] of [['settings', [950, 60, 1040, 140]], ['skip', [900, 195, 1030, 245]], ['carpet', [300, 800, 700, 1100]]]) {
      const expected = mean(native, box), seen = mean(shot, onPage(box));
      expected.forEach((v, c) => assert.ok(Math.abs(seen[c] - v) < 25, `${what}, channel ${c}: ${seen[c]} against ${v}`));
    }
    assert.deepEqual(page.errors, []);
    await page.browserContext().close();
  });

  test('only one tab runs the game; another takes it over with the newest progress, and a stale copy never overwrites it', async () => {
    const first = await open('');
    await until(first, () => JSON.parse(localStorage.getItem('loomshine.prefs') || '{}').ConsentSet === 1,
      'the first tab\'s first save');
    const second = await open('', PHONE, { context: first.browserContext() });
    await until(second, () => window.loomshine.screen === 'elsewhere', 'the second tab\'s notice');
    assert.equal(await second.evaluate(() => window.loomshine.started), false);
    // A copy of the game in a browser without locks reads the preferences as they are now.
    const stale = await open('', PHONE, {
      context: first.browserContext(),
      prepare: () => Object.defineProperty(Navigator.prototype, 'locks', { get: () => undefined }),
    });
    await until(stale, () => window.loomshine.firstFrameMs !== null, 'the stale copy\'s first frame');

    // The first tab earns something: the privacy notice is accepted.
    await first.bringToFront();
    await first.touchscreen.tap(270, 630);  // ACCEPT, at half the logical pixels
    await until(first, () => JSON.parse(localStorage.getItem('loomshine.prefs') || '{}').Privacy === 1,
      'the accepted notice\'s save');
    // The stale copy changes a setting of its own older preferences, as a player turning the
    // music off would: it may not write them, and it stops.
    await stale.evaluate(() => {
      const prefs = JSON.parse(Module.FS.readFile('/data/prefs.json', { encoding: 'utf8' }));
      Module.FS.writeFile('/data/prefs.json', JSON.stringify({ ...prefs, Music: 0 }));
    });
    await untilBehind(stale, first, () => window.loomshine.screen === 'elsewhere', 'the stale copy\'s stop');
    // It says that it kept nothing of its own, as a second game on a locked preference file does.
    assert.equal(await stale.evaluate(() => document.getElementById('unsaved').hidden), false);
    assert.ok(stale.messages.some((m) => m.includes('this copy of the game saves nothing')));
    const kept = await storedPreferences(first);
    assert.equal(kept.Privacy, 1);
    assert.notEqual(kept.Music, 0);

    // The second tab takes over while the browser has frozen the first: it says that it waits
    // for the other tab. Once the first wakes, it saves and stops, and the second starts from
    // what it saved.
    await second.bringToFront();
    const lifecycle = await first.createCDPSession();
    await lifecycle.send('Page.setWebLifecycleState', { state: 'frozen' });
    await second.click('#take-over');
    await until(second, () => window.loomshine.screen === 'waiting', 'the second tab\'s wait', 600);
    assert.equal(await second.evaluate(() => getComputedStyle(document.getElementById('waiting')).display), 'flex');
    for (let i = 0; i < 30; ++i) await nextFrame(second);
    assert.equal(await second.evaluate(() => window.loomshine.screen), 'waiting');
    await lifecycle.send('Page.setWebLifecycleState', { state: 'active' });
    await untilBehind(first, second, () => window.loomshine.screen === 'elsewhere' && !window.loomshine.running,
      'the first tab\'s stop');
    assert.equal(await first.evaluate(() => document.getElementById('unsaved').hidden), true);
    await until(second, () => window.loomshine.firstFrameMs !== null, 'the second tab\'s first frame');
    const taken = await second.evaluate(() => JSON.parse(Module.FS.readFile('/data/prefs.json', { encoding: 'utf8' })));
    assert.equal(taken.Privacy, 1);
    for (const page of [first, second, stale]) assert.deepEqual(page.errors, []);
    await first.browserContext().close();
  });

  test('history back and Escape are the back key, going back one screen; vibration reaches the browser; YES saves and thanks the player, who may start again', async () => {
    const accepted = () => {
      if (!localStorage.getItem('loomshine.prefs')) localStorage.setItem('loomshine.prefs', '{"Privacy":1}');
      window.vibrations = [];
      navigator.vibrate = (milliseconds) => window.vibrations.push(milliseconds) > 0;
    };
    // History back goes back one screen: from the mode selection to the main menu.
    const page = await open('scene=SelectionMode1', PHONE, { prepare: accepted });
    await until(page, () => window.loomshine.firstFrameMs !== null, 'the first frame');
    await framesPass(page, 3);
    await page.evaluate(() => history.back());
    await logged(page, 'Cmaera Vlaue');  // the main menu has started
    // Taps at half the logical pixels, a few frames apart so that each is a press and a release.
    const tap = async (x, y) => {
      await page.touchscreen.tap(x, y);
      await framesPass(page, 3);
    };
    // Settings, then the vibration switch off and on again: switching it on vibrates once.
    await tap(420, 775);
    await tap(370, 532);
    await tap(370, 532);
    await until(page, () => window.vibrations.length > 0, 'the vibration');
    assert.deepEqual(await page.evaluate(() => window.vibrations), [400]);
    await tap(445, 285);  // closes the settings
    const address = page.url();
    // On the main menu the back key asks whether to leave; the page stays where it is.
    await page.evaluate(() => history.back());
    await logged(page, 'Exit Button Pressed');
    assert.equal(page.url(), address);
    await tap(360, 565);  // NO
    await page.keyboard.press('Escape');
    await logged(page, 'Exit Button Pressed', 2);
    await page.touchscreen.tap(180, 565);  // YES: the game ends, so no frames follow
    await finished(page, 'thanks');
    assert.equal((await storedPreferences(page)).ConsentSet, 1);  // saved on the way out
    await Promise.all([page.waitForNavigation(), page.click('#play-again')]);
    await until(page, () => window.loomshine.firstFrameMs !== null, 'the first frame of the game started again');
    assert.equal(await page.evaluate(() => window.loomshine.screen), null);
    assert.deepEqual(page.errors, []);
    await page.browserContext().close();
  });

  test('a card shared from the collection is downloaded as its PNG where the page cannot share files', async () => {
    const finishedLevel = () => {
      if (!localStorage.getItem('loomshine.prefs')) localStorage.setItem('loomshine.prefs', '{"Privacy":1,"Level1":1}');
      // A page that may share files would open the device's share sheet instead.
      Object.defineProperty(Navigator.prototype, 'canShare', { get: () => undefined });
    };
    const page = await open('scene=CollectionScene', PHONE, { prepare: finishedLevel });
    const downloads = mkdtempSync(join(folder, 'downloads-'));
    const browserSession = await browser.target().createCDPSession();
    await browserSession.send('Browser.setDownloadBehavior',
      { behavior: 'allowAndName', downloadPath: downloads, eventsEnabled: true, browserContextId: page.browserContext().id });
    const download = { name: null, file: null };
    browserSession.on('Browser.downloadWillBegin', (e) => { download.name = e.suggestedFilename; });
    browserSession.on('Browser.downloadProgress', (e) => { if (e.state === 'completed') download.file = join(downloads, e.guid); });
    await until(page, () => window.loomshine.firstFrameMs !== null, 'the first frame');
    await framesPass(page, 3);
    // The first card, then the share button of its before and after (half the logical pixels).
    for (const [x, y] of [[152, 230], [355, 805]]) {
      await page.touchscreen.tap(x, y);
      await framesPass(page, 3);
    }
    for (let drawn = 0; !download.file; ++drawn) {
      assert.ok(drawn < 36000, 'the card had not been downloaded 36000 frames later');
      await nextFrame(page);
    }
    assert.match(download.name, /^Level 1 \d{4}-\d\d-\d\d\.png$/);
    const card = decodePng(readFileSync(download.file));
    assert.deepEqual([card.width, card.height], [1080, 1350]);
    await logged(page, `Downloaded ${download.name}`);
    assert.deepEqual(page.errors, []);
    await browserSession.detach();
    await page.browserContext().close();
  });

  test('a hidden tab draws no frames until it is shown again', async () => {
    const page = await open(LEVEL1);
    await until(page, () => window.loomshine.firstFrameMs !== null, 'the first frame');
    await page.evaluate(() => {
      window.drawCalls = 0;
      for (const context of [WebGLRenderingContext, WebGL2RenderingContext]) {
        for (const name of ['drawArrays', 'drawElements']) {
          const draw = context.prototype[name];
          context.prototype[name] = function (...args) {
            ++window.drawCalls;
            return draw.apply(this, args);
          };
        }
      }
    });
    await until(page, () => window.drawCalls > 0, 'a draw call');
    // Another tab in front hides this one; the game goes to sleep at its next frame.
    const front = await page.browserContext().newPage();
    await untilBehind(page, front, () => window.loomshine.sleeping, 'the hidden game\'s sleep');
    const before = await page.evaluate(() => (window.drawsBefore = window.drawCalls));
    for (let i = 0; i < 120; ++i) await nextFrame(front);
    assert.equal(await page.evaluate(() => window.drawCalls), before, 'frames were drawn while hidden');
    await front.close();
    await page.bringToFront();
    await until(page, () => window.drawCalls > window.drawsBefore, 'a frame drawn once shown again');
    assert.equal(await page.evaluate(() => window.loomshine.sleeping), false);
    assert.deepEqual(page.errors, []);
    await page.browserContext().close();
  });

  test('an address option the program refuses, or a run of no frames, ends on a screen of the page, not on the loading screen', async () => {
    // The address, the exit code, the page's screen, what it says.
    const cases = [
      ['scene=../../x', 3, 'failed', "Error: --scene: unknown scene '../../x'"],
      ['scene=CarpetCleaningScene1000001', 3, 'failed', "Error: --scene: unknown scene 'CarpetCleaningScene1000001'"],
      ['frames=-1', 2, 'failed', "--frames: '-1' is not a whole number of 0 or more"],
      ['dt=0', 2, 'failed', "--dt: '0' is not a finite number above 0"],
      ['network=bogus', 2, 'failed', '--network: '],
      ['frames=0', 0, 'ended', 'The game has ended.'],
    ];
    const context = await browser.createBrowserContext();
    for (const [query, code, screen, text] of cases) {
      const page = await open(query, PHONE, { context });
      await until(page, () => window.loomshine.screen !== null, `a screen at the end of ?${query}`, 3600);
      const shown = await page.evaluate(() => ({
        code: window.loomshine.exitCode,
        screen: window.loomshine.screen,
        text: document.querySelector('.screen.shown').innerText,
        loading: getComputedStyle(document.getElementById('status')).display,
      }));
      assert.deepEqual([shown.code, shown.screen, shown.loading], [code, screen, 'none'], query);
      assert.ok(shown.text.includes(text), `?${query}: "${shown.text}"`);
      await lockReleased(page);
      assert.deepEqual(page.errors, [], query);
      if (query === cases[0][0]) {
        // The button starts the game without the options.
        await Promise.all([page.waitForNavigation(), page.click('#start-plain')]);
        assert.equal(page.url(), base);
        await until(page, () => window.loomshine.firstFrameMs !== null, 'the first frame without the options');
      }
      await page.close();
    }
    await context.close();
  });

  test('with the browser\'s storage full or blocked the player is told that progress cannot be kept, and it is kept once the storage takes it', async () => {
    const refusals = {
      full: () => {
        const set = Storage.prototype.setItem;
        Storage.prototype.setItem = function (...args) {
          if (!window.storageFreed) throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
          return set.apply(this, args);
        };
      },
      blocked: () => {
        const owner = [window, Window.prototype].find((o) => Object.getOwnPropertyDescriptor(o, 'localStorage'));
        const storage = Object.getOwnPropertyDescriptor(owner, 'localStorage').get;
        Object.defineProperty(window, 'localStorage', {
          configurable: true,
          get() {
            if (!window.storageFreed) throw new DOMException('Access is denied for this document.', 'SecurityError');
            return storage.call(window);
          },
        });
      },
    };
    const notice = () => getComputedStyle(document.getElementById('storage-notice')).display !== 'none';
    for (const [name, refuse] of Object.entries(refusals)) {
      const page = await open('', PHONE, { prepare: refuse });
      await until(page, () => window.loomshine.firstFrameMs !== null && !window.loomshine.storageWorks, `${name}: the refused save`);
      assert.ok(await page.evaluate(notice), `${name}: the notice`);
      await page.evaluate(() => { window.storageFreed = true; });
      await until(page, () => JSON.parse(localStorage.getItem('loomshine.prefs') || '{}').ConsentSet === 1, `${name}: the save once the storage takes it`);
      assert.equal(await page.evaluate(notice), false, `${name}: the notice once saved`);
      assert.deepEqual(page.errors, [], name);
      await page.browserContext().close();
    }
  });

  test('of two tabs opened at once the one in front gets the game', async () => {
    const context = await browser.createBrowserContext();
    const blank = await context.newPage();
    // The tab in the background loads first: it asks for the game only once it is shown.
    const behind = await open('', PHONE, { context, behind: blank });
    await behind.evaluate(() => navigator.locks.query());
    const front = await open('', PHONE, { context });
    await until(front, () => window.loomshine.firstFrameMs !== null || window.loomshine.screen !== null, 'the front tab\'s start');
    assert.equal(await front.evaluate(() => window.loomshine.screen), null);
    await behind.bringToFront();
    await until(behind, () => window.loomshine.screen === 'elsewhere', 'the notice of the tab brought to the front');
    assert.equal(await behind.evaluate(() => window.loomshine.started), false);
    for (const page of [front, behind]) assert.deepEqual(page.errors, []);
    await context.close();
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

  test('with the network gone a reload plays from the offline worker, also after its cache was cleared, and a new build takes over', async () => {
    const work = mkdtempSync(join(tmpdir(), 'loomshine-site-'));
    let server = await ownServer(process.env.LOOM_WEB_SITE);
    const port = server.address().port;
    try {
      const page = await open(SHORT_RUN, PHONE, { address: server.url });
      await finished(page);
      await controlled(page);
      // The browser's cache storage cleared while the worker stays: the next visit fills it again
      // (at once, as one: a worker's cache takes all of its files or none).
      await page.evaluate(async () => Promise.all((await caches.keys()).map((name) => caches.delete(name))));
      await page.reload();
      await finished(page);
      await until(page, () => {
        caches.keys()
          .then((names) => Promise.all(names.map((name) => caches.open(name).then((cache) => cache.keys()))))
          .then((lists) => { window.keptFiles = lists.flat().length; });
        return window.keptFiles > 0;
      }, 'the emptied cache filled again', 3600);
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
