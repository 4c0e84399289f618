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

// A page with the phone's screen and touch, in `context` (its own storage unless shared).
async function phonePage(context) {
  const opened = await context.newPage();
  await opened.emulate({viewport: {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
                        userAgent: await browser.userAgent()});
  return opened;
}

// A page in a window of its own: two tabs of one window would leave one hidden, and a hidden page
// draws no frames and takes no taps, while two windows both run as a player's two tabs would.
let windowCount = 0;
async function windowPage(context) {
  const mark = `about:blank#window-${++windowCount}`;
  const session = await browser.target().createCDPSession();
  await session.send('Target.createTarget', {url: mark, browserContextId: context.id, newWindow: true});
  await session.detach();
  const target = await browser.waitForTarget((each) => each.url() === mark);
  const opened = await target.page();
  await opened.emulate({viewport: {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
                        userAgent: await browser.userAgent()});
  return opened;
}

async function waitForGone(page, name, timeout = 5000) {
  const end = Date.now() + timeout;
  while ((await locate(page, name)).left !== undefined) {
    if (Date.now() > end) throw new Error(`"${name}" still shows`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// Fills the page's local storage with other data until it takes not one more character.
const fillStorage = (page) => page.evaluate(() => {
  let count = 0;
  for (let size = 1 << 20; size >= 1; size >>= 1) {
    const chunk = 'x'.repeat(size);
    for (;;) {
      try {
        localStorage.setItem(`filler-${count}`, chunk);
        count++;
      } catch {
        break;
      }
    }
  }
  return count;
});
const freeStorage = (page) => page.evaluate(() => {
  for (const key of Object.keys(localStorage)) if (key.startsWith('filler-')) localStorage.removeItem(key);
});
// Whether leaving the page now would ask the player first.
const leaveAsks = (page) => page.evaluate(() => {
  const leaving = new Event('beforeunload', {cancelable: true});
  window.dispatchEvent(leaving);
  return leaving.defaultPrevented;
});
const stored = (page, key) => page.evaluate((key) => localStorage.getItem(key), key);

// The road a player takes: home, the library, the first magazine, its first tile.
async function openFirstPuzzle(shown) {
  await tapObject(shown, 'PlayButton');
  await tapObject(shown, 'mag-Majalah TTS Santai 1');
  await tapObject(shown, 'TTS-1');
  await waitForObject(shown, 'Board');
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
    await openFirstPuzzle(page);
    const cell = await waitForObject(page, '1-1');
    expect(cell.text === 'A', `cell 1-1 shows "${cell.text}" after a reload`);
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
      await openFirstPuzzle(page);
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

  await check('on a full storage letters wait with the notice up and leaving asks; they land once there is room', async () => {
    const context = await browser.createBrowserContext();
    try {
      const full = await phonePage(context);
      await full.goto(address, {waitUntil: 'load'});
      await full.evaluate(() => localStorage.setItem('tts:0:debugMode', 'i1'));
      await full.reload({waitUntil: 'load'});
      await openFirstPuzzle(full);
      await tapObject(full, '1-1');
      await tapObject(full, 'KeyA');
      expect(!(await leaveAsks(full)), 'leaving asks while nothing waits');
      const fillers = await fillStorage(full);
      await tapObject(full, '3-3');
      await tapObject(full, 'KeyC');
      const notice = await waitForObject(full, 'StoreNoticeStrip');
      expect(notice.text === 'Kemajuan belum tersimpan', `the notice says "${notice.text}"`);
      expect((await locate(full, '3-3')).text === 'C', 'the letter typed on a full storage is not on the board');
      expect(await leaveAsks(full), 'leaving does not ask while a letter waits');
      await full.screenshot({path: path.join(shots, 'storage-full.png')});
      await freeStorage(full);
      await waitForGone(full, 'StoreNoticeStrip');
      expect(!(await leaveAsks(full)), 'leaving still asks once the letter landed');
      expect(await stored(full, 'tts:0:M1P01 ** 3-3') === 'tC', 'the waiting letter never reached the storage');

      // Full when the page opens: what is saved still shows, and the notice says writes wait.
      expect(await fillStorage(full) > 0, 'the storage could not be filled again');
      await full.reload({waitUntil: 'load'});
      await openFirstPuzzle(full);
      for (const [cell, letter] of [['1-1', 'A'], ['3-3', 'C']]) {
        const shown = await waitForObject(full, cell);
        expect(shown.text === letter, `on a full storage at load, cell ${cell} shows "${shown.text}"`);
      }
      expect((await waitForObject(full, 'StoreNoticeStrip')).text === 'Kemajuan belum tersimpan',
             'no notice that writes wait on a storage full at load');

      // Deleting every save works on the full storage, and leaves the other data alone.
      const others = await full.evaluate(() => Object.keys(localStorage).filter((key) => key.startsWith('filler-')).length);
      await tapObject(full, 'DebugButton');
      await tapObject(full, 'DeleteSavesButton');
      await tapObject(full, 'DeleteSavesButton');
      const left = await full.evaluate(() => Object.keys(localStorage).filter((key) => key.startsWith('tts:')));
      expect(!left.some((key) => key.includes('M1P01')), `saves left after deleting them: ${left.join(', ')}`);
      expect(await full.evaluate(() => Object.keys(localStorage).filter((key) => key.startsWith('filler-')).length) === others,
             'deleting the saves removed data that is not the game\'s');
      await freeStorage(full);
      await full.reload({waitUntil: 'load'});
      await openFirstPuzzle(full);
      expect((await waitForObject(full, '1-1')).text === '', 'after deleting every save cell 1-1 still has its letter');
      expect(fillers > 0, 'nothing filled the storage');
    } finally {
      await context.close();
    }
  });

  await check('deleting saves that the storage refuses shows the notice, and is done once it takes writes', async () => {
    const context = await browser.createBrowserContext();
    try {
      const refusing = await phonePage(context);
      await refusing.goto(address, {waitUntil: 'load'});
      await refusing.evaluate(() => {
        localStorage.setItem('tts:0:debugMode', 'i1');
        localStorage.setItem('tts:0:M1P01 ** 1-1', 'tA');
      });
      await refusing.reload({waitUntil: 'load'});
      await refusing.evaluate(() => {
        window.keptStorage = {setItem: Storage.prototype.setItem, removeItem: Storage.prototype.removeItem};
        Storage.prototype.setItem = Storage.prototype.removeItem = () => { throw new DOMException('refused', 'UnknownError'); };
      });
      await tapObject(refusing, 'DebugButton');
      await tapObject(refusing, 'DeleteSavesButton');
      await tapObject(refusing, 'DeleteSavesButton');
      const notice = await waitForObject(refusing, 'StoreNoticeStrip');
      expect(notice.text === 'Kemajuan belum tersimpan', `the notice says "${notice.text}"`);
      expect(await stored(refusing, 'tts:0:M1P01 ** 1-1') === 'tA', 'the refused deletion changed the storage');
      await refusing.evaluate(() => { Object.assign(Storage.prototype, window.keptStorage); });
      await waitForGone(refusing, 'StoreNoticeStrip');
      const left = await refusing.evaluate(() => Object.keys(localStorage).filter((key) => key.includes('M1P01')));
      expect(left.length === 0, `saves left once the storage took writes again: ${left.join(', ')}`);
    } finally {
      await context.close();
    }
  });

  await check('two tabs buying hints and unlocks at once, ten rounds: every coin and level right', async () => {
    const context = await browser.createBrowserContext();
    try {
      const board = await windowPage(context);
      await board.goto(address, {waitUntil: 'load'});
      await board.evaluate(() => localStorage.setItem('tts:0:keyOpen', 'i200'));
      await board.reload({waitUntil: 'load'});
      await openFirstPuzzle(board);
      const library = await windowPage(context);
      await library.goto(address, {waitUntil: 'load'});
      await tapObject(library, 'PlayButton');
      await tapObject(library, 'mag-Majalah TTS Santai 1');
      // Ten letter cells of the first puzzle, each revealed by one letter hint (3 coins) on the
      // board, while the library unlocks the next tile (8 coins, one level) in the other tab.
      const cells = ['1-4', '1-5', '1-6', '1-7', '1-8', '1-9', '3-3', '3-4', '3-5', '3-6'];
      for (let round = 0; round < cells.length; round++) {
        await Promise.all([
          (async () => {
            await tapObject(board, cells[round]);
            await tapObject(board, 'HintButton');
            await tapObject(board, 'HintLetterButton');
          })(),
          (async () => {
            await tapObject(library, `TTS-${round + 2}`);
            await tapObject(library, 'UnlockWithCoinsButton');
          })(),
        ]);
      }
      const coins = 200 - 10 * 3 - 10 * 8;
      expect(await stored(board, 'tts:0:keyOpen') === `i${coins}`, `stored balance ${await stored(board, 'tts:0:keyOpen')}, not ${coins}`);
      expect(await stored(board, 'tts:0:levelReached') === 'i11', `stored level ${await stored(board, 'tts:0:levelReached')}, not 11`);
      for (const cell of cells) {
        const shown = await locate(board, cell);
        expect(shown.text !== '', `cell ${cell} was paid for and not revealed`);
      }
      // Each tab shows the balance the other left.
      await new Promise((resolve) => setTimeout(resolve, 700));
      for (const [name, shown] of [['board', board], ['library', library]]) {
        const label = await locate(shown, 'CoinLabel');
        expect(label.text === String(coins), `the ${name} tab shows ${label.text} coins, not ${coins}`);
      }
    } finally {
      await context.close();
    }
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
    await openFirstPuzzle(page);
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
