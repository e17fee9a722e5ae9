// Lays out the page folder around a given odnushka.js, as the build does.
import { execFileSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const root = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..', '..');

export function webDepsPrefix() {
  if (process.env.ODNUSHKA_WEB_DEPS) return process.env.ODNUSHKA_WEB_DEPS;
  return execFileSync(join(root, 'scripts', 'web-deps'), { encoding: 'utf8', stdio: ['ignore', 'pipe', 'inherit'] })
    .trim().split('\n').pop();
}

export function windowIcon() {
  const icon = process.env.ODNUSHKA_WINDOW_ICON || join(root, 'build', 'pictures', 'window-icon.ico');
  if (!existsSync(icon)) throw new Error(`${icon} is missing: build the game first (make)`);
  return icon;
}

// A served root with the page in its own folder web/, so that a request
// outside the folder is told apart from one inside it.
export function pageWithGame(gameScript) {
  const served = mkdtempSync(join(tmpdir(), 'odnushka-page-'));
  const folder = join(served, 'web');
  execFileSync(join(root, 'scripts', 'web-page'), [folder, webDepsPrefix(), windowIcon()]);
  copyFileSync(gameScript, join(folder, 'odnushka.js'));
  return { served, folder };
}
