// Debian's chromium, headless, as the browser tests and figures start it:
// no network of its own (no updates, sync or background fetches, which this
// machine's closed network refuses), a fresh profile, and the sandbox kept
// except as root, where chromium refuses to start with it.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export function chromiumArgs(extra = []) {
  const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', ...extra];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return args;
}

export async function launchChromium(puppeteer, extra = []) {
  const profile = mkdtempSync(join(tmpdir(), 'odnushka-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: chromiumArgs(extra),
  });
  // The profile goes once chromium has let go of it.
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 50 });
  };
  return browser;
}
