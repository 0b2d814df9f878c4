// The fit of a measured curve on the page, in headless Chromium: real curves and a tracer's file
// opened through the file input, fitted with the button, their fitted inputs and warnings against
// the native helvarin-fit's, the JSON export read back as helvarin-fit's object, "use these
// values" filling the analysis's boxes, a file the fit refuses with the tool's message; at every
// screen size the view's texts are whole. It prints the page's opening time and how long the
// fit of a 500-point curve takes.
//   node fit_view.mjs PAGE HELVARIN_FIT SOURCE_DIR [SCREENSHOT_FOLDER]
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, dirname, join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const [pagePath, helvarinFit, source, screenshots] = process.argv.slice(2).map((p) => resolve(p));
const pageUrl = `${pathToFileURL(pagePath).href}#view=analysis`;
const realCurves = join(source, 'tests', 'data', 'real_curves');
const measurements = join(source, 'tests', 'data', 'measurements');
const names = ['Jph', 'Jo', 'n', 'Rs', 'Rsh'];

const failures = [];
const check = (ok, what) => {
  if (!ok) failures.push(what);
};

// helvarin-fit --json of the file, started in its folder as the page names it.
function nativeFit(path, cells) {
  let out;
  const options = cells ? ['--cells', String(cells)] : [];
  try {
    out = execFileSync(helvarinFit, ['--json', ...options, basename(path)], { cwd: dirname(path), encoding: 'utf8' });
  } catch (e) {
    out = e.stdout;
  }
  return JSON.parse(out);
}

// The page's fit against the native one: the same texts and keys, the fitted inputs within 1e-9
// relative (the builds' last bits differ; see tests/web/same_fit.py).
function compareFits(page, native, what) {
  if (native.error) {
    check(JSON.stringify(page.error) === JSON.stringify(native.error), `${what}: refusal ${JSON.stringify(page.error)}, want ${JSON.stringify(native.error)}`);
    return;
  }
  check(JSON.stringify(page.warnings) === JSON.stringify(native.warnings), `${what}: warnings ${JSON.stringify(page.warnings)}, want ${JSON.stringify(native.warnings)}`);
  check(JSON.stringify(Object.keys(page)) === JSON.stringify(Object.keys(native)), `${what}: keys ${Object.keys(page)}`);
  check(JSON.stringify(page.files.map((f) => [f.name, f.format, f.points])) === JSON.stringify(native.files.map((f) => [f.name, f.format, f.points])), `${what}: files ${JSON.stringify(page.files)}`);
  for (const name of names) {
    const a = page.inputs[name].value;
    const b = native.inputs[name].value;
    const apart = Math.abs(a - b);
    check(apart <= 1e-9 * Math.max(Math.abs(a), Math.abs(b)), `${what}: ${name} ${a}, native ${b}`);
  }
}

const browser = await puppeteer.launch({
  executablePath: process.env.HELVARIN_CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--font-render-hinting=none'],
});
const downloads = mkdtempSync(join(tmpdir(), 'helvarin-fit-view-'));

async function openPage(viewport = { width: 1920, height: 1080 }, language = 'ja') {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(`console: ${message.text().slice(0, 200)}`);
  });
  await page.setViewport(viewport);
  await page.goto(language === 'ja' ? pageUrl : pageUrl.replace('#', `?lang=${language}#`));
  await page.waitForSelector('#Analysis[aria-busy="false"]');
  const session = await page.target().createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  return { page, errors };
}

// Opens the file with the file input and fits it, with the cells in series typed if given.
async function fitFile(page, path, cells) {
  const input = await page.$('#measurement-file');
  await input.uploadFile(path);
  await page.waitForSelector('#fit:not([disabled])');
  await page.$eval('#measurement-cells', (box, value) => { box.value = value; }, cells ? String(cells) : '');
  await page.click('#fit');
  await page.waitForSelector('#export-json:not([disabled])');
}

// The export, downloaded and read back.
async function exported(page) {
  const file = join(downloads, 'helvarin-fit.json');
  rmSync(file, { force: true });
  await page.click('#export-json');
  // the browser writes the download under another name and renames it when it is whole
  while (!existsSync(file)) await new Promise((resolve) => { setTimeout(resolve, 20); });
  return readFileSync(file, 'utf8');
}

try {
  const curves = [
    [join(realCurves, 'sdle_poly_si_module.csv'), 72],
    [join(realCurves, 'sdle_outdoor_cell.csv')],
    [join(realCurves, 'sdle_field_module_3_steps.csv'), 72],
    [join(realCurves, 'two_diode_module_b.csv'), 60],
    [join(measurements, 'tracer_header.csv')],
    [join(measurements, 'two_sweeps.csv')],
    [join(measurements, 'silicon_cell.txt')],
  ];
  {
    const { page, errors } = await openPage();
    for (const [path, cells] of curves) {
      await fitFile(page, path, cells);
      const text = await exported(page);
      check(text.endsWith('}\n') && !text.slice(0, -1).includes('\n'), `${basename(path)}: export not one line of JSON`);
      const fitted = JSON.parse(text);
      compareFits(fitted, nativeFit(path, cells), basename(path));
      const shown = await page.$$eval('#FitValues td', (cells) => cells.map((c) => Number(c.textContent)));
      names.forEach((name, k) => {
        const value = fitted.inputs[name].value;
        check(Math.abs(shown[2 * k] - value) <= 1e-5 * Math.abs(value), `${basename(path)}: shown ${name} ${shown[2 * k]}, fitted ${value}`);
      });
      const warnings = await page.$$eval('#FitWarnings li', (items) => items.map((li) => li.textContent));
      check(JSON.stringify(warnings) === JSON.stringify(fitted.warnings.map((w) => `⚠ ${w}`)), `${basename(path)}: warnings shown ${warnings}`);
    }
    // the fitted cell goes into the analysis's boxes, and the analysis draws it
    await page.click('#use-values');
    const boxes = await page.$$eval('.input-box', (inputs) => inputs.map((i) => i.value));
    const last = nativeFit(curves[curves.length - 1][0]);
    check(Math.abs(Number(boxes[1]) - last.inputs.Jph.value) <= 1e-6 * last.inputs.Jph.value, `use these values: Jph box ${boxes[1]}`);
    check(Math.abs(Number(boxes[5]) - last.inputs.n.value) <= 1e-6 * last.inputs.n.value, `use these values: n box ${boxes[5]}`);
    check(!(await page.$eval('#AnalysisStatus', (s) => s.classList.contains('problem'))), 'use these values: the analysis refuses the fitted cell');
    // a file that cannot be fitted says why, in the tool's words
    const refused = join(realCurves, 'plain_fit.csv');
    await fitFile(page, refused);
    const refusal = JSON.parse(await exported(page));
    compareFits(refusal, nativeFit(refused), 'plain_fit.csv');
    const status = await page.$eval('#MeasurementStatus', (s) => s.textContent);
    check(status.includes(refusal.error.message), `refusal shown as ${status}`);
    check(errors.length === 0, errors.join('\n'));

    // Printed, not asserted: the fit of a 500-point measured curve, the median of five.
    await fitFile(page, join(realCurves, 'two_diode_module_a.csv'), 60);
    const times = [];
    for (let i = 0; i < 5; ++i) {
      await page.click('#fit');
      times.push(await page.evaluate(() => window.helvarinPage.lastFit()));
    }
    times.sort((a, b) => a - b);
    console.log(`the fit of a 500-point curve (two_diode_module_a.csv, 60 cells) takes ${times[2].toFixed(0)} ms (median of 5)`);
    await page.close();
  }

  // Printed, not asserted: from opening the file to a usable page, with the fit inside.
  {
    const { page } = await openPage();
    const usable = await page.evaluate(() => performance.now());
    console.log(`page with the fit usable after ${usable.toFixed(0)} ms; ${readFileSync(pagePath).length} bytes`);
    await page.close();
  }

  // Every text of the view whole and inside the screen, in both languages, at the three sizes.
  for (const [width, height, touch] of [[1366, 768, false], [1920, 1080, false], [390, 844, true]]) {
    for (const language of ['ja', 'en']) {
      const what = `${width}x${height} ${language}`;
      const { page, errors } = await openPage({ width, height, isMobile: touch, hasTouch: touch }, language);
      await fitFile(page, join(realCurves, 'sdle_field_module_3_steps.csv'), 72);
      const cut = await page.$$eval('#Measurement button, #Measurement label, #Measurement th, #Measurement td, #Measurement li, #MeasurementStatus', (items) => items
        .filter((e) => e.scrollWidth > e.clientWidth + 1 || e.getBoundingClientRect().right > document.documentElement.clientWidth + 1)
        .map((e) => e.id || e.textContent.slice(0, 40)));
      check(cut.length === 0, `${what}: texts cut or outside the screen: ${cut.join(' | ')}`);
      check(errors.length === 0, errors.join('\n'));
      if (screenshots) {
        mkdirSync(screenshots, { recursive: true });
        const suffix = language === 'ja' ? '' : `_${language}`;
        await page.evaluate(() => new Promise((resolve) => {
          document.getElementById('Measurement').scrollIntoView();
          requestAnimationFrame(() => requestAnimationFrame(resolve));
        }));
        await page.screenshot({ path: join(screenshots, `web_fit_${width}x${height}${suffix}.png`), fullPage: touch });
      }
      await page.close();
    }
  }
} finally {
  await browser.close();
  rmSync(downloads, { recursive: true, force: true });
}

for (const failure of failures) console.log(failure);
console.log(`${failures.length} failures`);
process.exit(failures.length === 0 ? 0 : 1);
