// The web site's copy of the page (build/web/site), served from 127.0.0.1 by a small server
// in this test, in Debian's chromium: it installs as a web app and opens offline; the page
// beside it, on the same server, keeps to itself.
//   node site_test.mjs PAGE SNAPSHOT_TOOL
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { dirname, extname, join, normalize } from 'node:path';
import { after, afterEach, before, describe, test } from 'node:test';

const [pageFile, snapshotTool] = process.argv.slice(2);
const folder = pageFile && dirname(pageFile);
const missing = [[pageFile, 'the page (make web)'], [folder && join(folder, 'site', 'kolmera.html'), 'the site (make web)'],
                 [snapshotTool, 'the snapshot tool'],
                 [new URL('node_modules/playwright-core', import.meta.url), 'playwright-core (npm ci)']]
  .filter(([file]) => !file || !existsSync(file)).map(([, what]) => what);
if (missing.length > 0) {
  console.log(`skipped: missing ${missing.join(', ')}`);
  process.exit(77);
}
const { canvasPixels, launchBrowser, openPage } = await import('./page_driver.mjs');
const { pictureDifference, snapshotPixels } = await import('./reference.mjs');
const pngjs = (await import('pngjs')).default;

// The types a web server names them by; a manifest served as anything else is refused.
const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.png': 'image/png',
                '.webmanifest': 'application/manifest+json' };
const served = [];
const server = createServer((request, response) => {
  const path = normalize(decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname));
  const file = join(folder, path);
  served.push(path);
  if (!file.startsWith(folder) || !existsSync(file) || !types[extname(file)]) {
    response.writeHead(404).end();
    return;
  }
  response.writeHead(200, { 'Content-Type': types[extname(file)] }).end(readFileSync(file));
});

let browser, origin;
let opened = [];
before(async () => {
  await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
  origin = `http://127.0.0.1:${server.address().port}`;
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  server.close();
});
afterEach(async () => {
  for (const session of opened) {
    assert.deepEqual(session.problems, [], 'errors or warnings in the console');
    await session.close();
  }
  opened = [];
});

const clock = 43200;
async function open(path) {
  const session = await openPage(browser, `${origin}${path}`, 0, undefined, { fragment: `#clock=${clock}` });
  opened.push(session);
  return session;
}
const policyOf = async page =>
  (await page.locator('meta[http-equiv="Content-Security-Policy"]').getAttribute('content')).split('; ');
const directive = rule => rule.split(' ')[0];
// In the page: the state of its service worker once it has taken over (or the last before
// it fails).
const activated = async () => {
  const worker = (await navigator.serviceWorker.ready).active;
  while (worker.state === 'activating') await new Promise(resolve => worker.addEventListener('statechange', resolve, { once: true }));
  return worker.state;
};

describe('the web site\'s copy', () => {
  test('installs its service worker, which then opens it offline', async () => {
    const { page, context } = await open('/site/kolmera.html');
    assert.equal(await page.evaluate(activated), 'activated');
    await context.setOffline(true);
    await page.reload();
    const difference = pictureDifference(await canvasPixels(page), snapshotPixels(snapshotTool, { clock, at: 'intro' }));
    assert.equal(difference, null, `the intro offline: ${difference}`);
  });

  test('can be installed: a manifest with its icons and nothing the browser objects to', async () => {
    const { page } = await open('/site/kolmera.html');
    assert.equal(await page.evaluate(activated), 'activated');
    const cdp = await page.context().newCDPSession(page);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    // Every browser context of the test is incognito-like, which no installed app can be.
    assert.deepEqual(installabilityErrors.map(error => error.errorId).filter(id => id !== 'in-incognito'), []);

    const manifest = JSON.parse(readFileSync(join(folder, 'site', 'kolmera.webmanifest'), 'utf8'));
    assert.ok(['standalone', 'fullscreen'].includes(manifest.display));
    assert.equal(new URL(manifest.start_url, `${origin}/site/kolmera.webmanifest`).href, `${origin}/site/kolmera.html`);
    const sizes = manifest.icons.map(icon => {
      const png = pngjs.PNG.sync.read(readFileSync(join(folder, 'site', icon.src)));
      assert.equal(icon.sizes, `${png.width}x${png.height}`, icon.src);
      return png.width;
    });
    assert.deepEqual(sizes.filter(size => size === 192 || size === 512).sort(), [192, 512]);
  });

  test('adds to the page\'s policy only the worker, the manifest and the icons of its own site', async () => {
    const { page } = await open('/site/kolmera.html');
    const [site, alone] = [await policyOf(page), await policyOf((await open('/kolmera.html')).page)];
    assert.deepEqual(site.map(directive), [...alone.map(directive), 'worker-src', 'manifest-src', 'img-src']);
    assert.deepEqual(site.slice(alone.length), ["worker-src 'self'", "manifest-src 'self'", "img-src 'self'"]);
    for (const [i, rule] of alone.entries()) if (directive(rule) !== 'script-src') assert.equal(site[i], rule);
  });

  test('the one-file page, served beside it, registers no worker and asks for nothing', async () => {
    const session = await open('/kolmera.html');
    await session.step();
    assert.deepEqual(await session.page.evaluate(async () => (await navigator.serviceWorker.getRegistrations()).length), 0);
    assert.deepEqual(session.requests, [session.url]);
  });
});
