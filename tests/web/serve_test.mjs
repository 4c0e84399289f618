// The development server serves only regular files inside its folder, and a file it cannot read
// is a 404 that leaves it serving. It runs as its own process (as an unprivileged user when this
// runs as root, so a file without read permission really cannot be read). Prints "N passed, N failed".
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {spawn} from 'node:child_process';
import {fileURLToPath} from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tts-serve-'));
const site = path.join(folder, 'site');
fs.mkdirSync(site);
fs.writeFileSync(path.join(site, 'index.html'), '<p>game</p>');
fs.writeFileSync(path.join(site, 'empty.js'), '');
fs.writeFileSync(path.join(folder, 'outside.txt'), 'not the game');
fs.symlinkSync('/etc/passwd', path.join(site, 'passwd.txt'));
fs.symlinkSync('../outside.txt', path.join(site, 'outside.txt'));
fs.symlinkSync(folder, path.join(site, 'up'));
fs.symlinkSync('index.html', path.join(site, 'again.html'));
fs.writeFileSync(path.join(site, 'secret.js'), 'no one may read this');
fs.chmodSync(path.join(site, 'secret.js'), 0o000);
fs.mkdirSync(path.join(site, 'folder.js'));
fs.chmodSync(folder, 0o755);

const asRoot = process.getuid?.() === 0;
const server = spawn(process.execPath, [path.join(here, 'serve.mjs'), site, '0'],
                     {stdio: ['ignore', 'pipe', 'inherit'], ...(asRoot ? {uid: 65534, gid: 65534} : {})});
let exited = null;
server.on('exit', (code, signal) => { exited = signal || code; });
const base = await new Promise((resolve, reject) => {
  let said = '';
  server.stdout.on('data', (chunk) => {
    said += chunk;
    const found = said.match(/http:\/\/[^ ]+:(\d+)\//);
    if (found) resolve(`http://127.0.0.1:${found[1]}`);
  });
  server.on('exit', () => reject(new Error(`the server ended at start: ${said}`)));
});

const results = [];
try {
  // [path asked for, status expected, body expected (when 200)]
  const cases = [
    ['/index.html', 200, '<p>game</p>'],
    ['/', 200, '<p>game</p>'],
    ['/again.html', 200, '<p>game</p>'],
    ['/empty.js', 200, ''],
    ['/passwd.txt', 404],
    ['/outside.txt', 404],
    ['/up/outside.txt', 404],
    ['/%2e%2e/outside.txt', 404],
    ['/secret.js', 404],
    ['/folder.js', 404],
    ['/gone.js', 404],
    ['/index.html%00.js', 404],
    // Still serving after everything above.
    ['/index.html', 200, '<p>game</p>'],
  ];
  for (const [asked, status, body] of cases) {
    let problem = null;
    try {
      const answer = await fetch(base + asked);
      const text = await answer.text();
      if (answer.status !== status) problem = `status ${answer.status}, not ${status}`;
      else if (body !== undefined && text !== body) problem = `body ${JSON.stringify(text)}`;
    } catch (error) {
      problem = String(error);
    }
    results.push([asked, problem]);
    console.log(problem ? `FAIL ${asked}: ${problem}` : `ok   ${asked} → ${status}`);
  }
  if (exited !== null) results.push(['the server still runs', `it ended (${exited})`]);
} finally {
  server.kill();
  fs.rmSync(folder, {recursive: true, force: true});
}
const failed = results.filter(([, problem]) => problem).length;
console.log(`${results.length - failed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
