// The browser build in Debian's Chromium, on a 390x844 phone screen at device pixel ratio 3
// with touch: it starts cleanly, taps type letters, a reload keeps them, a screen reader hears
// the board and the physical keyboard alone plays a small puzzle to the end, and the screens are
// written as screenshots for a person to look at; then the board at five phone and tablet sizes:
// a pinch on a corner cell, a far selection, a tap between the toolbar's buttons and the double
// tap; and at the same five sizes every text and control of every screen and menu measured as
// drawn, in the light look and the dark.
// Prints "N passed, N failed".
import fs from 'node:fs';
import path from 'node:path';
import {execFileSync} from 'node:child_process';
import {fileURLToPath} from 'node:url';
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
    console.log(`FAIL ${name}: ${error && error.stack || error}`);
    // What the pages showed when it failed, for a person to look at; a tab in the background may
    // never give a frame to shoot, so each gets a few seconds.
    const giveUp = () => new Promise((resolve) => setTimeout(resolve, 3000));
    await Promise.all(browser.pages ? (await browser.pages()).map((shown, index) => Promise.race([
      shown.screenshot({path: path.join(shots, `failed-${results.length}-${index}.png`)}).catch(() => {}), giveUp()])) : []);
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

// Every name in the page's accessibility tree, as Chromium gives it to a screen reader.
async function spokenNames(page) {
  const names = [];
  const walk = (node) => {
    if (!node) return;
    if (node.name) names.push({role: node.role, name: node.name});
    (node.children || []).forEach(walk);
  };
  walk(await page.accessibility.snapshot({interestingOnly: false}));
  return names;
}

async function waitForSpoken(page, wanted, what, timeout = 5000) {
  const end = Date.now() + timeout;
  for (;;) {
    const names = await spokenNames(page);
    const found = names.find(wanted);
    if (found) return found;
    if (Date.now() > end) {
      throw new Error(`the accessibility tree never had ${what}; it had: ${names.map((n) => `${n.role} "${n.name}"`).join(', ')}`);
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

const said = (page, text) => waitForSpoken(page, (node) => node.name.includes(text), `"${text}"`);

// Moves the page's focus with Tab until it is on the hidden button whose text starts with
// `caption`, then presses it with Enter, as a keyboard player would.
async function pressWithKeyboard(page, caption) {
  for (let tabs = 0; tabs < 80; tabs++) {
    const focused = await page.evaluate(() => document.activeElement && document.activeElement.closest &&
      document.activeElement.closest('#tts-controls') ? document.activeElement.textContent : null);
    if (focused !== null && focused.startsWith(caption)) {
      await page.keyboard.press('Enter');
      await new Promise((resolve) => setTimeout(resolve, 150));
      return;
    }
    await page.keyboard.press('Tab');
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  const offered = await page.evaluate(() => [...document.querySelectorAll('#tts-controls button')].map((b) => b.textContent));
  throw new Error(`no control "${caption}" reached with Tab; the page offers: ${offered.join(' | ')}`);
}

async function keys(page, sequence) {
  for (const key of sequence) {
    await page.keyboard.press(key);
    await new Promise((resolve) => setTimeout(resolve, 40));
  }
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
// Today's date as the page's clock gives it, as the game names its days ("2026-12-25").
function localToday() {
  const now = new Date();
  return `${now.getFullYear()}-${String(now.getMonth() + 1).padStart(2, '0')}-${String(now.getDate()).padStart(2, '0')}`;
}

// Taps the calendar's entry of `day` (the calendar open) and waits for the board: the time from the
// tap's input event to the frame that shows it.
async function tapDayToBoard(page, day) {
  const box = await waitForObject(page, `day-${day}`);
  const before = await page.evaluate(() => Module.ttsFramesDrawn);
  await page.touchscreen.tap((box.left + box.right) / 2, (box.top + box.bottom) / 2);
  await page.waitForFunction((before) => Module.ttsFramesDrawn > before, {timeout: 30000}, before);
  const tapToFrame = await page.evaluate(() => Module.ttsInputToFrameMs);
  await waitForObject(page, 'Board');
  return tapToFrame;
}

// Records the gaps between the page's animation frames from now; the returned function stops the
// recording and gives the gaps.
async function recordFrameGaps(page) {
  await page.evaluate(() => {
    window.ttsFrameGaps = [];
    window.ttsRecording = true;
    let last = performance.now();
    const loop = (now) => {
      window.ttsFrameGaps.push(now - last);
      last = now;
      if (window.ttsRecording) requestAnimationFrame(loop);
    };
    requestAnimationFrame(loop);
  });
  return () => page.evaluate(() => {
    window.ttsRecording = false;
    return window.ttsFrameGaps.slice(1);
  });
}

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

// The first letter cells of the first bundled puzzle, read from its grid whatever the magazine holds.
function letterCellsOfFirstPuzzle(count) {
  const magazine = fs.readFileSync(path.join(path.dirname(fileURLToPath(import.meta.url)), 'santai-1.xml'), 'utf8');
  const [, size, solid, grid] = /<grid size="(\d+)"[^>]*solid="(.)"[^>]*>([^<]*)<\/grid>/.exec(magazine);
  const cells = [];
  for (let k = 0; k < grid.length && cells.length < count; k++) {
    if (grid[k] !== solid) cells.push(`${Math.floor(k / Number(size)) + 1}-${k % Number(size) + 1}`);
  }
  return cells;
}
// Two letter cells far apart, for the checks that type letters and read them back.
const [FIRST_CELL, OTHER_CELL] = ((cells) => [cells[0], cells[cells.length - 1]])(letterCellsOfFirstPuzzle(24));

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
    await tapObject(page, FIRST_CELL);
    const key = await waitForObject(page, 'KeyA');
    expect(key.text === 'A' || key.text === '', `KeyA shows "${key.text}"`);
    await tapObject(page, 'KeyA');
    typed = await locate(page, FIRST_CELL);
    expect(typed.text === 'A', `cell ${FIRST_CELL} shows "${typed.text}" after tapping A`);
  });

  await check('the physical keyboard types too', async () => {
    await tapObject(page, FIRST_CELL);
    await page.keyboard.press('b');
    await new Promise((resolve) => setTimeout(resolve, 120));
    const cell = await locate(page, FIRST_CELL);
    expect(cell.text === 'B', `cell ${FIRST_CELL} shows "${cell.text}" after the key b`);
    // Ctrl+Z takes the B back to the A before it, Ctrl+Y brings it again.
    await page.keyboard.down('Control');
    await page.keyboard.press('z');
    await page.keyboard.up('Control');
    await new Promise((resolve) => setTimeout(resolve, 120));
    const undone = await locate(page, FIRST_CELL);
    expect(undone.text === 'A', `cell ${FIRST_CELL} shows "${undone.text}" after Ctrl+Z`);
    await page.keyboard.down('Control');
    await page.keyboard.press('y');
    await page.keyboard.up('Control');
    await new Promise((resolve) => setTimeout(resolve, 120));
    const redone = await locate(page, FIRST_CELL);
    expect(redone.text === 'B', `cell ${FIRST_CELL} shows "${redone.text}" after Ctrl+Y`);
    await tapObject(page, FIRST_CELL);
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
    const cell = await waitForObject(page, FIRST_CELL);
    expect(cell.text === 'A', `cell ${FIRST_CELL} shows "${cell.text}" after a reload`);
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

  // A first open of the day on a fresh page: the book read and the day made (with the days it leaves
  // out) between the tap on the calendar and the frame that shows the board.
  await check('figures: tap on the day to the board drawn, on a first open', async () => {
    const context = await browser.createBrowserContext();
    try {
      const fresh = await phonePage(context);
      await fresh.goto(address, {waitUntil: 'load'});
      await tapObject(fresh, 'DailyButton');
      const today = localToday();
      const tapToFrame = await tapDayToBoard(fresh, today);
      figures.push([`tap on the day (${today}) to the board drawn at 390x844 x3, first open`, `${tapToFrame.toFixed(0)} ms`]);
    } finally {
      await context.close();
    }
  });

  // The same tap once the home screen's idle frames made the day (and kept it in the page's storage).
  await check('figures: tap on the day to the board drawn, once the home screen made it ahead', async () => {
    const context = await browser.createBrowserContext();
    try {
      const fresh = await phonePage(context);
      await fresh.goto(address, {waitUntil: 'load'});
      const today = localToday();
      const started = Date.now();
      // The gaps between animation frames while the home screen makes the day.
      const stopRecording = await recordFrameGaps(fresh);
      await fresh.waitForFunction((today) => window.localStorage.getItem(Module.ttsPrefix + 'tts.daily.made.' + today) !== null,
                                  {timeout: 60000, polling: 100}, today);
      const gaps = await stopRecording();
      figures.push([`the home screen's idle frames made the day (${today}) with its week, from the page's load`, `${Date.now() - started} ms`]);
      figures.push(['while it made the day: animation frames, longest gap, gaps over 20 ms, over 34 ms',
                    `${gaps.length}, ${Math.max(...gaps).toFixed(1)} ms, ${gaps.filter((gap) => gap > 20).length}, ` +
                    `${gaps.filter((gap) => gap > 34).length}`]);
      await tapObject(fresh, 'DailyButton');
      const tapToFrame = await tapDayToBoard(fresh, today);
      figures.push([`tap on the day (${today}) to the board drawn at 390x844 x3, made ahead on the home screen`, `${tapToFrame.toFixed(0)} ms`]);
    } finally {
      await context.close();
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
  // The board at the sizes players have, with touch: portrait phones, a tablet, a landscape phone.
  const boardView = (shown) => shown.evaluate(() => {
    const pointer = Module.ccall('tts_board_view', 'number', [], []);
    const text = UTF8ToString(pointer);
    Module._free(pointer);
    return JSON.parse(text);
  });
  const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
  const centreOf = (box) => ({x: (box.left + box.right) / 2, y: (box.top + box.bottom) / 2});
  for (const size of [{width: 360, height: 640, ratio: 2}, {width: 390, height: 844, ratio: 3},
                      {width: 412, height: 915, ratio: 2.6}, {width: 768, height: 1024, ratio: 2},
                      {width: 844, height: 390, ratio: 3}]) {
    const name = `${size.width}x${size.height}`;
    const shown = await browser.newPage();
    // The page in front draws its frames (a screenshot waits for one).
    await shown.bringToFront();
    await shown.emulate({viewport: {width: size.width, height: size.height, deviceScaleFactor: size.ratio,
                                    isMobile: true, hasTouch: true}, userAgent: await browser.userAgent()});
    await shown.goto(address, {waitUntil: 'load'});
    for (const step of ['PlayButton', 'mag-Majalah TTS Santai 1', 'TTS-1']) await tapObject(shown, step);
    await waitForObject(shown, 'Board');
    await sleep(300);
    await shown.screenshot({path: path.join(shots, `board-${name}.png`)});
    const session = await shown.createCDPSession();
    const touch = (type, points) => session.send('Input.dispatchTouchEvent', {type, touchPoints: points});

    await check(`${name}: a double tap flips the direction at 80, 150 and 250 ms between taps`, async () => {
      const cell = centreOf(await waitForObject(shown, FIRST_CELL));
      await shown.touchscreen.tap(cell.x, cell.y);
      await sleep(500);
      const single = (await boardView(shown)).across;
      for (const gap of [80, 150, 250]) {
        await shown.touchscreen.tap(cell.x, cell.y);
        await sleep(gap);
        await shown.touchscreen.tap(cell.x, cell.y);
        await sleep(450);
        const view = await boardView(shown);
        const toggle = await locate(shown, 'AcrossToggle');
        expect(view.across === !single, `${gap} ms: the direction did not flip (across ${view.across})`);
        expect(toggle.text === (view.across ? 'Mendatar' : 'Menurun'),
               `${gap} ms: the direction switch says "${toggle.text}"`);
      }
    });

    await check(`${name}: a pinch centred on the corner cell keeps it under the fingers`, async () => {
      const before = await waitForObject(shown, '1-1');
      const corner = centreOf(before);
      // Spread about the cell's centre, along the axis with more room to the screen's edge, as far
      // as that edge lets the first finger go.
      const across = corner.x >= corner.y;
      const fingers = (spread) => across
        ? [{x: corner.x - spread, y: corner.y, id: 1}, {x: corner.x + spread, y: corner.y, id: 2}]
        : [{x: corner.x, y: corner.y - spread, id: 1}, {x: corner.x, y: corner.y + spread, id: 2}];
      const widest = Math.min(60, Math.max(corner.x, corner.y) - 2);
      await touch('touchStart', fingers(8));
      for (let spread = 12; spread <= widest; spread += 4) {
        await touch('touchMove', fingers(spread));
        await sleep(20);
      }
      await touch('touchEnd', []);
      await sleep(200);
      const after = await locate(shown, '1-1');
      const midpoint = corner;
      expect(after.left !== undefined, 'the corner cell is gone');
      expect(after.right - after.left > (before.right - before.left) * 1.2, 'the board did not zoom in');
      expect(after.left <= midpoint.x && after.right >= midpoint.x && after.top <= midpoint.y && after.bottom >= midpoint.y,
             `the fingers' midpoint ${JSON.stringify(midpoint)} is off the corner cell ${JSON.stringify(after)}`);
    });

    await check(`${name}: zoomed in, a selection far away shows its cell inside the board's area`, async () => {
      // Word after word with "Kata >" until the cursor is in the board's lower half, far from the
      // corner the view is zoomed on.
      const next = centreOf(await waitForObject(shown, 'NextWordButton'));
      let view = await boardView(shown);
      const rows = Math.round(Math.sqrt(view.cells));
      for (let i = 0; i < 30 && Number(view.selected.split('-')[0]) <= rows / 2; i++) {
        await shown.touchscreen.tap(next.x, next.y);
        await sleep(60);
        view = await boardView(shown);
      }
      await sleep(200);
      view = await boardView(shown);
      expect(Number(view.selected.split('-')[0]) > rows / 2, `"Kata >" only reached ${view.selected}`);
      const cell = await locate(shown, view.selected);
      expect(cell.left !== undefined, `the cursor ${view.selected} is not shown`);
      expect(cell.left >= view.left - 1 && cell.right <= view.right + 1 && cell.top >= view.top - 1 &&
             cell.bottom <= view.bottom + 1, `cursor ${view.selected} ${JSON.stringify(cell)} outside ${JSON.stringify(view)}`);
    });

    await check(`${name}: a tap between the toolbar's buttons selects no cell`, async () => {
      const before = (await boardView(shown)).selected;
      const first = await locate(shown, 'AcrossToggle');
      const second = await locate(shown, 'PenToggle');
      const gap = {x: (first.right + second.left) / 2, y: (first.top + first.bottom) / 2};
      const view = await boardView(shown);
      expect(!(gap.x >= view.left && gap.x < view.right && gap.y >= view.top && gap.y < view.bottom),
             `the gap ${JSON.stringify(gap)} lies in the board's area ${JSON.stringify(view)}`);
      await shown.touchscreen.tap(gap.x, gap.y);
      await sleep(200);
      const after = (await boardView(shown)).selected;
      expect(after === before, `the tap selected ${after} (was ${before})`);
    });

    if (name === '390x844') {
      await check('figures: touch to frame while pinching and panning the zoomed board', async () => {
        const middle = centreOf(await boardView(shown));
        const latencies = [];
        await touch('touchStart', [{x: middle.x - 40, y: middle.y, id: 1}, {x: middle.x + 40, y: middle.y, id: 2}]);
        try {
          for (let step = 0; step < 20; step++) {
            const spread = 43 + (step % 10) * 3;
            const before = await shown.evaluate(() => Module.ttsFramesDrawn);
            await touch('touchMove', [{x: middle.x - spread, y: middle.y, id: 1}, {x: middle.x + spread, y: middle.y, id: 2}]);
            await shown.waitForFunction((before) => Module.ttsFramesDrawn > before, {timeout: 5000}, before);
            latencies.push(await shown.evaluate(() => Module.ttsInputToFrameMs));
          }
        } finally {
          await touch('touchEnd', []);
        }
        latencies.sort((a, b) => a - b);
        figures.push(['pinch touch to drawn frame at 390x844 x3 (median, worst of 20)',
                      `${latencies[10].toFixed(1)} ms, ${latencies[19].toFixed(1)} ms`]);
      });
    }
    // Zoomed in on the far cursor, for a person to look at (taken last: input after a
    // screenshot of a second tab can stall in headless Chromium).
    await shown.screenshot({path: path.join(shots, `board-${name}-zoomed.png`)});
    await shown.close();
  }

  // Every text and control as laid out and drawn, on each screen at the five sizes: texts at least
  // 12 CSS px (a board cell's number at least a third of its cell), controls at least 44 in their
  // smaller side, captions on one line. One exception, by name: the letter keys KeyA..KeyZ (ten
  // QWERTY keys cannot be 44 wide in a 360 px row) are 44 tall and as wide as the row allows, their
  // touch areas meeting edge to edge. The game screen's hint and options menus are measured too,
  // and every screen again in the dark look after a reload. Each screen is written as a screenshot
  // for a person to look at.
  const measured = (shown) => shown.evaluate(() => {
    const pointer = Module.ccall('tts_measure', 'number', [], []);
    const text = UTF8ToString(pointer);
    Module._free(pointer);
    return JSON.parse(text);
  });
  const darkKey = 'tts:0:tts.look.dark';
  const letterKey = /^Key[A-Z]$/;
  // Board cells and the word strip's mirror of them are sized by the board (and its zoom).
  const boardCell = /^([0-9]+-[0-9]+|StripCell[0-9]+)$/;
  const shortfalls = (measure) => {
    const found = [];
    const pressed = new Set(measure.targets.map((target) => target.object));
    for (const target of measure.targets) {
      if (boardCell.test(target.object)) continue;
      const width = target.right - target.left;
      const height = target.bottom - target.top;
      const side = letterKey.test(target.object) ? height : Math.min(width, height);
      if (side < 43.5) found.push(`control ${target.object} is ${width.toFixed(1)} x ${height.toFixed(1)} px`);
    }
    for (const text of measure.texts) {
      const what = `${text.object} "${text.text}"`;
      if (boardCell.test(text.parent)) {
        if (text.size < text.parentSide / 3 - 0.5) {
          found.push(`cell text ${what} is ${text.size.toFixed(1)} px in a cell of ${text.parentSide.toFixed(1)}`);
        }
        continue;
      }
      if (text.size < 11.99) found.push(`text ${what} is ${text.size.toFixed(1)} px`);
      if (text.lines > 1 && pressed.has(text.object.split('/')[0])) found.push(`caption ${what} takes ${text.lines} lines`);
    }
    const keys = measure.targets.filter((target) => letterKey.test(target.object))
      .sort((a, b) => Math.round(a.top) - Math.round(b.top) || a.left - b.left);
    for (let i = 1; i < keys.length; i++) {
      if (Math.round(keys[i].top) === Math.round(keys[i - 1].top) && keys[i].left - keys[i - 1].right > 0.5) {
        found.push(`a gap of ${(keys[i].left - keys[i - 1].right).toFixed(1)} px between ${keys[i - 1].object} and ${keys[i].object}`);
      }
    }
    return found;
  };
  for (const size of [{width: 360, height: 640, ratio: 2}, {width: 390, height: 844, ratio: 3},
                      {width: 412, height: 915, ratio: 2.6}, {width: 768, height: 1024, ratio: 2},
                      {width: 844, height: 390, ratio: 3}]) {
    const name = `${size.width}x${size.height}`;
    await check(`${name}: every text reads at 12 CSS px and every control but the letter keys takes a 44 px thumb, menus too, in both looks`, async () => {
      const shown = await browser.newPage();
      await shown.bringToFront();
      await shown.emulate({viewport: {width: size.width, height: size.height, deviceScaleFactor: size.ratio,
                                      isMobile: true, hasTouch: true}, userAgent: await browser.userAgent()});
      try {
        await shown.goto(address, {waitUntil: 'load'});
        const found = [];
        let smallestText = Infinity;
        let smallestControl = Infinity;
        let key = {width: Infinity, height: Infinity};
        const look = async (screen) => {
          await sleep(300);
          await shown.screenshot({path: path.join(shots, `sizes-${name}-${screen}.png`)});
          const measure = await measured(shown);
          expect(measure.texts.length > 0 && measure.targets.length > 0, `nothing measured on ${screen}`);
          for (const line of shortfalls(measure)) found.push(`${screen}: ${line}`);
          for (const text of measure.texts) if (!boardCell.test(text.parent)) smallestText = Math.min(smallestText, text.size);
          for (const target of measure.targets) {
            if (boardCell.test(target.object)) continue;
            const width = target.right - target.left;
            const height = target.bottom - target.top;
            if (letterKey.test(target.object)) {
              key = {width: Math.min(key.width, width), height: Math.min(key.height, height)};
            } else {
              smallestControl = Math.min(smallestControl, width, height);
            }
          }
        };
        // A menu opened by `open`, looked at as `screen`, and closed by `close`.
        const menu = async (open, panel, screen, close) => {
          await tapObject(shown, open);
          await waitForObject(shown, panel);
          await look(screen);
          if (close) {
            // Straight away: a full-screen ad has put the banner away.
            const button = centreOf(await waitForObject(shown, close));
            await shown.touchscreen.tap(button.x, button.y);
            await waitForGone(shown, panel);
          }
        };
        // Home to the board, its menus and the rewarded video, in the look `prefix` names; it ends
        // with the options menu open.
        const walk = async (prefix) => {
          await waitForBanner(shown);
          await waitForObject(shown, 'PlayButton');
          await look(`${prefix}home`);
          await tapObject(shown, 'PlayButton');
          await waitForObject(shown, 'mag-Majalah TTS Santai 1');
          await look(`${prefix}library`);
          await tapObject(shown, 'mag-Majalah TTS Santai 1');
          await waitForObject(shown, 'TTS-1');
          await look(`${prefix}tiles`);
          await tapObject(shown, 'TTS-1');
          await waitForObject(shown, 'Board');
          await look(`${prefix}board`);
          if ((await locate(shown, 'ClueListButton')).left !== undefined) {
            await menu('ClueListButton', 'AcrossClueList', `${prefix}clue-lists`, 'ClueListCloseButton');
          }
          await menu('HintButton', 'HintMenu', `${prefix}hint-menu`, 'HintCloseButton');
          await menu('OptionsButton', 'OptionsMenu', `${prefix}options-menu`);
          // The rewarded video the options menu offers, closed before its end.
          await menu('WatchVideoButton', 'AdRewarded', `${prefix}rewarded-video`, 'AdCloseButton');
          if ((await locate(shown, 'OptionsMenu')).left === undefined) {
            await tapObject(shown, 'OptionsButton');
            await waitForObject(shown, 'OptionsMenu');
          }
        };
        await walk('');
        // The dark look, chosen in the options menu and read back after a reload: every screen
        // and menu again, held to the same sizes. The menu stays open while the look changes.
        await tapObject(shown, 'DarkModeToggle');
        await sleep(300);
        expect((await locate(shown, 'OptionsMenu')).left !== undefined, 'the options menu closed with the look\'s change');
        expect(await stored(shown, darkKey) === 'i1', `the dark look is stored as ${await stored(shown, darkKey)}`);
        await shown.reload({waitUntil: 'load'});
        await walk('dark-');
        await tapObject(shown, 'DarkModeToggle');
        await sleep(300);
        figures.push([`smallest text, control and letter key at ${name} x${size.ratio} (CSS px)`,
                      `${smallestText.toFixed(1)}, ${smallestControl.toFixed(1)}, ` +
                      `${key.width.toFixed(1)} x ${key.height.toFixed(1)}`]);
        expect(found.length === 0, `${found.length} under the minimum at ${name}:\n  ${found.join('\n  ')}`);
      } finally {
        // The checks after this one play in the light look.
        await shown.evaluate((key) => localStorage.removeItem(key), darkKey).catch(() => {});
        await shown.close();
      }
    });
  }

  await check('the game starts offline once it has been loaded', async () => {
    await page.evaluate(() => navigator.serviceWorker.ready);
    // The first visit's worker takes the page over; then the network goes away.
    await page.reload({waitUntil: 'load'});
    await page.setOfflineMode(true);
    try {
      await page.reload({waitUntil: 'load'});
      await openFirstPuzzle(page);
      const cell = await waitForObject(page, FIRST_CELL);
      expect(cell.text === 'A', `offline, cell ${FIRST_CELL} shows "${cell.text}"`);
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
    await tapObject(refusing, FIRST_CELL);
    await tapObject(refusing, 'KeyA');
    const cell = await locate(refusing, FIRST_CELL);
    expect(cell.text === 'A', `without storage, cell ${FIRST_CELL} shows "${cell.text}"`);
    expect(said.some((line) => line.includes('progress will not be kept')),
           `no word that progress is not kept; the console said: ${said.join(' | ')}`);
    const notice = await locate(refusing, 'StoreNotice');
    expect(notice.left !== undefined, 'no notice on screen that progress is not kept');
    await refusing.screenshot({path: path.join(shots, 'storage-refused.png')});
    await refusing.close();
  });

  await check('the back button goes one screen back, and the page has no quit button', async () => {
    await page.goto(address, {waitUntil: 'load'});
    await waitForObject(page, 'PlayButton');
    expect((await locate(page, 'QuitButton')).left === undefined, '"Keluar" shows where a page cannot close itself');
    await openFirstPuzzle(page);
    await page.evaluate(() => history.back());
    await waitForObject(page, 'HomeButton');
    expect((await locate(page, 'Board')).left === undefined, 'back left the board on screen');
    await page.evaluate(() => history.back());
    await waitForObject(page, 'PlayButton');
    expect(await page.evaluate(() => location.pathname.endsWith('index.html')), 'back left the game\'s page');
    // The home screen's own way back into a game, and back again.
    await openFirstPuzzle(page);
    await page.evaluate(() => history.back());
    await waitForObject(page, 'HomeButton');
  });

  await check('the library on a 360x640 phone shows every entry at once', async () => {
    const small = await browser.newPage();
    await small.emulate({viewport: {width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true},
                         userAgent: await browser.userAgent()});
    await small.goto(address, {waitUntil: 'load'});
    await tapObject(small, 'PlayButton');
    for (const name of ['mag-Majalah TTS Santai 1', 'mag-Majalah TTS Santai 2', 'mag-Tumpukan TTS Nusantara',
                        'mag-TTS Deluxe Istimewa']) {
      const box = await waitForObject(small, name);
      expect(box.left >= 0 && box.right <= 360 && box.top >= 0 && box.bottom <= 640,
             `${name} is not wholly on screen: ${JSON.stringify(box)}`);
    }
    await small.screenshot({path: path.join(shots, 'library-360x640.png')});
    await small.close();
  });

  await check('on a slow connection the page shows its loading progress until the first frame', async () => {
    // 200 KB/s from a server of its own (Chromium's own throttle leaves loopback alone), in a
    // fresh profile with nothing cached.
    const slowServer = await serve(buildDir, 0, '127.0.0.1', {bytesPerSecond: 200 * 1024});
    const context = await browser.createBrowserContext();
    const slow = await context.newPage();
    await slow.emulate({viewport: {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
                        userAgent: await browser.userAgent()});
    await slow.goto(`http://127.0.0.1:${slowServer.address().port}/index.html`, {waitUntil: 'domcontentloaded'});
    const seen = new Set();
    const end = Date.now() + 30000;
    for (;;) {
      const state = await slow.evaluate(() => {
        const bar = document.getElementById('loading');
        return {shown: !bar.hidden, value: Number(bar.getAttribute('aria-valuenow'))};
      });
      if (!state.shown) break;
      seen.add(state.value);
      if (seen.size === 3) await slow.screenshot({path: path.join(shots, 'loading.png')});
      expect(Date.now() < end, 'the loading bar never went away');
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    const between = [...seen].filter((value) => value > 0 && value < 100);
    expect(between.length >= 2, `the bar showed no progress on the way: ${[...seen].join(', ')}`);
    await waitForObject(slow, 'PlayButton');
    await context.close();
    slowServer.close();
  });

  await check('with the keyboard alone, home, library and a tile open a puzzle; tiles say their lock', async () => {
    await page.reload({waitUntil: 'load'});
    await waitForObject(page, 'PlayButton');
    await waitForBanner(page);
    await waitForSpoken(page, (node) => node.role === 'button' && node.name === 'Main', 'the button "Main"');
    // The focused control comes into sight for a sighted keyboard player.
    await page.keyboard.press('Tab');
    await new Promise((resolve) => setTimeout(resolve, 100));
    const focusBox = await page.evaluate(() => {
      const box = document.activeElement.getBoundingClientRect();
      return {width: box.width, height: box.height};
    });
    expect(focusBox.width > 20 && focusBox.height > 20, `the focused control is ${JSON.stringify(focusBox)} in size`);
    await page.screenshot({path: path.join(shots, 'keyboard-focus.png')});
    await pressWithKeyboard(page, 'Main');
    await waitForObject(page, 'mag-Majalah TTS Santai 1');
    await pressWithKeyboard(page, 'Majalah TTS Santai 1');
    await waitForObject(page, 'TTS-1');
    await waitForSpoken(page, (node) => node.role === 'button' && node.name.endsWith(', terkunci'), 'a locked tile');
    await pressWithKeyboard(page, 'TTS 1');
    await waitForObject(page, 'Board');
    // The switch names the opening word's direction, whichever the board chose.
    await waitForSpoken(page, (node) => node.role === 'switch' && (node.name === 'Mendatar' || node.name === 'Menurun'),
                        'the direction switch');
  });

  await check('a screen reader hears a selection, a letter, a check and the completion of a puzzle played by keyboard', async () => {
    const here = path.dirname(fileURLToPath(import.meta.url));
    const xml = fs.readFileSync(path.join(here, 'rumah5.xml'), 'utf8');
    // A dropped file opens as on the desktop; the rest is keys alone.
    expect(await page.evaluate((xml) => Module.ccall('tts_open_puzzle', 'number', ['string'], [xml]), xml) === 1,
           'the fixture did not open');
    await waitForObject(page, 'Board');
    await said(page, '1 Mendatar, 5 huruf, kosong kosong kosong kosong kosong: Tempat tinggal');
    await keys(page, ['r']);
    await said(page, 'R. Kata: R kosong kosong kosong kosong');
    await pressWithKeyboard(page, 'Periksa');
    await said(page, 'Masih ada kotak yang kosong');
    await keys(page, ['Escape']);
    await keys(page, ['u', 'm', 'a', 'h']);                       // RUMAH across
    await keys(page, ['ArrowDown', 'u', 't', 'a', 'n']);          // HUTAN down the last column
    await keys(page, ['ArrowLeft', 'ArrowLeft', 'ArrowLeft', 'ArrowLeft', 't', 'a', 'm', 'a']); // TAMAN
    await keys(page, ['ArrowLeft', 'ArrowLeft', 'ArrowLeft', 'ArrowLeft', 'ArrowUp', 'i']);     // the I of RAKIT
    await keys(page, ['ArrowUp', 'ArrowUp', 'ArrowUp', 'a', 'k']);                             // its A and K
    await keys(page, ['ArrowUp', 'ArrowRight', 'i', 'l', 'a']);   // KILAT
    await keys(page, ['ArrowLeft', 'ArrowLeft', 'ArrowUp', 'a', 'ArrowDown', 'a']);            // MALAM
    await said(page, 'Selamat! TTS selesai. Waktu');
    await page.screenshot({path: path.join(shots, 'keyboard-solved.png')});
  });

  await check('large text, chosen from the keyboard, fits 360x640 and 844x390 phones', async () => {
    // Back from the completion banner to the board, whose top bar has the menu.
    await pressWithKeyboard(page, 'Lihat Papan');
    await waitForSpoken(page, (node) => node.role === 'button' && node.name === 'Menu', 'the menu button');
    // The switch builds the screen again in large text; the solved puzzle shows its banner again.
    const switchLargeText = async () => {
      await pressWithKeyboard(page, 'Menu');
      await pressWithKeyboard(page, 'Teks besar');
      // The screen is built again with the menu still open (a change of look keeps it).
      await waitForSpoken(page, (node) => node.role === 'button' && node.name === 'Tutup', 'the rebuilt menu');
      await pressWithKeyboard(page, 'Tutup');
      await waitForSpoken(page, (node) => node.role === 'button' && node.name === 'Lihat Papan', 'the rebuilt screen');
      await pressWithKeyboard(page, 'Lihat Papan');
    };
    await switchLargeText();
    for (const [width, height] of [[360, 640], [844, 390]]) {
      await page.setViewport({width, height, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
      await new Promise((resolve) => setTimeout(resolve, 400));
      const parts = {};
      for (const name of ['ClueLine', 'WordStrip', 'PlayToolbar', 'KeyboardPanel']) parts[name] = await waitForObject(page, name);
      for (const [name, box] of Object.entries(parts)) {
        expect(box.left >= -0.5 && box.top >= -0.5 && box.right <= width + 0.5 && box.bottom <= height + 0.5,
               `${width}x${height}: ${name} is off screen: ${JSON.stringify(box)}`);
      }
      const names = Object.keys(parts);
      for (let i = 0; i < names.length; i++) {
        for (let j = i + 1; j < names.length; j++) {
          const a = parts[names[i]];
          const b = parts[names[j]];
          const apart = a.right <= b.left + 0.5 || b.right <= a.left + 0.5 || a.bottom <= b.top + 0.5 || b.bottom <= a.top + 0.5;
          expect(apart, `${width}x${height}: ${names[i]} overlaps ${names[j]}`);
        }
      }
      await page.screenshot({path: path.join(shots, `large-text-${width}x${height}.png`)});
    }
    await page.setViewport({width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
    await new Promise((resolve) => setTimeout(resolve, 300));
    await switchLargeText();
  });

  await check('on a full storage letters wait with the notice up and leaving asks; they land once there is room', async () => {
    const context = await browser.createBrowserContext();
    try {
      const full = await phonePage(context);
      await full.goto(address, {waitUntil: 'load'});
      await full.evaluate(() => localStorage.setItem('tts:0:debugMode', 'i1'));
      await full.reload({waitUntil: 'load'});
      await openFirstPuzzle(full);
      await tapObject(full, FIRST_CELL);
      await tapObject(full, 'KeyA');
      expect(!(await leaveAsks(full)), 'leaving asks while nothing waits');
      const fillers = await fillStorage(full);
      await tapObject(full, OTHER_CELL);
      await tapObject(full, 'KeyC');
      const notice = await waitForObject(full, 'StoreNoticeStrip');
      expect(notice.text === 'Kemajuan belum tersimpan', `the notice says "${notice.text}"`);
      expect((await locate(full, OTHER_CELL)).text === 'C', 'the letter typed on a full storage is not on the board');
      expect(await leaveAsks(full), 'leaving does not ask while a letter waits');
      await full.screenshot({path: path.join(shots, 'storage-full.png')});
      await freeStorage(full);
      await waitForGone(full, 'StoreNoticeStrip');
      expect(!(await leaveAsks(full)), 'leaving still asks once the letter landed');
      expect(await stored(full, `tts:0:M1P01 ** ${OTHER_CELL}`) === 'tC', 'the waiting letter never reached the storage');

      // Full when the page opens: what is saved still shows, and the notice says writes wait.
      expect(await fillStorage(full) > 0, 'the storage could not be filled again');
      await full.reload({waitUntil: 'load'});
      await openFirstPuzzle(full);
      for (const [cell, letter] of [[FIRST_CELL, 'A'], [OTHER_CELL, 'C']]) {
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
      expect((await waitForObject(full, FIRST_CELL)).text === '', `after deleting every save cell ${FIRST_CELL} still has its letter`);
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
      // Ten letter cells of the first puzzle (read from its grid, whatever the magazine holds), each
      // revealed by one letter hint (3 coins) on the board, while the library unlocks the next tile
      // (8 coins, one level) in the other tab.
      const cells = letterCellsOfFirstPuzzle(10);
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

  await check('figures: download size, first frame, tap to frame, deluxe scrolling, idle CPU', async () => {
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
    const fromEvent = [];
    const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
    for (const name of ['2-2', 'KeyB', '3-3', 'KeyC', '1-1', 'KeyA', '2-2', 'KeyD', '3-3']) {
      const box = await waitForObject(page, name);
      const before = await page.evaluate(() => Module.ttsFramesDrawn);
      await page.touchscreen.tap((box.left + box.right) / 2, (box.top + box.bottom) / 2);
      await page.waitForFunction((before) => Module.ttsFramesDrawn > before, {}, before);
      await new Promise((resolve) => setTimeout(resolve, 60));
      latencies.push(await page.evaluate(() => Module.ttsInputToFrameMs));
      fromEvent.push(await page.evaluate(() => Module.ttsEventToFrameMs));
    }
    figures.push(['tap to next drawn frame (median of 9)', `${median(latencies).toFixed(1)} ms`]);
    // The floor: a bare canvas page of the same size that paints a square on every release.
    const bare = await browser.newPage();
    await bare.emulate({viewport: {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
                        userAgent: await browser.userAgent()});
    await bare.setContent(`<canvas id="c" style="width:100vw;height:100vh;display:block;touch-action:none"></canvas>
      <script>
        const canvas = document.getElementById('c');
        canvas.width = innerWidth * devicePixelRatio;
        canvas.height = innerHeight * devicePixelRatio;
        const context = canvas.getContext('2d', {alpha: false});
        let shade = 0;
        canvas.addEventListener('pointerup', (event) => {
          shade = (shade + 40) % 256;
          context.fillStyle = 'rgb(' + shade + ',120,200)';
          context.fillRect(event.clientX * devicePixelRatio - 60, event.clientY * devicePixelRatio - 60, 120, 120);
          window.eventToFrameMs = performance.now() - event.timeStamp;
        });
      </script>`);
    const bareLatencies = [];
    for (let k = 0; k < 9; ++k) {
      await bare.touchscreen.tap(100 + 20 * k, 300);
      await new Promise((resolve) => setTimeout(resolve, 60));
      bareLatencies.push(await bare.evaluate(() => window.eventToFrameMs));
    }
    await bare.close();
    figures.push(['tap to drawn frame from the event\'s time stamp (median of 9)',
                  `${median(fromEvent).toFixed(1)} ms, bare canvas page ${median(bareLatencies).toFixed(1)} ms`]);
    // Scrolling the deluxe grid (35 tiles with their miniatures): the longest gap between the
    // page's animation frames while a finger drags it.
    await page.reload({waitUntil: 'load'});
    await tapObject(page, 'PlayButton');
    const dragging = await page.createCDPSession();
    const drag = async (x0, y0, x1, y1, steps) => {
      await dragging.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x: x0, y: y0, id: 1}]});
      for (let step = 1; step <= steps; ++step) {
        await dragging.send('Input.dispatchTouchEvent', {type: 'touchMove',
          touchPoints: [{x: x0 + (x1 - x0) * step / steps, y: y0 + (y1 - y0) * step / steps, id: 1}]});
        await new Promise((resolve) => setTimeout(resolve, 16));
      }
      await dragging.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
      await new Promise((resolve) => setTimeout(resolve, 300));
    };
    // The deluxe entry is the last of the row: the row is dragged until it is in view.
    const entries = await waitForObject(page, 'EntriesList');
    const row = (entries.top + entries.bottom) / 2;
    for (let tries = 0; tries < 4; ++tries) {
      const unit = await locate(page, 'mag-TTS Deluxe Istimewa');
      if (unit.left !== undefined && unit.right < 380) break;
      await drag(340, row, 40, row, 12);
    }
    await tapObject(page, 'mag-TTS Deluxe Istimewa');
    const list = await waitForObject(page, 'DeluxeList');
    const x = (list.left + list.right) / 2;
    const top = list.top + (list.bottom - list.top) * 0.8;
    const stopRecording = await recordFrameGaps(page);
    await drag(x, top, x, top - 400, 30);
    await drag(x, top - 400, x, top, 30);
    const gaps = await stopRecording();
    // Frames come on the display's beat: a gap of two 60 Hz frames is 33.3 ms give or take the
    // timer's jitter, so "over 33 ms" means longer than 34.
    figures.push(['deluxe grid scrolled by a finger: animation frames, longest gap, gaps of two frames, over 33 ms',
                  `${gaps.length}, ${Math.max(...gaps).toFixed(1)} ms, ` +
                  `${gaps.filter((gap) => gap > 20 && gap <= 34).length}, ${gaps.filter((gap) => gap > 34).length}`]);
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
