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
// As a plain static server (python's http.server) serves them: dated by their files, here
// ten days ago, answering If-Modified-Since, and naming no freshness (no Cache-Control).
const dated = new Date(Date.now() - 10 * 24 * 3600 * 1000);
dated.setMilliseconds(0);
// `nextBuild`, when set, changes a file's text as a new build of the site would.
let nextBuild = null;
const served = [];
const server = createServer((request, response) => {
  const path = normalize(decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname));
  const file = join(folder, path);
  served.push(path);
  if (!file.startsWith(folder) || !existsSync(file) || !types[extname(file)]) {
    response.writeHead(404).end();
    return;
  }
  const modified = nextBuild ? new Date(dated.getTime() + 1000) : dated;
  const since = Date.parse(request.headers['if-modified-since'] ?? '');
  if (since >= modified.getTime()) {
    response.writeHead(304).end();
    return;
  }
  const body = nextBuild ? nextBuild(path, readFileSync(file)) : readFileSync(file);
  response.writeHead(200, { 'Content-Type': types[extname(file)], 'Last-Modified': modified.toUTCString() })
    .end(body);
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

  test('shows a new build from the second opening on, though the old files look fresh', async () => {
    const { page } = await open('/site/kolmera.html');
    assert.equal(await page.evaluate(activated), 'activated');
    const oldStore = await page.evaluate(async () => (await caches.keys()).find(name => name.startsWith('kolmera-')));
    const mark = '<!-- the next build -->';
    nextBuild = (path, bytes) => {
      const text = bytes.toString('utf8');
      if (path.endsWith('kolmera.html')) return text.replace('</body>', `${mark}</body>`);
      if (path.endsWith('service-worker.js')) return text.replace(oldStore, `${oldStore}-next`);
      return bytes;
    };
    try {
      // The first opening after the new build is the old store's; the new worker takes over
      // meanwhile, with a store of its own.
      await page.reload();
      assert.ok(!(await page.content()).includes(mark));
      const stores = () => page.evaluate(() => caches.keys());
      for (let tries = 0; !(await stores()).includes(`${oldStore}-next`) || (await stores()).includes(oldStore); tries++) {
        assert.ok(tries < 300, `no new store in 30 s: ${await stores()}`);
        await new Promise(resolve => setTimeout(resolve, 100));
      }
      await page.reload();
      assert.ok((await page.content()).includes(mark), 'the second opening shows the new build');
    } finally {
      nextBuild = null;
    }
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
