// Bundles the page into one HTML file: the core's module (its WebAssembly inline, gzipped, with
// the classic window's layout and every text), the page's script and style, the circuit picture,
// and a Content-Security-Policy that lets the page run nothing but its own script.
//   node build.mjs CORE_MODULE OUTPUT_HTML
import { createHash } from 'node:crypto';
import { mkdirSync, readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import { fileURLToPath } from 'node:url';
import * as esbuild from 'esbuild';

const here = dirname(fileURLToPath(import.meta.url));
const source = resolve(here, '..');
const [coreModule, output] = process.argv.slice(2).map((p) => resolve(p));
const mostBytes = 3 * 1024 * 1024;

// The WebAssembly beside the module, which the page gunzips as it starts: a third of its size.
const wasm = gzipSync(readFileSync(coreModule.replace(/\.mjs$/, '.wasm')), { level: 9 }).toString('base64');
const circuit = readFileSync(join(source, 'app', 'resources', 'circuit.png')).toString('base64');

const bundle = await esbuild.build({
  entryPoints: [join(here, 'src', 'main.js')],
  bundle: true,
  minify: true,
  format: 'iife',
  target: 'es2020',
  write: false,
  alias: { 'helvarin-core': coreModule },
  define: {
    CIRCUIT_PICTURE: JSON.stringify(`data:image/png;base64,${circuit}`),
    CORE_WASM_GZIP: JSON.stringify(wasm),
    // the module is handed its WebAssembly and never looks for files beside it
    'import.meta.url': '""',
  },
  logLevel: 'warning',
});
// The script ends the page's one script element: its text must not close the element early.
const script = bundle.outputFiles[0].text.replaceAll('</script', '<\\/script');
// page.css first, then each view's own style sheet
const sheets = readdirSync(join(here, 'src')).filter((name) => name.endsWith('.css') && name !== 'page.css').sort();
const style = ['page.css', ...sheets].map((name) => readFileSync(join(here, 'src', name), 'utf8')).join('');
const hash = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
const policy = [
  "default-src 'none'",
  `script-src ${hash(script)} 'wasm-unsafe-eval'`,
  `style-src ${hash(style)}`,
  'img-src data:',
  "base-uri 'none'",
  "form-action 'none'",
].join('; ');

const html = readFileSync(join(here, 'src', 'page.html'), 'utf8')
  .replace('@POLICY@', () => policy)
  .replace('@STYLE@', () => style)
  .replace('@SCRIPT@', () => script);
mkdirSync(dirname(output), { recursive: true });
writeFileSync(output, html);
const bytes = statSync(output).size;
if (bytes > mostBytes) {
  console.error(`${output} has ${bytes} bytes, more than ${mostBytes}`);
  process.exit(1);
}
