// Puts the compiled program into the page: one file whose policy lets only its own script
// (and its WebAssembly) and its own style run, and the page fetch nothing. The hosted copy
// adds to the page's head, to its script and to the policy what a web site's copy needs.
import { createHash } from 'node:crypto';

const hash = text => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;

export function makePage(template, script, { head = '', policy = [] } = {}) {
  if (/<\/script/i.test(script)) throw new Error('the script would end the page\'s script early');
  const style = template.match(/<style>([\s\S]*?)<\/style>/)[1];
  const rules = [
    "default-src 'none'",
    `script-src ${hash(script)} 'wasm-unsafe-eval'`,
    `style-src ${hash(style)}`,
    "base-uri 'none'",
    "form-action 'none'",
    ...policy,
  ].join('; ');
  return template.replace('@POLICY@', () => rules).replace('@SCRIPT@', () => script)
    .replace('</head>', () => `${head}</head>`);
}
