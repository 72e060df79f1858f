// How the site names the program's files: by a hash of their content, so that a name always
// means the same bytes and browsers may keep them for good. Shared by the step that makes the
// site (ship.mjs) and the server (serve.mjs).
import { createHash } from 'node:crypto';

const HASH_DIGITS = 12;
const CONTENT_NAMED = new RegExp(`\\.[0-9a-f]{${HASH_DIGITS}}\\.(js|wasm|data)$`);

export function contentHash(bytes) {
  return createHash('sha256').update(bytes).digest('hex').slice(0, HASH_DIGITS);
}

// "loomshine.wasm" with these bytes becomes "loomshine.0123456789ab.wasm".
export function contentName(name, bytes) {
  const dot = name.lastIndexOf('.');
  return `${name.slice(0, dot)}.${contentHash(bytes)}${name.slice(dot)}`;
}

export const isContentNamed = (path) => CONTENT_NAMED.test(path);

// Files worth sending compressed; pictures are compressed already.
export const isCompressible = (path) => !/\.png$/.test(path);
