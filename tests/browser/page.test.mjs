// The page around the game, with a stand-in game script: how it scales and
// places the canvas in any window, the touch controls, where the keyboard
// goes, the notices, the licences, and that nothing is fetched from outside
// the page's folder.
//
// Usage: node --test page.test.mjs   (WEB_DIR: the built page, build-web/web)
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { createRequire } from 'node:module';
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

async function open({ width = 1024, height = 768, dpr = 1, touch = false } = {}) {
  const page = await browser.newPage();
  pages.push(page);
  page.requests = [];
  page.errors = [];
  page.on('request', (request) => page.requests.push(request.url()));
  page.on('pageerror', (error) => page.errors.push(String(error)));
  await page.setViewport({ width, height, deviceScaleFactor: dpr, isMobile: touch, hasTouch: touch });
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
    { width: 1280, height: 720, dpr: 2, k: 2 },
    // The game fills the window; the licences link waits for the end.
    { width: 800, height: 600, dpr: 2, k: 2 },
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
      await assertClear(page);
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

// What a player sees of the page in its viewport: the canvas wholly inside
// the visible viewport, the touch controls (where shown) at least 44 CSS px,
// inside it and clear of each other, and the licences link, where shown,
// clear of all of them.
async function assertClear(page) {
  const seen = await page.evaluate(() => {
    const box = (e) => e.getBoundingClientRect().toJSON();
    const v = window.visualViewport;
    const shown = (e) => e.checkVisibility({ visibilityProperty: true });
    return {
      view: { left: v.offsetLeft, top: v.offsetTop, right: v.offsetLeft + v.width, bottom: v.offsetTop + v.height },
      canvas: box(document.getElementById('canvas')),
      controls: [...document.querySelectorAll('#pad button, #action, #turn-hint')].filter(shown).map(box),
      link: shown(document.querySelector('footer a')) ? box(document.querySelector('footer a')) : null,
    };
  });
  const inside = (r) => r.left >= seen.view.left - 0.01 && r.top >= seen.view.top - 0.01 &&
                        r.right <= seen.view.right + 0.01 && r.bottom <= seen.view.bottom + 0.01;
  const apart = (a, b) => a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
  assert.ok(inside(seen.canvas), `the whole canvas in the viewport: ${JSON.stringify(seen)}`);
  for (const c of seen.controls.slice(0, 5)) {
    assert.ok(c.width >= 44 && c.height >= 44, `a touch control of ${c.width}x${c.height}`);
  }
  for (const c of seen.controls) {
    assert.ok(inside(c), `a touch control in the viewport: ${JSON.stringify(c)}`);
  }
  seen.controls.forEach((c, i) => seen.controls.slice(i + 1).forEach((d) => assert.ok(apart(c, d), 'touch controls apart')));
  if (seen.link) {
    assert.ok(inside(seen.link), 'the licences link in the viewport');
    for (const r of [seen.canvas, ...seen.controls]) assert.ok(apart(seen.link, r), `the licences link clear: ${JSON.stringify(seen)}`);
  }
  return seen;
}

describe('the whole game in any window, nothing over it', () => {
  // scale: device pixels per game pixel; controls: where the touch controls go.
  const cases = [
    { width: 800, height: 600, dpr: 1, scale: 1, controls: 'none', link: false },
    { width: 1024, height: 500, dpr: 1, scale: 500 / 600, controls: 'none', link: true },
    { width: 640, height: 360, dpr: 1, scale: 0.6, controls: 'none', link: true },
    { width: 640, height: 480, dpr: 1, scale: 0.8, controls: 'none', link: false },
    // A phone: one device pixel a game pixel would leave a third of a CSS
    // pixel, too small to read or tap; it fills the width or the height.
    { width: 390, height: 844, dpr: 3, touch: true, scale: 1170 / 800, controls: 'below', link: true, hint: true },
    { width: 844, height: 390, dpr: 3, touch: true, scale: 1170 / 600, controls: 'beside', link: true },
    { width: 1024, height: 768, dpr: 2, touch: true, scale: 2, controls: 'below', link: true },
    { width: 640, height: 360, dpr: 2, touch: true, scale: 1, controls: 'over', link: true },
  ];
  for (const { width, height, dpr, touch = false, scale, controls, link, hint = false } of cases) {
    test(`${width}x${height} at devicePixelRatio ${dpr}${touch ? ', by touch' : ''}`, async () => {
      const page = await open({ width, height, dpr, touch });
      assert.ok(Math.abs(Number(await page.$eval('#canvas', (c) => c.dataset.scale)) - scale) < 1e-9);
      assert.equal(await page.evaluate(() => document.body.dataset.controls), controls);
      const seen = await assertClear(page);
      assert.equal(seen.controls.length, touch ? 5 + hint : 0, 'the pad, Enter, and a hint to turn a phone upright');
      if (hint) assert.equal(await page.$eval('#turn-hint', (h) => h.textContent), 'Поверните телефон: так игра крупнее.');
      assert.equal(Boolean(seen.link), link, 'the licences link shown where a corner is clear');
      await page.close();
    });
  }

  test('a phone turned over fits again', async () => {
    const page = await open({ width: 390, height: 844, dpr: 3, touch: true });
    const before = await page.$eval('#canvas', (c) => c.getBoundingClientRect().width);
    await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true });
    await page.waitForFunction((w) => document.getElementById('canvas').getBoundingClientRect().width !== w, {}, before);
    assert.equal(await page.evaluate(() => document.body.dataset.controls), 'beside');
    await assertClear(page);
    await page.close();
  });

  test('the rule holds in every window between, with room for the controls or over them', () => {
    const { layout } = createRequire(import.meta.url)(join(built, 'fit.js')).OdnushkaFit;
    for (let width = 200; width <= 2000; width += 37) {
      for (let height = 150; height <= 1500; height += 41) {
        for (const dpr of [1, 1.5, 2, 3]) {
          for (const controls of [false, true]) {
            const l = layout({ width, height, dpr, controls, pad: 144, action: 72, margin: 6, link: { width: 50, height: 17 } });
            const where = `${width}x${height}@${dpr}${controls ? ' touch' : ''}`;
            assert.ok(l.game.left >= 0 && l.game.top >= 0 && l.game.right <= width + 1e-9 && l.game.bottom <= height + 1e-9, where);
            assert.ok(Math.round(l.scale * gameWidth) <= Math.floor(width * dpr), where);
            assert.ok(l.scale * gameWidth >= 0.98 * Math.min(width * dpr, height * dpr * 4 / 3) || l.whole, `${where}: fills the window`);
            if (l.whole) assert.equal(l.scale, Math.floor(l.scale), where);
            if (controls && l.placement !== 'over') {
              const apart = (a, b) => a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
              assert.ok(apart(l.pad, l.game) && apart(l.action, l.game) && apart(l.pad, l.action), where);
            }
          }
        }
      }
    }
  });
});

describe('a finger on the page', () => {
  test('neither scrolls, zooms, selects, highlights nor calls up a menu', async () => {
    const page = await open({ width: 390, height: 844, dpr: 3, touch: true });
    const seen = await page.evaluate(() => {
      const style = (e) => getComputedStyle(e);
      const menu = new MouseEvent('contextmenu', { bubbles: true, cancelable: true });
      document.getElementById('canvas').dispatchEvent(menu);
      const viewport = document.querySelector('meta[name=viewport]').content;
      return {
        touchAction: [document.documentElement, document.getElementById('canvas'), document.querySelector('#pad button')].map((e) => style(e).touchAction),
        userSelect: style(document.body).userSelect,
        tapHighlight: style(document.body).webkitTapHighlightColor,
        menu: menu.defaultPrevented,
        deviceWidth: viewport.includes('width=device-width'),
        scrolls: document.scrollingElement.scrollHeight > innerHeight || document.scrollingElement.scrollWidth > innerWidth,
      };
    });
    assert.deepEqual(seen, {
      touchAction: ['none', 'none', 'none'], userSelect: 'none', tapHighlight: 'rgba(0, 0, 0, 0)', menu: true,
      deviceWidth: true, scrolls: false,
    });
    await page.close();
  });
});

describe('the touch controls', () => {
  test('are buttons a screen reader names, shown on the first touch and hidden by a keyboard', async () => {
    const page = await open({ width: 844, height: 390, dpr: 3 });
    const shown = () => page.$eval('#pad', (p) => p.checkVisibility());
    assert.equal(await shown(), false, 'no controls for a mouse');
    const labels = await page.$$eval('#pad button, #action', (all) => all.map((b) => [b.tagName, b.className, b.getAttribute('aria-label')]));
    assert.deepEqual(labels, [['BUTTON', 'up', 'Вверх'], ['BUTTON', 'left', 'Влево'], ['BUTTON', 'right', 'Вправо'],
                              ['BUTTON', 'down', 'Вниз'], ['BUTTON', '', 'Enter']]);
    const client = await page.target().createCDPSession();
    await client.send('Emulation.setTouchEmulationEnabled', { enabled: true });
    await page.touchscreen.tap(5, 5);
    assert.equal(await shown(), true, 'shown on the first touch');
    const snapshot = await page.accessibility.snapshot();
    const spoken = [];
    const walk = (node) => { if (node.role === 'button') spoken.push(node.name); (node.children || []).forEach(walk); };
    walk(snapshot);
    for (const name of ['Вверх', 'Вниз', 'Влево', 'Вправо', 'Enter']) assert.ok(spoken.includes(name), `the screen reader says «${name}»: ${spoken}`);
    await assertClear(page);
    await page.keyboard.press('Shift');
    assert.equal(await shown(), false, 'hidden once a keyboard is used');
    await page.close();
  });

  test('send the keys of the arrows and Enter, held ones repeating as a keyboard does', async () => {
    const page = await open({ width: 390, height: 844, dpr: 3, touch: true });
    await page.evaluate(() => {
      window.seenKeys = [];
      for (const type of ['keydown', 'keyup']) {
        window.addEventListener(type, (e) => window.seenKeys.push([type, e.code, e.key, e.repeat, Math.round(performance.now())]));
      }
    });
    const centre = (selector) => page.$eval(selector, (e) => {
      const r = e.getBoundingClientRect();
      return [r.left + r.width / 2, r.top + r.height / 2];
    });
    for (const [selector, code] of [['.up', 'ArrowUp'], ['.down', 'ArrowDown'], ['.left', 'ArrowLeft'], ['.right', 'ArrowRight']]) {
      await page.touchscreen.tap(...await centre(`#pad ${selector}`));
      const seen = await page.evaluate(() => window.seenKeys.splice(0).map(([type, code, key, repeat]) => [type, code, key, repeat]));
      assert.deepEqual(seen, [['keydown', code, code, false], ['keyup', code, code, false]]);
    }
    await page.touchscreen.touchStart(...await centre('#action'));
    await page.waitForFunction(() => window.seenKeys.filter((k) => k[3]).length >= 3, { timeout: 10000 });
    await page.touchscreen.touchEnd();
    await page.waitForFunction(() => window.seenKeys.some((k) => k[0] === 'keyup'));
    const held = await page.evaluate(() => window.seenKeys);
    assert.deepEqual(held[0].slice(0, 4), ['keydown', 'Enter', 'Enter', false]);
    const repeats = held.filter((k) => k[3]);
    assert.ok(repeats.every((k) => k[0] === 'keydown' && k[1] === 'Enter'), JSON.stringify(held));
    assert.ok(repeats[0][4] - held[0][4] >= 650, `the first repeat ${repeats[0][4] - held[0][4]} ms after the press`);
    for (let i = 1; i < repeats.length; ++i) assert.ok(repeats[i][4] - repeats[i - 1][4] >= 30, JSON.stringify(repeats));
    assert.deepEqual(held.at(-1).slice(0, 4), ['keyup', 'Enter', 'Enter', false]);
    await page.close();
  });
});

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

  test('a page that has lost the keys says so over the game until a click gives them back', async () => {
    const page = await open();
    // As after a tab switch in a browser that keeps the keys in its address bar.
    await page.evaluate(() => {
      document.hasFocus = () => false;
      window.dispatchEvent(new Event('blur'));
    });
    const notice = await page.evaluate(() => {
      const box = (e) => JSON.stringify(e.getBoundingClientRect());
      const n = document.getElementById('keys-notice');
      return { shown: n.checkVisibility(), text: n.innerText, over: box(n) === box(document.getElementById('canvas')) };
    });
    assert.deepEqual(notice, { shown: true, text: 'Однушка\n\nКлавиатура сейчас не у игры. Нажмите сюда, чтобы играть.', over: true });
    await page.evaluate(() => { delete document.hasFocus; });
    const box = await page.$eval('#keys-notice .box', (b) => b.getBoundingClientRect().toJSON());
    await page.mouse.click(box.left + box.width / 2, box.top + box.height / 2);
    assert.deepEqual(await page.evaluate(() => [document.getElementById('keys-notice').hidden, document.activeElement.id]), [true, 'canvas']);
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

  test('the page installs as an app: its name, full screen, landscape, icons drawn at 192 and 512 px', async () => {
    const page = await open();
    const app = await page.evaluate(async () => {
      const manifest = await (await fetch(document.querySelector('link[rel=manifest]').href)).json();
      const icons = await Promise.all(manifest.icons.map(async (icon) => {
        const image = new Image();
        image.src = new URL(icon.src, document.baseURI).href;
        await image.decode();
        return [icon.sizes, icon.type, `${image.naturalWidth}x${image.naturalHeight}`];
      }));
      return { name: manifest.name, display: manifest.display, orientation: manifest.orientation, icons };
    });
    assert.deepEqual(app, {
      name: 'Однушка', display: 'fullscreen', orientation: 'landscape',
      icons: [['192x192', 'image/png', '192x192'], ['512x512', 'image/png', '512x512']],
    });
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
