// The analysis view on the page, in headless Chromium: opened by a link with its inputs and from
// the classic window's menu, the address following its boxes, sliders and view, its figures table is helvarin-scan's exact and grid figures for the cell in its
// boxes, before and after a slider is dragged with the mouse or by touch; an unreadable box is
// marked with the core's reason; at every screen size every text is whole and nothing overlaps.
// It prints how long one slider step takes: the core's analysis, the table and the chart.
//   node analysis_view.mjs PAGE HELVARIN_SCAN [SCREENSHOT_FOLDER]
import { execFileSync } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const [pagePath, helvarinScan, screenshots] = process.argv.slice(2);
// the first screenshot comes before any other test may have made the folder
if (screenshots) mkdirSync(screenshots, { recursive: true });
const names = ['Voc', 'Isc', 'Pmax', 'Vmax', 'Imax', 'FF', 'Eta', 'Roc', 'Rsc'];
const shownNames = ['Voc', 'Isc', 'Pmax', 'Vmax', 'Imax', 'FF', 'η', 'Roc', 'Rsc'];
const pageUrl = pathToFileURL(pagePath).href;

const failures = [];
const check = (ok, what) => {
  if (!ok) failures.push(what);
};

function scan(seven) {
  let out;
  try {
    out = execFileSync(helvarinScan, ['--json', '--exact', '--', ...seven], { encoding: 'utf8' });
  } catch (e) {
    out = e.stdout;
  }
  return JSON.parse(out);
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
  await page.waitForSelector('#Analysis[aria-busy="false"]');
  return { page, errors };
}

const boxTexts = (page) => page.$$eval('.input-box[id^="AnalysisInput"]', (boxes) => boxes.map((box) => box.value));

// The table's rows and the reasons listed under it, as the reader sees them.
const shownFigures = (page) => page.evaluate(() => ({
  rows: [...document.querySelectorAll('#FiguresTable tr')].slice(1)
    .map((tr) => [...tr.children].map((cell) => cell.textContent)),
  reasons: [...document.querySelectorAll('#FigureReasons li')].map((li) => li.textContent),
}));

// The table against helvarin-scan for the texts in the boxes: the exact figures to six digits,
// the grid's boxes as the main window writes them, their difference, and the grid's reasons.
async function checkFigures(page, what) {
  const seven = await boxTexts(page);
  const want = scan(seven);
  const { rows, reasons } = await shownFigures(page);
  check(rows.length === names.length, `${what}: ${rows.length} rows`);
  names.forEach((name, i) => {
    const [, exact, grid, difference] = rows[i] ?? [];
    const exactWanted = want.exact[name];
    if (exactWanted === null || exactWanted === undefined) {
      check(exact === '－', `${what}: exact ${name} ${exact}, none wanted`);
    } else {
      check(Number(exact) === Number(exactWanted.toPrecision(6)), `${what}: exact ${name} ${exact}, want ${exactWanted}`);
    }
    check(grid === want.boxes[name], `${what}: grid ${name} ${grid}, want ${want.boxes[name]}`);
    const gridValue = Number(want.boxes[name]);
    if (exactWanted !== null && exactWanted !== undefined && Number.isFinite(gridValue) && want.boxes[name] !== '') {
      const wanted = exactWanted - gridValue;
      const near = Math.abs(Number(difference) - wanted) <= 5e-3 * Math.abs(wanted) + 1e-300;
      check(near, `${what}: difference ${name} ${difference}, want ${wanted}`);
    }
    if (want.undetermined[name]) {
      check(reasons.includes(`${shownNames[i]}: ${want.undetermined[name]}`), `${what}: no reason for ${name}`);
    }
  });
  check(reasons.length === Object.keys(want.undetermined).length, `${what}: ${reasons.length} reasons, want ${Object.keys(want.undetermined).length}`);
  return seven;
}

// Every text of the view whole and inside the screen's width, and no two of its texts, boxes
// or sliders overlapping.
async function checkLayout(page, what) {
  const problems = await page.evaluate(() => {
    const found = [];
    const parts = [...document.querySelectorAll('#Analysis *')].filter((node) => {
      if (node.getClientRects().length === 0) return false;
      if (node.matches('input')) return true;
      return node.children.length === 0 && node.textContent.trim() !== '';
    });
    const boxes = parts.map((node) => node.getBoundingClientRect());
    parts.forEach((node, i) => {
      const name = node.id || node.textContent.slice(0, 24);
      if (boxes[i].left < 0 || boxes[i].right > document.documentElement.clientWidth + 0.5) found.push(`${name} outside the screen`);
      if (!node.matches('input') && node.scrollWidth > node.clientWidth + 1 && getComputedStyle(node).display !== 'inline') found.push(`${name} cut`);
      for (let j = 0; j < i; ++j) {
        const a = boxes[i];
        const b = boxes[j];
        const across = Math.min(a.right, b.right) - Math.max(a.left, b.left);
        const down = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
        if (across > 1 && down > 1 && !parts[j].contains(parts[i])) found.push(`${name} over ${parts[j].id || parts[j].textContent.slice(0, 24)}`);
      }
    });
    return found;
  });
  for (const problem of problems) failures.push(`${what}: ${problem}`);
}

// Drags a slider from a quarter to three quarters of its track, by mouse or by touch.
async function drag(page, id, touch) {
  await page.$eval(`#${id}`, (slider) => slider.scrollIntoView({ block: 'center' }));
  const box = await (await page.$(`#${id}`)).boundingBox();
  const y = box.y + box.height / 2;
  const at = (fraction) => box.x + box.width * fraction;
  if (touch) {
    await page.touchscreen.touchStart(at(0.25), y);
    for (const f of [0.4, 0.55, 0.75]) await page.touchscreen.touchMove(at(f), y);
    await page.touchscreen.touchEnd();
  } else {
    await page.mouse.move(at(0.25), y);
    await page.mouse.down();
    for (const f of [0.4, 0.55, 0.75]) await page.mouse.move(at(f), y);
    await page.mouse.up();
  }
}

const browser = await puppeteer.launch({
  executablePath: process.env.HELVARIN_CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--font-render-hinting=none'],
});
try {
  {
    const { page, errors } = await openPage(browser, `${pageUrl}#view=analysis`);
    check(await page.$eval('#Form1', (form) => form.hidden), 'the classic window shows beside the analysis');
    const first = await checkFigures(page, 'defaults');
    await drag(page, 'AnalysisSlider3', false);
    const dragged = await checkFigures(page, 'Rs dragged');
    check(dragged[2] !== first[2] && dragged.every((text, i) => i === 2 || text === first[i]),
      `dragging Rs's slider changed ${first} into ${dragged}`);
    // the other views of the same cell: its power peaks at the exact Pmax, and on the
    // logarithmic axis the diode's line meets 0 V at Jo·S
    const seven = await boxTexts(page);
    const exact = scan(seven).exact;
    await page.click('#View_pv');
    const power = await page.evaluate(() => window.helvarinPage.analysisShown());
    const peak = Math.max(...power.curve.map(([, P]) => P));
    check(power.view === 'pv' && Math.abs(peak - exact.Pmax) <= 1e-3 * exact.Pmax, `P–V peaks at ${peak} mW, Pmax ${exact.Pmax}`);
    check(power.points.length > 0, 'P–V shows no grid points');
    if (screenshots) {
      mkdirSync(screenshots, { recursive: true });
      await page.screenshot({ path: join(screenshots, 'web_analysis_pv_1920x1080.png') });
    }
    await page.click('#View_log');
    const log = await page.evaluate(() => window.helvarinPage.analysisShown());
    const JoS = Number(seven[4]) * Number(seven[0]) * 1000;
    check(log.view === 'log' && Math.abs(log.saturation - JoS) <= 1e-9 * JoS, `the diode's line meets 0 V at ${log.saturation} mA, Jo·S ${JoS}`);
    check(log.curve.every(([, I]) => I > 0) && log.dark.length > 0 && log.diode.length === 2, 'the semi-log view\'s curves');
    if (screenshots) await page.screenshot({ path: join(screenshots, 'web_analysis_log_1920x1080.png') });
    await checkFigures(page, 'semi-log view');
    await page.click('#View_iv');

    await page.click('#AnalysisInput7', { clickCount: 3 });
    await page.keyboard.type('1');
    await checkFigures(page, 'T 1 K, undetermined figures');
    await page.click('#AnalysisInput4', { clickCount: 3 });
    await page.keyboard.type('x');
    const marked = await page.$eval('#AnalysisInput4', (box) => box.hasAttribute('aria-invalid') && box.title);
    check(marked, 'an unreadable Rsh is not marked with a reason');
    check((await page.$eval('#AnalysisStatus', (s) => s.textContent)).startsWith(`Rsh: ${marked}`), 'the status does not give the reason');

    const steps = await page.evaluate(async () => {
      document.getElementById('AnalysisInput4').value = '5000';
      const slider = document.getElementById('AnalysisSlider2');
      const core = [];
      const total = [];
      for (let k = 0; k < 40; ++k) {
        slider.value = String(400 + 10 * k);
        slider.dispatchEvent(new Event('input', { bubbles: true }));
        const step = window.helvarinPage.analysisStep();
        core.push(step.core);
        total.push(step.total);
        await new Promise((resolve) => { requestAnimationFrame(resolve); });
      }
      const sorted = (times) => times.sort((a, b) => a - b);
      return { core: sorted(core), total: sorted(total) };
    });
    console.log(`one slider step at 1920x1080: median ${steps.total[20].toFixed(1)} ms (the core's analysis ${steps.core[20].toFixed(1)} ms, then the table and the chart), slowest ${steps.total[39].toFixed(1)} ms of 40`);
    check(errors.length === 0, errors.join('\n'));
    await page.close();
  }

  {
    const { page, errors } = await openPage(browser, pageUrl);
    await page.click('#Edit3', { clickCount: 3 });
    await page.keyboard.type('2');
    await page.click('#N1');
    await page.click('#AnalysisWindow1');
    await page.waitForSelector('#Analysis', { visible: true });
    const hash = () => page.evaluate(() => window.location.hash);
    check(/^#Edit1=.*&Edit3=2&.*&view=analysis$/.test(await hash()), `the address after the menu is ${await hash()}`);
    check((await boxTexts(page))[2] === '2', 'the analysis does not take the classic window\'s cell');
    // the language chosen in the analysis is the classic window's too
    await page.select('#AnalysisLanguage', 'en');
    check(await page.$eval('#FiguresTable th', (th) => th.textContent) === 'Figure', 'the table\'s headers stay Japanese in English');
    check(await page.$eval('#Language', (choice) => choice.value) === 'en', 'the classic window\'s choice of language does not follow');
    await page.click('#ClassicTab');
    await page.waitForSelector('#Form1', { visible: true });
    check(!(await hash()).includes('view=') && (await hash()).includes('lang=en'), `the address back in the classic window is ${await hash()}`);
    check(await page.$eval('#Analysis', (section) => section.hidden), 'the analysis stays beside the classic window');
    check(await page.$eval('#Button2', (button) => button.textContent) === 'Close', 'the classic window\'s captions do not follow the language');
    check(errors.length === 0, errors.join('\n'));
    await page.close();
  }

  // A link opens the analysis on its inputs, the address follows its boxes and sliders, and an
  // exercise's figures wait until the student asks for them.
  {
    const { page, errors } = await openPage(browser, `${pageUrl}#Edit3=2&Edit7=310&view=analysis`);
    const hash = () => page.evaluate(() => window.location.hash);
    check(await page.$eval('#Form1', (form) => form.hidden), 'a link to the analysis shows the classic window');
    const seven = await boxTexts(page);
    check(seven[2] === '2' && seven[6] === '310', `a link to the analysis opens on ${seven}`);
    await checkFigures(page, 'a link to the analysis');
    await drag(page, 'AnalysisSlider6', false);
    const n = (await boxTexts(page))[5];
    check((await hash()).includes(`&Edit6=${n}&`) && (await hash()).endsWith('&view=analysis'), `the address ${await hash()} after n's slider moved to ${n}`);
    await page.click('#AnalysisInput1', { clickCount: 3 });
    await page.keyboard.type('0.5');
    check((await hash()).startsWith('#Edit1=0.5&'), `the address ${await hash()} after S was typed`);
    check(errors.length === 0, errors.join('\n'));
    await page.close();

    const exercise = await openPage(browser, `${pageUrl}#Edit3=2&lang=ja&hide=figures&view=analysis`);
    const shown = (selector) => exercise.page.$eval(selector, (node) => node.checkVisibility());
    check(!(await shown('#FiguresTable')) && !(await shown('#FigureReasons')), 'an exercise shows the figures table');
    check(await exercise.page.$eval('#AnalysisShowAnswers', (b) => b.textContent) === '答えを見る', 'an exercise has no button for its answers');
    await exercise.page.click('#AnalysisShowAnswers');
    check(await shown('#FiguresTable') && !(await shown('#AnalysisShowAnswers')), 'the answers are not shown on request');
    await checkFigures(exercise.page, 'an exercise\'s answers');
    const after = await exercise.page.evaluate(() => window.location.hash);
    check(!after.includes('hide') && after.endsWith('view=analysis'), `the address ${after} after the answers were shown`);
    check(exercise.errors.length === 0, exercise.errors.join('\n'));
    await exercise.page.close();
  }

  for (const [width, height, touch] of [[1366, 768, false], [1920, 1080, false], [390, 844, true]]) {
    for (const lang of ['ja', 'en']) {
      const viewport = { width, height, isMobile: touch, hasTouch: touch, deviceScaleFactor: touch ? 2 : 1 };
      // with the light panel away from its reference and a sweep shown, the view's longest
      const { page, errors } = await openPage(browser, `${pageUrl}?lang=${lang}#view=analysis&G=500&sweep=light:100:1000:10:log&plot=Voc`, viewport);
      const what = `${width}x${height} ${lang}`;
      // the longest table, with every figure's reason under it, then the default cell
      await page.click('#AnalysisInput7', { clickCount: 3 });
      await page.keyboard.type('1');
      await checkLayout(page, `${what}, T 1 K`);
      await page.click('#AnalysisInput7', { clickCount: 3 });
      await page.keyboard.type('300');
      await checkLayout(page, what);
      if (touch) {
        const before = await boxTexts(page);
        await drag(page, 'AnalysisSlider6', true);
        const after = await boxTexts(page);
        check(after[5] !== before[5], `${what}: n's slider does not follow a touch`);
        const light = await page.$eval('#Light', (box) => box.value);
        await drag(page, 'LightSlider', true);
        check(await page.$eval('#Light', (box) => box.value) !== light, `${what}: the light's slider does not follow a touch`);
        const height = await page.$eval('#AnalysisSlider6', (s) => s.getBoundingClientRect().height);
        check(height >= 40, `${what}: a slider ${height} px high for a finger`);
      }
      check(errors.length === 0, errors.join('\n'));
      if (screenshots) {
        const suffix = lang === 'ja' ? '' : `_${lang}`;
        // no caret, and everything painted before the whole page is taken
        await page.evaluate(() => new Promise((resolve) => {
          document.activeElement.blur();
          requestAnimationFrame(() => requestAnimationFrame(resolve));
        }));
        await page.screenshot({ path: join(screenshots, `web_analysis_${width}x${height}${suffix}.png`), fullPage: touch });
      }
      await page.close();
    }
  }
} finally {
  await browser.close();
}

for (const failure of failures) console.log(failure);
console.log(`${failures.length} failures`);
process.exit(failures.length === 0 ? 0 : 1);
