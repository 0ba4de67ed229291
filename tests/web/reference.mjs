// The reference pictures: the same program run headless by kolmera-snapshot, for the same
// clock and keys, as RGBA pixels like a canvas's.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import pngjs from 'pngjs';

// What the program's clock reads at `seconds` since midnight: the last timer tick before
// it (about 18.2 a second), to hundredths.
export function clockReading(seconds) {
  const ticksPerSecond = 1193182 / 65536;
  const ticks = Math.floor(seconds * ticksPerSecond);
  return Math.floor((ticks / ticksPerSecond) * 100 + 0.5) / 100;
}

// The snapshot tool's screen after `keys` (its key names), stopped `at` intro, restart, or
// a number of frames after the last key.
export function snapshotPixels(snapshotTool, { clock, keys = [], at }) {
  const folder = mkdtempSync(join(tmpdir(), 'kolmera-web-'));
  try {
    const file = join(folder, 'screen.png');
    const args = ['--clock', clock.toFixed(2), '--at', String(at), '--png', file];
    if (keys.length > 0) args.push('--keys', keys.join(','));
    execFileSync(snapshotTool, args, { stdio: ['ignore', 'ignore', 'inherit'], timeout: 60000 });
    return pngjs.PNG.sync.read(readFileSync(file)).data;
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// The 30 rows of text the snapshot tool reads off its screen after `keys`, stopped `at`.
export function snapshotRows(snapshotTool, { clock, keys = [], at }) {
  const args = ['--clock', clock.toFixed(2), '--at', String(at), '--text'];
  if (keys.length > 0) args.push('--keys', keys.join(','));
  const text = execFileSync(snapshotTool, args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'inherit'], timeout: 60000 });
  return text.split('\n').slice(0, 30);
}

// Where two 640 x 480 RGBA pictures differ: nothing when they are equal.
export function pictureDifference(actual, expected) {
  if (actual.equals(expected)) return null;
  let count = 0, left = 640, top = 480, right = -1, bottom = -1;
  for (let i = 0; i < 640 * 480; i++) {
    if (actual.readUInt32LE(i * 4) === expected.readUInt32LE(i * 4)) continue;
    const x = i % 640, y = Math.floor(i / 640);
    count++;
    left = Math.min(left, x); right = Math.max(right, x);
    top = Math.min(top, y); bottom = Math.max(bottom, y);
  }
  return `${count} pixels differ, within x ${left}..${right}, y ${top}..${bottom}`;
}
