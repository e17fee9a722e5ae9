// The page around the game, with a stand-in game script: how it scales the
// canvas, where the keyboard goes, the notice at the end, the licences, and
// that nothing is fetched from outside the page's folder.
import assert from 'node:assert/strict';
import { rmSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { canvasPixels, gameHeight, gameWidth, launch, openPage, pixelAt, requestsLeaving,
         waitForFirstFrame } from './lib/browser.js';
import { pageWithGame, root } from './lib/page.js';
import { serve } from './lib/server.js';

let browser, server, site, pageUrl;
const pages = [];

async function open(viewport) {
  const page = await openPage(browser, viewport);
  pages.push(page);
  await page.goto(pageUrl, { waitUntil: 'load' });
  await waitForFirstFrame(page);
  return page;
}

before(async () => {
  site = pageWithGame(join(root, 'tests', 'web', 'stub', 'odnushka.js'));
  server = await serve(site.served);
  pageUrl = `${server.origin}/web/`;
  browser = await launch();
});

after(async () => {
  for (const page of pages) {
    assert.deepEqual(requestsLeaving(page, pageUrl), [], 'every request stays in the page folder');
    assert.deepEqual(page.errors.map(String), [], 'no script error on the page');
  }
  await browser?.close();
  await server?.close();
  if (site) rmSync(site.served, { recursive: true, force: true });
});

describe('the canvas scales by whole factors, crisp, centred', () => {
  const cases = [
    { width: 1024, height: 768, dpr: 1, k: 1 },
    { width: 1700, height: 1300, dpr: 1, k: 2 },
    { width: 2560, height: 1300, dpr: 1, k: 2 },
    { width: 640, height: 480, dpr: 1, k: 1 },
    { width: 1280, height: 720, dpr: 2, k: 2 },
    { width: 800, height: 600, dpr: 2, k: 1 },
    { width: 1920, height: 1200, dpr: 1, k: 2 },
    { width: 1600, height: 1260, dpr: 1, k: 2 },
    { width: 1920, height: 1080, dpr: 2, k: 3 },
    { width: 700, height: 500, dpr: 2, k: 1 },
    { width: 1366, height: 768, dpr: 1.5, k: 1 },
    { width: 1600, height: 900, dpr: 1.5, k: 2 },
  ];
  for (const { width, height, dpr, k } of cases) {
    test(`${width}x${height} at devicePixelRatio ${dpr}: ${k} device pixels a game pixel`, async () => {
      const page = await open({ width, height, dpr });
      const box = await page.$eval('#canvas', (c) => {
        const r = c.getBoundingClientRect();
        return { left: r.left, top: r.top, width: r.width, height: r.height, scale: c.dataset.scale };
      });
      assert.equal(box.scale, String(k));
      assert.equal(Math.round(box.width * dpr), gameWidth * k);
      assert.equal(Math.round(box.height * dpr), gameHeight * k);
      const expectLeft = Math.max(0, Math.floor((Math.floor(width * dpr) - gameWidth * k) / 2));
      const expectTop = Math.max(0, Math.floor((Math.floor(height * dpr) - gameHeight * k) / 2));
      // Layout rounds to 1/64 CSS pixel; painting then snaps to the device pixel.
      assert.ok(Math.abs(box.left * dpr - expectLeft) < dpr / 64, `left edge at device pixel ${expectLeft}`);
      assert.ok(Math.abs(box.top * dpr - expectTop) < dpr / 64, `top edge at device pixel ${expectTop}`);
      const fits = width * dpr >= gameWidth && height * dpr >= gameHeight;
      if (fits) {
        const link = await page.$eval('footer a', (a) => a.getBoundingClientRect().toJSON());
        const apart = link.left >= box.left + box.width || link.top >= box.top + box.height;
        assert.ok(apart, 'the licences link stays off the canvas');
      }
      await assertCrisp(page, { left: expectLeft, top: expectTop, k, width: width * dpr, height: height * dpr });
      await page.close();
    });
  }
});

// Every game pixel of a few patches of the one-pixel checkerboard shows as a
// k by k block of exactly its colour in the screenshot (device pixels). At a
// fractional devicePixelRatio Chromium covers the canvas's outermost ring of
// device pixels by half, so that ring is left out.
async function assertCrisp(page, { left, top, k, width, height }) {
  const frame = await canvasPixels(page);
  const pixels = [];
  const patches = [[0, 0], [397, 293], [gameWidth - 12, gameHeight - 12]]
    .filter(([px, py]) => left + (px + 12) * k <= width && top + (py + 12) * k <= height);
  for (const [px, py] of patches) {
    for (let y = py; y < py + 12; ++y) {
      for (let x = px; x < px + 12; ++x) pixels.push({ x, y, rgb: pixelAt(frame, x, y).slice(0, 3) });
    }
  }
  const shot = await page.screenshot({ encoding: 'base64' });
  const canvasRect = { left, top, right: left + gameWidth * k - 1, bottom: top + gameHeight * k - 1 };
  const faults = await page.evaluate(async (png, pixels, k, rect) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + png;
    await image.decode();
    const copy = document.createElement('canvas');
    copy.width = image.width;
    copy.height = image.height;
    const context = copy.getContext('2d');
    context.drawImage(image, 0, 0);
    const faults = [];
    for (const { x, y, rgb } of pixels) {
      for (let dy = 0; dy < k; ++dy) {
        for (let dx = 0; dx < k; ++dx) {
          const sx = rect.left + x * k + dx;
          const sy = rect.top + y * k + dy;
          if (sx === rect.left || sx === rect.right || sy === rect.top || sy === rect.bottom) continue;
          const got = context.getImageData(sx, sy, 1, 1).data;
          if (got[0] !== rgb[0] || got[1] !== rgb[1] || got[2] !== rgb[2]) {
            faults.push(`game pixel ${x},${y} shows ${got.slice(0, 3)} at ${sx},${sy}, not ${rgb}`);
          }
        }
      }
    }
    return faults.slice(0, 5);
  }, shot, pixels, k, canvasRect);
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
    await waitForFirstFrame(page);
    assert.equal(await page.evaluate(() => document.getElementById('canvas').checkVisibility()), true);
    await page.close();
  });
});

describe('what the page links to', () => {
  test('the favicon is the window icon', async () => {
    const page = await open();
    const icon = await page.evaluate(async () => {
      const href = document.querySelector('link[rel=icon]').href;
      const bytes = new Uint8Array(await (await fetch(href)).arrayBuffer());
      return Array.from(bytes.slice(0, 4));
    });
    assert.deepEqual(icon, [0, 0, 1, 0], 'an ICO file');
    await page.close();
  });

  test('the licences page names the game, its fonts and every library in the wasm', async () => {
    const page = await open();
    await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.click('footer a')]);
    assert.equal(new URL(page.url()).pathname, '/web/licences/');
    const sections = await page.$$eval('section', (all) => all.map((s) => ({
      title: s.querySelector('h2').textContent,
      texts: Array.from(s.querySelectorAll('pre'), (pre) => pre.textContent.length),
    })));
    const titles = sections.map((s) => s.title.replace(/ [0-9.]+$/, ''));
    assert.deepEqual(titles, ['Однушка', 'Шрифт Comfortaa Bold', 'Шрифт DejaVu Sans',
                              'Шрифт MS Sans Serif из Wine', 'SDL2', 'FreeType', 'HarfBuzz',
                              'SDL2_ttf', 'SDL2_image', 'Emscripten']);
    for (const { title, texts } of sections) {
      assert.ok(texts.length > 0 && texts.every((n) => n > 200), `${title} carries its licence texts`);
    }
    await page.close();
  });
});
