// The tour in WebKitGTK: MiniBrowser on a private Xvfb, driven by
// WebKitWebDriver. MiniBrowser may keep the keys in its address bar after a
// load or a tab switch; then the page must say so over the game, and a
// click on that notice must give the keys back. Each case is played through
// to its end and compared with the native frames.
import { execFileSync, spawn } from 'node:child_process';
import { once } from 'node:events';
import { compareWithNative } from './native_frames.mjs';
import { takeTour } from './tour_steps.mjs';
import { keyValues, newSession, startDriver } from './webdriver.mjs';

const miniBrowser = process.env.MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

async function startXvfb() {
  const xvfb = spawn('Xvfb', ['-displayfd', '1', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp', '-noreset'],
    { stdio: ['ignore', 'pipe', 'ignore'] });
  const [number] = await once(xvfb.stdout, 'data');
  return { display: ':' + String(number).trim(), stop: () => xvfb.kill() };
}

function webdriverPlayer(session) {
  // Game display pixels to whole CSS pixels of the viewport.
  const point = ([x, y]) => session.run((x, y) => {
    const c = document.getElementById('canvas');
    const r = c.getBoundingClientRect();
    return [Math.floor(r.left + (x + 0.5) * r.width / c.width), Math.floor(r.top + (y + 0.5) * r.height / c.height)];
  }, x, y);
  const pointer = (steps) => session.actions([{
    type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: steps,
  }]);
  const moveTo = ([x, y]) => ({ type: 'pointerMove', origin: 'viewport', x, y, duration: 0 });
  const press = [{ type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }];
  return {
    evaluate: (fn, ...args) => session.run(fn, ...args),
    waitFor: (fn) => session.until(fn),
    hover: async (p) => pointer([moveTo(await point(p))]),
    press: (key) => session.actions([{
      type: 'key', id: 'keyboard', actions: [{ type: 'keyDown', value: keyValues[key] }, { type: 'keyUp', value: keyValues[key] }],
    }]),
    click: async (p, count = 1) => pointer([moveTo(await point(p)), ...Array(count).fill(press).flat()]),
    drag: async (from, to) => {
      const [a, b] = [await point(from), await point(to)];
      const moves = [1, 2, 3, 4, 5, 6].map((i) => moveTo([Math.round(a[0] + (b[0] - a[0]) * i / 6), Math.round(a[1] + (b[1] - a[1]) * i / 6)]));
      await pointer([moveTo(a), { type: 'pointerDown', button: 0 }, ...moves, { type: 'pointerUp', button: 0 }]);
    },
  };
}

// The page has the keys, or says it has not; a player's click on the
// notice (a real one on the X display) must then give them back.
async function takeTheKeys(session, xdotool, browserWindow, report, when) {
  const seen = await session.run(() => !document.getElementById('keys-notice').hidden);
  if (seen) {
    // The web view fills the window below MiniBrowser's toolbar.
    const [x, y] = await session.run(() => {
      const r = document.querySelector('#keys-notice .box').getBoundingClientRect();
      return [Math.floor(r.left + r.width / 2) + outerWidth - innerWidth, Math.floor(r.top + r.height / 2) + outerHeight - innerHeight];
    });
    xdotool('mousemove', '--window', browserWindow, String(x), String(y), 'click', '1');
    await session.until(() => document.hasFocus() && document.getElementById('keys-notice').hidden);
  }
  if (!await session.run(() => document.hasFocus())) report(`${when}: the page has not the keys and says nothing`);
  return seen;
}

export async function webkitTour({ origin, sessionFrames, faults }) {
  const xvfb = await startXvfb();
  let driver = null, session = null;
  try {
    driver = await startDriver('WebKitWebDriver', [], { ...process.env, DISPLAY: xvfb.display });
    session = await newSession(driver.url, {
      'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] },
    });
    await session.setTimeouts({ script: 10000 });
    await session.setWindowRect({ width: 1024, height: 860 });
    const report = (label) => (fault) => faults.push(`${label}: ${fault}`);
    // A player's own input on the X display, beside the driver's.
    const xdotool = (...args) => execFileSync('xdotool', args, { env: { ...process.env, DISPLAY: xvfb.display } }).toString().trim();
    const browserWindow = xdotool('search', '--onlyvisible', '--class', 'MiniBrowser').split('\n')[0];
    xdotool('windowfocus', '--sync', browserWindow);
    const player = webdriverPlayer(session);
    const play = async (label) => {
      await session.go(`${origin}/index.html?record`);
      await session.until(() => window.Module && Module.odnushkaFirstFrame);
      const firstFrame = await session.run(() => Module.odnushkaFirstFrame);
      const notice = await takeTheKeys(session, xdotool, browserWindow, report(label), 'after the load');
      console.log(`${label}: first frame at ${firstFrame.toFixed(0)} ms; ${notice ? 'the keys notice shown and clicked' : 'the keys with the page'}`);
    };

    // The whole tour, straight after the load.
    const label = 'webkitgtk';
    await play(label);
    const shots = await takeTour(player, report(label));
    const { lines, same } = compareWithNative(sessionFrames, await session.run(() => UTF8ToString(Module._odnushka_session())), shots, label);
    console.log(lines.join('\n'));
    if (!same) faults.push(`${label}: the canvas differs from the native frames`);

    // Another tab in front and back again: the walker still walks.
    const tabLabel = 'webkitgtk after a tab switch';
    await play(tabLabel);
    // Ctrl+T opens a tab in front of the game, Ctrl+W closes it again.
    xdotool('key', 'ctrl+t');
    await session.until(() => document.visibilityState === 'hidden');
    xdotool('key', 'ctrl+w');
    await session.until(() => document.visibilityState === 'visible');
    const notice = await takeTheKeys(session, xdotool, browserWindow, report(tabLabel), 'back from another tab');
    const keyDowns = () => session.run(() => UTF8ToString(Module._odnushka_session()).split('\n').filter((l) => l.startsWith('1 ')).length);
    const before = await keyDowns();
    xdotool('key', 'Up');
    await session.until((n) => UTF8ToString(Module._odnushka_session()).split('\n').filter((l) => l.startsWith('1 ')).length > n, before);
    console.log(`${tabLabel}: ${notice ? 'the keys notice shown and clicked, then' : 'the keys with the page;'} the Up key walks`);
  } catch (e) {
    faults.push(`webkitgtk: ${e.stack || e}`);
  } finally {
    await session?.end().catch(() => {});
    driver?.stop();
    xvfb.stop();
  }
}
