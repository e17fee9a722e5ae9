// The tour of the game in Debian's chromium, headless, with real key and
// mouse events: at each step the canvas must show exactly what the native
// compositor draws after the same events, and no request may leave the
// page's origin.
//
// Usage: node tour.mjs WEB_DIR SESSION_FRAMES_BINARY
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { launchChromium } from './chromium.mjs';
import { serve } from './static_server.mjs';

const [webDir, sessionFrames] = process.argv.slice(2);
if (!webDir || !sessionFrames) {
  console.error('usage: node tour.mjs WEB_DIR SESSION_FRAMES_BINARY');
  process.exit(2);
}

// Display pixels of what the tour visits (twips / 15).
const exitCaption = [749, 572];
const sausage = [366, 433];
const fridgeOk = [680, 296];
const myComputer = [68, 44];
const startButton = [52, 460];
const startMenu = [38, 400];
const boxTitle = [200, 140];
const titleStart = [131, 140]; // the title bar's left end, left of the title
const boxDragTo = [330, 230];
const boxClose = [412 + 130, 140 + 90]; // where the close button went with the box
const boxOk = [275, 252];

const { server, origin } = await serve(webDir);
const browser = await launchChromium(puppeteer, ['--window-size=800,600']);
const work = mkdtempSync(join(tmpdir(), 'odnushka-tour-'));
let failed = false;
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 800, height: 600, deviceScaleFactor: 1 });
  const requests = [];
  page.on('request', (r) => requests.push(r.url()));
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));

  await page.goto(`${origin}/index.html?record`, { waitUntil: 'load' });
  await page.waitForFunction(() => window.Module && Module.odnushkaFirstFrame, { timeout: 10000 });

  const canvasBox = await page.$eval('#canvas', (c) => {
    const r = c.getBoundingClientRect();
    return { left: r.left, top: r.top, scale: r.width / 800 };
  });
  const at = ([x, y]) => [canvasBox.left + (x + 0.5) * canvasBox.scale, canvasBox.top + (y + 0.5) * canvasBox.scale];
  const move = (p) => page.mouse.move(...at(p));
  const click = async (p, count = 1) => {
    await move(p);
    await page.mouse.click(...at(p), { count });
  };
  const keys = async (name, times = 1) => {
    for (let i = 0; i < times; ++i) await page.keyboard.press(name);
  };
  const drag = async (from, to) => {
    await move(from);
    await page.mouse.down();
    await page.mouse.move(...at(to), { steps: 6 });
    await page.mouse.up();
  };

  // The canvas and how many events made it, read at one moment.
  const shots = [];
  const pixel = (shot, [x, y]) => [...shot.rgba.subarray(4 * (y * 800 + x), 4 * (y * 800 + x) + 3)];
  // What a player sees at a step, besides matching the native frame.
  const expect = (what, point, colour) => {
    const seen = pixel(shots.at(-1), point);
    if (seen.join() !== colour.join()) {
      console.log(`${shots.at(-1).what}: ${what}: FAILED, ${seen} at ${point}`);
      failed = true;
    }
  };
  const shoot = async (what) => {
    const shot = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
      let binary = '';
      for (let i = 0; i < data.length; i += 0x8000) binary += String.fromCharCode(...data.subarray(i, i + 0x8000));
      const session = UTF8ToString(Module._odnushka_session());
      return { rgba: btoa(binary), events: session.split('\n').filter((l) => l).length };
    });
    shots.push({ what, events: shot.events, rgba: Buffer.from(shot.rgba, 'base64') });
  };

  await shoot('the room');
  await move(exitCaption);
  await shoot('the exit caption hovered');
  await move([400, 300]);
  await keys('ArrowUp', 12);
  await keys('ArrowLeft', 11);
  await keys('Enter');
  await shoot('seated on the toilet');
  await keys('ArrowRight');
  await shoot('beside the toilet again');
  await keys('ArrowRight', 11);
  await keys('ArrowDown', 12);
  await keys('ArrowRight', 15);
  await keys('ArrowUp', 6);
  await keys('Enter');
  await shoot('the fridge');
  expect('the fridge inside', [324, 324], [255, 255, 255]);
  await click(sausage);
  await shoot('the sausage eaten');
  await click(fridgeOk);
  await shoot('the room after the fridge');
  expect('the room\'s floor', [324, 324], [128, 128, 128]);
  await keys('ArrowDown', 3);
  await keys('ArrowLeft', 2);
  await shoot('walking on');
  await keys('ArrowDown', 3);
  await keys('ArrowLeft', 14);
  await keys('Enter');
  await shoot('the computer');
  expect('the desktop\'s teal', [324, 224], [0, 127, 127]);
  await click(myComputer, 2);
  await shoot('the message');
  expect('an active title bar', titleStart, [0, 0, 128]);
  await drag(boxTitle, boxDragTo);
  await shoot('the box dragged');
  expect('the title bar moved', [titleStart[0] + 130, titleStart[1] + 90], [0, 0, 128]);
  expect('the desktop where it was', titleStart, [0, 127, 127]);
  await click(boxClose);
  await shoot('the box closed by its close button');
  expect('no title bar', [titleStart[0] + 130, titleStart[1] + 90], [0, 127, 127]);
  await click(myComputer, 2);
  await shoot('the message again');
  expect('the box at its stored place', titleStart, [0, 0, 128]);
  await click(startButton);
  await shoot('the start menu');
  expect('the start menu\'s band', [38, 400], [0, 0, 127]);
  await click(startMenu);
  await shoot('the room with the box above it');
  expect('an inactive title bar over the room', titleStart, [128, 128, 128]);
  expect('the box\'s OK button', boxOk, [192, 192, 192]);
  await click(boxOk);
  await shoot('the box gone');
  expect('the room where the box was', boxTitle, [192, 192, 192]);
  await click(exitCaption);
  await page.waitForFunction(() => getComputedStyle(document.getElementById('ended')).display !== 'none', { timeout: 5000 });
  const ended = await page.$eval('#ended', (e) => e.innerText);
  assert.match(ended, /окончена/i, 'the page says the game has ended');
  await shoot('the end');
  await new Promise((done) => setTimeout(done, 1500));
  const after = await page.evaluate(() => UTF8ToString(Module._odnushka_session()).split('\n').filter((l) => l).length);
  assert.equal(after, shots.at(-1).events, 'nothing runs on after the end');

  // The same moments, drawn natively from the same events.
  const session = await page.evaluate(() => UTF8ToString(Module._odnushka_session()));
  writeFileSync(join(work, 'session.txt'), session);
  execFileSync(sessionFrames, [join(work, 'session.txt'), work, ...new Set(shots.map((s) => String(s.events)))]);
  for (const shot of shots) {
    const ppm = readFileSync(join(work, `${shot.events}.ppm`));
    const pixels = ppm.subarray(ppm.length - 800 * 600 * 3);
    let differ = 0, first = null;
    for (let i = 0; i < 800 * 600; ++i) {
      const same = pixels[3 * i] === shot.rgba[4 * i] && pixels[3 * i + 1] === shot.rgba[4 * i + 1] &&
                   pixels[3 * i + 2] === shot.rgba[4 * i + 2];
      if (!same) {
        ++differ;
        first ??= [i % 800, Math.floor(i / 800)];
      }
    }
    const verdict = differ === 0 ? 'ok' : `FAILED: ${differ} pixels differ, first at ${first}`;
    console.log(`${shot.what} (${shot.events} events): ${verdict}`);
    if (differ) failed = true;
  }

  const foreign = requests.filter((u) => !u.startsWith(origin + '/'));
  assert.deepEqual(foreign, [], 'no request leaves the origin');
  assert.deepEqual(errors, [], 'the page runs without errors');
  console.log(`${requests.length} requests, all to ${origin}`);
} catch (e) {
  console.error(e);
  failed = true;
} finally {
  await browser.close();
  server.close();
  if (!failed) rmSync(work, { recursive: true });
  else console.error(`frames and session kept in ${work}`);
}
process.exit(failed ? 1 : 0);
