// The web page in a real browser (Debian's chromium, headless, driven by puppeteer-core): it
// loads without errors, shows what the headless backend shows for the same input pixel for
// pixel, maps keys as the window does, plays moves by two clicks and by a drag with the
// computer's answer, keeps "IB"'s gesamt.txt and the game on the board across a reload, fills
// a full-HD window, stays live while the computer thinks (the space bar stops it), sleeps
// while it waits, shares the clipboard, ends on "EN" and on the close box with a restart
// offered, adds game files from the disk and opens their games, gives a hint, analyses the
// game and draws its graph as the window does, and runs the bench to its signature. On a phone,
// upright and sideways, it is played by touch and the input line. It speaks German unless
// ?lang=en or its switch chooses English, which it remembers. The site holds only its own
// files, starts offline once visited, and explains itself when opened from the disk.
//   node page_test.mjs SITE_DIR ROCHADIX_BINARY DATA_DIR WORK_DIR
import { execFileSync } from 'node:child_process';
import { createServer } from 'node:http';
import { existsSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync }
    from 'node:fs';
import { extname, join, resolve } from 'node:path';
import { createRequire } from 'node:module';

const [site, binary, dataDir, work] = process.argv.slice(2).map(path => resolve(path));
const require = createRequire(join(work, 'node_modules', 'x.js'));
const puppeteer = require('puppeteer-core');

const BenchSignature = 'Nodes searched: 10931048';
const CloseBox = [627, 10];
const PastedFen = '8/8/8/4k3/8/8/4P3/4K3 w - - 0 1';
const Square = { e2: [201, 308], e4: [201, 226], d2: [160, 308], d4: [160, 226],
                 g1: [283, 349], f3: [242, 267], f1: [242, 349], a6: [37, 144] };
const Board = [0, 20, 363, 388];        // x1, y1, x2, y2 (exclusive) of the board and its frame
const MoveList = [437, 56, 640, 345];
const InfoPanel = [0, 390, 640, 480];
const MessageRow = [0, 413, 640, 423];
const CommandField = [440, 367, 640, 387];
const Clocks = [440, 25, 640, 59];
const SiteFiles = ['icon.svg', 'index.html', 'manifest.webmanifest', 'rochadix.data',
                   'rochadix.js', 'rochadix.wasm', 'sw.js'];
const WholeScreen = [0, 0, 640, 480];

// The same input as the browser gets, on the headless backend: its snapshots are the truth.
function headlessReference() {
  const dir = join(work, 'headless');
  rmSync(dir, { recursive: true, force: true });
  mkdirSync(dir, { recursive: true });
  const script = ['snapshot title.png', 'key space', 'snapshot board.png',
    'type buchaus\\r', 'type st\\r', 'snapshot depth.png', 'type 2\\r',
    `click ${Square.e2.join(' ')}`, `click ${Square.e4.join(' ')}`, 'snapshot answer.png',
    'type ib\\r', `clipboard ${PastedFen}`, 'type \\x16', 'snapshot pasted.png',
    'type en\\r'].join('\n') + '\n';
  writeFileSync(join(dir, 'script.txt'), script);
  execFileSync(binary, [], { cwd: dir, env: { ...process.env, ROCHADIX_VIDEO: 'headless',
    ROCHADIX_INPUT: 'script.txt', ROCHADIX_DATA: dataDir } });
  const png = name => readFileSync(join(dir, name)).toString('base64');
  return { title: png('title.png'), board: png('board.png'), answer: png('answer.png'),
           depth: png('depth.png'),
           pasted: png('pasted.png'), variations: readFileSync(join(dir, 'gesamt.txt'), 'latin1') };
}

// The title and the board in English, as the headless backend shows them.
function englishReference() {
  const dir = join(work, 'headless-english');
  rmSync(dir, { recursive: true, force: true });
  mkdirSync(dir, { recursive: true });
  writeFileSync(join(dir, 'script.txt'),
                ['snapshot title.png', 'key space', 'snapshot board.png', 'type en\\r'].join('\n') +
                '\n');
  execFileSync(binary, [], { cwd: dir, env: { ...process.env, ROCHADIX_VIDEO: 'headless',
    ROCHADIX_INPUT: 'script.txt', ROCHADIX_DATA: dataDir, ROCHADIX_LANG: 'en' } });
  const png = name => readFileSync(join(dir, name)).toString('base64');
  return { title: png('title.png'), board: png('board.png') };
}

// A game with a bishop left hanging (2. Ba6??), analysed at depth 2 and shown as a graph, then
// a hint played by Enter and a deep analysis stopped by the space bar.
function analysisReference() {
  const dir = join(work, 'headless-analysis');
  rmSync(dir, { recursive: true, force: true });
  mkdirSync(dir, { recursive: true });
  const click = square => `click ${Square[square].join(' ')}`;
  const script = ['key space', 'type buchaus\\r', 'type st\\r', 'type 2\\r', click('e2'),
    click('e4'), click('f1'), click('a6'), 'snapshot answer.png', 'type pa\\r',
    'snapshot analysed.png', 'type gr\\r', 'snapshot graph.png', 'type gr\\r', 'type tipp',
    'snapshot asked.png', 'type \\r', 'type \\r', 'type st\\r', 'type 30\\r', 'type pa\\r',
    'thinkkey 300 \\s', 'snapshot stopped.png', 'type en\\r'].join('\n') + '\n';
  writeFileSync(join(dir, 'script.txt'), script);
  execFileSync(binary, [], { cwd: dir, env: { ...process.env, ROCHADIX_VIDEO: 'headless',
    ROCHADIX_INPUT: 'script.txt', ROCHADIX_DATA: dataDir } });
  const png = name => readFileSync(join(dir, name)).toString('base64');
  return { answer: png('answer.png'), analysed: png('analysed.png'), graph: png('graph.png'),
           asked: png('asked.png'), stopped: png('stopped.png') };
}

function serve(root) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                  '.data': 'application/octet-stream', '.svg': 'image/svg+xml',
                  '.webmanifest': 'application/manifest+json' };
  const server = createServer((request, response) => {
    const name = new URL(request.url, 'http://x').pathname.replace(/^\/$/, '/index.html');
    if (!/^\/[a-z.]+$/.test(name)) { response.writeHead(404).end(); return; }
    try {
      const body = readFileSync(join(root, name));
      response.writeHead(200, { 'Content-Type': types[extname(name)] || 'text/plain',
                                'Content-Length': body.length });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function chromiumArgs() {
  const args = ['--headless=new', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return args;
}

// Pixels of the canvas that differ from a PNG inside a rectangle; -1 while the page has none.
async function differingPixels(page, png, rect) {
  return page.evaluate(async (png, [x1, y1, x2, y2]) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + png;
    await image.decode();
    const scratch = document.createElement('canvas');
    scratch.width = 640;
    scratch.height = 480;
    const context = scratch.getContext('2d');
    context.drawImage(image, 0, 0);
    const want = context.getImageData(x1, y1, x2 - x1, y2 - y1).data;
    const have = document.getElementById('schirm').getContext('2d')
        .getImageData(x1, y1, x2 - x1, y2 - y1).data;
    let count = 0;
    for (let i = 0; i < want.length; i += 4) {
      if (want[i] !== have[i] || want[i + 1] !== have[i + 1] || want[i + 2] !== have[i + 2]) {
        count++;
      }
    }
    return count;
  }, png, rect);
}

async function waitForPicture(page, png, rect, what) {
  let count = -1;
  for (let tries = 0; tries < 150; tries++) {
    count = await differingPixels(page, png, rect);
    if (count === 0) return;
    await new Promise(resolve => setTimeout(resolve, 100));
  }
  const shot = join(work, 'failed.png');
  await page.screenshot({ path: shot });
  throw new Error(`${what}: ${count} pixels differ from the headless snapshot (see ${shot})`);
}

function regionText(page, [x1, y1, x2, y2]) {
  return page.evaluate((x1, y1, x2, y2) => {
    const data = document.getElementById('schirm').getContext('2d')
        .getImageData(x1, y1, x2 - x1, y2 - y1).data;
    let hash = 0;
    for (let i = 0; i < data.length; i += 4) hash = (hash * 31 + data[i] + data[i + 1]) | 0;
    return hash;
  }, x1, y1, x2, y2);
}

async function waitForChange(page, rect, before, what, seconds) {
  for (let tries = 0; tries < seconds * 10; tries++) {
    const now = await regionText(page, rect);
    if (now !== before) return now;
    await new Promise(resolve => setTimeout(resolve, 100));
  }
  throw new Error(`${what}: nothing changed in ${seconds} s`);
}

// Page coordinates of a screen pixel's centre, wherever the page's view puts it.
function pagePoint(page, [x, y]) {
  return page.evaluate((x, y) => Module.rochadixPage.clientPoint(x, y), x, y);
}

async function clickAt(page, point, button = 'left') {
  const [x, y] = await pagePoint(page, point);
  await page.mouse.click(x, y, { button });
  await new Promise(resolve => setTimeout(resolve, 200));
}

async function drag(page, from, to) {
  const [x1, y1] = await pagePoint(page, from);
  const [x2, y2] = await pagePoint(page, to);
  await page.mouse.move(x1, y1);
  await page.mouse.down();
  await page.mouse.move(x2, y2, { steps: 8 });
  await page.mouse.up();
}

// Each key only once the screen has shown the one before, as a person types: the main loop
// drops keys that come within 50 ms of each other.
async function type(page, text, enterShows = true) {
  for (const key of [...text, 'Enter']) {
    const before = await regionText(page, WholeScreen);
    await page.keyboard.press(key);
    if (key !== 'Enter' || enterShows) {
      await waitForChange(page, WholeScreen, before, `key ${key} of ${text}`, 10);
    }
  }
}

async function storedFile(page, name) {
  await page.waitForFunction(name => {
    const list = document.getElementById('dateien').dataset.files;
    return list !== undefined && list.split('/').includes(name);
  }, { timeout: 15000 }, name);
  return page.evaluate(name => {
    const bytes = FS.readFile('/spiel/' + name);
    return Array.from(bytes, b => String.fromCharCode(b)).join('');
  }, name);
}

function storedNames(page) {
  return page.evaluate(() => document.getElementById('dateien').dataset.files.split('/'));
}

// The game the page keeps for the next visit.
function keptGame(page) {
  return page.evaluate(() => localStorage.getItem('rochadix.partie') || '');
}

// Typed into the page's input line as fast as puppeteer types: no key may be lost.
async function typeLine(page, text) {
  await page.type('#eingabe', text);
  await page.click('#zeile button[type=submit]');
}

async function canvasBox(page) {
  return page.evaluate(() => {
    const r = document.getElementById('anzeige').getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width,
             height: r.height, viewWidth: innerWidth, viewHeight: innerHeight,
             scrolled: scrollX + scrollY };
  });
}

async function shot(page, name) {
  await page.screenshot({ path: join(work, name) });
}

// Browser key events to the PC's codes (1: a byte, 2: a letter's code point, 5: the break
// key with the byte it gives unarmed), as the window gives them.
const KeyCases = [
  [{ key: 'e' }, [[2, 0x65]]],
  [{ key: '\u00e4' }, [[2, 0xe4]]],
  [{ key: ' ' }, [[2, 0x20]]],
  [{ key: 'Enter' }, [[1, 13]]],
  [{ key: 'Escape' }, [[1, 27]]],
  [{ key: 'Backspace' }, [[1, 8]]],
  [{ key: 'F1' }, [[1, 0], [1, 59]]],
  [{ key: 'F12' }, [[1, 0], [1, 134]]],
  [{ key: 'ArrowUp' }, [[1, 0], [1, 72]]],
  [{ key: 'Delete' }, [[1, 0], [1, 83]]],
  [{ key: 'a', code: 'KeyA', ctrlKey: true }, [[1, 1]]],
  [{ key: 'c', code: 'KeyC', ctrlKey: true }, [[5, 3]]],
  [{ key: 'Pause', code: 'Pause', ctrlKey: true }, [[5, 0]]],
  [{ key: 'x', code: 'KeyX', altKey: true }, []],
  [{ key: '@', code: 'KeyQ', ctrlKey: true, altKey: true, altGraph: true }, [[2, 0x40]]],
  [{ key: 'Shift', code: 'ShiftLeft', shiftKey: true }, []],
];

async function checkKeyCodes(page) {
  const got = await page.evaluate(cases => cases.map(([event]) => {
    const e = { code: '', ctrlKey: false, altKey: false, metaKey: false, ...event,
                getModifierState: name => name === 'AltGraph' && !!event.altGraph };
    return Module.rochadixPage.keyCodes(e).map(code => [code >> 28, code & 0xfffffff]);
  }), KeyCases);
  KeyCases.forEach(([event, want], i) => {
    check(JSON.stringify(got[i]) === JSON.stringify(want),
          `key ${JSON.stringify(event)} gives ${JSON.stringify(got[i])}`);
  });
}

async function tap(page, point) {
  const [x, y] = await pagePoint(page, point);
  await page.touchscreen.tap(x, y);
  await new Promise(resolve => setTimeout(resolve, 200));
}

async function touchDrag(page, from, to) {
  const [x1, y1] = await pagePoint(page, from);
  const [x2, y2] = await pagePoint(page, to);
  await page.touchscreen.touchStart(x1, y1);
  for (let step = 1; step <= 8; step++) {
    await page.touchscreen.touchMove(x1 + (x2 - x1) * step / 8, y1 + (y2 - y1) * step / 8);
  }
  await page.touchscreen.touchEnd();
}

async function longPress(page, point) {
  const [x, y] = await pagePoint(page, point);
  await page.touchscreen.touchStart(x, y);
  await new Promise(resolve => setTimeout(resolve, 800));
  await page.touchscreen.touchEnd();
}

function inside(box) {
  return box.left >= 0 && box.top >= 0 && box.right <= box.viewWidth + 0.5 &&
         box.bottom <= box.viewHeight + 0.5;
}

async function phonePage(browser, width, height, errors) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.on('pageerror', error => errors.push(error.message));
  await page.setViewport({ width, height, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
  return { context, page };
}

// Upright: the board takes the width, and a whole game is played by touch and the input line:
// a tap passes the title, the level is typed, tap-tap and a drag move, a long press is the
// right button, and the game comes back after a reload.
async function phoneUpright(browser, url, reference, errors) {
  const { context, page } = await phonePage(browser, 390, 844, errors);
  await page.goto(url);
  await waitForPicture(page, reference.title, WholeScreen, 'phone: title screen');
  await tap(page, [320, 240]);
  await waitForPicture(page, reference.board, WholeScreen, 'phone: board after a tap');
  const screen = await canvasBox(page);
  const [left] = await pagePoint(page, [Board[0], Square.e2[1]]);
  const [right] = await pagePoint(page, [Board[2] - 1, Square.e2[1]]);
  check(inside(screen) && right - left >= 0.8 * screen.viewWidth,
        `phone: the screen ${JSON.stringify(screen)}, the board ${right - left} wide`);
  await typeLine(page, 'buchaus');
  await typeLine(page, 'st');
  await waitForPicture(page, reference.depth, WholeScreen, 'phone: depth asked');
  await typeLine(page, '2');
  await tap(page, Square.e2);
  await tap(page, Square.e4);
  await waitForPicture(page, reference.answer, MoveList, 'phone: move list with the answer');
  await waitForPicture(page, reference.answer, Board, 'phone: board with the answer');
  const answered = await regionText(page, MoveList);
  const unused = await regionText(page, Clocks);
  // White thinks for two seconds: its clock no longer shows what black's does.
  await new Promise(resolve => setTimeout(resolve, 2200));
  await touchDrag(page, Square.g1, Square.f3);
  await waitForChange(page, MoveList, answered, 'phone: a move by a touch drag', 10);
  const field = await regionText(page, CommandField);
  await page.type('#eingabe', 'x');
  await waitForChange(page, CommandField, field, 'phone: x in the command field', 10);
  await longPress(page, Square.e2);
  await page.waitForFunction(([x1, y1, x2, y2], before) => {
    const data = document.getElementById('schirm').getContext('2d')
        .getImageData(x1, y1, x2 - x1, y2 - y1).data;
    let hash = 0;
    for (let i = 0; i < data.length; i += 4) hash = (hash * 31 + data[i] + data[i + 1]) | 0;
    return hash === before;
  }, { timeout: 10000 }, CommandField, field);
  const after = await canvasBox(page);
  check(after.scrolled === 0, 'phone: touches scrolled the page');
  await shot(page, 'phone-upright.png');

  // Closed and opened again: the game goes on.
  await new Promise(resolve => setTimeout(resolve, 1000));
  const list = await regionText(page, MoveList);
  const board = await regionText(page, Board);
  await page.reload();
  await waitForPicture(page, reference.title, WholeScreen, 'phone: title after the reload');
  await tap(page, [320, 240]);
  await waitForChange(page, MoveList, 0, 'phone: moves after the reload', 10);
  // The clock that runs again counts from the reload: less than a second yet.
  check(await regionText(page, Clocks) !== unused, 'phone: the clocks after the reload');
  await new Promise(resolve => setTimeout(resolve, 500));
  check(await regionText(page, MoveList) === list && await regionText(page, Board) === board,
        'phone: the game after the reload is not the one before');
  // A FEN pasted into the input line is a paste, not letters for the command field.
  await page.evaluate(fen => {
    const data = new DataTransfer();
    data.setData('text/plain', fen);
    document.getElementById('eingabe').dispatchEvent(new ClipboardEvent('paste',
        { clipboardData: data, bubbles: true, cancelable: true }));
  }, PastedFen);
  await waitForPicture(page, reference.pasted, Board, 'phone: board of the pasted position');
  await context.close();
}

// Sideways: the whole screen within the viewport above the input line.
async function phoneSideways(browser, url, reference, errors) {
  const { context, page } = await phonePage(browser, 844, 390, errors);
  // Over a slow link the bar shows the files coming in.
  await page.emulateNetworkConditions({ download: 500000, upload: 100000, latency: 50 });
  await page.goto(url, { waitUntil: 'domcontentloaded' });
  await page.waitForFunction(() => {
    const bar = document.querySelector('#bildschirm.laedt #fortschritt progress');
    return bar && bar.value > 0.1 && bar.value < 0.9;
  }, { timeout: 10000 });
  await page.emulateNetworkConditions(null);
  await waitForPicture(page, reference.title, WholeScreen, 'sideways: title screen');
  await tap(page, [600, 450]);
  await waitForPicture(page, reference.board, WholeScreen, 'sideways: board after a tap');
  check(inside(await canvasBox(page)), 'sideways: the screen is cut off');
  await typeLine(page, 'buchaus');
  await typeLine(page, 'st');
  await waitForPicture(page, reference.depth, WholeScreen, 'sideways: depth asked');
  await touchDrag(page, [600, 450], [100, 100]);
  check((await canvasBox(page)).scrolled === 0, 'sideways: a touch drag scrolled the page');
  await shot(page, 'phone-sideways.png');
  await context.close();
}

// On a desktop page, typed into the input line: the hint stands in the command field and Enter
// plays it; the analysis marks the blunder and its graph shows where the game turned, as in the
// window; a deep analysis keeps the page live and a space typed there or a tap stops it; the
// game downloaded carries what the analysis found.
async function hintAndAnalysis(browser, url, reference, errors) {
  const downloads = join(work, 'downloads-analysis');
  rmSync(downloads, { recursive: true, force: true });
  mkdirSync(downloads);
  const context = await browser.createBrowserContext(
      { downloadBehavior: { policy: 'allow', downloadPath: downloads } });
  const page = await context.newPage();
  page.on('pageerror', error => errors.push(error.message));
  await page.setViewport({ width: 800, height: 600, hasTouch: true });
  await page.goto(url);
  await waitForPicture(page, reference.title, WholeScreen, 'analysis: title screen');
  await page.keyboard.press('Space');
  await waitForPicture(page, reference.board, WholeScreen, 'analysis: board');
  for (const command of ['buchaus', 'st', '2']) await typeLine(page, command);
  for (const square of ['e2', 'e4', 'f1', 'a6']) await clickAt(page, Square[square]);
  await waitForPicture(page, reference.answer, MoveList, 'analysis: the game played');
  await waitForPicture(page, reference.answer, Board, 'analysis: the board of the game');

  await typeLine(page, 'pa');
  await waitForPicture(page, reference.analysed, MessageRow, 'analysis: the average losses');
  await waitForPicture(page, reference.analysed, MoveList, 'analysis: the blunder marked');
  await typeLine(page, 'gr');
  await waitForPicture(page, reference.graph, MoveList, 'analysis: the graph');
  await shot(page, 'graph.png');
  await typeLine(page, 'gr');
  await waitForPicture(page, reference.analysed, MoveList, 'analysis: the moves again');

  const empty = await regionText(page, CommandField);
  await page.type('#eingabe', 'tipp');
  await waitForPicture(page, reference.asked, CommandField, 'analysis: tipp typed');
  const asked = await regionText(page, CommandField);
  await page.click('#zeile button[type=submit]');
  let hint = await waitForChange(page, CommandField, asked, 'analysis: the hint', 10);
  if (hint === empty) hint = await waitForChange(page, CommandField, empty, 'analysis: hint', 10);
  await shot(page, 'hint.png');
  await typeLine(page, '');
  await page.waitForFunction(() => /\{Tipp:\s(\S+)\s[^}]*\}\s3\.\s\1\s[^]*3\.\.\.\s\S+/.test(
      localStorage.getItem('rochadix.partie')), { timeout: 10000 });

  for (const command of ['st', '30']) await typeLine(page, command);
  const idle = await regionText(page, InfoPanel);
  await typeLine(page, 'pa');
  let info = await waitForChange(page, InfoPanel, idle, 'analysis: search panel', 10);
  info = await waitForChange(page, InfoPanel, info, 'analysis: search panel while analysing', 10);
  await waitForChange(page, InfoPanel, info, 'analysis: search panel still analysing', 10);
  // The analysis replays the game from its start, yet the page keeps the whole game.
  const kept = await keptGame(page);
  check(/\s3\.\.\.\s/.test(kept), 'analysis: the game kept while analysing: ' + kept);
  await page.type('#eingabe', ' ');
  await waitForPicture(page, reference.stopped, MessageRow, 'analysis: stopped by a space');
  await shot(page, 'analysis-stopped.png');
  // On a touch screen a tap stops it, as a finger has no space bar.
  const stopped = await regionText(page, MessageRow);
  await typeLine(page, 'pa');
  await waitForChange(page, MessageRow, stopped, 'analysis: analysing again', 10);
  await waitForChange(page, InfoPanel, await regionText(page, InfoPanel),
                      'analysis: search panel before the tap', 10);
  await tap(page, Square.e4);
  await waitForPicture(page, reference.stopped, MessageRow, 'analysis: stopped by a tap');

  await page.click('#partie');
  const saved = join(downloads, 'partie.pgn');
  for (let tries = 0; tries < 50 && !existsSync(saved); tries++) {
    await new Promise(resolve => setTimeout(resolve, 100));
  }
  const game = existsSync(saved) ? readFileSync(saved, 'latin1') : '';
  check(game === await keptGame(page) &&
        /2\.\sBa6\s\$4\s[^]*\{\[%eval\s-3\.\d\d\]\}[^]*\{Mittlerer\sVerlust/.test(game),
        'analysis: the game downloaded: ' + game);
  await context.close();
}

// The page's own texts: its language, the buttons, the input line, the loading bar, the files.
const GermanPage = ['de', 'Partie herunterladen', 'Buch oder Partien laden \u2026',
  'Befehl oder Zug, etwa e2e4', 'Rochadix wird geladen \u2026', 'Neu starten',
  'Noch keine gespeicherten Dateien.'];
const EnglishPage = ['en', 'Download the game', 'Load a book or games \u2026',
  'Command or move, e.g. e2e4', 'Loading Rochadix \u2026', 'Start again', 'No saved files yet.'];

async function pageTexts(page) {
  await page.waitForFunction(() => document.getElementById('dateien').textContent !== '',
                             { timeout: 10000 });
  return page.evaluate(() => [document.documentElement.lang,
    ...['#partie', 'label[for=laden]'].map(s => document.querySelector(s).textContent),
    document.getElementById('eingabe').placeholder,
    ...['#fortschritt div', '#neustart', '#dateien'].map(s =>
        document.querySelector(s).textContent)]);
}

async function checkPageTexts(page, want, what) {
  const have = await pageTexts(page);
  check(JSON.stringify(have) === JSON.stringify(want), `${what}: the page reads ${have}`);
}

// ?lang=en: the program's title and menu in English, as the headless backend shows them in
// English, and the page's own texts; the choice outlives a reload without it, and the switch
// brings German back. From the disk the page explains itself in English too.
async function languages(browser, url, reference, english, errors) {
  check(english.title !== reference.title && english.board !== reference.board,
        'the English title and board are the German ones');
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.on('pageerror', error => errors.push(error.message));
  await page.setViewport({ width: 800, height: 600 });
  await page.goto(url + '?lang=en');
  await waitForPicture(page, english.title, WholeScreen, 'English: title screen');
  await checkPageTexts(page, EnglishPage, 'English');
  await page.keyboard.press('Space');
  await waitForPicture(page, english.board, WholeScreen, 'English: board and menu');
  await page.goto(url);
  await waitForPicture(page, english.title, WholeScreen, 'English: title after a reload');
  await checkPageTexts(page, EnglishPage, 'English after a reload');
  check(await page.$eval('#sprache', choice => choice.value) === 'en', 'the switch is not on en');
  await Promise.all([page.waitForNavigation(), page.select('#sprache', 'de')]);
  await waitForPicture(page, reference.title, WholeScreen, 'German again: title screen');
  await checkPageTexts(page, GermanPage, 'German again');
  await page.goto(url);
  await waitForPicture(page, reference.title, WholeScreen, 'German kept: title screen');
  await page.goto('file://' + join(site, 'index.html') + '?lang=en');
  check(/needs a web server/.test(await page.evaluate(() => document.body.textContent)),
        'the page from the disk does not explain itself in English');
  await context.close();
}

function check(condition, what) {
  if (!condition) throw new Error(what);
}

const reference = headlessReference();
check(JSON.stringify(readdirSync(site).sort()) === JSON.stringify(SiteFiles),
      'the site holds ' + readdirSync(site).sort().join(' '));
const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/index.html`;
const browser = await puppeteer.launch({ executablePath: process.env.ROCHADIX_CHROMIUM ||
    '/usr/bin/chromium', headless: true, args: chromiumArgs() });
const errors = [];
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 800, height: 600 });
  page.on('pageerror', error => errors.push(error.message));
  page.on('console', message => {
    if (message.type() === 'error') errors.push(message.text());
  });

  await page.goto(url);
  await waitForPicture(page, reference.title, WholeScreen, 'title screen');
  await checkPageTexts(page, GermanPage, 'German without a choice');
  await checkKeyCodes(page);
  await page.keyboard.press('Space');
  await waitForPicture(page, reference.board, WholeScreen, 'board after a key');
  // Waiting for the user, the page sleeps between its polls instead of spinning.
  const before = await page.metrics();
  await new Promise(resolve => setTimeout(resolve, 2000));
  const after = await page.metrics();
  const busy = (after.TaskDuration - before.TaskDuration) / (after.Timestamp - before.Timestamp);
  check(busy < 0.5, `the waiting page kept the processor ${Math.round(busy * 100)} % busy`);

  await type(page, 'buchaus');
  await type(page, 'st');
  await type(page, '2');
  await page.evaluate(() => {
    const sound = Module.rochadixPage;
    const played = window.played = [];
    const tone = sound.sound, delay = sound.soundDelay;
    sound.sound = hertz => { played.push(hertz); tone(hertz); };
    sound.soundDelay = ms => { played.push(ms + ' ms'); delay(ms); };
  });
  await clickAt(page, Square.e2);
  await clickAt(page, Square.e4);
  await waitForPicture(page, reference.answer, MoveList, 'move list with the answer');
  await waitForPicture(page, reference.answer, Board, 'board with the answer');
  const click = [800, '30 ms', 0, 25, '10 ms', 0].join();
  const played = await page.evaluate(() => window.played.join());
  check(played === [click, click].join(), 'the two moves\' clicks: ' + played);

  await type(page, 'ib');
  check(await storedFile(page, 'gesamt.txt') === reference.variations, 'gesamt.txt after IB');
  const kept = await keptGame(page);
  check(/\[White "Spieler"\][^]*\[Black "Rochadix"\][^]*1\. e4 /.test(kept),
        'the game kept with the player named as the window names him: ' + kept);
  // The game on the board downloads at any time.
  const downloads = join(work, 'downloads');
  rmSync(downloads, { recursive: true, force: true });
  mkdirSync(downloads);
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow',
                                                      downloadPath: downloads });
  await page.click('#partie');
  const saved = join(downloads, 'partie.pgn');
  for (let tries = 0; tries < 50 && !existsSync(saved); tries++) {
    await new Promise(resolve => setTimeout(resolve, 100));
  }
  check(existsSync(saved) && readFileSync(saved, 'latin1') === kept, 'the game downloaded');
  // A maximised window on a full-HD screen from here on: clicks still land on their squares.
  await page.setViewport({ width: 1920, height: 970 });
  await page.reload();
  check(await storedFile(page, 'gesamt.txt') === reference.variations, 'gesamt.txt kept');
  const desktop = await canvasBox(page);
  check(desktop.width >= 1.5 * 640 && Math.abs(desktop.width * 3 - desktop.height * 4) <= 4 &&
        desktop.bottom <= desktop.viewHeight, 'the screen in a full-HD window: ' +
        JSON.stringify(desktop));

  // The game goes on where it stood, and the game file has it too, as at the program's end.
  await waitForPicture(page, reference.title, WholeScreen, 'title screen after the reload');
  await page.keyboard.press('Space');
  await waitForPicture(page, reference.answer, MoveList, 'move list after the reload');
  await waitForPicture(page, reference.answer, Board, 'board after the reload');
  await shot(page, 'desktop.png');
  // Full screen keeps the screen's shape, with bars beside it.
  await page.keyboard.down('Alt');
  await page.keyboard.press('Enter');
  await page.keyboard.up('Alt');
  await page.waitForFunction(() => document.fullscreenElement !== null, { timeout: 5000 });
  await new Promise(resolve => setTimeout(resolve, 300));
  const full = await canvasBox(page);
  await shot(page, 'fullscreen.png');
  check(Math.abs(full.width * 3 - full.height * 4) <= 4 && inside(full) &&
        Math.abs(full.left + full.right - full.viewWidth) <= 2, 'full screen: ' +
        JSON.stringify(full));
  await page.evaluate(() => document.exitFullscreen());
  await page.waitForFunction(() => document.fullscreenElement === null, { timeout: 5000 });
  // The game is not in partien.pgn yet: the program puts it there once, when it ends.
  const gameCount = text => text.split('[Event ').length - 1;
  const gamesNow = () => page.evaluate(() => FS.analyzePath('/spiel/partien.pgn').exists ?
      Array.from(FS.readFile('/spiel/partien.pgn'), b => String.fromCharCode(b)).join('') : '');
  check(gameCount(await gamesNow()) === 0, 'a reload put the game into partien.pgn');

  // A move by dragging; the computer analyses until the space bar, and meanwhile the page
  // draws the search's counters.
  await type(page, 'buchaus');
  await type(page, 'as');
  const listBefore = await regionText(page, MoveList);
  await drag(page, Square.d2, Square.d4);
  const listUser = await waitForChange(page, MoveList, listBefore, 'user move listed', 10);
  let info = await waitForChange(page, InfoPanel, 0, 'search panel', 10);
  info = await waitForChange(page, InfoPanel, info, 'search panel while thinking', 10);
  await waitForChange(page, InfoPanel, info, 'search panel still thinking', 10);
  check(await regionText(page, MoveList) === listUser, 'the computer moved before the space bar');
  await page.keyboard.press('Space');
  await waitForChange(page, MoveList, listUser, 'answer after the space bar', 10);

  await type(page, 'en', false);
  await page.waitForSelector('#bildschirm.beendet', { timeout: 10000 });
  check(await keptGame(page) === '', 'a game ended by EN comes back');
  await Promise.all([page.waitForNavigation(), page.click('#neustart')]);
  await waitForPicture(page, reference.title, WholeScreen, 'title screen after the restart');
  await page.keyboard.press('Space');
  await waitForPicture(page, reference.board, WholeScreen, 'board after the restart');
  // The right button clears a started command.
  const empty = await regionText(page, WholeScreen);
  await page.keyboard.press('x');
  await waitForChange(page, WholeScreen, empty, 'x in the command field', 10);
  await clickAt(page, [300, 440], 'right');
  await waitForPicture(page, reference.board, WholeScreen, 'command cleared by the right button');
  // Ctrl+V takes what the desktop pastes; Ctrl+C gives the game back as PGN.
  await browser.defaultBrowserContext().overridePermissions(new URL(url).origin,
      ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  await page.evaluate(fen => navigator.clipboard.writeText(fen), PastedFen);
  await page.keyboard.down('Control');
  await page.keyboard.press('v');
  await waitForPicture(page, reference.pasted, Board, 'board of the pasted position');
  await page.keyboard.press('c');
  await page.keyboard.up('Control');
  await page.waitForFunction(async fen => (await navigator.clipboard.readText()).includes(
      `[FEN "${fen}"]`), { timeout: 10000 }, PastedFen);
  await clickAt(page, CloseBox);
  await page.waitForSelector('#bildschirm.beendet', { timeout: 10000 });
  await Promise.all([page.waitForNavigation(), page.click('#neustart')]);

  // A game file comes in under its own name beside the game file, which keeps its games; any
  // of its games opens.
  const games = await storedFile(page, 'partien.pgn');
  const named = join(work, 'partien.pgn');
  writeFileSync(named, '[Event "Test"]\n\n1. e4 e5 *\n');
  await (await page.$('#laden')).uploadFile(named);
  check(await storedFile(page, 'partien (2).pgn') === readFileSync(named, 'latin1'),
        'partien.pgn from the disk beside the game file');
  const upload = join(work, 'Turnier 2024.v2.pgn');
  writeFileSync(upload, '[Event "Erste"]\n[White "Anna"]\n[Black "Bert"]\n[Result "*"]\n\n' +
      '1. d4 d5 2. c4 *\n\n[Event "Zweite"]\n[White "Carla"]\n[Black "Dora"]\n' +
      '[Result "*"]\n\n1. Nf3 *\n');
  await (await page.$('#laden')).uploadFile(upload);
  check(await storedFile(page, 'Turnier 2024.v2.pgn') === readFileSync(upload, 'latin1'),
        'a name with dots and a space');
  check(await storedFile(page, 'partien.pgn') === games, 'the game file changed by an import');
  const choices = await page.$$eval('#partiewahl option', options => options.map(o => o.text));
  check(choices.length === 2 && /Anna/.test(choices[0]) && /Dora/.test(choices[1]),
        'the games offered: ' + choices);
  await page.select('#partiewahl', '1');
  await Promise.all([page.waitForNavigation(), page.click('#oeffnen')]);
  await waitForPicture(page, reference.title, WholeScreen, 'title screen before the game');
  await page.keyboard.press('Space');
  await page.waitForFunction(() => /\n1\. d4 [^]*1\.\.\. d5 [^]*2\. c4 [^]*\*/.test(
      localStorage.getItem('rochadix.partie')), { timeout: 10000 });
  const refused = join(work, 'skript.sh');
  writeFileSync(refused, 'echo\n');
  await (await page.$('#laden')).uploadFile(refused);
  await page.waitForFunction(() => /Nur/.test(document.getElementById('meldung').textContent));
  check(!(await page.evaluate(() => FS.readdir('/spiel').includes('skript.sh'))),
        'skript.sh was stored');

  // Once visited, the page starts without the network.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.setOfflineMode(true);
  await page.reload();
  await waitForPicture(page, reference.title, WholeScreen, 'title screen offline');
  await page.setOfflineMode(false);
  // The game went on after the reload until a new one began: the game file holds it once,
  // whole; the new one is still only on the board.
  const grown = await gamesNow();
  check(gameCount(grown) === 1 && /2\. d4 [^]*2\.\.\. cxd4/.test(grown),
        'partien.pgn after the game went on: ' + JSON.stringify(grown));
  check(await page.evaluate(() => document.querySelector('#fortschritt progress').value) === 1,
        'the loading bar did not fill');

  await phoneUpright(browser, url, reference, errors);
  await phoneSideways(browser, url, reference, errors);
  await hintAndAnalysis(browser, url, { ...analysisReference(), title: reference.title,
                                        board: reference.board }, errors);
  await languages(browser, url, reference, englishReference(), errors);

  // Opened from the disk, the page says what it needs.
  await page.goto('file://' + join(site, 'index.html'));
  check(/Webserver/.test(await page.evaluate(() => document.body.textContent)),
        'the page from the disk does not explain itself');

  await page.goto(url + '?bench');
  await page.waitForFunction(signature =>
      document.getElementById('ausgabe').textContent.includes(signature) ||
      document.getElementById('ausgabe').textContent.includes('Nodes searched'),
      { timeout: 120000 }, BenchSignature);
  const bench = await page.evaluate(() => document.getElementById('ausgabe').textContent);
  check(bench.includes(BenchSignature), 'bench signature: ' + bench.split('\n').slice(-3));
  console.log(bench.split('\n').filter(line => line.startsWith('Total')).join('\n'));
  check(errors.length === 0, 'page errors: ' + errors.join('; '));
  console.log('web page test passed');
} finally {
  await browser.close();
  server.close();
}
