// Figures of the browser build, measured in Debian's chromium, headless, on the real clock:
// the page's size, the time from opening it to the intro's first pixels, and the animation
// frames per second while the replay runs, with the time each frame's work takes.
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

// Notes when the canvas is first drawn, and how long each animation frame's work takes.
function watchThePage() {
  window.figures = { firstPixels: null, frameWork: [] };
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    if (window.figures.firstPixels === null) window.figures.firstPixels = performance.now();
    return put.apply(this, args);
  };
  const request = window.requestAnimationFrame;
  window.requestAnimationFrame = callback => request(time => {
    const start = performance.now();
    callback(time);
    window.figures.frameWork.push(performance.now() - start);
  });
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
  const work = await page.evaluate(() => window.figures.frameWork);
  console.log(`animation frames per second while animating: ${(work.length / animatingSeconds).toFixed(1)}`);
  console.log(`work per animation frame (ms): ${summary(work)}`);
  await context.close();
} finally {
  await browser.close();
}
