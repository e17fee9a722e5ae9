// The page around the game, with a stand-in game script: how it scales the
// canvas, where the keyboard goes, the notice at the end, the licences, and
// that nothing is fetched from outside the page's folder.
//
// Usage: node --test page.test.mjs   (WEB_DIR: the built page, build-web/web)
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { after, before, describe, test } from 'node:test';
import puppeteer from 'puppeteer-core';
import { launchChromium } from './chromium.mjs';
import { serve } from './static_server.mjs';

const here = import.meta.dirname;
const built = resolve(process.env.WEB_DIR || join(here, '..', '..', 'build-web', 'web'));
const gameWidth = 800;
const gameHeight = 600;

let browser, server, served, pageUrl;
const pages = [];

before(async () => {
  // The built page in a folder of its own, the game swapped for the stand-in.
  served = mkdtempSync(join(tmpdir(), 'odnushka-page-'));
  cpSync(built, join(served, 'web'), { recursive: true, filter: (f) => !f.endsWith('.wasm') });
  cpSync(join(here, 'page_stub.js'), join(served, 'web', 'odnushka.js'));
  ({ server } = await serve(served));
  pageUrl = `http://127.0.0.1:${server.address().port}/web/`;
  browser = await launchChromium(puppeteer);
});

after(async () => {
  try {
    for (const page of pages) {
      const leaving = page.requests.filter((url) => !url.startsWith(pageUrl) && !/^(data|blob):/.test(url));
      assert.deepEqual(leaving, [], 'every request stays in the page folder');
      assert.deepEqual(page.errors, [], 'no script error on the page');
    }
  } finally {
    await browser?.close();
    server?.close();
    if (served) rmSync(served, { recursive: true, force: true });
  }
});

async function open({ width = 1024, height = 768, dpr = 1 } = {}) {
  const page = await browser.newPage();
  pages.push(page);
  page.requests = [];
  page.errors = [];
  page.on('request', (request) => page.requests.push(request.url()));
  page.on('pageerror', (error) => page.errors.push(String(error)));
  await page.setViewport({ width, height, deviceScaleFactor: dpr });
  await page.goto(pageUrl, { waitUntil: 'load' });
  await page.waitForFunction(() => window.Module && Module.odnushkaFirstFrame, { timeout: 10000 });
  return page;
}

describe('the canvas scales by whole factors, crisp, centred', () => {
  const cases = [
    { width: 1024, height: 768, dpr: 1, k: 1 },
    { width: 1700, height: 1300, dpr: 1, k: 2 },
    { width: 2560, height: 1300, dpr: 1, k: 2 },
    { width: 1920, height: 1200, dpr: 1, k: 2 },
    { width: 1600, height: 1260, dpr: 1, k: 2 },
    { width: 640, height: 480, dpr: 1, k: 1 },
    { width: 1280, height: 720, dpr: 2, k: 2 },
    { width: 800, height: 600, dpr: 2, k: 1 },
    { width: 1920, height: 1080, dpr: 2, k: 3 },
    { width: 700, height: 500, dpr: 2, k: 1 },
    { width: 1366, height: 768, dpr: 1.5, k: 1 },
    { width: 1600, height: 900, dpr: 1.5, k: 2 },
  ];
  for (const { width, height, dpr, k } of cases) {
    test(`${width}x${height} at devicePixelRatio ${dpr}: ${k} device pixels a game pixel`, async () => {
      const page = await open({ width, height, dpr });
      const box = await page.$eval('#canvas', (c) => ({ ...c.getBoundingClientRect().toJSON(), scale: c.dataset.scale }));
      assert.equal(box.scale, String(k));
      assert.equal(Math.round(box.width * dpr), gameWidth * k);
      assert.equal(Math.round(box.height * dpr), gameHeight * k);
      const left = Math.max(0, Math.floor((Math.floor(width * dpr) - gameWidth * k) / 2));
      const top = Math.max(0, Math.floor((Math.floor(height * dpr) - gameHeight * k) / 2));
      // Layout rounds to 1/64 CSS pixel; painting then snaps to the device pixel.
      assert.ok(Math.abs(box.left * dpr - left) < dpr / 64, `left edge at device pixel ${left}`);
      assert.ok(Math.abs(box.top * dpr - top) < dpr / 64, `top edge at device pixel ${top}`);
      if (width * dpr >= gameWidth && height * dpr >= gameHeight) {
        const link = await page.$eval('footer a', (a) => a.getBoundingClientRect().toJSON());
        assert.ok(link.left >= box.right || link.top >= box.bottom, 'the licences link stays off the canvas');
      }
      await assertCrisp(page, { left, top, k, width: width * dpr, height: height * dpr });
      await page.close();
    });
  }
});

// Every game pixel of a few patches of the stand-in's one-pixel checkerboard
// shows as a k by k block of exactly its colour in the screenshot (device
// pixels). At a fractional devicePixelRatio Chromium covers the canvas's
// outermost ring of device pixels by half, so that ring is left out.
async function assertCrisp(page, { left, top, k, width, height }) {
  const patches = [[0, 0], [397, 293], [gameWidth - 12, gameHeight - 12]]
    .filter(([px, py]) => left + (px + 12) * k <= width && top + (py + 12) * k <= height);
  const shot = await page.screenshot({ encoding: 'base64' });
  const rect = { left, top, right: left + gameWidth * k - 1, bottom: top + gameHeight * k - 1 };
  const faults = await page.evaluate(async (png, patches, k, rect) => {
    const frame = document.getElementById('canvas').getContext('2d')
      .getImageData(0, 0, 800, 600).data;
    const image = new Image();
    image.src = 'data:image/png;base64,' + png;
    await image.decode();
    const copy = new OffscreenCanvas(image.width, image.height);
    const context = copy.getContext('2d');
    context.drawImage(image, 0, 0);
    const shot = context.getImageData(0, 0, image.width, image.height);
    const faults = [];
    for (const [px, py] of patches) {
      for (let y = py; y < py + 12; ++y) {
        for (let x = px; x < px + 12; ++x) {
          const want = frame.slice((y * 800 + x) * 4, (y * 800 + x) * 4 + 3);
          for (let sy = rect.top + y * k; sy < rect.top + (y + 1) * k; ++sy) {
            for (let sx = rect.left + x * k; sx < rect.left + (x + 1) * k; ++sx) {
              if (sx === rect.left || sx === rect.right || sy === rect.top || sy === rect.bottom) continue;
              const i = (sy * shot.width + sx) * 4;
              const got = shot.data.slice(i, i + 3);
              if (got.some((v, c) => v !== want[c])) faults.push(`game pixel ${x},${y} shows ${got} at ${sx},${sy}, not ${want}`);
            }
          }
        }
      }
    }
    return faults.slice(0, 5);
  }, shot, patches, k, rect);
  assert.deepEqual(faults, []);
}

describe('the keyboard stays with the game', () => {
  test('the canvas has the focus on load and takes it back on a click', async () => {
    const page = await open();
    assert.equal(await page.evaluate(() => document.activeElement.id), 'canvas');
    await page.evaluate(() => document.activeElement.blur());
    assert.notEqual(await page.evaluate(() => document.activeElement.id), 'canvas');
    const box = await page.$eval('#canvas', (c) => c.getBoundingClientRect().toJSON());
    await page.mouse.click(box.left + 100, box.top + 100);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'canvas');
    await page.close();
  });

  test('keys that would scroll or press page controls are kept from the browser', async () => {
    const page = await open();
    await page.evaluate(() => {
      window.seenKeys = [];
      window.addEventListener('keydown', (e) => window.seenKeys.push([e.key, e.defaultPrevented]));
    });
    const keys = ['ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'Enter', 'Space',
                  'PageUp', 'PageDown', 'Home', 'End'];
    for (const key of keys) await page.keyboard.press(key);
    const seen = await page.evaluate(() => window.seenKeys);
    assert.deepEqual(seen.map(([, prevented]) => prevented), keys.map(() => true), JSON.stringify(seen));
    await page.close();
  });
});

describe('the end of the game', () => {
  test('hides the canvas, says so in Russian and starts again on Enter', async () => {
    const page = await open();
    await page.evaluate(() => Module.onGameEnded());
    const shown = await page.evaluate(() => ({
      canvas: document.getElementById('canvas').checkVisibility(),
      notice: document.getElementById('ended').checkVisibility(),
      heading: document.querySelector('#ended h1').textContent,
      text: document.querySelector('#ended p').textContent,
      focus: document.activeElement.textContent,
    }));
    assert.deepEqual(shown, {
      canvas: false,
      notice: true,
      heading: 'Игра окончена',
      text: 'Вы вышли из игры. Чтобы сыграть ещё раз, начните заново.',
      focus: 'Начать заново',
    });
    await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.keyboard.press('Enter')]);
    await page.waitForFunction(() => window.Module && Module.odnushkaFirstFrame);
    assert.equal(await page.evaluate(() => document.getElementById('canvas').checkVisibility()), true);
    await page.close();
  });
});

describe('what the page links to', () => {
  test('the favicon is the window icon', async () => {
    const page = await open();
    const head = await page.evaluate(async () => {
      const bytes = new Uint8Array(await (await fetch(document.querySelector('link[rel=icon]').href)).arrayBuffer());
      return Array.from(bytes.slice(0, 4));
    });
    assert.deepEqual(head, [0, 0, 1, 0], 'an ICO file');
    await page.close();
  });

  test('the licences cover the game, its fonts and every library in the wasm, and all resolve', async () => {
    const page = await open();
    await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.click('footer a')]);
    const links = await page.$$eval('a[href^="licenses/"]', (all) => all.map((a) => a.getAttribute('href')));
    const folders = new Set(links.map((href) => href.split('/')[1]));
    for (const name of ['odnushka', 'fonts', 'SDL2', 'freetype', 'harfbuzz', 'SDL2_ttf', 'SDL2_image', 'emscripten']) {
      assert.ok(folders.has(name), `licences of ${name}`);
    }
    // Served as text, so the browser shows a licence instead of downloading it.
    const answers = await page.evaluate(async (links) => Promise.all(
      links.map(async (href) => {
        const reply = await fetch(href);
        return [href, reply.status, reply.headers.get('content-type') || ''];
      })), links);
    assert.deepEqual(answers.filter(([, status, type]) => status !== 200 || !type.startsWith('text/plain')), []);
    await page.close();
  });
});
