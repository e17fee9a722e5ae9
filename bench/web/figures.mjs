// Figures of the browser version from one run (not a test): time from
// navigation to the room's first frame, bytes transferred (gzip, as a
// server that compresses sends them), and the whole browser's CPU over 10 s
// with the room shown against the reference page.
//
// Usage: node bench/web/figures.mjs WEB_DIR
import { readFileSync, readdirSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

const here = dirname(fileURLToPath(import.meta.url));
const require = createRequire(join(here, '../../tests/browser/package.json'));
const puppeteer = require('puppeteer-core');
const { serve } = await import(join(here, '../../tests/browser/static_server.mjs'));
const { launchChromium } = await import(join(here, '../../tests/browser/chromium.mjs'));

const webDir = process.argv[2];
if (!webDir) {
  console.error('usage: node bench/web/figures.mjs WEB_DIR');
  process.exit(2);
}

// User and system time of a process and all its descendants, in seconds.
function cpuSeconds(pid) {
  const children = new Map();
  for (const name of readdirSync('/proc').filter((n) => /^\d+$/.test(n))) {
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const parent = Number(fields[1]);
      children.set(parent, [...(children.get(parent) || []), { pid: Number(name), ticks: Number(fields[11]) + Number(fields[12]) }]);
    } catch { /* gone meanwhile */ }
  }
  let ticks = 0;
  const walk = (p) => { for (const c of children.get(p) || []) { ticks += c.ticks; walk(c.pid); } };
  const self = readFileSync(`/proc/${pid}/stat`, 'utf8');
  const own = self.slice(self.lastIndexOf(')') + 2).split(' ');
  ticks += Number(own[11]) + Number(own[12]);
  walk(pid);
  return ticks / 100;
}

async function withBrowser(work) {
  const browser = await launchChromium(puppeteer, ['--window-size=800,600']);
  try { return await work(browser); } finally { await browser.close(); }
}

async function idleCpu(browser, url, settle) {
  const page = await browser.newPage();
  await page.setViewport({ width: 800, height: 600, deviceScaleFactor: 1 });
  await page.goto(url, { waitUntil: 'load' });
  await settle(page);
  await new Promise((done) => setTimeout(done, 2000));
  const pid = browser.process().pid, before = cpuSeconds(pid);
  await new Promise((done) => setTimeout(done, 10000));
  const used = cpuSeconds(pid) - before;
  await page.close();
  return used;
}

const { server, origin } = await serve(webDir);
const { server: refServer, origin: refOrigin } = await serve(here);
try {
  // Bytes: every file the page asked for, gzip -9.
  const firstFrames = [];
  let files = [];
  await withBrowser(async (browser) => {
    for (let run = 0; run < 5; ++run) {
      const page = await browser.newPage();
      await page.setCacheEnabled(false);
      await page.setViewport({ width: 800, height: 600, deviceScaleFactor: 1 });
      const asked = [];
      page.on('request', (r) => asked.push(new URL(r.url()).pathname));
      await page.goto(`${origin}/index.html`, { waitUntil: 'load' });
      await page.waitForFunction(() => window.Module && Module.odnushkaFirstFrame, { timeout: 10000 });
      firstFrames.push(await page.evaluate(() => Module.odnushkaFirstFrame));
      files = asked;
      await page.close();
    }
  });
  let gzipped = 0;
  for (const path of new Set(files)) {
    try { gzipped += gzipSync(readFileSync(join(webDir, path === '/' ? 'index.html' : path)), { level: 9 }).length; } catch { }
  }
  console.log(`first frame of the room after navigation: ${firstFrames.map((t) => t.toFixed(0)).join(', ')} ms`);
  console.log(`bytes transferred, gzip -9: ${(gzipped / 1e6).toFixed(3)} MB (${[...new Set(files)].join(' ')})`);

  const game = await withBrowser((b) => idleCpu(b, `${origin}/index.html`,
    (page) => page.waitForFunction(() => window.Module && Module.odnushkaFirstFrame)));
  const reference = await withBrowser((b) => idleCpu(b, `${refOrigin}/reference.html`, async () => {}));
  console.log(`idle CPU of the whole browser over 10 s: game ${game.toFixed(2)} s, reference ${reference.toFixed(2)} s, ` +
              `ratio ${(game / reference).toFixed(2)}`);
} finally {
  server.close();
  refServer.close();
}
