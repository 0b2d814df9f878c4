// Builds the classic window from the desktop's layout table, which the core hands out: every
// control at its place and size, under its layout name as its id, in the layout's fonts and
// colours, its captions in the page's language.
const families = {
  PGothic: '"IPAPGothic", "MS PGothic", "Noto Sans CJK JP", "Droid Sans Fallback", sans-serif',
  Gothic: '"IPAGothic", "MS Gothic", "Noto Sans Mono CJK JP", "Droid Sans Fallback", monospace',
  PMincho: '"IPAPMincho", "MS PMincho", "Noto Serif CJK JP", "Droid Sans Fallback", serif',
};
const colours = { Black: '#000000', Navy: '#000080', Red: '#ff0000', WindowText: 'var(--window-text)' };

export const cssFont = (font) => `${Math.abs(font.height)}px ${families[font.face]}`;

function element(tag, className, properties = {}) {
  const node = document.createElement(tag);
  node.className = className;
  Object.assign(node, properties);
  return node;
}

function place(node, control) {
  Object.assign(node.style, {
    left: `${control.left}px`,
    top: `${control.top}px`,
    width: `${control.width}px`,
    height: `${control.height}px`,
    font: cssFont(control.font),
    color: colours[control.font.colour],
  });
}

// A caption's access key, marked "&X" in the desktop's captions, underlined here.
function captionWithKey(node, caption) {
  const at = caption.indexOf('&');
  if (at < 0) {
    node.textContent = caption;
    return null;
  }
  const key = caption[at + 1];
  node.replaceChildren(caption.slice(0, at), element('u', '', { textContent: key }), caption.slice(at + 2));
  return key.toLowerCase();
}

// The control's own text: a group box's caption, or the text of a label or a button.
function captionNode(node, control) {
  return control.kind === 'GroupBox' ? node.querySelector('.group-caption') : node;
}

function createControl(control, circuitPicture) {
  switch (control.kind) {
    case 'PaintBox':
      return element('canvas', 'control', { width: control.width, height: control.height });
    case 'Image':
      return element('img', 'control', { src: circuitPicture, alt: '' });
    case 'Label':
      return element('span', 'control label', { textContent: control.caption });
    case 'Edit':
      return element('input', 'control edit', { type: 'text', spellcheck: false, autocomplete: 'off', value: control.name });
    case 'Button':
      return element('button', 'control button', { type: 'button', textContent: control.caption });
    case 'GroupBox': {
      const group = element('div', 'control group', { role: 'group' });
      const caption = element('span', 'group-caption', { textContent: control.caption });
      caption.id = `${control.name}Caption`;
      group.setAttribute('aria-labelledby', caption.id);
      group.append(element('div', 'group-frame'), caption);
      return group;
    }
    default:
      throw new Error(`no such control ${control.kind}`);
  }
}

// The choice of language, at the right of the menu bar, each language under its own name.
export function buildLanguageChoice(layout, onLanguage, id = 'Language') {
  const label = element('label', 'language', { id: `${id}Caption` });
  const choice = element('select', '', { id });
  for (const language of layout.languages) {
    choice.append(element('option', '', { value: language.name, textContent: language.ownName }));
  }
  choice.value = layout.language;
  choice.addEventListener('change', () => onLanguage(choice.value));
  label.append(element('span', '', { textContent: layout.languageCaption }), choice);
  return label;
}

// The menu bar with the File menu's items a page can have, clearing the chart, the analysis and
// the module, and the choice of language.
function buildMenu(layout, onClearChart, onAnalysis, onModule, onLanguage) {
  const bar = element('nav', '', { id: 'MainMenu1' });
  const title = element('button', 'menu-title', { type: 'button', id: 'N1' });
  title.setAttribute('aria-haspopup', 'menu');
  title.setAttribute('aria-expanded', 'false');
  let fileKey = captionWithKey(title, layout.menu.N1);
  const items = element('div', 'menu-items', { hidden: true, role: 'menu' });
  const clear = element('button', 'menu-item', { type: 'button', id: 'ClearChart1', role: 'menuitem' });
  let clearKey = captionWithKey(clear, layout.menu.ClearChart1);
  const analysis = element('button', 'menu-item', { type: 'button', id: 'AnalysisWindow1', role: 'menuitem' });
  let analysisKey = captionWithKey(analysis, layout.menu.AnalysisWindow1);
  const module = element('button', 'menu-item', { type: 'button', id: 'ModuleWindow1', role: 'menuitem' });
  let moduleKey = captionWithKey(module, layout.menu.ModuleWindow1);
  items.append(clear, analysis, module);
  bar.append(title, items, buildLanguageChoice(layout, onLanguage));
  bar.showCaptions = (menu) => {
    fileKey = captionWithKey(title, menu.N1);
    clearKey = captionWithKey(clear, menu.ClearChart1);
    analysisKey = captionWithKey(analysis, menu.AnalysisWindow1);
    moduleKey = captionWithKey(module, menu.ModuleWindow1);
  };
  const open = (shown) => {
    items.hidden = !shown;
    title.setAttribute('aria-expanded', String(shown));
    if (shown) clear.focus();
  };
  title.addEventListener('click', () => open(items.hidden));
  clear.addEventListener('click', () => {
    open(false);
    onClearChart();
  });
  analysis.addEventListener('click', () => {
    open(false);
    onAnalysis();
  });
  module.addEventListener('click', () => {
    open(false);
    onModule();
  });
  document.addEventListener('keydown', (event) => {
    if (event.altKey && event.key.toLowerCase() === fileKey) {
      event.preventDefault();
      open(true);
    } else if (!items.hidden && event.key === 'Escape') {
      open(false);
      title.focus();
    } else if (!items.hidden && event.key.toLowerCase() === clearKey) {
      event.preventDefault();
      clear.click();
    } else if (!items.hidden && event.key.toLowerCase() === analysisKey) {
      event.preventDefault();
      analysis.click();
    } else if (!items.hidden && event.key.toLowerCase() === moduleKey) {
      event.preventDefault();
      module.click();
    }
  });
  document.addEventListener('pointerdown', (event) => {
    if (!bar.contains(event.target)) open(false);
  });
  return bar;
}

export function buildClassicWindow(form, layout, circuitPicture, onClearChart, onAnalysis, onModule, onLanguage) {
  const client = element('div', '', { id: 'Client' });
  client.style.width = `${layout.width}px`;
  client.style.height = `${layout.height}px`;
  client.style.font = cssFont(layout.controls.find((c) => c.name === 'PaintBox1').font);
  const controls = {};
  for (const control of layout.controls) {
    const node = createControl(control, circuitPicture);
    node.id = control.name;
    place(node, control);
    (control.parent ? controls[control.parent] : client).append(node);
    controls[control.name] = node;
  }
  const window = element('div', '', { id: 'Window' });
  window.append(buildMenu(layout, onClearChart, onAnalysis, onModule, onLanguage), client);
  form.append(window);
  // Each box is named by the caption label of its row, for screen readers.
  const captions = ['Label1', 'Label2', 'Label3', 'Label4', 'Label5', 'Label6', 'Label7',
    'Label14', 'Label15', 'Label16', 'Label17', 'Label18', 'Label19', 'Label20', 'Label21', 'Label22'];
  captions.forEach((label, i) => controls[`Edit${i + 1}`].setAttribute('aria-labelledby', label));
  return controls;
}

// Puts the captions of `layout`, in another language, on the window built from it.
export function showCaptions(layout) {
  for (const control of layout.controls) {
    if (control.caption !== null && control.kind !== 'Edit') {
      captionNode(document.getElementById(control.name), control).textContent = control.caption;
    }
  }
  document.getElementById('MainMenu1').showCaptions(layout.menu);
  document.querySelector('#LanguageCaption span').textContent = layout.languageCaption;
  document.getElementById('Language').value = layout.language;
}

// The window keeps its proportions and fills the screen's width or height, whichever comes
// first. The page takes the scaled size, so that a phone's browser does not widen its viewport.
export function fitToScreen(form, layout) {
  const fit = () => {
    const height = layout.height + 20;
    const width = document.documentElement.clientWidth;
    const scale = Math.min(width / layout.width, window.innerHeight / height);
    form.firstChild.style.transform = `scale(${scale})`;
    form.style.width = `${Math.floor(layout.width * scale)}px`;
    form.style.height = `${Math.floor(height * scale)}px`;
  };
  window.addEventListener('resize', fit);
  fit();
}
