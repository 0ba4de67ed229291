// Puts the compiled program into the page: one file that needs nothing beside it. Its policy
// lets only this script (and its WebAssembly) and this style run, and the page fetch nothing.
//   node make_page.mjs page.html kolmera.js kolmera.html
import { readFileSync, writeFileSync } from 'node:fs';
import { createHash } from 'node:crypto';

const [templateFile, scriptFile, pageFile] = process.argv.slice(2);
const template = readFileSync(templateFile, 'utf8');
const script = readFileSync(scriptFile, 'utf8').trim();
if (/<\/script/i.test(script)) throw new Error(`${scriptFile} would end the page's script early`);

const style = template.match(/<style>([\s\S]*?)<\/style>/)[1];
const hash = text => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
const policy = [
  "default-src 'none'",
  `script-src ${hash(script)} 'wasm-unsafe-eval'`,
  `style-src ${hash(style)}`,
  "base-uri 'none'",
  "form-action 'none'",
].join('; ');

const page = template.replace('@POLICY@', () => policy).replace('@SCRIPT@', () => script);
writeFileSync(pageFile, page);
