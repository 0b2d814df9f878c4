// The analysis's light and temperature panel and its sweep on the page, in headless Chromium:
// the figures of a cell seen at other conditions are helvarin-scan's for them, a box the core
// refuses is marked with its reason, a sweep's figures and lesson are those the desktop's sweep
// gets from the native core, a link holds the conditions, the sweep and the chart's view, and a
// bad one is refused in the analysis itself. It prints how long one slider step takes with a
// sweep shown.
//   node analysis_sweep.mjs PAGE HELVARIN_SCAN SWEEP_LESSON
import { execFileSync } from 'node:child_process';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const [pagePath, helvarinScan, sweepLesson] = process.argv.slice(2);
const names = ['Voc', 'Isc', 'Pmax', 'Vmax', 'Imax', 'FF', 'Eta', 'Roc', 'Rsc'];
const pageUrl = pathToFileURL(pagePath).href;

const failures = [];
const check = (ok, what) => {
  if (!ok) failures.push(what);
};
const near = (a, b, relative) => Math.abs(a - b) <= relative * Math.max(Math.abs(a), Math.abs(b), 1e-300);

function run(tool, args) {
  try {
    return JSON.parse(execFileSync(tool, args, { encoding: 'utf8' }));
  } catch (e) {
    return JSON.parse(e.stdout);
  }
}

// Each page in a browser context of its own, so that the runs one keeps in its notebook are not
// offered to the next when it opens.
async function openPage(browser, address) {
  const page = await (await browser.createBrowserContext()).newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(`console: ${message.text().slice(0, 200)}`);
  });
  await page.setViewport({ width: 1920, height: 1080 });
  await page.goto(address);
  await page.waitForSelector('#Analysis[aria-busy="false"]');
  return { page, errors };
}

const boxTexts = (page) => page.$$eval('.input-box[id^="AnalysisInput"]', (boxes) => boxes.map((box) => box.value));
const value = (page, selector) => page.$eval(selector, (node) => (node.type === 'checkbox' ? node.checked : node.value));
const hash = (page) => page.evaluate(() => decodeURIComponent(window.location.hash));

async function type(page, selector, text) {
  await page.click(selector, { clickCount: 3 });
  await page.keyboard.type(text);
}

// The table against helvarin-scan for the boxes' texts seen at `conditions`, its options.
async function checkFigures(page, conditions, what) {
  const seven = await boxTexts(page);
  const want = run(helvarinScan, ['--json', '--exact', ...conditions, '--', ...seven]);
  const rows = await page.$$eval('#FiguresTable tr', (trs) => trs.slice(1).map((tr) => [...tr.children].map((cell) => cell.textContent)));
  names.forEach((name, i) => {
    const [, exact, grid] = rows[i] ?? [];
    const wanted = want.exact?.[name];
    if (wanted === null || wanted === undefined) check(exact === '－', `${what}: exact ${name} ${exact}, none wanted`);
    else check(Number(exact) === Number(wanted.toPrecision(6)), `${what}: exact ${name} ${exact}, want ${wanted}`);
    check(grid === want.boxes[name], `${what}: grid ${name} ${grid}, want ${want.boxes[name]}`);
  });
}

// The sweep the panel shows against the desktop sweep's, through the native core.
async function checkSweep(page, conditions, what) {
  const shown = await page.evaluate(() => window.helvarinPage.sweepShown());
  const [parameter, from, to, steps, log, figure] = await Promise.all(
    ['#SweepParameter', '#SweepFrom', '#SweepTo', '#SweepSteps', '#SweepLog', '#SweepFigure'].map((s) => value(page, s)));
  const name = ['S', 'Jph', 'Rs', 'Rsh', 'Jo', 'n', 'T', 'light', 'temperature'][Number(parameter)];
  const language = await page.evaluate(() => document.documentElement.lang);
  const want = run(sweepLesson, [language, `${name}=${from}:${to}:${steps}${log ? ':log' : ''}`, figure,
    conditions.light, conditions.temperature ?? '-', conditions.material, ...(await boxTexts(page))]);
  check(shown && !shown.problem, `${what}: no sweep shown (${shown?.problem?.reason})`);
  if (!shown || shown.problem) return null;
  check(shown.runs.length === want.runs, `${what}: ${shown.runs.length} runs, want ${want.runs}`);
  const same = (a, b) => a.length === b.length && a.every(([x, y], k) => near(x, b[k][0], 1e-12) && near(y, b[k][1], 1e-9));
  check(same(shown.against.exact, want.exact ?? []), `${what}: the exact figures against the sweep differ from the desktop's`);
  check(same(shown.against.grid, want.grid ?? []), `${what}: the grid's figures against the sweep differ from the desktop's`);
  check(Boolean(shown.lesson) === Boolean(want.lesson), `${what}: lesson ${JSON.stringify(shown.lesson?.sentence)}, want ${JSON.stringify(want.lesson?.sentence)}`);
  if (shown.lesson && want.lesson) {
    for (const key of ['slope', 'expected', 'straying']) {
      check(near(shown.lesson[key], want.lesson[key], 1e-9), `${what}: lesson's ${key} ${shown.lesson[key]}, want ${want.lesson[key]}`);
    }
    check(shown.lesson.sentence === want.lesson.sentence, `${what}: "${shown.lesson.sentence}", want "${want.lesson.sentence}"`);
    check(await page.$eval('#SweepLesson', (p) => p.textContent) === want.lesson.sentence, `${what}: the lesson's sentence is not shown`);
  }
  return shown;
}

const browser = await puppeteer.launch({
  executablePath: process.env.HELVARIN_CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--font-render-hinting=none'],
});
try {
  // Light, temperature and material change the cell as helvarin-scan translates it; a value the
  // core refuses is marked and leaves the figures as they were.
  {
    const { page, errors } = await openPage(browser, `${pageUrl}#view=analysis`);
    await type(page, '#Light', '500');
    await checkFigures(page, ['--light', '500'], 'G 500');
    // the cell as typed stays beside it, as on the desktop: its current at 0 V is the typed Isc
    const typed = run(helvarinScan, ['--json', '--exact', '--', ...(await boxTexts(page))]).exact;
    const reference = (await page.evaluate(() => window.helvarinPage.analysisShown())).reference;
    const atZero = reference.reduce((best, p) => (Math.abs(p[0]) < Math.abs(best[0]) ? p : best), [Infinity, 0]);
    check(reference.length > 0 && Math.abs(atZero[0]) <= 0.02 && near(atZero[1], typed.Isc, 0.01), `the reference cell's curve at 0 V ${atZero}, Isc ${typed.Isc}`);
    await page.click('#FollowsT');
    await type(page, '#CellTemperature', '320');
    await page.select('#Material', 'gaas');
    await checkFigures(page, ['--light', '500', '--cell-temperature', '320', '--material', 'gaas'], 'G 500, TC 320, GaAs');
    check(await page.$eval('#Celsius', (c) => c.textContent) === '46.85 °C', 'the temperature in °C');
    const box = await (await page.$('#LightSlider')).boundingBox();
    await page.mouse.click(box.x + box.width * 0.3, box.y + box.height / 2);
    const light = await value(page, '#Light');
    check(light !== '500' && Number(light) > 1 && Number(light) < 2000, `the light's slider wrote ${light}`);
    await checkFigures(page, ['--light', light, '--cell-temperature', '320', '--material', 'gaas'], `G ${light} from the slider`);
    check((await hash(page)).includes(`&G=${light}&TC=320&material=gaas`), `the address ${await hash(page)} after the conditions changed`);

    const before = await page.$eval('#FiguresTable', (t) => t.textContent);
    for (const [selector, text, caption] of [['#Light', 'x', '光の強さ G'], ['#Light', '0', '光の強さ G'], ['#CellTemperature', '0.5', 'セル温度 TC']]) {
      await type(page, selector, text);
      const reason = await page.$eval(selector, (b) => b.hasAttribute('aria-invalid') && b.title);
      check(reason, `${selector} ${text} is not marked with a reason`);
      check(await page.$eval('#AnalysisStatus', (s) => s.textContent) === `${caption}: ${reason}`, `${selector} ${text}: the status does not give the reason`);
      check(await page.$eval('#FiguresTable', (t) => t.textContent) === before, `${selector} ${text} changed the figures`);
      await type(page, selector, selector === '#Light' ? light : '320');
    }
    await page.click('#LightReset');
    check(await value(page, '#Light') === '1000' && await value(page, '#FollowsT'), 'back to 1000 W/m² and T');
    await checkFigures(page, ['--material', 'gaas'], 'back to the reference');
    check((await page.evaluate(() => window.helvarinPage.analysisShown())).reference.length === 0, 'a reference curve at the reference');
    check(errors.length === 0, errors.join('\n'));
    await page.close();
  }

  // Sweeps of an input, the light and the temperature, with the lessons they state, against the
  // desktop's; a link holds them, and the chart's view.
  {
    const link = '#Edit3=2&view=analysis&chart=pv&G=500&sweep=light:100:1000:10:log&plot=Voc';
    const { page, errors } = await openPage(browser, `${pageUrl}${link}`);
    const state = await Promise.all(['#Light', '#SweepParameter', '#SweepFrom', '#SweepTo', '#SweepSteps', '#SweepLog', '#SweepFigure'].map((s) => value(page, s)));
    check(JSON.stringify(state) === JSON.stringify(['500', '7', '100', '1000', '10', true, '0']), `the link opened ${state}`);
    check(await page.$eval('#View_pv', (b) => b.getAttribute('aria-pressed')) === 'true', 'the link\'s P–V view is not shown');
    check((await boxTexts(page))[2] === '2', 'the link\'s Rs');
    check(await hash(page) === link, `the address ${await hash(page)} is not the link's`);
    const conditions = { light: '500', temperature: null, material: 'silicon' };
    const shown = await checkSweep(page, conditions, 'Voc against the light');
    check(shown?.lesson?.kind === 'VocPerDecade', 'Voc against the light states no mV per decade');
    check((await page.evaluate(() => window.helvarinPage.analysisShown())).view === 'pv', 'the chart is not P–V');
    await page.click('#View_log');
    check((await hash(page)).includes('&chart=log&'), `the address ${await hash(page)} after the semi-log view`);
    await page.click('#View_iv');
    check(!(await hash(page)).includes('chart='), `the address ${await hash(page)} after the I–V view`);

    // each sweep added goes into the notebook as its group of runs, as the desktop's does
    const kept = () => page.$eval('#Notebook', (n) => Number(n.dataset.runs ?? '0'));
    for (const [figure, parameter, what, kind] of [
      ['1', '7', 'Isc against the light', 'IscProportional'],
      ['0', '8', 'Voc against the temperature', 'VocPerKelvin'],
      ['5', '2', 'FF against Rs', undefined],
      ['6', '8', 'η against the temperature', undefined],
    ]) {
      await page.select('#SweepParameter', parameter);
      await page.select('#SweepFigure', figure);
      const before = await kept();
      await page.click('#SweepButton');
      const swept = await checkSweep(page, conditions, what);
      check(swept?.lesson?.kind === kind, `${what}: lesson ${swept?.lesson?.kind}, want ${kind}`);
      await page.waitForFunction((n) => Number(document.getElementById('Notebook').dataset.runs) === n, {}, before + swept.runs.length);
      check(swept?.runs.every((r) => r.curve.length > 10), `${what}: a run without its curve on the chart`);
    }
    check((await hash(page)).includes('&sweep=temperature:273.15:348.15:6&plot=Eta'), `the address ${await hash(page)} after the sweeps`);
    await type(page, '#SweepTo', '2000');
    const beforeRefused = await kept();
    await page.click('#SweepButton');
    check(await page.$eval('#SweepProblem', (p) => !p.hidden && p.textContent !== ''), 'a sweep to 2000 K is not refused');
    check(await kept() === beforeRefused, 'a refused sweep went into the notebook');

    // one slider step with a sweep of ten runs shown: the cell, the table and the chart with the
    // sweep's curves; let go, the sweep follows the cell
    await page.select('#SweepParameter', '7');
    await page.select('#SweepFigure', '0');
    await page.click('#SweepButton');
    const steps = await page.evaluate(async () => {
      const slider = document.getElementById('AnalysisSlider2');
      const total = [];
      for (let k = 0; k < 20; ++k) {
        slider.value = String(400 + 10 * k);
        const started = performance.now();
        slider.dispatchEvent(new Event('input', { bubbles: true }));
        total.push(performance.now() - started);
        await new Promise((resolve) => { requestAnimationFrame(resolve); });
      }
      const started = performance.now();
      slider.dispatchEvent(new Event('change', { bubbles: true }));
      return { steps: total.sort((a, b) => a - b), release: performance.now() - started };
    });
    console.log(`one slider step at 1920x1080 with a sweep of 10 runs shown: median ${steps.steps[10].toFixed(1)} ms, slowest ${steps.steps[19].toFixed(1)} ms of 20; the sweep following the slider let go ${steps.release.toFixed(1)} ms`);
    check(errors.length === 0, errors.join('\n'));
    await page.close();
  }

  // A bad link to the analysis says so in the analysis, and opens it without the link.
  for (const fragment of ['view=analysis&G=1e9', 'view=analysis&TC=x', 'view=analysis&material=unobtainium', 'view=analysis&sweep=Rs:0:50:1', 'view=analysis&sweep=Rs:0:50:5000', 'Edit1=abc&view=analysis']) {
    const { page, errors } = await openPage(browser, `${pageUrl}#${fragment}`);
    const piece = fragment.split('&').find((p) => !p.startsWith('view'));
    const message = await page.$eval('#AnalysisLinkMessage', (m) => (m.checkVisibility() ? m.textContent : ''));
    check(message.includes(`「${piece}」`), `${fragment}: the analysis says "${message}"`);
    check(await page.$eval('#Form1', (form) => form.hidden), `${fragment}: the classic window shows`);
    check(!(await page.$eval('#MessageDialog', (d) => d.open)), `${fragment}: the classic window's message shows over the analysis`);
    check(await value(page, '#Light') === '1000' && (await boxTexts(page))[0] === '0.5', `${fragment}: the link was taken in part`);
    await type(page, '#AnalysisInput1', '0.4');
    check(!(await page.$eval('#AnalysisLinkMessage', (m) => m.checkVisibility())), `${fragment}: the message stays after a change`);
    check(errors.length === 0, errors.join('\n'));
    await page.close();
  }
} finally {
  await browser.close();
}

for (const failure of failures) console.log(failure);
console.log(`${failures.length} failures`);
process.exit(failures.length === 0 ? 0 : 1);
