// Opens kolmera.html from disk (or from a server, given its address) in Debian's chromium, headless, with the page's clock under
// the test's control: it stands still until the test moves it. Each move of a second or
// more runs exactly one animation frame, in which the page plays the most replay frames it
// catches up after a pause (50 ms at 0.5 ms a frame: 100 frames).
import { existsSync } from 'node:fs';
import { delimiter, join } from 'node:path';
import { pathToFileURL } from 'node:url';
import assert from 'node:assert/strict';
import { after, afterEach, before } from 'node:test';
import { chromium } from 'playwright-core';

export const framesPerStep = 100;
const midnight = Date.UTC(2026, 2, 9);  // the page's time zone is UTC

function chromiumPath() {
  if (process.env.KOLMERA_CHROMIUM) return process.env.KOLMERA_CHROMIUM;
  for (const folder of (process.env.PATH ?? '').split(delimiter)) {
    const candidate = join(folder, 'chromium');
    if (existsSync(candidate)) return candidate;
  }
  return '/usr/bin/chromium';
}

export function launchBrowser() {
  return chromium.launch({
    executablePath: chromiumPath(),
    timeout: 120000,
    // The browser's own connections: none on a closed network, and none wanted.
    args: ['--disable-background-networking', '--disable-component-update', '--no-first-run',
           '--disable-sync'],
  });
}

// A page opened at `seconds` since midnight, with what it asked for and complained of; its
// address ends in `fragment` ('#clock=...', or a query '?clock=...'), `touch` makes it a
// phone's, with a touch screen for its primary pointer, of `deviceScaleFactor` device pixels
// a CSS pixel; `init` runs in the page before its own script. `url` is what it asks for.
export async function openPage(browser, pageFile, seconds, viewport = { width: 800, height: 600 },
                               { fragment = '', touch = false, deviceScaleFactor = 1, init } = {}) {
  const context = await browser.newContext({ timezoneId: 'UTC', viewport, hasTouch: touch, isMobile: touch,
                                             deviceScaleFactor });
  const page = await context.newPage();
  if (init) await page.addInitScript(init);
  const pageUrl = /^https?:/.test(pageFile) ? pageFile : pathToFileURL(pageFile).href;
  const asked = new URL(pageUrl + fragment);
  asked.hash = '';
  const url = asked.href;
  const requests = [];
  const problems = [];
  context.on('request', request => requests.push(request.url()));
  page.on('console', message => {
    if (message.type() === 'error' || message.type() === 'warning') problems.push(message.text());
  });
  page.on('pageerror', error => problems.push(error.message));
  const start = midnight + seconds * 1000;
  // Installed a minute early: the fake clock runs on until it is paused, and pausing can
  // only move it forward, however long a busy machine takes between the two calls.
  await page.clock.install({ time: start - 60000 });
  await page.clock.pauseAt(start);
  // Counts the animation frames the page asks for, to see that nothing runs after the end.
  await page.addInitScript(() => {
    const request = window.requestAnimationFrame;
    window.animationFramesAsked = 0;
    window.requestAnimationFrame = callback => {
      window.animationFramesAsked++;
      return request(callback);
    };
  });
  await page.goto(pageUrl + fragment);
  return {
    page, context, url, requests, problems,
    // Moves the clock on and runs one animation frame.
    step: (milliseconds = 1000) => page.clock.fastForward(milliseconds),
    close: () => context.close(),
  };
}

// The canvas's pixels as RGBA bytes.
export async function canvasPixels(page) {
  const base64 = await page.evaluate(() => {
    // Read through a copy made for reading, so the page's own canvas stays as it is.
    const canvas = document.getElementById('screen');
    const copy = document.createElement('canvas');
    copy.width = canvas.width;
    copy.height = canvas.height;
    const context = copy.getContext('2d', { willReadFrequently: true });
    context.drawImage(canvas, 0, 0);
    const data = context.getImageData(0, 0, copy.width, copy.height).data;
    let text = '';
    for (let i = 0; i < data.length; i += 0x8000)
      text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    return btoa(text);
  });
  return Buffer.from(base64, 'base64');
}

export async function pressKeys(page, keys) {
  for (const key of keys) await page.keyboard.press(key);
}

// A test file's browser and the pages its tests open (openPage's arguments after the
// browser's): each page is checked, once its test has ended, for errors and warnings in its
// console and, unless `otherRequests`, for any request besides itself; then it is closed.
export function pageSessions({ otherRequests = false } = {}) {
  const sessions = { browser: null, opened: [] };
  before(async () => { sessions.browser = await launchBrowser(); });
  after(async () => { await sessions.browser?.close(); });
  afterEach(async () => {
    for (const session of sessions.opened) {
      if (!otherRequests) assert.deepEqual(session.requests, [session.url], 'requests besides the page itself');
      assert.deepEqual(session.problems, [], 'errors or warnings in the console');
      await session.close();
    }
    sessions.opened = [];
  });
  sessions.open = async (...args) => {
    const session = await openPage(sessions.browser, ...args);
    sessions.opened.push(session);
    return session;
  };
  return sessions;
}
