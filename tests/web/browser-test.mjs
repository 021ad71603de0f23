// Drives Debian's Chromium (headless, WebGL 2 on SwiftShader) against the browser build in
// build/web, served on loopback by a small server of its own, and checks the real game:
// first frame and main menu, touches through the menus into level 1 and a held throttle, a
// hidden tab pausing, progress kept over a reload, level 1's stored run verified in the page,
// and the message for a browser without WebGL 2.
//
//   node tests/web/browser-test.mjs BUILD_WEB_DIR [--pictures DIR] [--figures]
//
// --pictures writes the docs' pictures (phone 19.5:9 riding, tablet 4:3 main menu, portrait);
// --figures prints the start-up times and the replay benchmark's frames per second as JSON.
// Ends with "N passed, N failed"; exit status 1 when anything failed.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

const args = process.argv.slice(2);
const root = path.resolve(args[0] || 'build/web');
const picturesDir = args.includes('--pictures') ? args[args.indexOf('--pictures') + 1] : null;
const figures = args.includes('--figures');
// The desktop game, whose verify line the page's must equal.
const native = args.includes('--native') ? args[args.indexOf('--native') + 1] : null;
const repo = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const deadline = Date.now() + (figures ? 600_000 : 240_000);  // the whole run stops by itself

// --- a static server on loopback ------------------------------------------------------------
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.svg': 'image/svg+xml' };
const server = http.createServer((req, res) => {
  const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
  const file = path.join(root, path.normalize(name));
  if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
    res.writeHead(404);
    return res.end();
  }
  const gz = req.headers['accept-encoding']?.includes('gzip') && fs.existsSync(file + '.gz');
  res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
    'Cache-Control': 'no-store', ...(gz ? { 'Content-Encoding': 'gzip' } : {}) });
  fs.createReadStream(gz ? file + '.gz' : file).pipe(res);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const base = `http://127.0.0.1:${server.address().port}/`;

// --- the browser ----------------------------------------------------------------------------
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'ty-chromium-'));
const flags = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--no-first-run'];
if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
// headless: true is Chromium's --headless=new.
const browser = await puppeteer.launch({ executablePath: process.env.TY_CHROMIUM || '/usr/bin/chromium',
  headless: true, args: flags, userDataDir: profile, protocolTimeout: 300_000 });

let passed = 0, failed = 0;
async function check(name, body) {
  const began = Date.now();
  try {
    if (Date.now() > deadline) throw new Error('out of time');
    await body();
    passed++;
    console.log(`ok   ${name} (${Date.now() - began} ms)`);
  } catch (e) {
    failed++;
    console.log(`FAIL ${name}: ${e.message}`);
  } finally {
    // A failed check leaves no page behind: an open page holds the saving lock.
    if (!keepPages) for (const page of openPages.splice(0)) await page.close().catch(() => {});
  }
}
const openPages = [];
let keepPages = false;
function expect(ok, what) { if (!ok) throw new Error(what); }

async function openPage(query = '', viewport = { width: 1280, height: 720, hasTouch: true }) {
  const page = await browser.newPage();
  openPages.push(page);
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.errors = errors;
  await page.setViewport(viewport);
  await page.goto(base + query, { waitUntil: 'load' });
  return page;
}
const until = (page, fn, arg, timeout = 30_000) =>
  page.waitForFunction(fn, { timeout, polling: 50 }, arg);
const value = (page, name) => page.evaluate((n) => window.ty.value(n), name);
async function waitValue(page, name, want, timeout = 15_000) {
  await until(page, (a) => window.ty && window.ty.value(a[0]) === a[1], [name, want], timeout)
    .catch(() => { throw new Error(`${name} never became ${JSON.stringify(want)}`); });
}

// Touches go in through the DevTools protocol as real touch events on the canvas.
async function touch(page, type, points) {
  // One session per page: the browser keeps the fingers down per session.
  page.cdp = page.cdp || await page.createCDPSession();
  await page.cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map(([x, y], id) => ({ x, y, id, radiusX: 4, radiusY: 4, force: 1 })) });
}
// Where a control is once it stands still on screen (menu items slide in).
async function controlAt(page, objectPath) {
  await until(page, (p) => window.ty.control(p) !== null, objectPath, 10_000)
    .catch(() => { throw new Error(`${objectPath} is not on screen`); });
  let at = await page.evaluate((p) => window.ty.control(p), objectPath);
  for (let i = 0; i < 50; i++) {
    await new Promise((r) => setTimeout(r, 150));
    const now = await page.evaluate((p) => window.ty.control(p), objectPath);
    // Still, and on screen: an item waiting to slide in stands still off the screen's edge.
    const onScreen = now && await page.evaluate(
      (q) => q[0] >= 0 && q[1] >= 0 && q[0] <= innerWidth && q[1] <= innerHeight, now);
    if (onScreen && Math.abs(now[0] - at[0]) < 0.5 && Math.abs(now[1] - at[1]) < 0.5) return now;
    at = now || at;
  }
  return at;
}
async function tap(page, objectPath) {
  const at = await controlAt(page, objectPath);
  await touch(page, 'touchStart', [at]);
  await new Promise((r) => setTimeout(r, 60));
  await touch(page, 'touchEnd', []);
}
// The screen change's doors open again before the next screen takes taps.
async function waitScreen(page, state) {
  await waitValue(page, 'menuState', state);
  await waitValue(page, 'doorOpened', true);
}

// Pixels of a PNG (8-bit RGB or RGBA, not interlaced: what Chromium writes).
function decodePng(bytes) {
  const buffer = Buffer.from(bytes);
  let pos = 8, width = 0, height = 0, channels = 4;
  const idat = [];
  while (pos < buffer.length) {
    const length = buffer.readUInt32BE(pos), type = buffer.toString('ascii', pos + 4, pos + 8);
    const data = buffer.subarray(pos + 8, pos + 8 + length);
    if (type === 'IHDR') {
      width = data.readUInt32BE(0); height = data.readUInt32BE(4);
      channels = data[9] === 6 ? 4 : 3;
    } else if (type === 'IDAT') idat.push(data);
    pos += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat)), stride = width * channels;
  const out = Buffer.alloc(height * stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)], line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x++) {
      const a = x >= channels ? out[y * stride + x - channels] : 0;
      const b = y > 0 ? out[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? out[(y - 1) * stride + x - channels] : 0;
      let v = line[x];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) { const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c; }
      out[y * stride + x] = v & 255;
    }
  }
  return { width, height, channels, pixels: out };
}
// How many distinct colours (quantised) a picture has: a blank or single-colour canvas has 1.
function colourCount(png) {
  const { pixels, channels } = decodePng(png), seen = new Set();
  for (let i = 0; i < pixels.length; i += channels * 7)
    seen.add((pixels[i] >> 4) << 8 | (pixels[i + 1] >> 4) << 4 | pixels[i + 2] >> 4);
  return seen.size;
}

const times = {};
try {
  await check('first frame is drawn and the main menu appears', async () => {
    const page = await openPage();
    await until(page, () => window.ty && window.ty.times.firstFrame !== null, null, 20_000);
    await waitValue(page, 'menuState', 'MainMenu', 20_000);
    await until(page, () => window.ty.times.mainMenu !== null);
    Object.assign(times, await page.evaluate(() => ({ firstFrame: ty.times.firstFrame, mainMenu: ty.times.mainMenu })));
    await waitValue(page, 'doorOpened', true);
    await new Promise((r) => setTimeout(r, 800));  // the menu's buttons slide in
    const shot = await page.screenshot({ type: 'png' });
    const colours = colourCount(shot);
    expect(colours > 20, `the picture has only ${colours} colours`);
    expect(await page.evaluate(() => document.getElementById('loading').hidden), 'the loading cover is still up');
    expect(page.errors.length === 0, `page errors: ${page.errors.join('; ')}`);
    await page.close();
  });

  let ride;
  keepPages = true;  // the ride goes on into the next check
  await check('touches go through the menus into level 1 and a held throttle moves the bike', async () => {
    const page = ride = await openPage();
    await waitScreen(page, 'MainMenu');
    await tap(page, 'Canvas/MainMenu/Play');
    await waitScreen(page, 'PlayerSelection');
    await tap(page, 'Canvas/PlayerSelection/GarageArea/GarageControls/Sheet/Play');
    await waitScreen(page, 'LevelSelection');
    await new Promise((r) => setTimeout(r, 1000));  // the level buttons pop in
    await tap(page, 'Canvas/LevelSelection/LevelSet1/Level1');
    await waitScreen(page, 'Instructions');
    await tap(page, 'Canvas/Instructions/Panel/Play');
    await waitValue(page, 'menuState', 'InGame');
    await new Promise((r) => setTimeout(r, 500));
    const startX = await value(page, 'bikeX');
    expect(typeof startX === 'number', 'no bike position');
    // Throttle and lean back held together: two fingers at once.
    const throttle = await controlAt(page, 'Canvas/InGame/Throttle');
    const lean = await controlAt(page, 'Canvas/InGame/LeanBack');
    await touch(page, 'touchStart', [throttle, lean]);
    await new Promise((r) => setTimeout(r, 300));
    await touch(page, 'touchEnd', [throttle]);
    await new Promise((r) => setTimeout(r, 1500));
    // A phone at 19.5:9 (viewport changes keep the page; a change of isMobile would reload it).
    if (picturesDir) await picture(page, 'phone-riding.png', { width: 844, height: 390, hasTouch: true }, true);
    await touch(page, 'touchEnd', []);
    const x = await value(page, 'bikeX');
    expect(x > startX + 1, `the bike went from ${startX} to ${x}`);
  });

  keepPages = false;
  await check('a hidden tab pauses the ride', async () => {
    const page = ride;
    expect(page, 'no ride to hide');
    expect(await value(page, 'menuState') === 'InGame', 'not riding');
    await page.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await waitValue(page, 'menuState', 'Pause', 5_000);
    const x = await value(page, 'bikeX');
    await new Promise((r) => setTimeout(r, 500));
    expect(await value(page, 'bikeX') === x, 'the bike still moves while paused');
    await page.close();
  });

  await check('a reload keeps the progress', async () => {
    const page = await openPage();
    await waitScreen(page, 'MainMenu');
    const readStore = () => page.evaluate(() => {
      try { return Module.FS.readFile('/data/progress.store', { encoding: 'utf8' }); } catch (e) { return ''; }
    });
    const before = /"iGhost" (\d+)/.exec(await readStore());
    await tap(page, 'Canvas/MainMenu/Settings');
    await waitScreen(page, 'Settings');
    await tap(page, 'Canvas/Settings/Panel/GhostToggle');
    await tap(page, 'Canvas/Settings/Panel/Back');
    await waitScreen(page, 'MainMenu');
    const saved = /"iGhost" (\d+)/.exec(await readStore());
    expect(saved, 'the settings were not saved');
    expect(!before || before[1] !== saved[1], 'the ghost switch did not change');
    // The write reaches IndexedDB in the background; a reload then reads it back.
    await new Promise((r) => setTimeout(r, 500));
    await page.reload({ waitUntil: 'load' });
    await waitScreen(page, 'MainMenu');
    const after = /"iGhost" (\d+)/.exec(await readStore());
    expect(after && after[1] === saved[1], `after the reload iGhost is ${after && after[1]}, saved ${saved[1]}`);
    expect(/"level_times" 1/.test(await readStore()), 'the level start count was lost');
    await page.close();
  });

  await check('a damaged save is kept aside and the game still starts', async () => {
    const page = await openPage();
    await waitScreen(page, 'MainMenu');
    await page.evaluate(() => {
      Module.FS.writeFile('/data/progress.store', 'kvstore 1\ni "iTotalMoney" 5x00\nend 1\n');
      Module.syncStorage();
    });
    await new Promise((r) => setTimeout(r, 500));
    await page.reload({ waitUntil: 'load' });
    await waitValue(page, 'menuState', 'MainMenu', 20_000);
    const files = await page.evaluate(() => Module.FS.readdir('/data'));
    expect(files.some((f) => f.startsWith('progress.store.corrupt-')), `files: ${files.join(' ')}`);
    expect(page.errors.length === 0, `page errors: ${page.errors.join('; ')}`);
    await page.close();
  });

  await check("level 1's stored run verifies inside the page", async () => {
    const page = await openPage('?verify=01');
    await until(page, () => window.ty && window.ty.verified !== null, null, 60_000);
    const lines = await page.evaluate(() => window.ty.verified);
    const last = lines[lines.length - 1];
    const run = JSON.parse(last);
    expect(run.level === 1 && run.finished && run.time === run.recordedTime &&
      run.stars === run.recordedStars, `got ${last}`);
    // The same line as the desktop game prints for the same file, when it is at hand.
    if (native) {
      const desktop = spawnSync(native, ['--headless', '--no-save', '--verify', path.join(repo, 'content/runs/level-01.tyrun')],
        { encoding: 'utf8', timeout: 60_000 });
      const want = desktop.stdout.trim().split('\n').pop();
      expect(last === want, `the page printed ${last}, the desktop game ${want}`);
    }
    await page.close();
  });

  await check('without WebGL 2 the page says so', async () => {
    const page = await openPage('?nowebgl2=1');
    const text = await page.evaluate(() => document.getElementById('message').hidden ? '' : document.getElementById('message').textContent);
    expect(/WebGL 2/.test(text), `message: "${text}"`);
    expect(await page.evaluate(() => !window.Module), 'the game was loaded anyway');
    await page.close();
  });

  await check('a second tab plays without saving and says so', async () => {
    const first = await openPage();
    await waitValue(first, 'menuState', 'MainMenu', 20_000);
    const second = await openPage();
    await waitValue(second, 'menuState', 'MainMenu', 20_000);
    const notice = await second.evaluate(() => document.getElementById('notice').textContent);
    expect(/another tab/.test(notice), `notice: "${notice}"`);
    expect(await second.evaluate(() => Module.useStorage === false), 'the second tab saves');
    await second.close();
    await first.close();
  });

  await check('without storage the game plays and says it cannot save', async () => {
    const page = await openPage('?nostorage=1');
    await waitValue(page, 'menuState', 'MainMenu', 20_000);
    const notice = await page.evaluate(() => document.getElementById('notice').hidden ? '' : document.getElementById('notice').textContent);
    expect(/cannot be saved/.test(notice), `notice: "${notice}"`);
    await page.close();
  });

  if (picturesDir) {
    await check('pictures', async () => {
      const tablet = await openPage('', { width: 1024, height: 768, hasTouch: true });
      await waitScreen(tablet, 'MainMenu');
      await new Promise((r) => setTimeout(r, 1500));
      await tablet.screenshot({ path: path.join(picturesDir, 'tablet-main-menu.png') });
      await tablet.setViewport({ width: 390, height: 844, hasTouch: true });
      await until(tablet, () => !document.getElementById('portrait').hidden);
      await tablet.screenshot({ path: path.join(picturesDir, 'portrait-notice.png') });
      await tablet.close();
    });
  }

  if (figures) {
    await check('figures', async () => {
      const page = await openPage('?benchmark=01');
      await until(page, () => window.ty && window.ty.verified !== null, null, 290_000);
      const lines = await page.evaluate(() => window.ty.verified);
      console.log(JSON.stringify({ firstFrameMs: times.firstFrame, mainMenuMs: times.mainMenu,
        benchmark: JSON.parse(lines[lines.length - 1]) }));
      await page.close();
    });
  }
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}

async function picture(page, name, viewport, keep) {
  await page.setViewport(viewport);
  await new Promise((r) => setTimeout(r, 700));
  await page.screenshot({ path: path.join(picturesDir, name) });
  if (!keep) await page.close();
}

console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
