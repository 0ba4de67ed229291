// The page to open from a disk or a mail: everything in one file, fetching nothing.
//   node make_page.mjs page.html kolmera.js kolmera.html
import { readFileSync, writeFileSync } from 'node:fs';
import { makePage } from './page_maker.mjs';

const [templateFile, scriptFile, pageFile] = process.argv.slice(2);
writeFileSync(pageFile, makePage(readFileSync(templateFile, 'utf8'), readFileSync(scriptFile, 'utf8').trim()));
