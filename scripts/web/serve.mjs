// Serves a folder over HTTP on 127.0.0.1 only, for the browser version and its test.
// Usage: node serve.mjs FOLDER [PORT]; port 0 (the default) takes any free one. Prints the address.
//
// A file with a FILE.br or FILE.gz beside it (made when the site is made, see ship.mjs) is sent
// in that form to a browser that accepts it. Files named by their content are kept by browsers
// for a year without asking again; everything else, the page first, carries a validator and is
// asked for again on each visit, answered with "304 Not Modified" while it has not changed.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';

import { contentHash, isCompressible, isContentNamed } from './site_names.mjs';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};
// Best first.
const ENCODINGS = [
  { name: 'br', suffix: '.br' },
  { name: 'gzip', suffix: '.gz' },
];
const FOREVER = 'public, max-age=31536000, immutable';

// The encodings an Accept-Encoding header allows ("br;q=0" refuses br).
export function acceptedEncodings(header = '') {
  const accepted = new Set();
  for (const part of header.split(',')) {
    const [token, ...parameters] = part.trim().toLowerCase().split(';');
    const q = parameters.map((p) => p.trim()).find((p) => p.startsWith('q='));
    if (token && !(q && Number(q.slice(2)) === 0)) accepted.add(token);
  }
  return accepted;
}

// A file's bytes and validator, read again only when the file changes.
const files = new Map();
async function load(file) {
  const { mtimeMs, size } = await stat(file);
  const known = files.get(file);
  if (known && known.mtimeMs === mtimeMs && known.size === size) return known;
  const body = await readFile(file);
  const entry = { mtimeMs, size, body, etag: `"${contentHash(body)}"` };
  files.set(file, entry);
  return entry;
}

// The form of `file` to send: the best encoding the browser accepts that exists, else the file.
async function representation(file, acceptEncoding) {
  if (isCompressible(file)) {
    const accepted = acceptedEncodings(acceptEncoding);
    for (const { name, suffix } of ENCODINGS) {
      if (!accepted.has(name) && !accepted.has('*')) continue;
      const encoded = await load(file + suffix).catch(() => null);
      if (encoded) return { ...encoded, encoding: name };
    }
  }
  return load(file);
}

export function serve(folder, port = 0) {
  const root = resolve(folder);
  const server = createServer(async (request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405).end();
      return;
    }
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    if (!file.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    let sent;
    try {
      sent = await representation(file, request.headers['accept-encoding']);
    } catch {
      response.writeHead(404).end();
      return;
    }
    const headers = {
      'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
      'Cache-Control': isContentNamed(file) ? FOREVER : 'no-cache',
      ETag: sent.etag,
    };
    if (isCompressible(file)) headers.Vary = 'Accept-Encoding';
    const known = (request.headers['if-none-match'] || '').split(',').map((tag) => tag.trim());
    if (known.includes(sent.etag) || known.includes('*')) {
      response.writeHead(304, headers).end();
      return;
    }
    if (sent.encoding) headers['Content-Encoding'] = sent.encoding;
    headers['Content-Length'] = sent.body.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : sent.body);
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => done(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [folder, port = '0'] = process.argv.slice(2);
  // A port already taken gives way to any free one.
  const server = await serve(folder, Number(port)).catch((e) => (e.code === 'EADDRINUSE' ? serve(folder, 0) : Promise.reject(e)));
  console.log(`Loomshine is served at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops it)`);
}
