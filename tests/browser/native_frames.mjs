// The native compositor's frames after the same events as a browser's tour:
// each shot of the canvas must match the frame drawn after as many events,
// pixel for pixel.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

// Returns one line a shot, and whether all matched; the work folder stays
// for a look when one did not.
export function compareWithNative(sessionFrames, session, shots, label) {
  const work = mkdtempSync(join(tmpdir(), 'odnushka-tour-'));
  writeFileSync(join(work, 'session.txt'), session);
  execFileSync(sessionFrames, [join(work, 'session.txt'), work, ...new Set(shots.map((s) => String(s.events)))]);
  const lines = [];
  let same = true;
  for (const shot of shots) {
    const ppm = readFileSync(join(work, `${shot.events}.ppm`));
    const pixels = ppm.subarray(ppm.length - 800 * 600 * 3);
    let differ = 0, first = null;
    for (let i = 0; i < 800 * 600; ++i) {
      if (pixels[3 * i] !== shot.rgba[4 * i] || pixels[3 * i + 1] !== shot.rgba[4 * i + 1] ||
          pixels[3 * i + 2] !== shot.rgba[4 * i + 2]) {
        ++differ;
        first ??= [i % 800, Math.floor(i / 800)];
      }
    }
    lines.push(`${label}: ${shot.what} (${shot.events} events): ${differ === 0 ? 'ok' : `FAILED: ${differ} pixels differ, first at ${first}`}`);
    if (differ) same = false;
  }
  if (same) rmSync(work, { recursive: true });
  else lines.push(`${label}: frames and session kept in ${work}`);
  return { lines, same };
}
