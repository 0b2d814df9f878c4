// The notebook on the page, in headless Chromium: runs recorded, named, hidden and removed, kept
// in the browser across a reload and apart in two tabs; saved as a file the native core reads,
// and a file the native core wrote opened with its runs and conditions as they were; nothing
// replaced without asking. Screenshots of a few runs at the three screen sizes.
//   node notebook.mjs PAGE NOTEBOOK_FILE [SCREENSHOT_FOLDER]
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const [pagePath, notebookFile, screenshots] = process.argv.slice(2);
const pageUrl = (lang = 'ja') => `${pathToFileURL(pagePath).href}?lang=${lang}#view=analysis`;
const folder = mkdtempSync(join(tmpdir(), 'helvarin-notebook-'));
const nativeFolder = mkdtempSync(join(tmpdir(), 'helvarin-native-notebook-'));

const failures = [];
const check = (ok, what) => {
  if (!ok) failures.push(what);
};

const nativeRead = (path) => JSON.parse(execFileSync(notebookFile, ['read', path], { encoding: 'utf8' }));

async function openPage(context, viewport = { width: 1366, height: 768 }, lang = 'ja') {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(`console: ${message.text().slice(0, 200)}`);
  });
  await page.setViewport(viewport);
  await page.goto(pageUrl(lang));
  return { page, errors };
}

const restored = (page) => page.waitForSelector('#Notebook[data-restored="true"]');
const runCount = (page) => page.$eval('#Notebook', (n) => Number(n.dataset.runs));

// The runs as the table shows them: name, shown, the inputs and the figures.
const shownRuns = (page) => page.$$eval('#NotebookRuns tr', (rows) => rows.slice(1).map((row) => ({
  name: row.querySelector('.run-name').value,
  shown: row.querySelector('.run-shown').checked,
  values: [...row.querySelectorAll('.run-value')].map((cell) => cell.textContent),
})));

// Waits until the browser holds every change made so far.
async function kept(page) {
  await page.waitForFunction(() => {
    const n = window.helvarinPage.notebook;
    return n.keeping && Number(document.getElementById('Notebook').dataset.kept) === n.keeping.writes
      && n.keeping.writes > 0 && n.pending === 0;
  });
}

async function setInput(page, box, text) {
  await page.click(`#AnalysisInput${box}`, { clickCount: 3 });
  await page.keyboard.type(text);
}

async function record(page) {
  const before = await runCount(page);
  await page.click('#RecordRun');
  await page.waitForFunction((n) => Number(document.getElementById('Notebook').dataset.runs) > n, {}, before);
}

// Saves the page's notebook and waits until the browser has written the file; its path.
async function download(page, name) {
  const path = join(folder, name);
  rmSync(path, { force: true });
  const written = new Promise((resolve) => {
    const progress = (event) => {
      if (event.state !== 'completed') return;
      cdp.off('Browser.downloadProgress', progress);
      resolve();
    };
    cdp.on('Browser.downloadProgress', progress);
  });
  await page.click('#SaveNotebook');
  await written;
  return path;
}

// Answers the notebook's question, after a screenshot of it under the name `shot` if given.
async function answer(page, name, shot) {
  await page.waitForSelector('#NotebookDialog[open]');
  if (shot && screenshots) {
    mkdirSync(screenshots, { recursive: true });
    await page.screenshot({ path: join(screenshots, shot) });
  }
  const shown = await page.$eval('#NotebookDialog', (d) => ({
    caption: d.querySelector('.caption').textContent,
    question: d.querySelector('.question').textContent,
    answers: [...d.querySelectorAll('.answers button')].map((b) => b.textContent),
  }));
  await page.click(`#NotebookAnswer_${name}`);
  await page.waitForSelector('#NotebookDialog:not([open])');
  return shown;
}

let cdp;
const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium',
  args: ['--no-sandbox', '--font-render-hinting=none'],
  protocolTimeout: 30000,
});
try {
  const context = browser.defaultBrowserContext();
  cdp = await browser.target().createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder, eventsEnabled: true });

  // record, name, hide; the chart draws the shown runs
  console.log('record, name, hide; the chart draws the shown runs');
  const first = await openPage(context);
  await restored(first.page);
  check(await runCount(first.page) === 0, 'a new browser opens a notebook with runs');
  await record(first.page);
  await setInput(first.page, 3, '5');
  await record(first.page);
  await first.page.evaluate(() => window.helvarinPage.notebook.record({ conditions: { light: '500', temperature: '320', material: 'gaas' } }));
  await first.page.click('#NotebookRuns tr:nth-child(2) .run-name', { clickCount: 3 });
  await first.page.keyboard.type('最初の実行');
  await first.page.keyboard.press('Enter');
  await first.page.click('#NotebookRuns tr:nth-child(3) .run-shown');
  await kept(first.page);
  const made = await shownRuns(first.page);
  check(made.length === 3 && made[0].name === '最初の実行' && !made[1].shown, `the runs made: ${JSON.stringify(made)}`);
  check(made[1].values[2] === '5', `the second run's Rs ${made[1].values[2]}`);
  const curves = await first.page.evaluate(() => window.helvarinPage.notebook.runCurves('iv').map((c) => c.index));
  check(JSON.stringify(curves) === '[0,2]', `the chart draws the runs ${curves}, not the shown ones`);

  // a reload finds the runs as they were
  console.log('a reload finds the runs as they were');
  await first.page.reload();
  await restored(first.page);
  check(JSON.stringify(await shownRuns(first.page)) === JSON.stringify(made), 'a reload lost or changed runs');

  // a second tab starts its own notebook and leaves the first one's alone
  console.log('a second tab starts its own notebook and leaves the first ones alone');
  const second = await openPage(context);
  await restored(second.page);
  check(await runCount(second.page) === 0, 'a second tab opens with the first tab\'s runs');
  check(!(await second.page.$('#NotebookDialog[open]')), 'a second tab offers the runs of an open tab');
  await record(second.page);
  await kept(second.page);
  await second.page.reload();
  await restored(second.page);
  check(await runCount(second.page) === 1, 'the second tab lost its run');
  // another language says the automatic names in it, and the runs stay as saved or unsaved
  check((await shownRuns(second.page))[0]?.name === '初期値', 'the default cell\'s run is not named 初期値');
  await second.page.select('#AnalysisLanguage', 'en');
  await kept(second.page);
  check((await shownRuns(second.page))[0]?.name === 'Initial values', 'the run\'s name is not said in English');
  check(await second.page.$eval('#RecordRun', (b) => b.textContent) === 'Record', 'the notebook\'s captions are not in English');
  await first.page.bringToFront();
  await first.page.reload();
  await restored(first.page);
  check(JSON.stringify(await shownRuns(first.page)) === JSON.stringify(made), 'the second tab wrote over the first tab\'s runs');

  // saved: the native core reads the runs and their conditions
  console.log('saved: the native core reads the runs and their conditions');
  const saved = await download(first.page, 'ノート.helvarin');
  const native = nativeRead(saved).runs;
  check(native.length === 3, `the native core reads ${native.length} runs`);
  made.forEach((run, k) => {
    const n = native[k] ?? {};
    check(n.name === run.name && n.shown === run.shown, `saved run ${k}: ${n.name}, shown ${n.shown}`);
    check(JSON.stringify([...n.shownInputs ?? [], ...n.results ?? []]) === JSON.stringify(run.values), `saved run ${k}'s values ${JSON.stringify(n.inputs)}`);
  });
  check(native[2]?.light === 500 && native[2]?.temperature === 320 && native[2]?.material === 'gaas', `saved conditions ${JSON.stringify(native[2])}`);

  // saved runs are replaced without a question; unsaved ones are asked about
  console.log('saved runs are replaced without a question; unsaved ones are asked about');
  await record(first.page);
  await kept(first.page);
  await first.page.click('#NewNotebook');
  const question = await answer(first.page, 'cancel', 'web_notebook_question_1366x768.png');
  check(question.caption === '保存していないノート', `the question's caption ${question.caption}`);
  check(question.question === 'ノートの 1 件の実行はファイルに保存されていません。保存しますか？', `the question ${question.question}`);
  check(JSON.stringify(question.answers) === '["保存","保存しない","キャンセル"]', `the answers ${question.answers}`);
  check(await runCount(first.page) === 4, 'cancelling a new notebook lost runs');
  const opener = await first.page.$('#NotebookFile');
  const desktop = join(nativeFolder, 'desktop.helvarin');
  execFileSync(notebookFile, ['write', desktop]);
  await opener.uploadFile(desktop);
  await answer(first.page, 'cancel');
  check(await runCount(first.page) === 4, 'cancelling an open lost runs');
  await first.page.click('#NewNotebook');
  await answer(first.page, 'discard');
  await first.page.waitForFunction(() => document.getElementById('Notebook').dataset.runs === '0');
  await kept(first.page);

  // the native core's file opens with its runs as they were, and is saved as it was
  console.log('the native cores file opens with its runs as they were, and is saved as it was');
  await opener.uploadFile(desktop);
  await first.page.waitForFunction(() => document.getElementById('Notebook').dataset.runs === '5');
  check(!(await first.page.$('#NotebookDialog[open]')), 'an empty notebook asks before it is replaced');
  const opened = await shownRuns(first.page);
  const wanted = nativeRead(desktop).runs;
  wanted.forEach((run, k) => {
    const o = opened[k] ?? {};
    check(o.name === run.name && o.shown === run.shown, `opened run ${k}: ${o.name}, want ${run.name}`);
  });
  const again = await download(first.page, 'desktop.helvarin');
  check(readFileSync(again, 'utf8') === readFileSync(desktop, 'utf8'), 'the opened file saved again differs from the desktop\'s');

  // an unreadable file is refused with the core's reason, and the notebook stays
  console.log('an unreadable file is refused with the cores reason, and the notebook stays');
  const damaged = join(nativeFolder, 'damaged.helvarin');
  execFileSync('sh', ['-c', `printf '{"format": "helvarin-notebook"' > '${damaged}'`]);
  await opener.uploadFile(damaged);
  await first.page.waitForSelector('#MessageDialog[open]');
  const refusal = await first.page.$eval('#MessageCaption', (c) => c.textContent);
  check(refusal === 'ノートを開けません', `a damaged file's caption ${refusal}`);
  await first.page.click('#MessageButton');
  check(await runCount(first.page) === 5, 'a damaged file changed the notebook');

  // the notebook put aside by "don't save" is offered when the page opens again
  console.log('the notebook put aside by "dont save" is offered when the page opens again');
  const third = await openPage(context);
  const offer = await answer(third.page, 'add');
  check(offer.caption === '別のコピーの実行', `the offer's caption ${offer.caption}`);
  await restored(third.page);
  check(await runCount(third.page) === 4, `the notebook put aside came back with ${await runCount(third.page)} runs`);
  for (const { errors } of [first, second, third]) check(errors.length === 0, errors.join('\n'));
  await third.page.close();
  await second.page.close();
  await first.page.close();

  // a few runs and a sweep at every screen size, every text whole and inside the screen
  console.log('a few runs and a sweep at every screen size');
  for (const [width, height, touch, lang] of [[1366, 768, false, 'ja'], [1920, 1080, false, 'ja'], [390, 844, true, 'ja'],
    [1366, 768, false, 'en'], [390, 844, true, 'en']]) {
    const own = await browser.createBrowserContext();
    const viewport = { width, height, isMobile: touch, hasTouch: touch, deviceScaleFactor: touch ? 2 : 1 };
    const { page, errors } = await openPage(own, viewport, lang);
    await restored(page);
    for (const rs of ['5', '20', '40']) {
      await setInput(page, 3, rs);
      await record(page);
    }
    await setInput(page, 3, '10');
    await page.evaluate(() => window.helvarinPage.notebook.record({ sweep: { parameter: 5, from: '1', to: '2', steps: 3, logarithmic: false } }));
    const problems = await page.evaluate(() => {
      const found = [];
      const scroller = document.querySelector('.notebook-scroller').getBoundingClientRect();
      const parts = [...document.querySelectorAll('#Notebook *')].filter((node) => node.getClientRects().length > 0
        && (node.matches('button, input[type=text]') || (node.children.length === 0 && node.textContent.trim() !== '')));
      for (const node of parts) {
        const box = node.getBoundingClientRect();
        const inTable = node.closest('.notebook-scroller');
        if (inTable && (box.left >= scroller.right || box.right <= scroller.left)) continue;
        if (!inTable && (box.left < 0 || box.right > document.documentElement.clientWidth + 0.5)) found.push(`${node.textContent} outside the screen`);
        if (node.matches('button, th, td') && node.scrollWidth > node.clientWidth + 1) found.push(`${node.textContent} cut`);
      }
      return found;
    });
    for (const problem of problems) failures.push(`${width}x${height} ${lang}: ${problem}`);
    check(errors.length === 0, errors.join('\n'));
    if (screenshots) {
      mkdirSync(screenshots, { recursive: true });
      await page.evaluate(() => new Promise((resolve) => {
        document.activeElement.blur();
        requestAnimationFrame(() => requestAnimationFrame(resolve));
      }));
      const suffix = lang === 'ja' ? '' : `_${lang}`;
      await page.screenshot({ path: join(screenshots, `web_notebook_${width}x${height}${suffix}.png`), fullPage: touch });
    }
    await own.close();
  }
} finally {
  await browser.close();
  for (const made of [folder, nativeFolder]) rmSync(made, { recursive: true, force: true });
}

for (const failure of failures) console.log(failure);
console.log(`${failures.length} failures`);
process.exit(failures.length === 0 ? 0 : 1);
