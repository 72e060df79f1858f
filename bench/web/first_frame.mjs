// Start-up of the browser version in headless Chromium on an emulated phone (412 x 915 at pixel
// ratio 2.625): time from navigation to the first frame on a first visit (empty browser) and on
// the repeat visit after it (offline worker in place), over loopback and over Chromium's network
// emulation at 9 Mbit/s with a 40 ms round trip. Prints each run and the medians; asserts nothing.
// Usage, after scripts/web/test.sh has built the site and fetched the browser driver:
//   LOOM_WEB_NODE_MODULES=$(ls -d /var/cache/loomshine-web/node-*/node_modules) \
//     node bench/web/first_frame.mjs build-web/site [RUNS]
import { createRequire } from 'node:module';
import { join } from 'node:path';

import { serve } from '../../scripts/web/serve.mjs';

const [site, runs = '5'] = process.argv.slice(2);
const require = createRequire(join(process.env.LOOM_WEB_NODE_MODULES, 'noop.js'));
const puppeteer = require('puppeteer-core');
const PHONE = { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };
const NETWORKS = {
  loopback: null,
  '9 Mbit/s, 40 ms': { offline: false, latency: 40, downloadThroughput: 9e6 / 8, uploadThroughput: 9e6 / 8 },
};
const WAIT = { timeout: 300000 };

const server = await serve(site);
const address = `http://127.0.0.1:${server.address().port}/?scene=CarpetCleaningScene`;
const browser = await puppeteer.launch({
  executablePath: process.env.LOOM_CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader'],
});

async function firstFrame(page) {
  await page.goto(address, { waitUntil: 'domcontentloaded' });
  await page.waitForFunction(() => window.loomshine.firstFrameMs !== null, WAIT);
  return page.evaluate(() => window.loomshine.firstFrameMs);
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
try {
  for (const [name, conditions] of Object.entries(NETWORKS)) {
    const first = [], repeat = [];
    for (let run = 0; run < Number(runs); ++run) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport(PHONE);
      const cdp = await page.createCDPSession();
      await cdp.send('Network.enable');
      if (conditions) await cdp.send('Network.emulateNetworkConditions', conditions);
      first.push(await firstFrame(page));
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, WAIT);
      repeat.push(await firstFrame(page));
      console.log(`${name}: first visit ${first.at(-1).toFixed(0)} ms, repeat visit ${repeat.at(-1).toFixed(0)} ms`);
      await context.close();
    }
    console.log(`${name}: medians ${median(first).toFixed(0)} ms and ${median(repeat).toFixed(0)} ms over ${runs} runs`);
  }
} finally {
  await browser.close();
  server.close();
}
