// The page in the smallest windows a phone gives it, in Debian's chromium: with a notice
// above the picture every key still lies inside the window, and the end page fits or
// scrolls, also at 400 % zoom.
//   node small_windows_test.mjs PAGE SNAPSHOT_TOOL
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { skipUnlessPresent } from './test_prerequisites.mjs';

const [pageFile, snapshotTool] = process.argv.slice(2);
skipUnlessPresent(pageFile, snapshotTool);
const { pageSessions, pressKeys } = await import('./page_driver.mjs');

// Each page is checked for errors and warnings in its console when its test ends.
const sessions = pageSessions();

async function open(viewport, options) {
  const session = await sessions.open(pageFile, 43200, viewport, options);
  await session.step();
  return session;
}

const inside = ({ width, height }, box, what) =>
  assert.ok(box && box.x >= -0.01 && box.y >= -0.01 && box.x + box.width <= width + 0.01 &&
            box.y + box.height <= height + 0.01, `${what} inside the window: ${JSON.stringify(box)}`);
const overlap = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;

describe('in a small window', () => {
  for (const viewport of [{ width: 568, height: 320 }, { width: 320, height: 240 },
                          { width: 320, height: 568 }, { width: 240, height: 320 }]) {
    test(`at ${viewport.width} x ${viewport.height} with a notice, the notice, the picture and every key fit apart`, async () => {
      const { page } = await open(viewport, { touch: true, fragment: '#keys=blah' });
      const notice = await page.locator('#notice').boundingBox();
      inside(viewport, notice, 'the notice');
      assert.ok(await page.locator('#notice').evaluate(p => p.scrollHeight <= p.clientHeight), 'the notice whole');
      const screen = await page.locator('#screen').boundingBox();
      inside(viewport, screen, 'the picture');
      assert.ok(!overlap(notice, screen), 'the picture below the notice');
      const keys = await page.locator('#keys button').evaluateAll(buttons => buttons.map(b => {
        const { x, y, width, height } = b.getBoundingClientRect();
        return { key: b.dataset.key, x, y, width, height };
      }));
      assert.equal(keys.length, 12);
      for (const box of keys) {
        inside(viewport, box, box.key);
        assert.ok(!overlap(box, notice) && !overlap(box, screen), `${box.key} covers nothing`);
        assert.ok(box.width >= 28 && box.height >= 28, `${box.key} at least 28 px: ${JSON.stringify(box)}`);
      }
    });
  }

  // 400 % zoom of a 1280 x 800 screen leaves the page 320 x 200 CSS pixels.
  for (const [viewport, zoom] of [[{ width: 568, height: 320 }, 1], [{ width: 320, height: 240 }, 1],
                                  [{ width: 320, height: 200 }, 4]]) {
    test(`at ${viewport.width} x ${viewport.height}${zoom > 1 ? ` (${zoom * 100} % zoom)` : ''} every part of the end page can be reached`, async () => {
      const { page, step } = await open(viewport, { touch: true, deviceScaleFactor: zoom });
      await pressKeys(page, ['Escape']);
      await step();
      inside(viewport, await page.locator('#ended p').boundingBox(), '"Einde", at first');
      for (const part of ['#ended p', '#address', '#copy', '#back', '#again']) {
        await page.locator(part).scrollIntoViewIfNeeded();
        inside(viewport, await page.locator(part).boundingBox(), part);
      }
      await page.locator('#again').click();
      assert.equal(await page.locator('#ended').isVisible(), false, '"Opnieuw starten" works');
    });
  }
});
