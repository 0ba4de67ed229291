// What a browser test needs before it loads its driver: the page, the snapshot tool and
// playwright-core. Without any of them the test says what is missing and exits with 77,
// which ctest counts as skipped.
import { existsSync } from 'node:fs';

export function skipUnlessPresent(pageFile, snapshotTool) {
  const missing = [[pageFile, 'the page (make web)'], [snapshotTool, 'the snapshot tool'],
                   [new URL('node_modules/playwright-core', import.meta.url), 'playwright-core (npm ci)']]
    .filter(([file]) => !file || !existsSync(file)).map(([, what]) => what);
  if (missing.length > 0) {
    console.log(`skipped: missing ${missing.join(', ')}`);
    process.exit(77);
  }
}
