// Frames a second of built browser versions in headless Chromium on an emulated phone, taken
// one after the other in the same browser: level 1 played by the bot, and the main menu with
// nothing touched. Each run lasts SECONDS of game time; the figure is the program's own frame
// count over its real time, from its state dump.
// Usage: node scripts/web/frame_rate.mjs SECONDS SITE_FOLDER... (LOOM_WEB_NODE_MODULES as for the test)
import { createRequire } from 'node:module';
import { join } from 'node:path';

import { serve } from './serve.mjs';

const require = createRequire(join(process.env.LOOM_WEB_NODE_MODULES, 'noop.js'));
const puppeteer = require('puppeteer-core');

const [seconds, ...sites] = process.argv.slice(2);
const PHONE = { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };
const RUNS = JSON.parse(process.env.RUNS || 'null') || { level1: 'scene=CarpetCleaningScene&autoplay', menu: '' };

const browser = await puppeteer.launch({
  executablePath: process.env.LOOM_CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader'],
});
const servers = await Promise.all(sites.map((site) => serve(site)));
try {
  for (const [name, query] of Object.entries(RUNS)) {
    for (const [i, site] of sites.entries()) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport(PHONE);
      await page.goto(`http://127.0.0.1:${servers[i].address().port}/?${query}&seconds=${seconds}&dump`);
      await page.waitForFunction(() => window.loomshine.exitCode !== null || window.loomshine.error,
        { timeout: (Number(seconds) * 20 + 60) * 1000, polling: 500 });
      const state = JSON.parse(await page.evaluate(() => Module.FS.readFile('/data/state.json', { encoding: 'utf8' })));
      console.log(`${name} ${site}: ${state.frames} frames in ${state.realTime.toFixed(1)} s, ` +
        `${(state.frames / state.realTime).toFixed(1)} frames a second`);
      await context.close();
    }
  }
} finally {
  await browser.close();
  servers.forEach((s) => s.close());
}
