// A static file server for the browser build, on this machine only unless told otherwise:
// `node serve.mjs FOLDER [PORT] [ADDRESS]`. The browser tests use it too. It serves only regular
// files whose real path (links resolved) lies in the folder; anything it cannot read is a 404.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import {Transform, pipeline} from 'node:stream';
import {fileURLToPath} from 'node:url';

const TYPES = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
               '.wasm': 'application/wasm', '.data': 'application/octet-stream',
               '.webmanifest': 'application/manifest+json', '.png': 'image/png'};

function notFound(response) {
  response.writeHead(404);
  response.end();
}

// The opened file, when `file` really lies inside `root` (already resolved) and is a regular file;
// null otherwise. The type is checked on the opened file, so a swap after the check changes nothing.
async function openInside(root, file) {
  let real;
  try {
    real = await fs.promises.realpath(file);
  } catch {
    return null;
  }
  if (!real.startsWith(root + path.sep)) return null;
  let handle;
  try {
    handle = await fs.promises.open(real, fs.constants.O_RDONLY | fs.constants.O_NOFOLLOW | fs.constants.O_NONBLOCK);
    if ((await handle.stat()).isFile()) return handle;
  } catch {}
  await handle?.close().catch(() => {});
  return null;
}

// `bytesPerSecond` sends every file at that pace, as a slow connection would (the tests' throttle).
export async function serve(folder, port = 0, address = '127.0.0.1', {bytesPerSecond = 0} = {}) {
  const root = await fs.promises.realpath(path.resolve(folder));
  const server = http.createServer(async (request, response) => {
    response.on('error', () => {});
    let wanted;
    try {
      wanted = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      response.writeHead(400);
      response.end();
      return;
    }
    if (wanted.includes('\0')) {
      notFound(response);
      return;
    }
    const file = path.resolve(root, '.' + (wanted === '/' ? '/index.html' : wanted));
    const handle = await openInside(root, file);
    if (handle === null) {
      notFound(response);
      return;
    }
    const size = (await handle.stat()).size;
    const stream = handle.createReadStream({highWaterMark: 16 * 1024});
    // A file that fails while it is read (a disk error, a folder swapped in) ends this answer only.
    stream.on('error', () => {
      if (!response.headersSent) notFound(response);
      else response.destroy();
    });
    stream.once('readable', () => {
      if (response.headersSent) return;
      // The length lets the page show how much of its download has arrived.
      response.writeHead(200, {'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
                               'Content-Length': size, 'Cache-Control': 'no-cache'});
      if (bytesPerSecond <= 0) {
        pipeline(stream, response, () => {});
        return;
      }
      const paced = new Transform({
        transform(part, encoding, done) {
          setTimeout(() => done(null, part), (part.length / bytesPerSecond) * 1000);
        },
      });
      pipeline(stream, paced, response, () => {});
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, address, () => resolve(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder = 'build-web', port = '8080', address = '127.0.0.1'] = process.argv.slice(2);
  const server = await serve(folder, Number(port), address);
  const shown = address === '0.0.0.0' ? '<this machine\'s address>' : address;
  console.log(`The game is at http://${shown}:${server.address().port}/index.html (Ctrl+C stops it)`);
}
