// Serves a folder the way a player's static host would: python3's
// http.server on 127.0.0.1, on a port the system picks.
import { spawn } from 'node:child_process';

const python = process.env.PYTHON || '/usr/bin/python3';

export function serve(dir) {
  const child = spawn(python, ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '0'],
                      { cwd: dir, stdio: ['ignore', 'pipe', 'pipe'] });
  return new Promise((resolve, reject) => {
    let said = '';
    const listen = (chunk) => {
      said += chunk;
      const port = /port (\d+)/.exec(said);
      if (!port) return;
      child.stdout.off('data', listen);
      child.stdout.resume();
      child.stderr.resume();
      resolve({
        origin: `http://127.0.0.1:${port[1]}`,
        close: () => new Promise((done) => { child.once('exit', done); child.kill(); }),
      });
    };
    child.stdout.setEncoding('utf8');
    child.stdout.on('data', listen);
    child.once('exit', (code) => reject(new Error(`http.server exited (${code}): ${said}`)));
  });
}
