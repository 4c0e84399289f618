// The browser build in Debian's Chromium, on a 390x844 phone screen at device pixel ratio 3
// with touch: it starts cleanly, taps type letters, a reload keeps them, and the screens are
// written as screenshots for a person to look at. Prints "N passed, N failed".
import fs from 'node:fs';
import path from 'node:path';
import {execFileSync} from 'node:child_process';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';
import {serve} from './serve.mjs';

const buildDir = path.resolve(process.argv[2] || 'build-web');
const shots = path.join(buildDir, 'screenshots');
fs.mkdirSync(shots, {recursive: true});

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('which', [name], {encoding: 'utf8'}).trim();
    } catch {}
  }
  throw new Error('no Chromium found: install Debian\'s chromium or set CHROMIUM');
}

const results = [];
const figures = [];
async function check(name, body) {
  try {
    await body();
    results.push([name, null]);
    console.log(`ok   ${name}`);
  } catch (error) {
    results.push([name, error]);
    // What the page showed when it failed, for a person to look at.
    await Promise.all(browser.pages ? (await browser.pages()).map((shown, index) =>
      shown.screenshot({path: path.join(shots, `failed-${results.length}-${index}.png`)}).catch(() => {})) : []);
    console.log(`FAIL ${name}: ${error && error.stack || error}`);
  }
}
function expect(condition, what) {
  if (!condition) throw new Error(what);
}

const locate = (page, name) => page.evaluate((name) => {
  const pointer = Module.ccall('tts_locate', 'number', ['string'], [name]);
  const text = UTF8ToString(pointer);
  Module._free(pointer);
  return JSON.parse(text);
}, name);

async function waitForObject(page, name, timeout = 10000) {
  const end = Date.now() + timeout;
  for (;;) {
    const found = await locate(page, name).catch(() => ({}));
    if (found.left !== undefined) return found;
    if (Date.now() > end) throw new Error(`"${name}" never showed`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// The banner arrives a few frames after start and lifts every screen above its strip: taps wait
// for it, so they land where the player would see the control.
async function waitForBanner(page) {
  await waitForObject(page, 'AdBanner');
  await new Promise((resolve) => setTimeout(resolve, 100));
}

async function tapObject(page, name) {
  await waitForBanner(page);
  const box = await waitForObject(page, name);
  await page.touchscreen.tap((box.left + box.right) / 2, (box.top + box.bottom) / 2);
  await new Promise((resolve) => setTimeout(resolve, 120));
}

const server = await serve(buildDir);
const address = `http://127.0.0.1:${server.address().port}/index.html`;
const args = ['--headless=new', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
              '--disable-component-update', '--disable-sync'];
if (process.getuid?.() === 0) args.push('--no-sandbox');
const userDataDir = fs.mkdtempSync(path.join(buildDir, 'chromium-profile-'));
const browser = await puppeteer.launch({executablePath: chromiumPath(), args, userDataDir});
const page = await browser.newPage();
await page.emulate({viewport: {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
                    userAgent: await browser.userAgent()});
const problems = [];
page.on('console', (message) => {
  if (message.type() === 'error') problems.push(message.text());
});
page.on('pageerror', (error) => problems.push(String(error)));

try {
  // The road a player takes: home, the library, the first magazine, its first tile.
  const openFirstPuzzle = async () => {
    await tapObject(page, 'PlayButton');
    await tapObject(page, 'mag-Majalah TTS Santai 1');
    await tapObject(page, 'TTS-1');
    await waitForObject(page, 'Board');
  };

  await check('the page starts without errors on the home screen, and the library opens a puzzle', async () => {
    await page.goto(address, {waitUntil: 'load'});
    await waitForObject(page, 'PlayButton');
    await page.screenshot({path: path.join(shots, 'home.png')});
    await tapObject(page, 'PlayButton');
    await waitForObject(page, 'mag-Majalah TTS Santai 1');
    await page.screenshot({path: path.join(shots, 'library.png')});
    await tapObject(page, 'mag-Majalah TTS Santai 1');
    await waitForObject(page, 'TTS-1');
    await page.screenshot({path: path.join(shots, 'library-magazine.png')});
    await tapObject(page, 'TTS-1');
    await waitForObject(page, 'Board');
    await page.screenshot({path: path.join(shots, 'game.png')});
    expect(problems.length === 0, `console errors: ${problems.join(' | ')}`);
  });

  let typed = null;
  await check('taps on a cell and a key type a letter', async () => {
    await tapObject(page, '1-1');
    const key = await waitForObject(page, 'KeyA');
    expect(key.text === 'A' || key.text === '', `KeyA shows "${key.text}"`);
    await tapObject(page, 'KeyA');
    typed = await locate(page, '1-1');
    expect(typed.text === 'A', `cell 1-1 shows "${typed.text}" after tapping A`);
  });

  await check('the physical keyboard types too', async () => {
    await tapObject(page, '1-1');
    await page.keyboard.press('b');
    await new Promise((resolve) => setTimeout(resolve, 120));
    const cell = await locate(page, '1-1');
    expect(cell.text === 'B', `cell 1-1 shows "${cell.text}" after the key b`);
    // Ctrl+Z takes the B back to the A before it, Ctrl+Y brings it again.
    await page.keyboard.down('Control');
    await page.keyboard.press('z');
    await page.keyboard.up('Control');
    await new Promise((resolve) => setTimeout(resolve, 120));
    const undone = await locate(page, '1-1');
    expect(undone.text === 'A', `cell 1-1 shows "${undone.text}" after Ctrl+Z`);
    await page.keyboard.down('Control');
    await page.keyboard.press('y');
    await page.keyboard.up('Control');
    await new Promise((resolve) => setTimeout(resolve, 120));
    const redone = await locate(page, '1-1');
    expect(redone.text === 'B', `cell 1-1 shows "${redone.text}" after Ctrl+Y`);
    await tapObject(page, '1-1');
    await tapObject(page, 'KeyA');
  });

  await check('a two-finger pinch zooms the board in', async () => {
    const before = await waitForObject(page, '2-2');
    const centre = {x: (before.left + before.right) / 2, y: (before.top + before.bottom) / 2 + 80};
    const session = await page.createCDPSession();
    const fingers = (spread) => [{x: centre.x - spread, y: centre.y, id: 1}, {x: centre.x + spread, y: centre.y, id: 2}];
    await session.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: fingers(30)});
    for (let spread = 40; spread <= 150; spread += 10) {
      await session.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: fingers(spread)});
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
    await session.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    await new Promise((resolve) => setTimeout(resolve, 200));
    const after = await locate(page, '2-2');
    const width = (box) => box.right - box.left;
    expect(after.left !== undefined && width(after) > width(before) * 1.3,
           `cell 2-2 was ${width(before).toFixed(1)} px wide, after the pinch ${after.left === undefined ? 'gone' : width(after).toFixed(1)}`);
    await page.screenshot({path: path.join(shots, 'game-zoomed.png')});
    // Back to the whole board for the checks after this one.
    await page.keyboard.press('0');
    await new Promise((resolve) => setTimeout(resolve, 200));
  });

  await check('a reload brings the letter back', async () => {
    await page.reload({waitUntil: 'load'});
    await openFirstPuzzle();
    const cell = await waitForObject(page, '1-1');
    expect(cell.text === 'A', `cell 1-1 shows "${cell.text}" after a reload`);
  });

  // The native runner beside the browser build (scripts/web builds both) writes the same dates' puzzles.
  const nativeRunner = process.env.TTS_NATIVE_RUNNER || path.resolve(buildDir, '..', 'build', 'bin', 'tts-scenario');
  await check('the day\'s puzzle is byte for byte the native one', async () => {
    expect(fs.existsSync(nativeRunner), `no native runner at ${nativeRunner}`);
    for (const date of ['2026-12-21', '2026-12-25', '2026-12-27']) {
      const file = path.join(shots, `daily-${date}.xml`);
      execFileSync(nativeRunner, ['-'], {
        input: `date ${date}\nload daily\ntap day-${date}\ndump puzzle ${file}\n`,
        env: {...process.env, SDL_VIDEODRIVER: 'offscreen'},
      });
      const native = fs.readFileSync(file, 'utf8');
      const started = Date.now();
      const browserText = await page.evaluate((date) => {
        const pointer = Module.ccall('tts_daily_puzzle', 'number', ['string'], [date]);
        const text = UTF8ToString(pointer);
        Module._free(pointer);
        return text;
      }, date);
      figures.push([`the day's puzzle of ${date} made in the browser (its week first)`, `${Date.now() - started} ms`]);
      expect(native.length > 0 && browserText === native,
             `${date}: the browser made ${browserText.length} bytes, the native runner ${native.length}`);
    }
  });

  await check('the phone screen shows the whole board and keyboard', async () => {
    const first = await waitForObject(page, '1-1');
    let last = null;
    for (let n = 25; n >= 1 && !last; n--) {
      const found = await locate(page, `${n}-${n}`);
      if (found.left !== undefined) last = found;
    }
    const board = {left: first.left, top: first.top, right: last.right, bottom: last.bottom};
    const keyboard = await waitForObject(page, 'KeyboardPanel');
    for (const [name, box] of [['board', board], ['keyboard', keyboard]]) {
      expect(box.left >= -0.5 && box.top >= -0.5 && box.right <= 390.5 && box.bottom <= 844.5,
             `${name} is off screen: ${JSON.stringify(box)}`);
    }
    expect(board.bottom <= keyboard.top + 0.5, `board ${JSON.stringify(board)} overlaps keyboard ${JSON.stringify(keyboard)}`);
  });
  await check('the game starts offline once it has been loaded', async () => {
    await page.evaluate(() => navigator.serviceWorker.ready);
    // The first visit's worker takes the page over; then the network goes away.
    await page.reload({waitUntil: 'load'});
    await page.setOfflineMode(true);
    try {
      await page.reload({waitUntil: 'load'});
      await openFirstPuzzle();
      const cell = await waitForObject(page, '1-1');
      expect(cell.text === 'A', `offline, cell 1-1 shows "${cell.text}"`);
    } finally {
      await page.setOfflineMode(false);
    }
  });

  await check('a browser that refuses storage still plays, and says progress is not kept', async () => {
    const refusing = await browser.newPage();
    await refusing.emulate({viewport: {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
                            userAgent: await browser.userAgent()});
    await refusing.evaluateOnNewDocument(() => {
      Object.defineProperty(window, 'localStorage', {get() { throw new DOMException('storage refused', 'SecurityError'); }});
    });
    const said = [];
    refusing.on('console', (message) => said.push(message.text()));
    await refusing.goto(address, {waitUntil: 'load'});
    for (const name of ['PlayButton', 'mag-Majalah TTS Santai 1', 'TTS-1']) await tapObject(refusing, name);
    await waitForObject(refusing, 'Board');
    await tapObject(refusing, '1-1');
    await tapObject(refusing, 'KeyA');
    const cell = await locate(refusing, '1-1');
    expect(cell.text === 'A', `without storage, cell 1-1 shows "${cell.text}"`);
    expect(said.some((line) => line.includes('progress will not be kept')),
           `no word that progress is not kept; the console said: ${said.join(' | ')}`);
    const notice = await locate(refusing, 'StoreNotice');
    expect(notice.left !== undefined, 'no notice on screen that progress is not kept');
    await refusing.screenshot({path: path.join(shots, 'storage-refused.png')});
    await refusing.close();
  });

  await check('figures: download size, first frame, tap to frame, idle CPU', async () => {
    let compressed = 0;
    for (const file of ['tts.wasm', 'tts.js', 'tts.data']) {
      compressed += zlib.gzipSync(fs.readFileSync(path.join(buildDir, file)), {level: 9}).length;
    }
    figures.push(['compressed download (wasm + js + data, gzip -9)', `${(compressed / 1024 / 1024).toFixed(2)} MB`]);
    await page.reload({waitUntil: 'load'});
    await waitForObject(page, 'PlayButton');
    figures.push(['page load to first drawn frame',
                  `${(await page.evaluate(() => Module.ttsFirstFrameMs)).toFixed(0)} ms`]);
    await openFirstPuzzle();
    const latencies = [];
    for (const name of ['2-2', 'KeyB', '3-3', 'KeyC', '1-1', 'KeyA', '2-2', 'KeyD', '3-3']) {
      const box = await waitForObject(page, name);
      const before = await page.evaluate(() => Module.ttsFramesDrawn);
      await page.touchscreen.tap((box.left + box.right) / 2, (box.top + box.bottom) / 2);
      await page.waitForFunction((before) => Module.ttsFramesDrawn > before, {}, before);
      await new Promise((resolve) => setTimeout(resolve, 60));
      latencies.push(await page.evaluate(() => Module.ttsInputToFrameMs));
    }
    latencies.sort((a, b) => a - b);
    figures.push(['tap to next drawn frame (median of 9)', `${latencies[4].toFixed(1)} ms`]);
    const session = await page.createCDPSession();
    await session.send('Performance.enable');
    await new Promise((resolve) => setTimeout(resolve, 1000));
    const busy = async () => (await session.send('Performance.getMetrics')).metrics
      .find((metric) => metric.name === 'TaskDuration').value;
    const start = await busy();
    const seconds = 5;
    await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
    figures.push(['idle CPU of the tab (main thread)', `${((await busy() - start) / seconds * 100).toFixed(2)} % of a core`]);
  });
} finally {
  await browser.close();
  server.close();
  fs.rmSync(userDataDir, {recursive: true, force: true});
}

for (const [name, value] of figures) console.log(`figure: ${name}: ${value}`);
const failed = results.filter(([, error]) => error).length;
console.log(`${results.length - failed} passed, ${failed} failed`);
console.log(`screenshots in ${shots}`);
process.exit(failed === 0 ? 0 : 1);
