// The game in a tab the player leaves: nothing is drawn while the tab is
// hidden, what changed meanwhile shows as soon as it is back, and a page the
// browser froze for seconds wakes to one timer event, never a burst of them.
//
// Usage: node hidden_tab.mjs WEB_DIR
import assert from 'node:assert/strict';
import puppeteer from 'puppeteer-core';
import { launchChromium } from './chromium.mjs';
import { serve } from './static_server.mjs';

const [webDir] = process.argv.slice(2);
if (!webDir) {
  console.error('usage: node hidden_tab.mjs WEB_DIR');
  process.exit(2);
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const { server, origin } = await serve(webDir);
const browser = await launchChromium(puppeteer, ['--window-size=800,600']);
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 800, height: 600, deviceScaleFactor: 1 });
  // Every picture the game puts on the canvas, with the page's time.
  await page.evaluateOnNewDocument(() => {
    window.odnushkaDraws = [];
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (...args) {
      window.odnushkaDraws.push(performance.now());
      return put.apply(this, args);
    };
  });
  await page.goto(`${origin}/index.html?record`, { waitUntil: 'load' });
  await page.waitForFunction(() => window.Module && Module.odnushkaFirstFrame, { timeout: 10000 });
  const draws = () => page.evaluate(() => window.odnushkaDraws.length);
  // The hunger bar's right end, in canvas pixels: it shrinks a pixel every three seconds.
  const barEnd = () => page.evaluate(() => {
    const row = document.getElementById('canvas').getContext('2d').getImageData(640, 47, 100, 1).data;
    let end = 0;
    for (let x = 0; x < 100; ++x) if (row[4 * x + 1] > 150 && row[4 * x] < 80) end = 640 + x + 1;
    return end;
  });

  // Another tab in front for five seconds.
  const before = await barEnd();
  const other = await browser.newPage();
  await other.goto('about:blank');
  await other.bringToFront();
  assert.equal(await page.evaluate(() => document.visibilityState), 'hidden');
  const hiddenDraws = await draws();
  await sleep(5000);
  assert.equal(await draws(), hiddenDraws, 'nothing is drawn in a hidden tab');
  await page.bringToFront();
  await page.waitForFunction((n) => window.odnushkaDraws.length > n, {}, hiddenDraws);
  const after = await barEnd();
  assert.ok(after < before, `the hunger bar shows what it lost meanwhile (${before} then ${after})`);
  console.log(`hidden for 5 s: no drawing; back: the bar end from ${before} to ${after} px`);

  // Frozen for five seconds, as a browser does with a tab it puts to sleep.
  const cdp = await page.target().createCDPSession();
  const timers = async () => (await page.evaluate(() => UTF8ToString(Module._odnushka_session())))
    .split('\n').filter((l) => l.startsWith('0 ')).map((l) => Number(l.split(' ')[1]));
  const frozenAt = (await timers()).length;
  await cdp.send('Page.setWebLifecycleState', { state: 'frozen' });
  await sleep(5000);
  await cdp.send('Page.setWebLifecycleState', { state: 'active' });
  // The timers run again once the page wakes: the first two wake-ups after
  // the stall, however long a busy machine takes to give them, are apart by
  // their events' own times, not a burst.
  await page.waitForFunction((n) => UTF8ToString(Module._odnushka_session()).split('\n')
    .filter((l) => l.startsWith('0 ')).length >= n + 2, { polling: 100 }, frozenAt);
  const woken = (await timers()).slice(frozenAt);
  const firstTwo = woken.slice(0, 2);
  assert.ok(firstTwo[1] - firstTwo[0] >= 500, `one wake-up after the stall, not a burst: ${woken.join(', ')}`);
  console.log(`frozen for 5 s: timer events after waking at ${woken.join(', ')} ms`);
} finally {
  await browser.close();
  server.close();
}
