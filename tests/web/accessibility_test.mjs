// The page as an accessibility checker sees it: axe-core, run in Debian's chromium over the
// intro, the replay and the end page, on a desktop and on a phone, finds nothing, its best
// practices included.
//   node accessibility_test.mjs PAGE SNAPSHOT_TOOL
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { describe, test } from 'node:test';
import { skipUnlessPresent } from './test_prerequisites.mjs';

const [pageFile, snapshotTool] = process.argv.slice(2);
skipUnlessPresent(pageFile, snapshotTool);
const { pageSessions, pressKeys } = await import('./page_driver.mjs');
const checker = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// Each page is checked for errors and warnings in its console when its test ends.
const sessions = pageSessions();

// Every rule axe-core has, WCAG 2.2 A and AA and its best practices, as `id: where` lines.
async function violations(page) {
  // Evaluated through the browser's debugging protocol, which the page's policy does not
  // govern: the page itself still runs no script but its own.
  await page.evaluate(checker);
  // The checker waits on timers of its own, which the page's held clock would never fire.
  await page.clock.resume();
  const found = await page.evaluate(async () => (await window.axe.run(document, { resultTypes: ['violations'] })).violations);
  return found.flatMap(v => v.nodes.map(node => `${v.id}: ${node.target.join(' ')}`));
}

const stages = {
  'the intro': [],
  'the replay': ['Enter', '3'],
  'the end page': ['Enter', 'Escape'],
};
const screens = {
  'a desktop': [{ width: 1280, height: 800 }, {}],
  'a phone': [{ width: 390, height: 844 }, { touch: true }],
  'a phone lying': [{ width: 844, height: 390 }, { touch: true }],
};

describe('for an accessibility checker', () => {
  for (const [screen, [viewport, options]] of Object.entries(screens)) {
    for (const [stage, keys] of Object.entries(stages)) {
      test(`${stage} on ${screen} breaks no rule`, async () => {
        const session = await sessions.open(pageFile, 43200, viewport, options);
        await pressKeys(session.page, keys);
        await session.step();
        assert.deepEqual(await violations(session.page), []);
      });
    }
  }
  test('a bad address\'s notice breaks no rule', async () => {
    const session = await sessions.open(pageFile, 43200, { width: 390, height: 844 },
                                        { touch: true, fragment: '#keys=blah' });
    await session.step();
    assert.deepEqual(await violations(session.page), []);
  });
});
