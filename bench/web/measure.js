// Figures for a page of the browser version, served as a player's static
// host would serve it, in Debian's headless Chromium:
//   first frame: ms from navigation start to window.odnushkaFirstFrame
//   bytes:       what the page loads, each file as gzip -9 would send it
//   idle CPU:    utime+stime of the whole browser process tree over 10 s
//                with the page shown and nobody touching it, % of one core
// Usage: node bench/web/measure.js FOLDER [PAGE]   (PAGE defaults to index.html)
import { execFileSync } from 'node:child_process';
import { readFileSync, readdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { gzipSync } from 'node:zlib';
import { launch, openPage, waitForFirstFrame } from '../../tests/web/lib/browser.js';
import { serve } from '../../tests/web/lib/server.js';

const folder = resolve(process.argv[2] || 'build-web/web');
const pageName = process.argv[3] || 'index.html';
const loads = 5;
const idleSeconds = 10;
const ticksPerSecond = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }));

function processTree(root) {
  const parent = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parent.set(Number(entry), { ppid: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]) });
    } catch { /* gone meanwhile */ }
  }
  const inTree = (pid) => pid === root || (parent.has(pid) && pid > 1 && inTree(parent.get(pid).ppid));
  let ticks = 0;
  for (const [pid, { ticks: t }] of parent) if (inTree(pid)) ticks += t;
  return ticks;
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const server = await serve(folder);
const browser = await launch();
try {
  const url = `${server.origin}/${pageName}`;
  const firstFrames = [];
  let loaded = [];
  for (let i = 0; i < loads; ++i) {
    const page = await openPage(browser);
    await page.setCacheEnabled(false);
    await page.goto(url, { waitUntil: 'load' });
    firstFrames.push(await waitForFirstFrame(page));
    loaded = page.requests;
    await page.close();
  }

  let raw = 0;
  let gzip = 0;
  for (const requested of new Set(loaded)) {
    if (!requested.startsWith(server.origin)) continue;
    let path = decodeURIComponent(new URL(requested).pathname);
    if (path.endsWith('/')) path += 'index.html';
    const bytes = readFileSync(join(folder, path));
    raw += bytes.length;
    gzip += gzipSync(bytes, { level: 9 }).length;
  }

  const page = await openPage(browser);
  await page.goto(url, { waitUntil: 'load' });
  await waitForFirstFrame(page);
  await sleep(2000);
  const pid = browser.process().pid;
  const before = processTree(pid);
  await sleep(idleSeconds * 1000);
  const used = (processTree(pid) - before) / ticksPerSecond;

  console.log(`page: ${url.replace(server.origin, folder)}`);
  console.log(`first frame: median ${median(firstFrames).toFixed(0)} ms, ` +
              `${Math.min(...firstFrames).toFixed(0)}-${Math.max(...firstFrames).toFixed(0)} ms over ${loads} loads`);
  console.log(`bytes: ${(gzip / 1024).toFixed(1)} KiB gzip -9 (${(raw / 1024).toFixed(1)} KiB raw) ` +
              `in ${new Set(loaded).size} requests`);
  console.log(`idle CPU: ${(100 * used / idleSeconds).toFixed(2)} % of one core over ${idleSeconds} s ` +
              `(${used.toFixed(2)} s of CPU)`);
} finally {
  await browser.close();
  await server.close();
}
