// The desktop's own layout table of the classic window, read from its source, so that the page
// places, names and captions every control exactly as the desktop does and states none of it
// a second time.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

const number = (token, constants) => (token in constants ? constants[token] : Number(token));

export function readClassicLayout(source) {
  const header = readFileSync(join(source, 'app', 'control_layout.h'), 'utf8');
  const table = readFileSync(join(source, 'app', 'form1_layout.cpp'), 'utf8');
  const quantities = readFileSync(join(source, 'core', 'quantities', 'quantities.h'), 'utf8');
  const chartSize = Number(/kChartSize = (\d+);/.exec(quantities)[1]);
  const constants = { 'helvarin::kChartSize': chartSize };

  const fonts = {};
  const fontPattern = /constexpr ControlFont (\w+) = \{FontFace::(\w+), (-?\d+), TextColor::(\w+)\};/g;
  for (const [, name, face, height, colour] of (header + table).matchAll(fontPattern)) {
    fonts[name] = { face, height: Number(height), colour };
  }

  const entryPattern = new RegExp(
    String.raw`\{"(\w+)", (\w+), (nullptr|"\w+"), (\d+), (\d+), ([\w:]+), ([\w:]+),\s*` +
      String.raw`(nullptr|"[^"]*"|QT_TRANSLATE_NOOP\("Layout",\s*"([^"]*)"\)),\s*(\w+),\s*(-?\d+)\}`,
    'g',
  );
  const controls = [];
  for (const m of table.matchAll(entryPattern)) {
    const [, name, kind, parent, left, top, width, height, caption, translated, font, tabOrder] = m;
    if (!(font in fonts)) throw new Error(`unknown font ${font} of ${name}`);
    controls.push({
      name,
      kind,
      parent: parent === 'nullptr' ? null : parent.slice(1, -1),
      left: Number(left),
      top: Number(top),
      width: number(width, constants),
      height: number(height, constants),
      caption: translated ?? (caption === 'nullptr' ? null : caption.slice(1, -1)),
      font: fonts[font],
      tabOrder: Number(tabOrder),
    });
  }
  const window = readFileSync(join(source, 'app', 'Unit4.cpp'), 'utf8');
  const client = /kClientWidth = (\d+);[\s\S]*kClientHeight = (\d+);/.exec(window);
  const menu = {};
  for (const [, name, caption] of window.matchAll(/(\w+) = \w+->add(?:Menu|Action)\(tr\("([^"]*)"\)\)/g)) {
    menu[name] = caption;
  }
  const message = readFileSync(join(source, 'app', 'undetermined_message.cpp'), 'utf8');
  const undetermined = /"UndeterminedFigures",\s*"([^"]*)"\)\s*\+/.exec(message);
  const listed = [...table.matchAll(/\{"\w+", \w+, /g)].length;
  if (controls.length !== listed || !client || !menu.ClearChart1 || !undetermined) {
    throw new Error('the classic layout could not be read');
  }
  return {
    width: Number(client[1]),
    height: Number(client[2]),
    controls,
    menu,
    undeterminedHeading: undetermined[1].replaceAll('\\n', '\n'),
  };
}
