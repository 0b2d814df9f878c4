// The classic window on the page, in headless Chromium: typed texts and "Go!" give the boxes
// helvarin-scan gives, the chart's 313 × 313 pixels are the desktop's for the same runs (only
// the glyphs inside the label cells may differ), faults and undetermined figures show the
// desktop's messages, the captions follow the chosen language from the program's catalogue,
// a link's fragment opens the lesson it holds and follows the page, and the page asks for
// nothing outside itself.
//   node classic_window.mjs PAGE DESKTOP_CHART HELVARIN_SCAN [SCREENSHOT_FOLDER]
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const [pagePath, desktopChart, helvarinScan, screenshots] = process.argv.slice(2);
const defaults = ['0.5', '0.01', '10', '5000', '1e-13', '1', '300'];
const names = ['Voc', 'Isc', 'Pmax', 'Vmax', 'Imax', 'FF', 'Eta', 'Roc', 'Rsc'];
const inputs = ['S', 'Jph', 'Rs', 'Rsh', 'Jo', 'n', 'T'];
const texts = (changes = {}) => inputs.map((name, i) => changes[name] ?? defaults[i]);

// Each case is a sequence of steps on a freshly opened page: a run of seven texts, or "clear"
// (グラフ消去 chosen with the mouse) or "clear by keys" (Alt+F, then C).
const cases = [
  { name: 'defaults', steps: [texts()] },
  { name: 'second run keeps the first one\'s short-circuit current', steps: [texts(), texts({ Jo: '1e-6', Jph: '0.004' })] },
  { name: 'curves pile up until the chart is cleared', steps: [texts({ Rs: '2' }), texts(), 'clear', texts({ n: '1.5' }), texts({ Rsh: '300' })] },
  { name: 'the chart cleared from the keyboard', steps: [texts(), 'clear by keys', texts({ Jph: '0.008' })] },
  { name: 'exponential overflow and undetermined figures', steps: [texts({ T: '1' })] },
  { name: 'fault at the first grid point', steps: [texts(), texts({ Rsh: '0' })] },
  { name: 'unreadable text', steps: [texts(), texts({ Rsh: 'x' })] },
  { name: 'fault after some points', steps: [texts({ Rsh: '1e7' })] },
];

const failures = [];
const check = (ok, what) => {
  if (!ok) failures.push(what);
};

function desktop(steps) {
  const args = steps.map((step) => (typeof step === 'string' ? 'clear' : step.join('|')));
  return JSON.parse(execFileSync(desktopChart, args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] }));
}

function scan(seven) {
  let out;
  try {
    out = execFileSync(helvarinScan, ['--json', '--', ...seven], { encoding: 'utf8' });
  } catch (e) {
    out = e.stdout;
  }
  return JSON.parse(out);
}

async function openPage(browser, viewport = { width: 1366, height: 768 }, address = pageUrl, language = null) {
  const page = await browser.newPage();
  if (language) {
    await page.evaluateOnNewDocument((name) => Object.defineProperty(navigator, 'language', { get: () => name }), language);
  }
  const outside = [];
  page.on('request', (request) => {
    const url = request.url();
    if (!url.startsWith('data:') && url.split('#')[0] !== address.split('#')[0]) outside.push(url);
  });
  page.on('console', (message) => {
    if (message.type() === 'error') outside.push(`console: ${message.text().slice(0, 200)}`);
  });
  page.on('pageerror', (error) => outside.push(`page error: ${error.message}`));
  await page.setViewport(viewport);
  await page.goto(address);
  await page.waitForSelector('#Form1[aria-busy="false"]');
  return { page, outside };
}

// Types the texts, presses "Go!" and answers every message the run shows.
async function go(page, seven) {
  for (let i = 0; i < 7; ++i) {
    await page.$eval(`#Edit${i + 1}`, (box) => {
      box.value = '';
    });
    await page.type(`#Edit${i + 1}`, seven[i]);
  }
  await page.click('#Button1');
  const messages = await answerMessages(page);
  const boxes = [];
  for (let i = 8; i <= 16; ++i) boxes.push(await page.$eval(`#Edit${i}`, (box) => box.value));
  return { messages, boxes };
}

// Answers every message the page shows, and returns their captions and texts.
async function answerMessages(page) {
  const messages = [];
  while (await page.$eval('#MessageDialog', (d) => d.open)) {
    const shown = await page.$eval('#MessageDialog', (d) => d.dataset.shown);
    messages.push(await page.$eval('#MessageDialog', (d) => [d.querySelector('#MessageCaption').textContent, d.querySelector('#MessageText').textContent]));
    await page.click('#MessageButton');
    // the next message, or none left
    await page.waitForFunction((before) => {
      const dialog = document.getElementById('MessageDialog');
      return dialog.open ? dialog.dataset.shown !== before : dialog.dataset.waiting === '0';
    }, {}, shown);
  }
  return messages;
}

async function chartPixels(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('PaintBox1');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const cells = window.helvarinPage.labelCells().map((c) => [c.x, c.y, c.width, c.height]);
    return { width: canvas.width, height: canvas.height, rgba: Array.from(data), cells };
  });
}

function compareCharts(name, web, want) {
  check(web.width === want.width && web.height === want.height, `${name}: chart is ${web.width} × ${web.height}`);
  const rgb = Buffer.from(want.rgb, 'base64');
  const cells = [...want.labelCells, ...web.cells];
  const masked = (x, y) => cells.some(([cx, cy, w, h]) => x >= cx && x < cx + w && y >= cy && y < cy + h);
  let differing = 0;
  let first = null;
  let red = 0;
  for (let y = 0; y < want.height; ++y) {
    for (let x = 0; x < want.width; ++x) {
      const k = y * want.width + x;
      const same = [0, 1, 2].every((c) => web.rgba[k * 4 + c] === rgb[k * 3 + c]);
      red += rgb[k * 3] === 255 && rgb[k * 3 + 1] === 0;
      if (!same && !masked(x, y)) {
        differing += 1;
        first ??= [x, y, web.rgba.slice(k * 4, k * 4 + 3), [...rgb.subarray(k * 3, k * 3 + 3)]];
      }
    }
  }
  check(differing === 0, `${name}: ${differing} pixels differ from the desktop's outside the label cells, first ${JSON.stringify(first)}`);
  check(red > 0, `${name}: no red point on the desktop's chart`);
  // the label cells stand where the desktop's do
  want.labelCells.forEach(([x, y], i) => check(web.cells[i][0] === x && web.cells[i][1] === y, `${name}: label ${i} at ${web.cells[i]}`));
}

function expectedMessages(run) {
  const messages = [];
  if (run.expOverflow) messages.push(['helvarin', 'exp: OVERFLOW error']);
  if (run.error) messages.push(['Helvarin', run.error]);
  else if (run.undetermined.length > 0) messages.push(['Helvarin', run.undetermined.join('\n')]);
  return messages;
}

// The English of a message of the program's one catalogue.
const catalogue = readFileSync(join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'translations', 'helvarin_en.ts'), 'utf8');
const unescape = (text) => text.replace(/&(amp|lt|gt|quot|apos);/g, (_, e) => ({ amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" })[e]);
function english(context, source) {
  const block = catalogue.split('<context>').find((c) => c.includes(`<name>${context}</name>`));
  for (const [, from, to] of block.matchAll(/<source>([^<]*)<\/source>\s*<translation>([^<]*)<\/translation>/g)) {
    if (unescape(from) === source) return unescape(to);
  }
  throw new Error(`no English for ${context}: ${source}`);
}

const pageUrl = pathToFileURL(pagePath).href;
const defaultScan = scan(texts());
const browser = await puppeteer.launch({
  executablePath: process.env.HELVARIN_CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--font-render-hinting=none'],
});
try {
  for (const { name, steps } of cases) {
    const { page, outside } = await openPage(browser);
    const want = desktop(steps);
    let run = 0;
    for (const step of steps) {
      if (step === 'clear') {
        await page.click('#N1');
        await page.click('#ClearChart1');
        continue;
      }
      if (step === 'clear by keys') {
        await page.keyboard.down('Alt');
        await page.keyboard.press('KeyF');
        await page.keyboard.up('Alt');
        await page.waitForSelector('#ClearChart1', { visible: true });
        await page.keyboard.press('KeyC');
        await page.waitForSelector('#ClearChart1', { hidden: true });
        continue;
      }
      const { messages, boxes } = await go(page, step);
      const desktopRun = want.runs[run];
      check(JSON.stringify(boxes) === JSON.stringify(desktopRun.boxes), `${name}, run ${run + 1}: boxes ${boxes} on the page, ${desktopRun.boxes} on the desktop`);
      if (run === 0) {
        const scanned = scan(step);
        const scannedBoxes = names.map((n) => scanned.boxes[n]);
        check(JSON.stringify(boxes) === JSON.stringify(scannedBoxes), `${name}: boxes ${boxes} on the page, ${scannedBoxes} from helvarin-scan`);
      }
      const wanted = expectedMessages(desktopRun);
      check(messages.length === wanted.length, `${name}, run ${run + 1}: ${messages.length} messages, ${wanted.length} expected`);
      wanted.forEach(([caption, text], i) => {
        const [shownCaption, shownText] = messages[i] ?? [];
        check(shownCaption === caption && shownText.endsWith(text), `${name}, run ${run + 1}: message ${JSON.stringify(messages[i])}, expected ${JSON.stringify([caption, text])}`);
      });
      run += 1;
    }
    compareCharts(name, await chartPixels(page), want);
    check(outside.length === 0, `${name}: ${outside.join('; ')}`);
    await page.close();
  }

  // The same file from a static web server.
  {
    const html = readFileSync(pagePath);
    const server = createServer((request, response) => {
      response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
      response.end(html);
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const address = `http://127.0.0.1:${server.address().port}/helvarin.html`;
    const { page, outside } = await openPage(browser, undefined, address);
    const { boxes } = await go(page, texts());
    const scanned = scan(texts());
    check(JSON.stringify(boxes) === JSON.stringify(names.map((n) => scanned.boxes[n])), `from a web server: boxes ${boxes}`);
    check(outside.length === 0, `from a web server: ${outside.join('; ')}`);
    await page.close();
    const linked = await openPage(browser, undefined, `${address}#Edit3=2`);
    check(await linked.page.$eval('#Edit3', (box) => box.value) === '2', 'a link from a web server: Rs not set');
    check(linked.outside.length === 0, `a link from a web server: ${linked.outside.join('; ')}`);
    await linked.page.close();
    server.close();
  }

  // Languages: Japanese first, English by the page's choice, kept with what was typed and drawn,
  // remembered by the next opening, and chosen by the address's "?lang=" before that.
  {
    const context = await browser.createBrowserContext();
    const captions = (page) => page.evaluate(() => ['#Label34', '#GroupBox1Caption', '#Button2', '#N1', '#ClearChart1', '#LanguageCaption span']
      .map((selector) => document.querySelector(selector).textContent));
    const japanese = ['理想の太陽電池の等価回路図', '数値入力', '閉じる', 'ファイル(F)', 'グラフ消去(C)', '言語 / Language'];
    const wanted = [english('Layout', '理想の太陽電池の等価回路図'), english('Layout', '数値入力'), english('Layout', '閉じる'),
      english('TForm1', 'ファイル(&F)').replace('&', ''), english('TForm1', 'グラフ消去(&C)').replace('&', ''), english('LanguageMenu', '言語 / Language')];
    const lang = (page) => page.evaluate(() => [document.documentElement.lang, document.getElementById('Language').value]);
    const { page, outside } = await openPage(context);
    check(JSON.stringify(await captions(page)) === JSON.stringify(japanese), `languages: at first ${await captions(page)}`);
    await go(page, texts({ Rs: '2' }));
    await page.$eval('#Edit1', (box) => {
      box.value = '';
    });
    await page.type('#Edit1', '0.25');
    const before = await chartPixels(page);
    await page.select('#Language', 'en');
    check(JSON.stringify(await captions(page)) === JSON.stringify(wanted), `languages: in English ${await captions(page)}, expected ${wanted}`);
    check(JSON.stringify(await lang(page)) === '["en","en"]', `languages: English chosen, the page says ${await lang(page)}`);
    check(await page.$eval('#Edit1', (box) => box.value) === '0.25', 'languages: the typed text went with the language');
    check(JSON.stringify((await chartPixels(page)).rgba) === JSON.stringify(before.rgba), 'languages: the chart changed with the language');
    const { messages } = await go(page, texts({ T: '1' }));
    const heading = english('UndeterminedFigures', '格子では、次の値を決められませんでした（結果の欄は「－」です）。\n\n');
    check(messages.length === 2 && messages[1][1].startsWith(heading), `languages: undetermined figures in English ${JSON.stringify(messages)}`);
    await page.close();

    const again = await openPage(context);
    check(JSON.stringify(await captions(again.page)) === JSON.stringify(wanted), `languages: reopened, ${await captions(again.page)}`);
    await again.page.close();
    const asked = await openPage(context, undefined, `${pageUrl}?lang=ja`);
    check(JSON.stringify(await captions(asked.page)) === JSON.stringify(japanese), `languages: ?lang=ja, ${await captions(asked.page)}`);
    await asked.page.close();
    await context.close();

    const fresh = await browser.createBrowserContext();
    const byAddress = await openPage(fresh, undefined, `${pageUrl}?lang=en`);
    check(JSON.stringify(await lang(byAddress.page)) === '["en","en"]', `languages: ?lang=en, the page says ${await lang(byAddress.page)}`);
    check(outside.length + byAddress.outside.length === 0, `languages: ${[...outside, ...byAddress.outside].join('; ')}`);
    await byAddress.page.close();
    await fresh.close();
  }

  // Numbers typed and shown with the separator of the browser's language, as helvarin-scan
  // shows them with its locale's.
  for (const [language, separator] of [['de-DE', ','], ['en-US', '.'], ['ja-JP', '.']]) {
    const { page, outside } = await openPage(browser, undefined, pageUrl, language);
    const typed = texts({ S: `0${separator}5`, Jph: `0${separator}01` });
    const { messages, boxes } = await go(page, typed);
    const scanned = names.map((n) => defaultScan.boxes[n].replace('.', separator));
    check(messages.length === 0 && JSON.stringify(boxes) === JSON.stringify(scanned), `${language}: boxes ${boxes} and ${JSON.stringify(messages)}, expected ${scanned}`);
    if (separator !== '.') {
      const refused = await go(page, texts());
      check(refused.messages.length === 1 && refused.messages[0][1].includes("'0.5'"), `${language}: "0.5" gave ${JSON.stringify(refused.messages)}`);
    }
    check(outside.length === 0, `${language}: ${outside.join('; ')}`);
    await page.close();
  }

  // Links: the fragment's inputs are typed in and run, its language chosen, its hidden figures
  // shown on request; a fragment the page cannot read is refused with a message and runs
  // nothing; the address follows every box and the language, with "." in its numbers.
  {
    const visible = (page, selector) => page.$eval(selector, (node) => node.checkVisibility({ visibilityProperty: true }));
    const seven = (page) => page.evaluate(() => [1, 2, 3, 4, 5, 6, 7].map((i) => document.getElementById(`Edit${i}`).value));
    const figures = (page) => page.evaluate(() => [8, 9, 10, 11, 12, 13, 14, 15, 16].map((i) => document.getElementById(`Edit${i}`).value));
    const fragment = (page) => page.evaluate(() => window.location.hash);
    const lesson = texts({ Rs: '2', T: '310' });
    const scanned = scan(lesson);
    const wantedFigures = JSON.stringify(names.map((n) => scanned.boxes[n]));

    const opened = await openPage(browser, undefined, `${pageUrl}#Edit3=2&Edit7=310&lang=en`);
    check(JSON.stringify(await seven(opened.page)) === JSON.stringify(lesson), `link: boxes ${await seven(opened.page)}`);
    check(await figures(opened.page).then(JSON.stringify) === wantedFigures, `link: figures ${await figures(opened.page)}, expected ${wantedFigures}`);
    check(await opened.page.$eval('#Language', (c) => c.value) === 'en', 'link: not in English');
    compareCharts('link', await chartPixels(opened.page), desktop([lesson]));
    check(opened.outside.length === 0, `link: ${opened.outside.join('; ')}`);
    await opened.page.close();

    // a lesson whose grid leaves Voc undetermined: the message telling the exact Voc waits too
    const exercise = scan(texts({ Rs: '2' }));
    const exerciseFigures = JSON.stringify(names.map((n) => exercise.boxes[n]));
    for (const lang of ['ja', 'en']) {
      const caption = lang === 'ja' ? '答えを見る' : english('LessonLink', '答えを見る');
      const { page, outside } = await openPage(browser, undefined, `${pageUrl}#Edit3=2&lang=${lang}&hide=figures`);
      check(!(await visible(page, '#Edit8')) && !(await visible(page, '#Edit16')), `hidden figures (${lang}): figures shown`);
      check(await visible(page, '#GroupBox2Caption') && await visible(page, '#ShowAnswers'), `hidden figures (${lang}): no group or button`);
      check(await page.$eval('#ShowAnswers', (b) => b.textContent) === caption, `hidden figures (${lang}): button ${await page.$eval('#ShowAnswers', (b) => b.textContent)}`);
      if (screenshots && lang === 'ja') {
        mkdirSync(screenshots, { recursive: true });
        for (const [width, height, touch] of [[1366, 768, false], [390, 844, true]]) {
          await page.setViewport({ width, height, isMobile: touch, hasTouch: touch, deviceScaleFactor: touch ? 2 : 1 });
          await page.screenshot({ path: join(screenshots, `web_classic_hidden_${width}x${height}.png`) });
        }
        await page.setViewport({ width: 1366, height: 768 });
      }
      check(!(await page.$eval('#MessageDialog', (d) => d.open)), `hidden figures (${lang}): a message told the figures`);
      await page.click('#ShowAnswers');
      const held = await answerMessages(page);
      check(held.length === 1 && held[0][1].includes('Voc'), `hidden figures (${lang}): after showing, ${JSON.stringify(held)}`);
      check(await visible(page, '#Edit8') && await visible(page, '#Edit16') && !(await visible(page, '#ShowAnswers')), `hidden figures (${lang}): not shown on request`);
      check(await figures(page).then(JSON.stringify) === exerciseFigures, `hidden figures (${lang}): figures ${await figures(page)}`);
      check(!(await fragment(page)).includes('hide'), `hidden figures (${lang}): address ${await fragment(page)} after showing`);
      check(outside.length === 0, `hidden figures (${lang}): ${outside.join('; ')}`);
      await page.close();
    }

    for (const [bad, shown] of [['Edit1=abc', 'Edit1=abc'], ['Edit1=1&sweep=T', 'sweep=T'], ['lang=fr', 'lang=fr'], ['view=iv', 'view=iv'],
      ['Edit1=%3Cimg%20src=x%20onerror=alert(1)%3E', 'Edit1=<img src=x onerror=alert(1)>'], ['javascript:alert(1)', 'javascript:alert(1)']]) {
      const { page, outside } = await openPage(browser, undefined, `${pageUrl}#${bad}`);
      const message = await page.$eval('#MessageDialog', (d) => (d.open ? d.querySelector('#MessageText').textContent : null));
      check(message !== null && message.includes(`「${shown}」`), `bad link #${bad}: message ${message}`);
      await page.click('#MessageButton');
      check(JSON.stringify(await seven(page)) === JSON.stringify(defaults) && (await figures(page)).every((f) => f === '0'), `bad link #${bad}: boxes ${await seven(page)}, figures ${await figures(page)}`);
      check(await page.$$eval('img', (images) => images.length) === 1 && outside.length === 0, `bad link #${bad}: ${outside.join('; ')}`);
      await page.close();
    }

    const german = await openPage(browser, undefined, `${pageUrl}#Edit1=0.4`, 'de-DE');
    check((await seven(german.page))[0] === '0,4', `link in German: S ${(await seven(german.page))[0]}`);
    await answerMessages(german.page);
    await german.page.$eval('#Edit2', (box) => {
      box.value = '';
    });
    await german.page.type('#Edit2', '0,02');
    await german.page.select('#Language', 'en');
    const followed = await fragment(german.page);
    const wantedFragment = '#Edit1=0.4&Edit2=0.02&Edit3=10&Edit4=5000&Edit5=1e-13&Edit6=1&Edit7=300&lang=en';
    check(followed === wantedFragment, `address follows: ${followed}, expected ${wantedFragment}`);
    await german.page.close();
    const shared = await openPage(browser, undefined, `${pageUrl}${followed}`, 'en-US');
    check(JSON.stringify(await seven(shared.page)) === JSON.stringify(texts({ S: '0.4', Jph: '0.02' })), `shared link: boxes ${await seven(shared.page)}`);
    await shared.page.close();
  }

  // Printed, not asserted: from opening the file to a usable page, and a default "Go!".
  {
    const { page } = await openPage(browser, { width: 1920, height: 1080 });
    const usable = await page.evaluate(() => performance.now());
    const goes = await page.evaluate(() => {
      const times = [];
      for (let i = 0; i < 20; ++i) {
        const start = performance.now();
        document.getElementById('Button1').click();
        times.push(performance.now() - start);
      }
      return times.sort((a, b) => a - b);
    });
    const bytes = (await page.content()).length;
    console.log(`page usable after ${usable.toFixed(0)} ms; a default Go! takes ${goes[10].toFixed(1)} ms (median of 20); ${bytes} characters`);
    await page.close();
  }

  if (screenshots) {
    mkdirSync(screenshots, { recursive: true });
    for (const [width, height, touch] of [[1366, 768, false], [1920, 1080, false], [390, 844, true]]) {
      for (const lang of ['ja', 'en']) {
        const viewport = { width, height, isMobile: touch, hasTouch: touch, deviceScaleFactor: touch ? 2 : 1 };
        const { page } = await openPage(browser, viewport, `${pageUrl}?lang=${lang}`);
        await go(page, texts());
        await go(page, texts({ Jo: '1e-12' }));
        const suffix = lang === 'ja' ? '' : `_${lang}`;
        await page.screenshot({ path: join(screenshots, `web_classic_${width}x${height}${suffix}.png`) });
        await page.close();
      }
    }
  }
} finally {
  await browser.close();
}

for (const failure of failures) console.log(failure);
console.log(`${cases.length} cases, ${failures.length} failures`);
process.exit(failures.length === 0 ? 0 : 1);
