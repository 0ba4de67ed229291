// The QR code on a class set's page, read as a phone would: poppler draws the page, zbar
// decodes the code, and the address it holds, opened in Debian's chromium, shows the
// scenario of that page pixel for pixel as the snapshot tool draws it.
//   node address_code_test.mjs PAGE SNAPSHOT_TOOL
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, test } from 'node:test';
import { skipUnlessPresent } from './test_prerequisites.mjs';

const [pageFile, snapshotTool] = process.argv.slice(2);
skipUnlessPresent(pageFile, snapshotTool);
const { canvasPixels, framesPerStep, launchBrowser, openPage } = await import('./page_driver.mjs');
const { pictureDifference, snapshotPixels } = await import('./reference.mjs');

let browser, folder;
before(async () => {
  browser = await launchBrowser();
  folder = mkdtempSync(join(tmpdir(), 'kolmera-code-'));
});
after(async () => {
  await browser?.close();
  rmSync(folder, { recursive: true, force: true });
});

// The text of the code on page `page` of `pdf`, as zbar reads poppler's picture of it.
function decodedCode(pdf, page) {
  const stem = join(folder, `page-${page}`);
  execFileSync('pdftoppm', ['-r', '150', '-gray', '-singlefile', '-f', String(page), '-l', String(page), '-png', pdf, stem]);
  return execFileSync('zbarimg', ['--quiet', '--raw', `${stem}.png`], { stdio: ['ignore', 'pipe', 'ignore'] })
    .toString().trim();
}

test('each page\'s code opens that page\'s scenario in the browser', async () => {
  const pageAddress = pathToFileURL(pageFile).href;
  const sheets = join(folder, 'klas.pdf');
  execFileSync(snapshotTool, ['--clock', '43200', '--class', '3', '--sheet', sheets, '--web-address', pageAddress]);
  const seen = new Set();
  for (const page of [1, 2, 3]) {
    const address = decodedCode(sheets, page);
    assert.ok(address.startsWith(`${pageAddress}#clock=`), `page ${page}: ${address}`);
    seen.add(address);

    const fragment = new URL(address).hash;
    const parameters = new URLSearchParams(fragment.slice(1).replaceAll('+', '%2B'));
    const clock = Number(parameters.get('clock'));
    const keys = parameters.get('keys')?.split(',') ?? [];
    const session = await openPage(browser, pageFile, 0, undefined, { fragment });
    await session.step();
    const difference = pictureDifference(await canvasPixels(session.page),
                                         snapshotPixels(snapshotTool, { clock, keys, at: framesPerStep - 1 }));
    assert.equal(difference, null, `page ${page}, ${address}: ${difference}`);
    assert.deepEqual(session.requests, [session.url], 'requests besides the page itself');
    assert.deepEqual(session.problems, [], 'errors or warnings in the console');
    await session.close();
  }
  assert.equal(seen.size, 3, 'three pages, three scenarios');
});
