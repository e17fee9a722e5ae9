// Debian's Chromium, headless, driven through the DevTools protocol, with the
// helpers the browser tests and benchmarks share.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

export const gameWidth = 800;
export const gameHeight = 600;

export async function launch() {
  const profile = mkdtempSync(join(tmpdir(), 'odnushka-chromium-'));
  const args = [
    '--disable-gpu', '--no-first-run', '--no-default-browser-check',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--disable-extensions', '--mute-audio',
  ];
  // Chromium's sandbox refuses to start as root; anyone else keeps it.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args,
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// A page that records every request it makes, sized like a browser window of
// width x height CSS pixels at the given devicePixelRatio.
export async function openPage(browser, { width = 1024, height = 768, dpr = 1 } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: dpr });
  page.requests = [];
  page.on('request', (request) => page.requests.push(request.url()));
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error));
  return page;
}

export async function waitForFirstFrame(page, timeout = 10000) {
  await page.waitForFunction(() => window.odnushkaFirstFrame !== undefined, { timeout });
  return page.evaluate(() => window.odnushkaFirstFrame);
}

// Requests that went anywhere but the page's own folder on its own server
// (data: and blob: URLs never leave the browser).
export function requestsLeaving(page, folderUrl) {
  return page.requests.filter((url) => !url.startsWith(folderUrl) && !/^(data|blob):/.test(url));
}

// The canvas's own pixels (the game's 800x600, before any scaling), as RGBA.
export async function canvasPixels(page, selector = '#canvas') {
  const { width, height, base64 } = await page.$eval(selector, (canvas) => {
    const copy = document.createElement('canvas');
    copy.width = canvas.width;
    copy.height = canvas.height;
    const context = copy.getContext('2d');
    context.drawImage(canvas, 0, 0);
    const data = context.getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode(...data.subarray(i, i + 0x8000));
    return { width: canvas.width, height: canvas.height, base64: btoa(text) };
  });
  return { width, height, data: Buffer.from(base64, 'base64') };
}

export function pixelAt({ width, data }, x, y) {
  const i = (y * width + x) * 4;
  return [data[i], data[i + 1], data[i + 2], data[i + 3]];
}

// Where game pixel (x, y) is on the page, in CSS pixels: the centre of it.
export async function pagePoint(page, x, y, selector = '#canvas') {
  const box = await page.$eval(selector, (canvas) => {
    const r = canvas.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height, w: canvas.width, h: canvas.height };
  });
  return { x: box.left + (x + 0.5) * box.width / box.w, y: box.top + (y + 0.5) * box.height / box.h };
}

// Real mouse events (through the DevTools input domain) at game coordinates.
export async function clickGame(page, x, y) {
  const at = await pagePoint(page, x, y);
  await page.mouse.click(at.x, at.y);
}

export async function dragGame(page, from, to, steps = 8) {
  const a = await pagePoint(page, from.x, from.y);
  const b = await pagePoint(page, to.x, to.y);
  await page.mouse.move(a.x, a.y);
  await page.mouse.down();
  await page.mouse.move(b.x, b.y, { steps });
  await page.mouse.up();
}

export async function moveGame(page, x, y) {
  const at = await pagePoint(page, x, y);
  await page.mouse.move(at.x, at.y);
}
