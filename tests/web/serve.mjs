// A static file server for the browser build, on this machine only unless told otherwise:
// `node serve.mjs FOLDER [PORT] [ADDRESS]`. The browser tests use it too.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const TYPES = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
               '.wasm': 'application/wasm', '.data': 'application/octet-stream',
               '.webmanifest': 'application/manifest+json', '.png': 'image/png'};

// `bytesPerSecond` sends every file at that pace, as a slow connection would (the tests' throttle).
export function serve(folder, port = 0, address = '127.0.0.1', {bytesPerSecond = 0} = {}) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    let wanted;
    try {
      wanted = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      response.writeHead(400);
      response.end();
      return;
    }
    const file = path.resolve(root, '.' + (wanted === '/' ? '/index.html' : wanted));
    // Nothing outside the build folder is ever served.
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    // The length lets the page show how much of its download has arrived.
    response.writeHead(200, {'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
                             'Content-Length': fs.statSync(file).size, 'Cache-Control': 'no-cache'});
    if (bytesPerSecond <= 0) {
      fs.createReadStream(file).pipe(response);
      return;
    }
    const chunk = 16 * 1024;
    const stream = fs.createReadStream(file, {highWaterMark: chunk});
    stream.on('data', (part) => {
      stream.pause();
      response.write(part);
      setTimeout(() => stream.resume(), (part.length / bytesPerSecond) * 1000);
    });
    stream.on('end', () => response.end());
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
