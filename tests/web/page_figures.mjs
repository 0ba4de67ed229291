// Figures of the browser build, measured in Debian's chromium, headless, on the real clock:
// the page's size, the time from opening it to the intro's first pixels, the animation
// frames per second while the replay runs, with the time each frame's work takes, and for
// long lists of start keys the time to their scenario, the work of each time round meanwhile
// and how soon an Esc ends them.
//   node page_figures.mjs [PAGE]
import { statSync } from 'node:fs';
import { resolve } from 'node:path';
import { launchBrowser } from './page_driver.mjs';
import { pathToFileURL } from 'node:url';

const pageFile = resolve(process.argv[2] ?? 'build/web/kolmera.html');
const url = pathToFileURL(pageFile).href;
const loads = 7;
const animatingSeconds = 5;

const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const summary = values =>
  `median ${median(values).toFixed(1)}, min ${Math.min(...values).toFixed(1)}, max ${Math.max(...values).toFixed(1)}`;

// Notes when the canvas is first drawn, how long each animation frame's work takes and each
// round the page goes between animation frames (a message to itself), and when the text
// beside the picture first shows the panel, or the end page shows.
function watchThePage() {
  window.figures = { firstPixels: null, frameWork: [], roundWork: [], panel: null, ended: null, escape: null };
  addEventListener('keydown', event => {
    if (event.key === 'Escape') window.figures.escape = performance.now();
  }, true);
  const onmessage = Object.getOwnPropertyDescriptor(MessagePort.prototype, 'onmessage');
  Object.defineProperty(MessagePort.prototype, 'onmessage', {
    ...onmessage,
    set(handler) {
      onmessage.set.call(this, event => {
        const start = performance.now();
        handler(event);
        window.figures.roundWork.push([start, performance.now() - start]);
      });
    },
  });
  addEventListener('DOMContentLoaded', () => {
    const text = document.getElementById('screen-text');
    const ended = document.getElementById('ended');
    new MutationObserver(() => {
      if (window.figures.panel === null && text?.textContent.includes('afspeelsnelheid'))
        window.figures.panel = performance.now();
      if (window.figures.ended === null && !ended.hidden) window.figures.ended = performance.now();
    }).observe(document.body, { subtree: true, childList: true, characterData: true, attributes: true });
  });
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    if (window.figures.firstPixels === null) window.figures.firstPixels = performance.now();
    return put.apply(this, args);
  };
  const request = window.requestAnimationFrame;
  window.requestAnimationFrame = callback => request(time => {
    const start = performance.now();
    callback(time);
    window.figures.frameWork.push([start, performance.now() - start]);
  });
}

const longestWait = 20000;

// Opens the page at `fragment`, presses Esc `escapeAfter` ms later when asked to, and waits
// for the panel or the end page.
async function startKeyFigures(fragment, escapeAfter = null) {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  const page = await context.newPage();
  await page.addInitScript(watchThePage);
  await page.goto(url + fragment);
  if (escapeAfter !== null) {
    await page.waitForTimeout(escapeAfter);
    await page.keyboard.press('Escape');
  }
  await page.waitForFunction(() => window.figures.panel !== null || window.figures.ended !== null,
                             null, { timeout: longestWait }).catch(() => {});
  const figures = await page.evaluate(() => window.figures);
  await context.close();
  // The work until the keys are typed or cut short.
  const end = figures.panel ?? figures.ended ?? Infinity;
  const until = noted => noted.filter(([start]) => start < end).map(([, work]) => work);
  return { ...figures, frameWork: until(figures.frameWork), roundWork: until(figures.roundWork) };
}

const browser = await launchBrowser();
try {
  const size = statSync(pageFile).size;
  console.log(`file size: ${size} bytes (${(size / 1024).toFixed(1)} KiB of a 250 KB budget)`);

  const firstPixels = [];
  for (let i = 0; i < loads; i++) {
    const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
    const page = await context.newPage();
    await page.addInitScript(watchThePage);
    await page.goto(url);
    await page.waitForFunction(() => window.figures.firstPixels !== null);
    firstPixels.push(await page.evaluate(() => window.figures.firstPixels));
    await context.close();
  }
  console.log(`load to the intro's first pixels (ms, ${loads} loads): ${summary(firstPixels)}`);

  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  const page = await context.newPage();
  await page.addInitScript(watchThePage);
  await page.goto(url);
  await page.keyboard.press('Enter');
  await page.waitForTimeout(1000);  // past the intro's half second
  await page.evaluate(() => { window.figures.frameWork = []; });
  await page.waitForTimeout(animatingSeconds * 1000);
  const work = await page.evaluate(() => window.figures.frameWork.map(([, work]) => work));
  console.log(`animation frames per second while animating: ${(work.length / animatingSeconds).toFixed(1)}`);
  console.log(`work per animation frame (ms): ${summary(work)}`);
  await context.close();

  for (const { keys, what } of [{ keys: 'enter,x*999999', what: 'a million keys bound to nothing' },
                                { keys: 'enter,up*99999', what: 'a hundred thousand keys that each restart' }]) {
    const figures = await startKeyFigures(`#keys=${keys}`);
    console.log(`${what} (${keys}), from opening the page to their panel beside the picture (ms): ` +
                (figures.panel === null ? `not within ${longestWait / 1000} s` : figures.panel.toFixed(0)));
    if (figures.frameWork.length > 0) console.log(`  work per animation frame meanwhile (ms): ${summary(figures.frameWork)}`);
    if (figures.roundWork.length > 0) {
      console.log(`  work per round between animation frames (ms): ${summary(figures.roundWork)}, ` +
                  `${figures.roundWork.length} rounds`);
    }
  }
  const escape = await startKeyFigures('#keys=enter,x*999999', 1000);
  console.log(`Esc a second into a million keys, to the end page (ms): ` +
              (escape.ended === null ? 'not ended' : (escape.ended - escape.escape).toFixed(1)));
} finally {
  await browser.close();
}
