// The browser build in a real browser: kolmera.html opened from disk in Debian's chromium,
// its canvas compared pixel for pixel with the snapshot tool's picture of the same run.
//   node page_test.mjs PAGE SNAPSHOT_TOOL
import assert from 'node:assert/strict';
import { pathToFileURL } from 'node:url';
import { describe, test } from 'node:test';
import { skipUnlessPresent } from './test_prerequisites.mjs';

const [pageFile, snapshotTool] = process.argv.slice(2);
skipUnlessPresent(pageFile, snapshotTool);
const { canvasPixels, framesPerStep, pageSessions, pressKeys } =
  await import('./page_driver.mjs');
const { clockReading, pictureDifference, snapshotPixels, snapshotRows } = await import('./reference.mjs');

const noon = 43200;
// Whatever a test did, the page fetched nothing but itself and broke no rule.
const sessions = pageSessions();
const open = (seconds = noon, viewport, options) => sessions.open(pageFile, seconds, viewport, options);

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
    const context = await sessions.browser.newContext();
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
      assert.equal(await page.locator('#back').textContent(), 'Terug naar dit scenario');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'back', 'the way back focused');
      const asked = await page.evaluate(() => window.animationFramesAsked);
      for (let i = 0; i < 3; i++) await step();
      assert.equal(await page.evaluate(() => window.animationFramesAsked), asked, 'it still runs');

      assert.equal(await page.locator('#address').textContent(), page.url(), 'the address to copy');
      assert.equal(await shown(page, '#copy'), true);

      await page.locator('#again').click();
      assert.equal(await shown(page, '#ended'), false);
      const restart = clockReading(noon + 4);  // the clock has moved four seconds on
      assert.equal(new URL(page.url()).hash, `#clock=${restart.toFixed(2)}`, 'the fresh clock in the address');
      await assertScreen(page, { clock: restart, at: 'intro' }, 'the fresh intro');
      await pressKeys(page, ['Enter']);
      await step();
      await assertScreen(page, { clock: restart, keys: ['enter'], at: framesPerStep }, 'the fresh run');
    });
  }

  test('"Terug naar dit scenario" opens the scenario of the address the end page shows', async () => {
    const { page, step } = await open();
    await pressKeys(page, ['Enter', '3', 'ArrowUp', 'Escape']);
    await step();
    const shownAddress = await page.locator('#address').textContent();
    assert.equal(new URL(shownAddress).hash, `#clock=${clockReading(noon).toFixed(2)}&keys=enter,3,up`);
    await page.locator('#back').click();
    assert.equal(await shown(page, '#ended'), false);
    assert.equal(page.url(), shownAddress);
    await step();
    await assertScreen(page, { clock: clockReading(noon), keys: ['enter', '3', 'up'], at: framesPerStep - 1 },
                       'the scenario again');
  });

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
      const { page, step } = await open(noon, undefined, { init: () => {
        // Notes when the browser has granted the page the lock it asked for.
        const keyboard = navigator.keyboard;
        const lock = keyboard.lock.bind(keyboard);
        keyboard.lock = keys => lock(keys).then(() => { window.escapeLocked = true; });
      } });
      if (!lock) await page.evaluate(() => Object.defineProperty(navigator, 'keyboard', { value: undefined }));
      await page.locator('#screen').click();
      await page.waitForFunction(() => document.fullscreenElement !== null);
      // The browser grants the lock a moment after full-screen begins.
      if (lock) await page.waitForFunction(() => window.escapeLocked);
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

  // Nearest-neighbour scaling to fewer device pixels than the picture has drops whole rows
  // and columns of its text; smoothed, it keeps them all.
  for (const { viewport, deviceScaleFactor, rendering } of [
    { viewport: { width: 360, height: 640 }, deviceScaleFactor: 1, rendering: 'auto' },
    { viewport: { width: 360, height: 640 }, deviceScaleFactor: 1.5, rendering: 'auto' },
    { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, rendering: 'pixelated' },
    { viewport: { width: 640, height: 800 }, deviceScaleFactor: 1, rendering: 'pixelated' },
  ]) {
    test(`at ${viewport.width} x ${viewport.height}, ${deviceScaleFactor} device pixels a pixel, the picture is drawn ${rendering}`, async () => {
      const { page } = await open(noon, viewport, { touch: true, deviceScaleFactor });
      await page.waitForFunction(wanted => getComputedStyle(document.getElementById('screen')).imageRendering === wanted,
                                 rendering);
      assert.deepEqual(await page.locator('#screen').evaluate(canvas => [canvas.width, canvas.height]), [640, 480],
                       'the canvas keeps its pixels');
    });
  }

  // A stand-in for the Screen Wake Lock API, which headless chromium refuses.
  const wakeLockStandIn = () => {
    window.wakeLocks = [];
    Object.defineProperty(navigator, 'wakeLock', { value: { request: type => {
      const lock = new EventTarget();
      lock.type = type;
      lock.released = false;
      lock.release = () => {
        lock.released = true;
        lock.dispatchEvent(new Event('release'));
        return Promise.resolve();
      };
      window.wakeLocks.push(lock);
      return Promise.resolve(lock);
    } } });
  };
  const heldLocks = page => page.evaluate(() => window.wakeLocks.filter(lock => !lock.released).map(lock => lock.type));

  test('keeps the screen awake while the picture shows, again once the page is back', async () => {
    const { page, step } = await open(noon, undefined, { init: wakeLockStandIn });
    await page.waitForFunction(() => window.wakeLocks.length === 1);
    assert.deepEqual(await heldLocks(page), ['screen']);
    // Hidden, the browser releases the lock; shown again, the page asks anew.
    await page.evaluate(() => window.wakeLocks[0].release());
    await page.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
    await page.waitForFunction(() => window.wakeLocks.length === 2);
    assert.deepEqual(await heldLocks(page), ['screen']);
    await pressKeys(page, ['Escape']);
    await step();
    assert.deepEqual(await heldLocks(page), [], 'let go at the end');
    await page.locator('#again').click();
    await page.waitForFunction(() => window.wakeLocks.length === 3);
    assert.deepEqual(await heldLocks(page), ['screen']);
  });

  test('the end page shares its address where the browser can share', async () => {
    const { page, step } = await open(noon, undefined, { init: () => {
      window.shared = [];
      navigator.share = data => { window.shared.push(data); return Promise.resolve(); };
    } });
    await pressKeys(page, ['Escape']);
    await step();
    assert.equal(await page.locator('#share').textContent(), 'Adres delen');
    await page.locator('#share').click();
    assert.deepEqual(await page.evaluate(() => window.shared), [{ title: 'Kolmera', url: page.url() }]);
    const plain = await open();  // headless chromium cannot share
    await pressKeys(plain.page, ['Escape']);
    await plain.step();
    assert.equal(await plain.page.locator('#share').count(), 0);
  });

  test('its policy lets nothing be fetched and only its own script run', async () => {
    const { page } = await open();
    const policy = await page.locator('meta[http-equiv="Content-Security-Policy"]').getAttribute('content');
    assert.match(policy, /^default-src 'none'; script-src 'sha256-[A-Za-z0-9+/]+=' 'wasm-unsafe-eval'; /);
    assert.doesNotMatch(policy, /'unsafe-inline'|'unsafe-eval'|data:|\*/);
  });
});

// The fragment of the page's address at the moment.
const fragmentOf = page => new URL(page.url()).hash;

describe('the scenario in the address', () => {
  // A query, as people often type an address, is read as the fragment and rewritten as one.
  for (const address of ['#clock=61000&keys=enter,right*5,3,3,2', '?clock=61000&keys=enter,right*5,3,3,2']) {
    test(`the address ${address} opens the scenario it names, whatever the clock`, async () => {
      const { page, step } = await open(noon, undefined, { fragment: address });
      await step();
      // The frames that type the keys come on top of the step's, all but the one that polls
      // the last key.
      await assertScreen(page, { clock: 61000, keys: ['enter', 'right*5', '3', '3', '2'], at: framesPerStep - 1 },
                         'the scenario of the address');
      assert.equal(fragmentOf(page), '#clock=61000.00&keys=enter,right*5,3*2,2');
      assert.equal(new URL(page.url()).search, '', 'no query left');
      assert.equal(await shown(page, '#notice'), false);
    });
  }

  test('a million keys open their scenario', async () => {
    // The page's clock stands still between the steps, so the step that ends the intro's
    // half second types them all.
    const { page, step } = await open(noon, undefined, { fragment: '#keys=enter,x*999999' });
    await step();
    await assertScreen(page, { clock: clockReading(noon), keys: ['enter', 'x*999999'], at: framesPerStep - 1 },
                       'after the million keys');
  });

  test('while the keys of the address are typed the address stays, and is written once at the end', async () => {
    // On the real clock, so that the keys take many rounds.
    const context = await sessions.browser.newContext();
    const page = await context.newPage();
    await page.addInitScript(() => {
      window.addressWrites = [];
      const replace = history.replaceState.bind(history);
      history.replaceState = (state, title, url) => {
        window.addressWrites.push(new URL(url, location.href).hash);
        return replace(state, title, url);
      };
    });
    await page.goto(pathToFileURL(pageFile).href + '#clock=1000&keys=enter,up*20000,3');
    // Particle 2's row of the panel the keys end at, as the snapshot tool shows it.
    const row = snapshotRows(snapshotTool, { clock: 1000, keys: ['enter', 'up*20000', '3'], at: 'restart' })[1]
      .trim().replace(/ +/g, ' ');
    await page.waitForFunction(
      row => document.getElementById('screen-text').textContent.replace(/ +/g, ' ').includes(row), row,
      { timeout: 60000 });
    const fragment = '#clock=1000.00&keys=enter,up*20000,3';
    assert.deepEqual(await page.evaluate(() => window.addressWrites), [fragment, fragment],
                     'written as the page opened and once the keys were typed, each of them changing the scenario');
    await context.close();
  });

  test('keys of the address that take long say how far they are, and Esc still ends them at once', async () => {
    // On the real clock: a million restarting keys take many seconds.
    const context = await sessions.browser.newContext();
    const page = await context.newPage();
    await page.goto(pathToFileURL(pageFile).href + '#clock=1000&keys=enter,up*499999,down*500000');
    const progress = page.locator('#progress');
    await progress.waitFor({ timeout: 10000 });
    const said = await progress.textContent();
    assert.match(said, /^Toetsen worden ingevoerd: \d{1,2} %$/);
    await page.waitForFunction(said => document.getElementById('progress').textContent !== said, said,
                               { timeout: 10000 });
    assert.equal(await progress.getAttribute('role'), 'status');
    await page.keyboard.press('Escape');
    await page.locator('#ended').waitFor({ timeout: 2000 });
    assert.equal(await progress.isVisible(), false, 'no progress on the end page');
    await context.close();
  });

  test('a fragment changed from outside opens its scenario as a reload would, the page\'s own rewrites do not', async () => {
    const { page, step } = await open(noon, undefined, { fragment: '#clock=61000&keys=enter,3' });
    await step();
    await page.evaluate(() => { location.hash = '#clock=1000&keys=enter,right*3'; });
    await step();
    const keys = ['enter', 'right*3'];
    await assertScreen(page, { clock: 1000, keys, at: framesPerStep - 1 }, 'the scenario of the new fragment');
    assert.equal(fragmentOf(page), '#clock=1000.00&keys=enter,right*3');
    // A key rewrites the address; the replay goes on from it.
    await pressKeys(page, ['2']);
    await step();
    assert.equal(fragmentOf(page), '#clock=1000.00&keys=enter,right*3,2');
    await assertScreen(page, { clock: 1000, keys: [...keys, '2'], at: framesPerStep - 1 }, 'after a key');
    // Back in the history: the scenario before.
    await page.evaluate(() => history.back());
    await page.waitForFunction(() => location.hash === '#clock=61000.00&keys=enter,3');
    await step();
    await assertScreen(page, { clock: 61000, keys: ['enter', '3'], at: framesPerStep - 1 }, 'the scenario before');
  });

  test('without a fragment the page writes the clock it read, and the keys that change the scenario', async () => {
    const { page, step } = await open();
    const clock = clockReading(noon).toFixed(2);
    assert.equal(fragmentOf(page), `#clock=${clock}`);
    const entries = await page.evaluate(() => history.length);
    await pressKeys(page, ['Enter', '3', 'a', 'ArrowRight', '+']);
    await step();
    const keys = ['enter', '3', 'a', 'right', '+'];
    await assertScreen(page, { clock: clockReading(noon), keys, at: framesPerStep - 4 }, 'the keys typed');
    assert.equal(fragmentOf(page), `#clock=${clock}&keys=enter,3,right,%2B`, 'no key that changed nothing');
    assert.equal(await page.evaluate(() => history.length), entries, 'no history entries added');

    // The address in a fresh page, at another time of day: the same scenario.
    const fresh = await open(noon + 3600, undefined, { fragment: fragmentOf(page) });
    await fresh.step();
    await assertScreen(fresh.page, { clock: clockReading(noon), keys: ['enter', '3', 'right', '+'], at: framesPerStep - 3 },
                       'the address opened again');
  });

  test('a reload gives the same scenario', async () => {
    const session = await open();
    const { page, step } = session;
    await pressKeys(page, ['Enter', '1', '1', 'ArrowUp']);
    await step();
    await page.reload();
    assert.deepEqual(session.requests, [session.url, session.url], 'the page asked for again, and nothing else');
    session.requests.pop();
    await step();
    await assertScreen(page, { clock: clockReading(noon), keys: ['enter', '1', '1', 'up'], at: framesPerStep - 3 },
                       'after the reload');
  });

  const badFragments = [
    ['#clock=86400', 'de klok "86400" is geen aantal seconden van 0 tot 86400'],
    ['#clock=100&keys=enter,blah', '"blah" is geen toetsnaam'],
    ['#keys=%zz', '"keys=%zz" bevat een ongeldige %-code'],
    ['#keys=enter,3*0', 'het aantal in "3*0" is geen geheel getal van 1 tot een miljard'],
    ['#keys=enter,x*999999,3', 'met "3" worden het meer dan een miljoen toetsen'],
  ];
  for (const [fragment, reason] of badFragments) {
    test(`a bad fragment (${fragment}) starts as without one and says why`, async () => {
      const { page } = await open(noon, undefined, { fragment });
      await assertScreen(page, { clock: clockReading(noon), at: 'intro' }, 'the intro of the clock');
      assert.equal(await shown(page, '#notice'), true);
      assert.equal(await page.locator('#notice').textContent(),
                   `Dit adres opent geen scenario: ${reason}. Kolmera is gestart met de klok van nu.`);
      assert.equal(await page.locator('#notice').getAttribute('role'), 'status', 'announced');
      assert.equal(fragmentOf(page), `#clock=${clockReading(noon).toFixed(2)}`);
      const [notice, screen] = [await page.locator('#notice').boundingBox(), await page.locator('#screen').boundingBox()];
      assert.ok(notice.y + notice.height <= screen.y, 'the notice above the picture, outside it');
      assert.ok(screen.y + screen.height <= 600, 'the picture still on the page');
    });
  }

  test('on a phone the notice wraps, whole, above the picture', async () => {
    const { page } = await open(noon, { width: 320, height: 568 }, { fragment: `#keys=${'q'.repeat(60)}`, touch: true });
    const notice = await page.locator('#notice').boundingBox();
    const screen = await page.locator('#screen').boundingBox();
    assert.ok(notice.x >= 0 && notice.x + notice.width <= 320, `the notice within the width: ${JSON.stringify(notice)}`);
    assert.ok(notice.height > 40, 'on more than one line');
    assert.ok(await page.locator('#notice').evaluate(n => n.scrollWidth <= n.clientWidth && n.scrollHeight <= n.clientHeight),
              'nothing of it cut off');
    assert.match(await page.locator('#notice').textContent(), /"q{40}…" is geen toetsnaam/);
    assert.ok(notice.y + notice.height <= screen.y && screen.y + screen.height <= 568, 'the picture below it, on the page');
  });

  test('when the program stops on an error the notice says so', async () => {
    const session = await open(noon, undefined, { fragment: '#keys=enter' + ',x'.repeat(999999), init: () => {
      WebAssembly.Memory.prototype.grow = () => { throw new RangeError('no memory left'); };
    } });
    const { page } = session;
    await page.locator('#notice').waitFor({ state: 'visible' });
    assert.equal(await page.locator('#notice').textContent(), 'Kolmera is vastgelopen en staat stil. Laad de pagina opnieuw.');
    assert.ok(session.problems.length > 0, 'the error itself is reported');
    session.problems.length = 0;
  });
});

// The texts a screen reader finds in the page, in order.
async function accessibleTexts(page) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  return nodes.filter(node => !node.ignored && node.role?.value === 'StaticText').map(node => node.name.value);
}

describe('for a screen reader', () => {
  test('the picture is a named image, and the intro\'s text stands beside it', async () => {
    const { page } = await open();
    const canvas = page.getByRole('img', { name: /^Kolmera: twee botsende deeltjes/ });
    assert.equal(await canvas.evaluate(element => element.id), 'screen');
    const intro = snapshotRows(snapshotTool, { clock: clockReading(noon), at: 'intro' })
      .map(row => row.trim()).filter(row => row !== '');
    assert.ok(intro.includes('CONTROLS :') && intro.includes('-> Druk een toets...'), intro.join(' / '));
    const texts = await accessibleTexts(page);
    // After the page's own heading, which names it as the intro's first row does.
    const at = texts.indexOf(intro[0], texts.indexOf('Kolmera') + 1);
    assert.deepEqual(texts.slice(at, at + intro.length), intro);
    assert.equal(await page.locator('#screen-text').getAttribute('aria-live'), 'polite');
  });

  test('the panel\'s rows are in the page after every restart, and unchanged in between', async () => {
    const { page, step } = await open(noon, undefined, { fragment: '#clock=61000&keys=enter,3' });
    await step();
    // The panel's rows 1, 2 and 28 as the snapshot tool reads them (in a scenario whose
    // picture leaves them whole), their runs of spaces heard as one.
    const panel = keys => {
      const rows = snapshotRows(snapshotTool, { clock: 61000, keys, at: 'restart' });
      return [rows[0], rows[1], rows[27]].map(row => row.trim().replace(/ +/g, ' '));
    };
    const hasRows = async rows => {
      const texts = await accessibleTexts(page);
      for (const row of rows) assert.ok(texts.includes(row), `"${row}" in ${texts.join(' / ')}`);
    };
    await hasRows(panel(['enter', '3']));
    // The replay goes on: nothing in the text changes.
    await page.evaluate(() => {
      window.textChanges = 0;
      new MutationObserver(changes => { window.textChanges += changes.length; })
        .observe(document.getElementById('screen-text'), { subtree: true, childList: true, characterData: true });
    });
    for (let i = 0; i < 5; i++) await step();
    assert.equal(await page.evaluate(() => window.textChanges), 0, 'changes while nothing restarted');
    await pressKeys(page, ['2']);
    await step();
    const after = panel(['enter', '3', '2']);
    assert.match(after.at(-1), /^kolmerascoeff\. : 0\.9500/);
    await hasRows(after);
    assert.equal(await page.evaluate(() => window.textChanges), 1, 'only the row that changed');
  });
});

describe('on a touch screen', () => {
  const commandKeys = ['left', 'right', 'up', 'down', '1', '3', '2', '5', '+', '-', 'space', 'esc'];
  const labels = ['LT', 'RT', 'UP', 'DN', '1', '3', '2', '5', '+', '-', 'SPATIE', 'ESC'];
  const button = name => `#keys button[data-key="${name}"]`;

  for (const { width, height, uses } of [{ width: 390, height: 844, uses: 'width' }, { width: 844, height: 390, uses: 'height' }]) {
    test(`at ${width} x ${height} every command key is there and the picture uses the ${uses}`, async () => {
      const { page } = await open(noon, { width, height }, { touch: true });
      // What a label shows, without the soft hyphen where a long one may break.
      const found = await page.locator('#keys button').evaluateAll(buttons => buttons.map(b =>
        [b.dataset.key, b.textContent.replaceAll('\u00ad', ''), b.getAttribute('aria-label')]));
      assert.deepEqual(found.map(([name]) => name).sort(), [...commandKeys].sort());
      for (const [name, label, spoken] of found) {
        assert.equal(label, labels[commandKeys.indexOf(name)], `the label of ${name}`);
        assert.ok(spoken.startsWith(`${label}: `) && spoken.length > label.length + 2,
                  `a name that begins with the label, then says in Dutch what ${name} does: ${spoken}`);
      }
      const screen = await page.locator('#screen').boundingBox();
      if (uses === 'width') assert.equal(screen.width, width);
      else assert.equal(screen.height, height);
      assert.equal(screen.width * 3, screen.height * 4, 'at 4:3');
      for (const name of commandKeys) {
        const box = await page.locator(button(name)).boundingBox();
        assert.ok(box && box.width >= 40 && box.height >= 40, `${name} large enough to tap`);
        if (uses === 'width') assert.ok(box.y >= screen.y + screen.height && box.y + box.height <= height, `${name} below`);
        else assert.ok(box.x >= screen.x + screen.width && box.x + box.width <= width, `${name} beside`);
      }
      assert.deepEqual(await page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.scrollHeight]),
                       [width, height], 'nothing to scroll');
    });
  }

  // From 320 x 240 up, either way round, nothing is cut off; from 568 x 320 up the keys are
  // at least what a finger hits, and the picture still takes what the keys leave of the
  // window's longer side (a tablet lying: most of its height).
  const windows = [
    { width: 568, height: 320, least: 44, picture: { height: 320 } },
    { width: 320, height: 568, least: 44, picture: { width: 320 } },
    { width: 390, height: 300 }, { width: 300, height: 390 },
    { width: 320, height: 240 }, { width: 240, height: 320 },
    { width: 1024, height: 768, least: 44, picture: { height: 0.85 * 768 } },
    { width: 768, height: 1024, least: 44, picture: { width: 768 } },
  ];
  for (const { width, height, least, picture = {} } of windows) {
    test(`at ${width} x ${height} the picture and every key lie inside the window${least ? `, the keys ${least} px or more` : ''}`, async () => {
      const { page } = await open(noon, { width, height }, { touch: true });
      const inside = (box, what) => assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= width + 0.01 &&
                                              box.y + box.height <= height + 0.01, `${what} inside: ${JSON.stringify(box)}`);
      const screen = await page.locator('#screen').boundingBox();
      inside(screen, 'the picture');
      assert.ok(Math.abs(screen.width * 3 - screen.height * 4) < 0.1, `at 4:3: ${JSON.stringify(screen)}`);
      assert.ok(screen.width >= (picture.width ?? 0) - 0.01 && screen.height >= (picture.height ?? 0) - 0.01,
                `the picture's size: ${JSON.stringify(screen)}`);
      for (const name of commandKeys) {
        const box = await page.locator(button(name)).boundingBox();
        inside(box, name);
        assert.ok(box.x >= screen.x + screen.width || box.y >= screen.y + screen.height, `${name} beside or below the picture`);
        if (least) assert.ok(box.width >= least && box.height >= least, `${name}: ${JSON.stringify(box)}`);
        assert.ok(await page.locator(button(name)).evaluate(b => b.scrollWidth <= b.clientWidth && b.scrollHeight <= b.clientHeight),
                  `${name}'s label fits`);
        const size = await page.locator(button(name)).evaluate(b => parseFloat(getComputedStyle(b).fontSize));
        if (box.width >= 44 && box.height >= 44) assert.ok(size >= 12, `${name}'s label ${size} px on a key of 44 px`);
      }
      assert.deepEqual(await page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.scrollHeight]),
                       [width, height], 'nothing to scroll');
    });
  }

  // The keys that undo each other side by side, with the keyboard's arrows on the intro's
  // names (for the eye only: the accessible names stay as they are); Esc away from them.
  for (const viewport of [{ width: 568, height: 320 }, { width: 390, height: 844 }]) {
    test(`at ${viewport.width} x ${viewport.height} the pairs stay together and Esc stands apart`, async () => {
      const { page } = await open(noon, viewport, { touch: true });
      const boxes = {};
      for (const name of commandKeys) boxes[name] = await page.locator(button(name)).boundingBox();
      const pairs = [['left', 'right'], ['up', 'down'], ['1', '3'], ['2', '5'], ['-', '+']];
      const gap = (a, b) => Math.max(a.x - (b.x + b.width), b.x - (a.x + a.width), a.y - (b.y + b.height), b.y - (a.y + a.height));
      let widest = 0;
      for (const [first, second] of pairs) {
        const [a, b] = [boxes[first], boxes[second]];
        assert.ok(Math.abs(a.y - b.y) < 0.5 && a.x < b.x, `${first} left of ${second} in one row`);
        widest = Math.max(widest, gap(a, b));
      }
      for (const name of pairs.flat()) assert.ok(gap(boxes.esc, boxes[name]) > widest, `Esc apart from ${name}`);
      const arrows = await page.locator('#keys button').evaluateAll(buttons => Object.fromEntries(buttons.map(b =>
        [b.dataset.key, getComputedStyle(b, '::before').content])));
      assert.deepEqual([arrows.left, arrows.right, arrows.up, arrows.down],
                       ['"\u2190 " / ""', '"\u2192 " / ""', '"\u2191 " / ""', '"\u2193 " / ""']);
      assert.equal(arrows['3'], 'none');
    });
  }

  test('the page zooms with two fingers, and its keys wait for no double tap', async () => {
    const { page } = await open(noon, { width: 390, height: 844 }, { touch: true });
    assert.doesNotMatch(await page.locator('meta[name="viewport"]').getAttribute('content'),
                        /user-scalable|maximum-scale/);
    assert.deepEqual(await page.evaluate(() => [document.body, document.querySelector('#keys button')].map(element =>
      getComputedStyle(element).touchAction)), ['manipulation', 'manipulation']);
    // Headless chromium synthesises no two-finger pinch; its own pinch still meets the limits
    // the viewport sets (none with user-scalable=no).
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Input.synthesizePinchGesture', { x: 195, y: 150, scaleFactor: 2, gestureSourceType: 'default' });
    assert.ok(await page.evaluate(() => visualViewport.scale) > 1.5, 'zoomed in');
  });

  // Row by row as they stand, as the eye reads them; Tab moves the focus and nothing else.
  for (const [viewport, order] of [
    [{ width: 844, height: 390 }, ['space', 'esc', 'left', 'right', 'up', 'down', '1', '3', '2', '5', '-', '+']],
    [{ width: 390, height: 844 }, ['left', 'right', 'up', 'down', 'space', '1', '3', '2', '5', '-', '+', 'esc']],
  ]) {
    test(`at ${viewport.width} x ${viewport.height} Tab goes through the keys as they stand, and types nothing`, async () => {
      const { page, step } = await open(noon, viewport, { touch: true });
      await pressKeys(page, ['Enter']);
      await step();
      const focused = [];
      for (const _ of order) {
        await page.keyboard.press('Tab');
        focused.push(await page.evaluate(() => document.activeElement.dataset.key));
      }
      assert.deepEqual(focused, order);
      await step();
      await assertScreen(page, { clock: clockReading(noon), keys: ['enter'], at: 2 * framesPerStep },
                         'the replay that the Tabs left alone');
    });
  }

  test('taps type the keys at once, as the keyboard does', async () => {
    const { page, step } = await open(noon, { width: 390, height: 844 }, { touch: true });
    for (const name of ['3', 'right', 'right', '5', 'down']) await page.tap(button(name));
    await step();
    // "3" leaves the intro, as any key does.
    await assertScreen(page, { clock: clockReading(noon), keys: ['3', 'right', 'right', '5', 'down'], at: framesPerStep - 4 },
                       'after the taps');
    // A click with no press before it, as assistive technology gives, is a tap.
    for (const name of ['1', 'up']) await page.locator(button(name)).evaluate(b => b.click());
    await step();
    await assertScreen(page, { clock: clockReading(noon), keys: ['3', 'right', 'right', '5', 'down', '1', 'up'],
                               at: framesPerStep - 1 }, 'after the clicks');
    // Enter and space on a focused key press that key and nothing else.
    await page.locator(button('3')).focus();
    await page.keyboard.press('Enter');
    await page.locator(button('left')).focus();
    await page.keyboard.press(' ');
    await step();
    await assertScreen(page, { clock: clockReading(noon),
                               keys: ['3', 'right', 'right', '5', 'down', '1', 'up', '3', 'left'],
                               at: framesPerStep - 1 }, 'after Enter and space on focused keys');
    await page.tap(button('esc'));
    await step();
    assert.equal(await shown(page, '#ended'), true);
    assert.equal(await shown(page, '#keys'), false, 'no keys on the end page');
  });

  test('holding a key repeats it as a held keyboard key does', async () => {
    const { page, step } = await open(noon, { width: 844, height: 390 }, { touch: true });
    await page.tap(button('3'));
    await step();
    const box = await page.locator(button('right')).boundingBox();
    const point = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
    await page.clock.runFor(1000);  // half a second before it repeats, then twenty a second
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await page.clock.runFor(1000);  // nothing more once it is let go
    const repeats = Number(fragmentOf(page).match(/&keys=enter,right\*(\d+)$/)?.[1]);
    assert.ok(repeats >= 8 && repeats <= 11, `held for a second: ${fragmentOf(page)}`);
  });

  test('a held key stops repeating when the finger slides off it', async () => {
    const { page } = await open(noon, { width: 844, height: 390 }, { touch: true });
    const box = await page.locator(button('right')).boundingBox();
    const cdp = await page.context().newCDPSession(page);
    const touch = (type, x, y) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
    await touch('touchStart', box.x + box.width / 2, box.y + box.height / 2);
    await page.clock.runFor(1000);
    for (const x of [box.x + box.width / 4, box.x - 20, 100]) await touch('touchMove', x, box.y + box.height / 2);
    const repeats = () => Number(fragmentOf(page).match(/&keys=enter,right\*(\d+)$/)?.[1]);
    await page.clock.runFor(100);  // the frames that take the keys typed so far
    const whenLeft = repeats();
    assert.ok(whenLeft >= 8 && whenLeft <= 11, `held for a second: ${fragmentOf(page)}`);
    await page.clock.runFor(1000);
    assert.equal(repeats(), whenLeft, 'no repeats once the finger has left the key');
    await touch('touchEnd');
  });

  test('with a mouse and a keyboard no key is shown and the picture keeps the window', async () => {
    const { page } = await open(noon, { width: 1280, height: 800 });
    await page.mouse.click(640, 400);
    assert.equal(await page.locator('#keys button').count(), 12);
    assert.equal(await shown(page, '#keys'), false);
    const screen = await page.locator('#screen').boundingBox();
    assert.equal(screen.height, 800, 'the whole height');
    assert.ok(Math.abs(screen.width - 800 * 4 / 3) < 0.1 && Math.abs(screen.x - (1280 - screen.width) / 2) < 0.1,
              `at 4:3, centred: ${JSON.stringify(screen)}`);
  });
});
