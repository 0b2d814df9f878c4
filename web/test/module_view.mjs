// The module view on the page, in headless Chromium: a cell painted with the mouse and with a
// finger, the operating point dragged, and what the page shows and exports (the "JSON" export,
// the layout file) against helvarin-module --json for the same layout; a link that opens a
// module with its shade, a bad layout refused with a message, a layout file opened, a stroke
// undone; at every screen size every text whole and nothing overlapping. It prints how long
// one cell of a brush stroke takes on a 60-cell module: the core's solution and the redraw.
//   node module_view.mjs PAGE HELVARIN_MODULE [SCREENSHOT_FOLDER]
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const [pagePath, helvarinModule, screenshots] = process.argv.slice(2);
const pageUrl = pathToFileURL(pagePath).href;
const work = mkdtempSync(join(tmpdir(), 'helvarin-module-view-'));

const failures = [];
const check = (ok, what) => {
  if (!ok) failures.push(what);
};

// The leaf of the command-line guide: one cell of a 60-cell module at 20 % light.
const leafCell = { S: 243.36, Jph: 0.0375, Rs: 0.004, Rsh: 500, Jo: 1e-12, n: 1.2, T: 298.15 };
const leafShape = {
  cell: leafCell,
  breakdown: { voltage: -15, factor: 0.002, exponent: 3 },
  cells: 60, bypass: [20, 20, 20], bypass_drop: 0.5, modules: 1, strings: 1,
};
const unshaded = JSON.stringify(leafShape);
const leaf = JSON.stringify({ ...leafShape, shade: [{ string: 0, module: 0, cell: 3, light: 0.2 }] });

function native(layout, options = []) {
  const file = join(work, 'native.json');
  writeFileSync(file, layout);
  return execFileSync(helvarinModule, ['--json', ...options, file], { encoding: 'utf8' });
}

async function openPage(browser, address, viewport = { width: 1920, height: 1080 }) {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(`console: ${message.text().slice(0, 200)}`);
  });
  await page.setViewport(viewport);
  await page.goto(address);
  await page.waitForSelector('#Module[aria-busy="false"]');
  // every view is in the one document: an id two of them carry would reach the hidden one
  const ids = await page.$$eval('[id]', (all) => all.map((e) => e.id));
  const twice = ids.filter((id, k) => ids.indexOf(id) !== k);
  if (twice.length) errors.push(`ids given twice: ${twice.join(', ')}`);
  return { page, errors };
}

const shownState = (page) => page.evaluate(() => window.helvarinPage.moduleShown());

// The middle of cell k (counted from 0) of the picture on the screen.
const cellPoint = (page, k) => page.evaluate((cell) => window.helvarinPage.moduleCellCentre(cell), k);

// Downloads go to a folder of the test's own; waits until the file is there.
async function downloaded(page, folder, name, click) {
  const file = join(folder, name);
  rmSync(file, { force: true });
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder, eventsEnabled: true });
  const done = new Promise((resolve) => {
    session.on('Browser.downloadProgress', (event) => {
      if (event.state === 'completed') resolve();
    });
  });
  await page.click(click);
  await done;
  await session.detach();
  return readFileSync(file, 'utf8');
}

// Every text of the view whole and inside the screen's width, and no two of its texts, boxes
// or pictures overlapping.
async function checkLayout(page, what) {
  const problems = await page.evaluate(() => {
    const found = [];
    const parts = [...document.querySelectorAll('#Module *')].filter((node) => {
      if (node.getClientRects().length === 0 || node.id === 'layout-file') return false;
      if (node.matches('input, canvas, select')) return true;
      return node.children.length === 0 && node.textContent.trim() !== '';
    });
    const boxes = parts.map((node) => node.getBoundingClientRect());
    parts.forEach((node, i) => {
      const name = node.id || node.textContent.slice(0, 24);
      if (boxes[i].left < 0 || boxes[i].right > document.documentElement.clientWidth + 0.5) found.push(`${name} outside the screen`);
      if (!node.matches('input, canvas') && node.scrollWidth > node.clientWidth + 1 && getComputedStyle(node).display !== 'inline') found.push(`${name} cut`);
      for (let j = 0; j < i; ++j) {
        const a = boxes[i];
        const b = boxes[j];
        const across = Math.min(a.right, b.right) - Math.max(a.left, b.left);
        const down = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
        if (across > 1 && down > 1 && !parts[j].contains(parts[i]) && !parts[i].contains(parts[j])) {
          found.push(`${name} over ${parts[j].id || parts[j].textContent.slice(0, 24)}`);
        }
      }
    });
    return found;
  });
  for (const problem of problems) failures.push(`${what}: ${problem}`);
}

const browser = await puppeteer.launch({
  executablePath: process.env.HELVARIN_CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--font-render-hinting=none'],
});
try {
  // Cell 4 painted at 20 % with the mouse on the unshaded module of a link: the page's figures
  // and its "JSON" export are helvarin-module's for the leaf's layout, and so is its saved
  // layout file.
  {
    const { page, errors } = await openPage(browser, `${pageUrl}#view=module&layout=${encodeURIComponent(unshaded)}`);
    check(await page.$eval('#Form1', (form) => form.hidden), 'a link to the module shows the classic window');
    check((await shownState(page)).picture.cells.every((c) => c.light === 1), 'the unshaded module is shaded');
    const at = await cellPoint(page, 3);
    await page.mouse.click(at.x, at.y);
    const state = await shownState(page);
    check(state.picture.cells.every((c, k) => c.light === (k === 3 ? 0.2 : 1)), `painting cell 4 left the lights ${state.picture.cells.map((c) => c.light)}`);
    const want = native(leaf);
    const wanted = JSON.parse(want);
    const exported = await downloaded(page, work, 'module-result.json', '#export-json');
    check(exported === want, `the JSON export differs from helvarin-module --json:\n${exported.slice(0, 300)}\n${want.slice(0, 300)}`);
    check(state.figures.Voc === wanted.Voc && state.figures.Isc === wanted.Isc && state.figures.mpp.P === wanted.mpp.P,
      `the page's figures ${JSON.stringify(state.figures).slice(0, 200)}`);
    check(state.figures.maxima.length === 2 && state.figures.maxima.length === wanted.maxima.length, `${state.figures.maxima.length} maxima`);
    check(state.picture.hottest === 3 && state.picture.conducting[0] && !state.picture.conducting[1], 'the hot spot or the conducting diode');
    const figures = await page.$eval('#ModuleFigures', (p) => p.textContent);
    check(figures.includes(`Voc ${wanted.Voc.toPrecision(4)} V`) && figures.includes('セル 4'), `the figures line says ${figures}`);
    await page.mouse.move(at.x + 1, at.y);
    const note = await page.$eval('#ModuleCellInfo', (p) => p.textContent);
    check(note.startsWith('ストリング 1 モジュール 1 セル 4\n光 20 %') && note.endsWith('W を消費'), `pointing at cell 4 says ${note}`);
    const saved = await downloaded(page, work, 'module.json', '#save-layout');
    check(native(saved) === want, `the saved layout solves otherwise:\n${saved}`);
    check((await page.evaluate(() => window.location.hash)).startsWith('#') &&
      decodeURIComponent(await page.evaluate(() => window.location.hash)).includes('"light":0.2'), 'the address does not follow the shade');

    // the operating point dragged along the curve to near Voc: the export is helvarin-module's
    // at that voltage
    const chart = await (await page.$('#ModuleChart')).boundingBox();
    const xAt = (V) => page.evaluate((v) => window.helvarinPage.moduleVoltageX(v), V);
    const y = chart.y + chart.height / 2;
    await page.mouse.move(chart.x + await xAt(wanted.mpp.V), y);
    await page.mouse.down();
    for (const V of [30, 38, 43.9]) await page.mouse.move(chart.x + await xAt(V), y);
    await page.mouse.up();
    const dragged = await shownState(page);
    check(Math.abs(dragged.operating.V - 43.9) < 0.1, `the operating point was dragged to ${dragged.operating.V} V`);
    check(!dragged.picture.conducting[0], 'near Voc the shaded group\'s diode still conducts');
    const there = await downloaded(page, work, 'module-result.json', '#export-json');
    check(there === native(leaf, ['--operating-voltage', String(dragged.operatingVoltage)]), 'the export at the dragged point differs from helvarin-module\'s');

    // Ctrl+Z undoes the stroke; the shade is gone from the figures too
    await page.click('#ModuleMap', { offset: { x: 1, y: 1 } });
    await page.keyboard.down('Control');
    await page.keyboard.press('z');
    await page.keyboard.up('Control');
    const undone = await shownState(page);
    check(undone.picture.cells.every((c) => c.light === 1) && undone.figures.maxima.length === 1, 'Ctrl+Z does not undo the stroke');
    check(await page.$eval('#undo-stroke', (button) => button.disabled), 'with nothing left to undo, undo is offered');

    // light and temperature typed: the cell seen there, as helvarin-module sees the layout's
    await page.click('#to-maximum');
    for (const [box, typed, layout] of [
      ['#ModuleLight', '500', { ...leafShape, light: 500 }],
      ['#ModuleTemperature', '320', { ...leafShape, light: 500, temperature: 320 }],
    ]) {
      await page.click(box, { clickCount: 3 });
      await page.keyboard.type(typed);
      const json = await downloaded(page, work, 'module-result.json', '#export-json');
      check(json === native(JSON.stringify(layout)), `typed ${typed} into ${box}: the export differs from helvarin-module's`);
    }
    await page.click('#ModuleLight', { clickCount: 3 });
    await page.keyboard.type('x');
    check(await page.$eval('#ModuleLight', (box) => box.hasAttribute('aria-invalid') && box.title !== ''), 'an unreadable light is not marked');
    await page.click('#ModuleLight', { clickCount: 3 });
    await page.keyboard.type('1000');

    // The benchmark: a stroke over ten cells of the 60-cell module, each cell solved and redrawn.
    const times = [];
    const core = [];
    const start = await cellPoint(page, 20);
    await page.mouse.move(start.x, start.y);
    await page.mouse.down();
    for (let k = 21; k < 40; ++k) {
      const p = await cellPoint(page, k);
      await page.mouse.move(p.x, p.y);
      const step = await page.evaluate(() => window.helvarinPage.moduleStep());
      times.push(step.total);
      core.push(step.core);
    }
    await page.mouse.up();
    const sorted = (t) => t.sort((a, b) => a - b);
    const steps = { total: sorted(times), core: sorted(core) };
    // a new count of cells keeps the shade of the cells still there
    await page.click('#ModuleCells', { clickCount: 3 });
    await page.keyboard.type('72');
    await page.keyboard.press('Enter');
    const grown = (await shownState(page)).picture;
    check(grown.cells.length === 72 && grown.rows === 6 && grown.columns === 12, `72 cells drawn as ${grown.rows} rows of ${grown.columns}`);
    check(grown.cells[25].light === 0.2 && grown.cells[65].light === 1, 'a new count of cells loses the shade');
    console.log(`one cell of a brush stroke on a 60-cell module at 1920x1080: median ${steps.total[9].toFixed(1)} ms (the core's solution ${steps.core[9].toFixed(1)} ms, then the picture and the curves), slowest ${steps.total[18].toFixed(1)} ms of 19`);
    check(errors.length === 0, errors.join('\n'));
    await page.close();
  }

  // A link with the leaf's shade opens it as helvarin-module solves it; bad layouts are refused
  // with the core's reason, and the module view opens without the link.
  {
    const { page, errors } = await openPage(browser, `${pageUrl}#view=module&lang=en&layout=${encodeURIComponent(leaf)}`);
    const state = await shownState(page);
    const wanted = JSON.parse(native(leaf));
    check(state.picture.cells[3].light === 0.2 && state.figures.mpp.P === wanted.mpp.P, 'a link does not open its shade');
    check(await page.$eval('#ModuleTab', (t) => t.textContent) === 'Module - Helvarin', 'the module view is not in English');
    // every text in English but the own name of Japanese in the choice of language
    const japanese = (await page.$eval('#Module', (m) => m.innerText.replace('日本語', ''))).match(/[\u3000-\u30ff\u4e00-\u9fff\uff01-\uffef]+/g);
    check(japanese === null, `the module view in English still says ${japanese}`);
    check(errors.length === 0, errors.join('\n'));
    await page.close();
  }
  for (const [bad, reason] of [
    ['{"cells": 0}', 'cell'],
    [leaf.replace('"light":0.2', '"light":2'), 'shade[0].light'],
    ['{"cell": ', ''],
    [leaf.replace('[20,20,20]', '[50,5,5]'), 'bypass'],
  ]) {
    const { page, errors } = await openPage(browser, `${pageUrl}#view=module&layout=${encodeURIComponent(bad)}`);
    await page.waitForSelector('#MessageDialog[open]');
    const message = await page.$eval('#MessageText', (p) => p.textContent);
    check(message.includes('リンクを使わずに開きます') && message.includes(reason), `the bad layout ${bad.slice(0, 40)} is refused with "${message}"`);
    // the refusal is said in the view the link asked for, which opens without the link's layout
    check(!(await page.$eval('#Module', (m) => m.hidden)), `the bad layout ${bad.slice(0, 40)} does not open the module view`);
    check((await shownState(page)).picture.cells.every((c) => c.light === 1), `the bad layout ${bad.slice(0, 40)} leaves shade`);
    check(errors.length === 0, errors.join('\n'));
    await page.close();
  }

  // A layout file opened, after the page asks before it replaces shade no file holds; a file
  // the module view cannot read is refused with its reason in the status line.
  {
    const { page, errors } = await openPage(browser, `${pageUrl}#view=module`);
    const at = await cellPoint(page, 10);
    await page.mouse.click(at.x, at.y);
    const asked = [];
    page.on('dialog', async (dialog) => {
      asked.push(dialog.message());
      await dialog.accept();
    });
    const file = join(work, 'leaf.json');
    writeFileSync(file, leaf);
    await (await page.$('#layout-file')).uploadFile(file);
    await page.waitForFunction(() => window.helvarinPage.moduleShown().picture.cells[3].light === 0.2);
    check(asked.length === 1 && asked[0].includes('保存されていません'), `opening over unsaved shade asked ${JSON.stringify(asked)}`);
    const state = await shownState(page);
    check(state.picture.cells[10].light === 1 && state.shape.breakdown.voltage === -15, 'the opened file does not replace the module');
    writeFileSync(file, '{"cells": -1}');
    await (await page.$('#layout-file')).uploadFile(file);
    await page.waitForFunction(() => document.getElementById('ModuleStatus').classList.contains('problem'));
    check((await page.$eval('#ModuleStatus', (s) => s.textContent)).includes('leaf.json'), 'a bad file is not named in the status line');
    check(asked.length === 1, 'opening over saved shade asks again');
    check(errors.length === 0, errors.join('\n'));
    await page.close();
  }

  // The module view from the classic window's menu, on its cell.
  {
    const { page, errors } = await openPage(browser, pageUrl);
    await page.click('#Edit3', { clickCount: 3 });
    await page.keyboard.type('0.5');
    await page.click('#N1');
    await page.click('#ModuleWindow1');
    await page.waitForSelector('#Module', { visible: true });
    check((await shownState(page)).texts[2] === '0.5', 'the module does not take the classic window\'s cell');
    check((await page.evaluate(() => window.location.hash)).includes('view=module&layout='), 'the address does not hold the module');
    check(errors.length === 0, errors.join('\n'));
    await page.close();
  }

  for (const [width, height, touch] of [[1366, 768, false], [1920, 1080, false], [390, 844, true]]) {
    for (const lang of ['ja', 'en']) {
      const viewport = { width, height, isMobile: touch, hasTouch: touch, deviceScaleFactor: touch ? 2 : 1 };
      const { page, errors } = await openPage(browser, `${pageUrl}?lang=${lang}#view=module&layout=${encodeURIComponent(leaf)}`, viewport);
      const what = `${width}x${height} ${lang}`;
      if (touch) {
        // a finger drawn over cells 11 and 12 paints them
        const from = await cellPoint(page, 10);
        const to = await cellPoint(page, 11);
        await page.touchscreen.touchStart(from.x, from.y);
        await page.touchscreen.touchMove((from.x + to.x) / 2, to.y);
        await page.touchscreen.touchMove(to.x, to.y);
        await page.touchscreen.touchEnd();
        const lights = (await shownState(page)).picture.cells.map((c) => c.light);
        check(lights[10] === 0.2 && lights[11] === 0.2, `${what}: a finger painted ${lights.slice(8, 14)}`);
      }
      await checkLayout(page, what);
      check(errors.length === 0, errors.join('\n'));
      if (screenshots) {
        mkdirSync(screenshots, { recursive: true });
        const suffix = lang === 'ja' ? '' : `_${lang}`;
        await page.evaluate(() => new Promise((resolve) => {
          document.activeElement.blur();
          requestAnimationFrame(() => requestAnimationFrame(resolve));
        }));
        await page.screenshot({ path: join(screenshots, `web_module_${width}x${height}${suffix}.png`), fullPage: touch });
      }
      await page.close();
    }
  }
} finally {
  await browser.close();
  rmSync(work, { recursive: true, force: true });
}

for (const failure of failures) console.log(failure);
console.log(`${failures.length} failures`);
process.exit(failures.length === 0 ? 0 : 1);
