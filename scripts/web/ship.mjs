// Makes the site that is served from the browser build's output and the page's own files:
// - the program's script, wasm and data are copied under names made of a hash of their content;
// - the page (index.html) is told those names and their sizes, for the loader and its progress,
//   and starts their downloads from its head;
// - the offline worker (sw.js) is told the build and every file of the site, to keep them;
// - every file that compresses gets a brotli (FILE.br) and a gzip (FILE.gz) copy beside it.
// Usage: node ship.mjs SITE PROGRAM PAGE_FOLDER [MORE_FILES...], where PROGRAM is the build's
// output without its suffix (build-web/loomshine: loomshine.js, .wasm, .data).
import { copyFileSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { basename, join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

import { contentHash, contentName, isCompressible, isContentNamed } from './site_names.mjs';

const PROGRAM_PARTS = { script: '.js', wasm: '.wasm', data: '.data' };
const PROGRAM_FILES_MARK = /<!-- program files:[^>]*-->/;
const SITE_MARK = /const SITE = \{\};/;

// `text` with the one place that `mark` matches replaced by what `replace` makes of the match.
function replaceOnce(text, mark, replace, what) {
  const found = text.match(new RegExp(mark.source, 'g')) || [];
  if (found.length !== 1) throw new Error(`${what}: ${mark} must match once, not ${found.length} times`);
  return text.replace(mark, replace);
}

function compressed(bytes, text) {
  const br = brotliCompressSync(bytes, {
    params: {
      [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
      [constants.BROTLI_PARAM_LGWIN]: constants.BROTLI_MAX_WINDOW_BITS,
      [constants.BROTLI_PARAM_MODE]: text ? constants.BROTLI_MODE_TEXT : constants.BROTLI_MODE_GENERIC,
      [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
    },
  });
  return { br, gz: gzipSync(bytes, { level: 9 }) };
}

export function ship(site, program, pageFolder, moreFiles = []) {
  rmSync(site, { recursive: true, force: true });
  mkdirSync(site, { recursive: true });
  const put = (name, bytes) => writeFileSync(join(site, name), bytes);

  const programFiles = {};
  for (const [part, suffix] of Object.entries(PROGRAM_PARTS)) {
    const bytes = readFileSync(program + suffix);
    const url = contentName(basename(program) + suffix, bytes);
    put(url, bytes);
    programFiles[part] = { url, bytes: bytes.length };
  }
  for (const file of moreFiles) copyFileSync(file, join(site, basename(file)));
  for (const name of readdirSync(pageFolder)) {
    if (name === 'index.html' || name === 'sw.js') continue;
    copyFileSync(join(pageFolder, name), join(site, name));
  }
  const page = readFileSync(join(pageFolder, 'index.html'), 'utf8');
  // The downloads start as the page's head is read, before its scripts have arrived.
  const preloads = Object.values(programFiles).map(({ url }) => `<link rel="preload" href="${url}" as="fetch" crossorigin>`);
  const list = `<script id="program-files" type="application/json">${JSON.stringify(programFiles)}</script>`;
  put('index.html', replaceOnce(page, PROGRAM_FILES_MARK, () => [...preloads, list].join('\n'), 'index.html'));

  // The build is named by everything the worker keeps, so any change makes a new worker.
  const files = readdirSync(site).sort();
  const build = contentHash(Buffer.concat(files.map((name) => readFileSync(join(site, name)))));
  const keep = files.map((name) => (name === 'index.html' ? './' : name));
  const worker = readFileSync(join(pageFolder, 'sw.js'), 'utf8');
  put('sw.js', replaceOnce(worker, SITE_MARK,
    () => `const SITE = ${JSON.stringify({ build, files: keep, contentNamed: files.filter(isContentNamed) })};`, 'sw.js'));

  const sizes = [];
  for (const name of readdirSync(site).sort()) {
    const bytes = readFileSync(join(site, name));
    const size = { name, raw: bytes.length, br: null, gz: null };
    if (isCompressible(name)) {
      const { br, gz } = compressed(bytes, !/\.(wasm|data)$/.test(name));
      for (const [suffix, encoded] of [['br', br], ['gz', gz]]) {
        if (encoded.length >= bytes.length) continue;
        put(`${name}.${suffix}`, encoded);
        size[suffix] = encoded.length;
      }
    }
    sizes.push(size);
  }
  return { build, sizes };
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [site, program, pageFolder, ...moreFiles] = process.argv.slice(2);
  const { build, sizes } = ship(site, program, pageFolder, moreFiles);
  console.log(`Site ${build} in ${site} (bytes raw / brotli / gzip):`);
  for (const { name, raw, br, gz } of sizes) console.log(`  ${name}: ${raw} / ${br ?? '-'} / ${gz ?? '-'}`);
}
