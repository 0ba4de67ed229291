// The browser build in a real browser: kolmera.html opened from disk in Debian's chromium,
// its canvas compared pixel for pixel with the snapshot tool's picture of the same run.
//   node page_test.mjs PAGE SNAPSHOT_TOOL
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import { after, afterEach, before, describe, test } from 'node:test';

const [pageFile, snapshotTool] = process.argv.slice(2);
const missing = [[pageFile, 'the page (make web)'], [snapshotTool, 'the snapshot tool'],
                 [new URL('node_modules/playwright-core', import.meta.url), 'playwright-core (npm ci)']]
  .filter(([file]) => !file || !existsSync(file)).map(([, what]) => what);
if (missing.length > 0) {
  console.log(`skipped: missing ${missing.join(', ')}`);
  process.exit(77);
}
const { canvasPixels, framesPerStep, launchBrowser, openPage, pressKeys } =
  await import('./page_driver.mjs');
const { clockReading, pictureDifference, snapshotPixels } = await import('./reference.mjs');

const noon = 43200;
let browser;
let opened = [];

before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });
afterEach(async () => {
  for (const session of opened) {
    // Whatever a test did, the page fetched nothing but itself and broke no rule.
    assert.deepEqual(session.requests, [session.url], 'requests besides the page itself');
    assert.deepEqual(session.problems, [], 'errors or warnings in the console');
    await session.close();
  }
  opened = [];
});

async function open(seconds = noon, viewport) {
  const session = await openPage(browser, pageFile, seconds, viewport);
  opened.push(session);
  return session;
}

async function assertScreen(page, reference, what) {
  const difference = pictureDifference(await canvasPixels(page), snapshotPixels(snapshotTool, reference));
  assert.equal(difference, null, `${what}: ${difference}`);
}

const shown = (page, selector) => page.locator(selector).isVisible();

describe('kolmera.html', () => {
  test('shows the intro as soon as it is opened, and nothing else', async () => {
    const { page } = await open();
    await assertScreen(page, { clock: clockReading(noon), at: 'intro' }, 'the intro');
    assert.equal(await shown(page, '#ended'), false);
    assert.equal(await page.locator('#unsupported').count(), 0);
  });

  test('says so where the browser cannot run the program', async () => {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.addInitScript(() => { delete window.WebAssembly; });  // as an old browser
    await page.goto(pathToFileURL(pageFile).href);
    await page.locator('#unsupported').waitFor({ state: 'visible' });
    await page.waitForFunction(() =>
      getComputedStyle(document.getElementById('unsupported')).opacity === '1');
    await context.close();
  });

  // Each step presses its keys, then runs one animation frame; the picture must be the
  // snapshot tool's after the same keys (Enter first, to leave the intro). Every key the
  // program takes in that frame uses up one of its replay frames.
  const runs = [
    { name: '"3" makes particle 2 heavier',
      steps: [{ press: ['Enter', '3'], keys: ['enter', '3'], at: framesPerStep - 1 }] },
    { name: 'the arrows change the speed and direction of particle 2',
      steps: [{ press: ['Enter', 'ArrowRight', 'ArrowRight', 'ArrowDown', 'ArrowLeft', 'ArrowUp', 'ArrowUp'],
                keys: ['enter', 'right', 'right', 'down', 'left', 'up', 'up'], at: framesPerStep - 6 }] },
    { name: '"+" and "-" change the playback speed, "2" and "5" the elasticity',
      steps: [{ press: ['Enter', '+', '+', '-', '2', '2', '5'],
                keys: ['enter', '+', '+', '-', '2', '2', '5'], at: framesPerStep - 6 }] },
    // Particle 2 fast and the playback at its fastest, so that one replay frame more or
    // less shows: "a" leaves the intro, each later key bound to nothing takes one frame.
    { name: 'keys bound to nothing only start the approach again',
      steps: [{ press: ['a', ...Array(8).fill('ArrowRight'), ...Array(7).fill('+')],
                keys: ['a', 'right*8', '+*7'], at: framesPerStep - 15 },
              { press: [...Array(9).fill('+'), 'b', 'K', 'Home', 'F1', 'Shift+Tab'],
                keys: ['a', 'right*8', '+*16', 'b', 'K', 'home', 'f1', 'tab'], at: framesPerStep - 14 }] },
    { name: 'presses with Ctrl and F11 do not reach the program',
      steps: [{ press: ['Enter', 'Control+3', 'F11', '3'], keys: ['enter', '3'], at: framesPerStep - 1 }] },
    { name: 'space shows the intro, whose key starts the replay again',
      steps: [{ press: ['Enter', '3', ' '], at: 'intro' },
              { press: ['Enter'], keys: ['enter', '3', 'space', 'enter'], at: framesPerStep }] },
    { name: 'the replay goes on where it was after a long pause, as in a hidden tab',
      steps: [{ press: ['Enter'], keys: ['enter'], at: framesPerStep },
              { press: [], pause: 10 * 60 * 1000, keys: ['enter'], at: 2 * framesPerStep },
              { press: [], keys: ['enter'], at: 3 * framesPerStep }] },
  ];
  for (const run of runs) {
    test(run.name, async () => {
      const { page, step } = await open();
      for (const [i, { press, keys = [], at, pause }] of run.steps.entries()) {
        await pressKeys(page, press);
        await step(pause);
        await assertScreen(page, { clock: clockReading(noon), keys, at }, `after step ${i + 1}`);
      }
    });
  }

  test('prevents the browser\'s action only for the keys the program uses', async () => {
    const { page } = await open();
    await page.evaluate(() => {
      window.prevented = {};
      window.addEventListener('keydown', event => {
        if (event.key !== 'Control') window.prevented[(event.ctrlKey ? 'Control+' : '') + event.key] = event.defaultPrevented;
      });
    });
    const expected = { ArrowLeft: true, ArrowUp: true, '3': true, '+': true, '-': true, ' ': true,
                       a: false, Enter: false, Tab: false, F1: false, Home: false, 'Control+r': false,
                       'Control+-': false, 'Control+3': false };
    await pressKeys(page, Object.keys(expected));
    assert.deepEqual(await page.evaluate(() => window.prevented), expected);
  });

  for (const [where, press] of [['on the intro', ['Escape']], ['in the replay', ['Enter', '5', 'Escape']]]) {
    test(`Esc ${where} ends the program; the button starts a fresh run`, async () => {
      const { page, step } = await open();
      await pressKeys(page, press);
      await step();
      assert.equal(await shown(page, '#screen'), false);
      assert.equal(await page.locator('#ended p').textContent(), 'Einde');
      assert.equal(await page.locator('#again').textContent(), 'Opnieuw starten');
      const asked = await page.evaluate(() => window.animationFramesAsked);
      for (let i = 0; i < 3; i++) await step();
      assert.equal(await page.evaluate(() => window.animationFramesAsked), asked, 'it still runs');

      await page.locator('#again').click();
      assert.equal(await shown(page, '#ended'), false);
      const restart = clockReading(noon + 4);  // the clock has moved four seconds on
      await assertScreen(page, { clock: restart, at: 'intro' }, 'the fresh intro');
      await pressKeys(page, ['Enter']);
      await step();
      await assertScreen(page, { clock: restart, keys: ['enter'], at: framesPerStep }, 'the fresh run');
    });
  }

  test('a click and F11 ask for full-screen', async () => {
    const { page } = await open();
    const fullScreen = () => page.evaluate(() => document.fullscreenElement?.tagName ?? null);
    await page.locator('#screen').click();
    await page.waitForFunction(() => document.fullscreenElement !== null);
    assert.equal(await fullScreen(), 'HTML');
    await page.keyboard.press('F11');
    await page.waitForFunction(() => document.fullscreenElement === null);
    await page.keyboard.press('F11');
    await page.waitForFunction(() => document.fullscreenElement !== null);
  });

  // In full-screen the browser keeps Esc to leave full-screen, unless the page has locked
  // it with the Keyboard Lock API; without the lock the first Esc only leaves full-screen.
  for (const { lock, escapesToEnd } of [{ lock: true, escapesToEnd: 1 }, { lock: false, escapesToEnd: 2 }]) {
    test(`in full-screen ${lock ? 'with' : 'without'} the Keyboard Lock API, Esc number ${escapesToEnd} ends`, async () => {
      const { page, step } = await open();
      if (!lock) await page.evaluate(() => Object.defineProperty(navigator, 'keyboard', { value: undefined }));
      await page.locator('#screen').click();
      await page.waitForFunction(() => document.fullscreenElement !== null);
      // The browser grants the lock a moment after full-screen begins.
      if (lock) await page.waitForFunction(() => Module.page.escapeLocked);
      await pressKeys(page, ['Enter']);
      for (let escape = 1; escape <= escapesToEnd; escape++) {
        assert.equal(await shown(page, '#ended'), false, `ended before Esc number ${escape}`);
        await pressKeys(page, ['Escape']);
        await step();
        // The browser leaves full-screen on an Esc it keeps.
        await page.evaluate(() => document.fullscreenElement && document.exitFullscreen());
      }
      assert.equal(await shown(page, '#ended'), true);
    });
  }

  const windows = [
    { viewport: { width: 1000, height: 600 }, box: { x: 100, y: 0, width: 800, height: 600 } },
    { viewport: { width: 640, height: 800 }, box: { x: 0, y: 160, width: 640, height: 480 } },
    { viewport: { width: 1280, height: 960 }, box: { x: 0, y: 0, width: 1280, height: 960 } },
  ];
  for (const { viewport, box } of windows) {
    test(`fills a ${viewport.width} x ${viewport.height} window at 4:3, centred, crisp`, async () => {
      const { page } = await open(noon, viewport);
      assert.deepEqual(await page.locator('#screen').boundingBox(), box);
      assert.deepEqual(await page.evaluate(() => {
        const style = getComputedStyle(document.getElementById('screen'));
        return [style.imageRendering, getComputedStyle(document.body).backgroundColor,
                document.body.scrollWidth, document.body.scrollHeight];
      }), ['pixelated', 'rgb(0, 0, 0)', viewport.width, viewport.height]);
    });
  }

  test('its policy lets nothing be fetched and only its own script run', async () => {
    const { page } = await open();
    const policy = await page.locator('meta[http-equiv="Content-Security-Policy"]').getAttribute('content');
    assert.match(policy, /^default-src 'none'; script-src 'sha256-[A-Za-z0-9+/]+=' 'wasm-unsafe-eval'; /);
    assert.doesNotMatch(policy, /'unsafe-inline'|'unsafe-eval'|data:|\*/);
  });
});
