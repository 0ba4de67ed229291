// The copy of the page for a web site, in SITE (which already holds the icons): the page,
// its web app manifest and a service worker that keeps them all for use offline. Only this
// copy registers the worker, and its policy lets it load the worker, the manifest and the
// icons from its own site, and nothing else.
//   node make_site.mjs page.html kolmera.js SITE_SOURCES SITE ICON...
import { copyFileSync, readFileSync, writeFileSync } from 'node:fs';
import { createHash } from 'node:crypto';
import { basename, join } from 'node:path';
import { makePage } from './page_maker.mjs';

const [templateFile, scriptFile, sources, site, ...icons] = process.argv.slice(2);
const read = file => readFileSync(file, 'utf8');
const script = `${read(scriptFile).trim()}\n${read(join(sources, 'register_worker.js')).trim()}`;
const page = makePage(read(templateFile), script, {
  head: read(join(sources, 'head.html')),
  policy: ["worker-src 'self'", "manifest-src 'self'", "img-src 'self'"],
});
writeFileSync(join(site, 'kolmera.html'), page);
copyFileSync(join(sources, 'kolmera.webmanifest'), join(site, 'kolmera.webmanifest'));

// A new build names a new cache, so that the worker of the new build takes the new files.
const kept = ['kolmera.html', 'kolmera.webmanifest', ...icons.map(icon => basename(icon))];
const version = createHash('sha256');
for (const file of kept) version.update(readFileSync(join(site, file)));
const worker = read(join(sources, 'service-worker.js'))
  .replace('@CACHE@', () => `kolmera-${version.digest('hex').slice(0, 16)}`)
  .replace('@FILES@', () => JSON.stringify(kept));
writeFileSync(join(site, 'service-worker.js'), worker);
