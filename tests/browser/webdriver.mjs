// Just enough of the W3C WebDriver protocol over HTTP to play the tour:
// a session, navigation, scripts, windows and input actions.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { createServer } from 'node:net';

const freePort = async () => {
  const probe = createServer().listen(0, '127.0.0.1');
  await once(probe, 'listening');
  const { port } = probe.address();
  probe.close();
  return port;
};

// Starts the driver and waits for it to answer its status.
export async function startDriver(command, args, env) {
  const port = await freePort();
  const child = spawn(command, [`--port=${port}`, ...args], { env, stdio: ['ignore', 'ignore', 'pipe'] });
  let stderr = '';
  child.stderr.on('data', (d) => { stderr += d; });
  const url = `http://127.0.0.1:${port}`;
  const exited = once(child, 'exit').then(() => { throw new Error(`${command} ended: ${stderr}`); });
  const ready = (async () => {
    for (;;) {
      try {
        if ((await (await fetch(`${url}/status`)).json()).value?.ready) return;
      } catch {
        await new Promise((r) => setImmediate(r));
      }
    }
  })();
  await Promise.race([ready, exited]);
  return { url, stop: () => child.kill() };
}

export async function newSession(driverUrl, capabilities) {
  // A browser that never answers (one that cannot draw hangs at its start)
  // fails the test instead of holding it up for ever.
  const call = async (method, path, body) => {
    const reply = await fetch(driverUrl + path, {
      method, headers: { 'content-type': 'application/json' }, body: body === undefined ? undefined : JSON.stringify(body),
      signal: AbortSignal.timeout(60000),
    });
    const answer = await reply.json();
    if (answer.value?.error) throw new Error(`${method} ${path}: ${answer.value.error}: ${answer.value.message}`);
    return answer.value;
  };
  const { sessionId } = await call('POST', '/session', { capabilities: { alwaysMatch: capabilities } });
  const s = (method, path, body) => call(method, `/session/${sessionId}${path}`, body);
  return {
    go: (url) => s('POST', '/url', { url }),
    run: (fn, ...args) => s('POST', '/execute/sync', { script: `return (${fn}).apply(null, arguments);`, args }),
    // Resolves once fn(...args) is true in the page, checked every few
    // milliseconds (timers, unlike animation frames, run in a hidden tab too).
    until: (fn, ...args) => s('POST', '/execute/async', {
      script: `const done = arguments[arguments.length - 1]; const args = [...arguments].slice(0, -1);
               const check = () => (${fn})(...args) ? done(true) : setTimeout(check, 10); check();`,
      args,
    }),
    setTimeouts: (timeouts) => s('POST', '/timeouts', timeouts),
    setWindowRect: (rect) => s('POST', '/window/rect', rect),
    window: () => s('GET', '/window'),
    newTab: () => s('POST', '/window/new', { type: 'tab' }),
    switchTo: (handle) => s('POST', '/window', { handle }),
    closeWindow: () => s('DELETE', '/window'),
    actions: (actions) => s('POST', '/actions', { actions }),
    end: () => s('DELETE', ''),
  };
}

// W3C key values of the keys the tour presses.
export const keyValues = { ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015', Enter: '\uE007' };
