// The tour of the game in every browser engine a player may have, with real
// input events: headless Chromium with a keyboard and a mouse and, in its
// device emulation, by touch alone on a phone held both ways and a tablet;
// headless Firefox ESR; WebKitGTK on a private X server. At each step the canvas must show exactly what the
// native compositor draws after the same events, lie wholly in the visible
// viewport, and no request may leave the page's origin.
//
// Usage: node tour.mjs WEB_DIR SESSION_FRAMES_BINARY [chromium|firefox|webkit]...
import puppeteer from 'puppeteer-core';
import { launchChromium } from './chromium.mjs';
import { compareWithNative } from './native_frames.mjs';
import { finger, keyboardAndMouse } from './players.mjs';
import { serve } from './static_server.mjs';
import { takeTour } from './tour_steps.mjs';
import { webkitTour } from './webkit.mjs';

const [webDir, sessionFrames, ...wanted] = process.argv.slice(2);
if (!webDir || !sessionFrames) {
  console.error('usage: node tour.mjs WEB_DIR SESSION_FRAMES_BINARY [chromium|firefox|webkit]...');
  process.exit(2);
}
const engines = wanted.length ? wanted : ['chromium', 'firefox', 'webkit'];

const { server, origin } = await serve(webDir);
const faults = [];

// One tour in a fresh page of a puppeteer browser.
async function tour(browser, label, viewport, player) {
  const page = await browser.newPage();
  try {
    await page.setViewport(viewport);
    const requests = [];
    page.on('request', (r) => requests.push(r.url()));
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    await page.goto(`${origin}/index.html?record`, { waitUntil: 'load' });
    await page.waitForFunction(() => window.Module && Module.odnushkaFirstFrame, { timeout: 10000 });
    const firstFrame = await page.evaluate(() => Module.odnushkaFirstFrame);
    const shots = await takeTour(player(page), (fault) => faults.push(`${label}: ${fault}`));
    const session = await page.evaluate(() => UTF8ToString(Module._odnushka_session()));
    const { lines, same } = compareWithNative(sessionFrames, session, shots, label);
    console.log(lines.join('\n'));
    if (!same) faults.push(`${label}: the canvas differs from the native frames`);
    const foreign = requests.filter((u) => !u.startsWith(origin + '/'));
    if (foreign.length) faults.push(`${label}: requests left the origin: ${foreign.join(' ')}`);
    if (errors.length) faults.push(`${label}: page errors: ${errors.join(' ')}`);
    console.log(`${label}: first frame at ${firstFrame.toFixed(0)} ms, ${requests.length} requests, all to ${origin}`);
    return page;
  } catch (e) {
    faults.push(`${label}: ${e.stack || e}`);
    return page;
  }
}

// After the end nothing runs on: no timer, no event.
async function stillAfterTheEnd(page, label) {
  const count = () => page.evaluate(() => UTF8ToString(Module._odnushka_session()).split('\n').filter((l) => l).length);
  const before = await count();
  // The decay timers tick every second: a second and a bit would show one.
  await page.evaluate(() => new Promise((done) => setTimeout(done, 1100)));
  if ((await count()) !== before) faults.push(`${label}: events after the end`);
}

// Once loaded, the game plays with the network cut: its own server gone
// and the browser offline, reloaded from the files its worker kept, it
// draws and walks.
async function offline(browser) {
  const label = 'chromium offline';
  const own = await serve(webDir);
  const page = await browser.newPage();
  try {
    await page.setViewport({ width: 800, height: 600, deviceScaleFactor: 1 });
    await page.goto(`${own.origin}/index.html?record`, { waitUntil: 'load' });
    await page.evaluate(() => navigator.serviceWorker.ready);
    own.server.close();
    own.server.closeAllConnections();
    await page.setOfflineMode(true);
    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(() => window.Module && Module.odnushkaFirstFrame, { timeout: 10000 });
    await page.keyboard.press('ArrowUp');
    const walked = await page.evaluate(() => UTF8ToString(Module._odnushka_session()).split('\n').filter((l) => l.startsWith('1 ')).length);
    if (walked !== 1) faults.push(`${label}: the Up key reached the game ${walked} times`);
    console.log(`${label}: reloaded from the kept files, the first frame at ${(await page.evaluate(() => Module.odnushkaFirstFrame)).toFixed(0)} ms, the Up key walks`);
  } catch (e) {
    faults.push(`${label}: ${e.stack || e}`);
  } finally {
    await page.close();
    own.server.close();
  }
}

const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
try {
  if (engines.includes('chromium')) {
    const browser = await launchChromium(puppeteer, ['--window-size=800,600']);
    try {
      const desk = await tour(browser, 'chromium 800x600', { width: 800, height: 600, deviceScaleFactor: 1 }, keyboardAndMouse);
      await stillAfterTheEnd(desk, 'chromium 800x600');
      await desk.close();
      const touchRuns = [
        ['chromium phone 390x844 by touch', phone],
        ['chromium phone 844x390 by touch', { ...phone, width: 844, height: 390, isLandscape: true }],
        ['chromium tablet 1024x768 by touch', { width: 1024, height: 768, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true }],
      ];
      for (const [label, viewport] of touchRuns) await (await tour(browser, label, viewport, finger)).close();
      await offline(browser);
    } finally {
      await browser.close();
    }
  }
  if (engines.includes('firefox')) {
    const browser = await puppeteer.launch({
      browser: 'firefox', headless: true, executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
      extraPrefsFirefox: { 'app.update.enabled': false, 'browser.shell.checkDefaultBrowser': false },
    });
    try {
      await (await tour(browser, 'firefox 800x600', { width: 800, height: 600, deviceScaleFactor: 1 }, keyboardAndMouse)).close();
    } finally {
      await browser.close();
    }
  }
  if (engines.includes('webkit')) {
    await webkitTour({ origin, sessionFrames, faults });
  }
} catch (e) {
  faults.push(String(e.stack || e));
} finally {
  server.close();
}
for (const fault of faults) console.error(`FAILED: ${fault}`);
process.exit(faults.length ? 1 : 0);
