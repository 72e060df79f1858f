// The generated carpets drawn by the browser's machine: the drawing compiled to WebAssembly and
// run by node must give the pictures the desktop gives, byte for byte, as the table of hashes that
// tests/art holds the desktop to. Run by scripts/web/test.sh, which passes the compiled drawing in
// LOOM_CARPET_HASHES.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { test } from 'node:test';

const table = readFileSync(join(dirname(fileURLToPath(import.meta.url)), '../art/carpet_picture_hashes.txt'), 'utf8')
  .split('\n').filter((line) => line && !line.startsWith('#')).map((line) => line.trim());

test('in WebAssembly every generated carpet of the table has the hash of its desktop picture', () => {
  const seeds = table.map((line) => line.split(' ')[0]);
  // This compiler's loader would fetch the .wasm by URL where node has fetch; it reads the file without.
  const printed = execFileSync(process.execPath, ['--no-experimental-fetch', process.env.LOOM_CARPET_HASHES, ...seeds], { encoding: 'utf8' })
    .trim().split('\n');
  assert.deepEqual(printed, table);
});
