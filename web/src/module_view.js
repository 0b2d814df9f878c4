// The module view: the page's cell in a module, string or array whose cells a pointer shades,
// its curves with every maximum and the operating point to drag, and at that point the power
// each cell takes up and the bypass diodes that conduct, as the desktop's module window shows
// them. The core keeps the scenario and solves every step; this view only shows its answers.
import { ModuleChart } from './module_chart.js';
import { ModuleMap } from './module_map.js';

function element(tag, properties = {}) {
  return Object.assign(document.createElement(tag), properties);
}

// A command's caption without the desktop's access key, "(&O)" or "&".
const plain = (caption) => caption.replace(/\(&.\)/, '').replace('&', '');

function download(name, text) {
  const link = element('a', { download: name, href: URL.createObjectURL(new Blob([text], { type: 'application/json' })) });
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
}

// A form of captioned boxes: each row a label and its control.
function form(rows) {
  const grid = element('div', { className: 'module-form' });
  for (const [label, control] of rows) grid.append(label, control);
  return grid;
}

function numberBox(id, min, max, step) {
  return element('input', { className: 'module-box', id, type: 'number', min, max, step });
}

export class ModuleView {
  // `ask` is the core's call; `onClassic` goes back to the classic window; `onChange` is told
  // when the module or its shade changed, so that the address can follow.
  constructor(section, ask, onClassic, onChange) {
    this.ask = ask;
    this.onChange = onChange;
    this.texts = ask({ call: 'moduleTexts' });
    const { ranges } = this.texts;

    this.tabs = element('nav', { className: 'view-tabs' });
    this.classicTab = element('button', { type: 'button', className: 'view-tab', id: 'ModuleClassicTab' });
    this.classicTab.addEventListener('click', onClassic);
    this.moduleTab = element('span', { className: 'view-tab current', id: 'ModuleTab' });
    this.moduleTab.setAttribute('aria-current', 'page');
    const actions = element('div', { className: 'module-actions' });
    this.fileInput = element('input', { type: 'file', id: 'layout-file', accept: '.json,application/json' });
    this.openButton = element('label', { className: 'module-action', htmlFor: 'layout-file', id: 'open-layout' });
    this.fileInput.addEventListener('change', () => this.openFile());
    this.saveButton = element('button', { type: 'button', className: 'module-action', id: 'save-layout' });
    this.saveButton.addEventListener('click', () => download('module.json', ask({ call: 'moduleSave' }).layout));
    this.exportButton = element('button', { type: 'button', className: 'module-action', id: 'export-json', textContent: 'JSON' });
    this.exportButton.addEventListener('click', () => download('module-result.json', ask({ call: 'moduleResult' }).json));
    this.clearButton = element('button', { type: 'button', className: 'module-action', id: 'clear-shade' });
    this.clearButton.addEventListener('click', () => this.step({ call: 'moduleClear' }, true));
    this.maximumButton = element('button', { type: 'button', className: 'module-action', id: 'to-maximum' });
    this.maximumButton.addEventListener('click', () => this.step({ call: 'moduleOperating', voltage: null }));
    this.undoButton = element('button', { type: 'button', className: 'module-action', id: 'undo-stroke' });
    this.undoButton.addEventListener('click', () => this.step({ call: 'moduleUndo' }, true));
    actions.append(this.fileInput, this.openButton, this.saveButton, this.exportButton, this.clearButton, this.maximumButton, this.undoButton);
    this.tabs.append(this.classicTab, this.moduleTab, actions);

    const caption = (id) => element('label', { htmlFor: id });
    this.boxes = {
      light: element('input', { className: 'module-box', id: 'ModuleLight', type: 'text', spellcheck: false, autocomplete: 'off' }),
      temperature: element('input', { className: 'module-box', id: 'ModuleTemperature', type: 'text', spellcheck: false, autocomplete: 'off' }),
      cells: numberBox('ModuleCells', ...ranges.cells, 1),
      groups: numberBox('ModuleGroups', 0, ranges.cells[1], 1),
      bypassDrop: numberBox('ModuleDrop', ...ranges.bypassDrop, 0.1),
      modules: numberBox('ModuleModules', ...ranges.modules, 1),
      strings: numberBox('ModuleStrings', ...ranges.strings, 1),
      breakdownVoltage: numberBox('ModuleVbr', ...ranges.breakdownVoltage, 0.5),
      breakdownFactor: numberBox('ModuleFactor', ...ranges.breakdownFactor, 0.0001),
      breakdownExponent: numberBox('ModuleExponent', ...ranges.breakdownExponent, 0.1),
      shownString: numberBox('ModuleShownString', 1, 1, 1),
      shownModule: numberBox('ModuleShownModule', 1, 1, 1),
    };
    this.captions = Object.fromEntries(Object.entries(this.boxes).map(([name, box]) => [name, caption(box.id)]));
    this.material = element('span', { id: 'ModuleMaterial' });
    this.captions.material = element('span');
    this.brush = element('input', { type: 'range', className: 'module-slider', id: 'ModuleBrush', min: 0, max: 100, step: 1, value: 20 });
    this.brushText = element('output', { id: 'ModuleBrushText', htmlFor: 'ModuleBrush' });
    this.captions.brushLight = caption('ModuleBrush');
    const brushRow = element('div', { className: 'brush-row' });
    brushRow.append(this.brush, this.brushText);
    this.brush.addEventListener('input', () => { this.brushText.value = `${this.brush.value} %`; });
    this.brushText.value = `${this.brush.value} %`;
    this.relative = element('input', { type: 'checkbox', id: 'ModuleRelative' });
    this.relativeCaption = element('label', { htmlFor: 'ModuleRelative', className: 'module-check' });
    this.relativeCaption.prepend(this.relative);
    this.relativeText = element('span');
    this.relativeCaption.append(this.relativeText);

    const group = (boxRows, extra = []) => {
      const set = element('fieldset', { className: 'module-group' });
      const legend = element('legend');
      set.append(legend, form(boxRows), ...extra);
      return { set, legend };
    };
    const b = this.boxes;
    const c = this.captions;
    this.groups = {
      conditions: group([[c.light, b.light], [c.temperature, b.temperature], [c.material, this.material]]),
      layout: group([[c.cells, b.cells], [c.groups, b.groups], [c.bypassDrop, b.bypassDrop], [c.modules, b.modules], [c.strings, b.strings]]),
      breakdown: group([[c.breakdownVoltage, b.breakdownVoltage], [c.breakdownFactor, b.breakdownFactor], [c.breakdownExponent, b.breakdownExponent]]),
      brush: group([[c.shownString, b.shownString], [c.shownModule, b.shownModule], [c.brushLight, brushRow]], [this.relativeCaption]),
    };
    const panels = element('div', { className: 'module-panels', id: 'ModulePanels' });
    panels.append(...Object.values(this.groups).map((g) => g.set));

    for (const name of ['light', 'temperature']) {
      b[name].addEventListener('input', () => this.typeConditions(name));
    }
    for (const name of ['cells', 'groups', 'bypassDrop', 'modules', 'strings', 'breakdownVoltage', 'breakdownFactor', 'breakdownExponent']) {
      b[name].addEventListener('change', () => this.changeShape());
    }
    for (const box of [b.shownString, b.shownModule, this.relative]) box.addEventListener('change', () => this.changeShown());

    const mapArea = element('div', { className: 'module-map-area' });
    const mapCanvas = element('canvas', { id: 'ModuleMap' });
    mapCanvas.setAttribute('role', 'img');
    this.hint = element('p', { className: 'module-hint', id: 'ModuleHint' });
    this.cellInfo = element('p', { className: 'module-cell-info', id: 'ModuleCellInfo' });
    mapArea.append(mapCanvas);
    this.map = new ModuleMap(mapCanvas, {
      onStroke: (cells, clearing) => this.paint(cells, clearing),
      onStrokeEnd: () => this.endStroke(),
      onPoint: (cell) => this.showCell(cell),
    });
    const chartArea = element('div', { className: 'module-chart-area' });
    const chartCanvas = element('canvas', { id: 'ModuleChart' });
    chartCanvas.setAttribute('role', 'img');
    chartArea.append(chartCanvas);
    this.chart = new ModuleChart(chartCanvas, (V) => this.step({ call: 'moduleOperating', voltage: V }));
    this.figures = element('p', { className: 'module-figures', id: 'ModuleFigures' });
    this.status = element('p', { className: 'module-status', id: 'ModuleStatus' });
    this.status.setAttribute('role', 'status');
    const pictures = element('div', { className: 'module-pictures' });
    pictures.append(mapArea, chartArea);
    const views = element('div', { className: 'module-views' });
    views.append(pictures, this.hint, this.cellInfo, this.figures, this.status);
    const body = element('div', { className: 'module-body' });
    body.append(views, panels);
    section.append(this.tabs, body);
    const redraw = new ResizeObserver(() => {
      this.map.draw();
      this.chart.draw();
    });
    redraw.observe(mapArea);
    redraw.observe(chartArea);
    document.addEventListener('keydown', (event) => {
      if (section.hidden || !(event.ctrlKey || event.metaKey) || event.shiftKey || event.key.toLowerCase() !== 'z') return;
      if (event.target.matches?.('input[type="text"], input[type="number"]')) return;
      event.preventDefault();
      this.undoButton.click();
    });
    this.showTexts(this.texts);
    this.lastStep = null;
    this.stroking = false;
  }

  // The fixed texts in the page's language, after it changed, and what the core says in it.
  showTexts(texts = this.ask({ call: 'moduleTexts' })) {
    this.texts = texts;
    this.moduleTab.textContent = texts.title;
    this.openButton.textContent = plain(texts.open);
    this.saveButton.textContent = plain(texts.save);
    this.clearButton.textContent = plain(texts.clearShade);
    this.maximumButton.textContent = plain(texts.toMaximum);
    this.undoButton.textContent = plain(texts.undo);
    for (const [name, label] of Object.entries(this.captions)) label.textContent = texts[name];
    this.groups.conditions.legend.textContent = texts.conditionsTitle;
    this.groups.layout.legend.textContent = texts.layout;
    this.groups.breakdown.legend.textContent = texts.breakdown;
    this.groups.brush.legend.textContent = texts.brush;
    this.relativeText.textContent = texts.relative;
    this.hint.textContent = texts.paintingHint;
    this.map.canvas.setAttribute('aria-label', texts.layoutTitle);
    this.chart.canvas.setAttribute('aria-label', texts.title);
    this.map.setTexts(texts);
    this.chart.setTexts(texts);
    this.show(this.ask({ call: 'moduleState' }));
  }

  setClassicTitle(title) {
    this.classicTab.textContent = title;
  }

  // One step of the core's scenario, shown; `changed` when it changed the module or its shade.
  step(request, changed = false) {
    const started = performance.now();
    const answer = this.ask(request);
    const answered = performance.now();
    if (!this.show(answer)) return false;
    this.lastStep = { core: answered - started, total: performance.now() - started };
    if (changed) this.onChange();
    return true;
  }

  tell(text, problem) {
    this.status.textContent = text;
    this.status.classList.toggle('problem', problem);
  }

  // The core's answer on the screen; false, said in the status line, when it refused the step.
  show(answer) {
    if (answer.problem) {
      this.tell(answer.problem, true);
      return false;
    }
    this.tell('', false);
    this.state = { ...answer, curve: answer.curve ?? this.state?.curve };
    const { shape, shown, conditions } = this.state;
    const b = this.boxes;
    const values = {
      cells: shape.cells,
      groups: shape.groups,
      bypassDrop: shape.bypassDrop,
      modules: shape.modules,
      strings: shape.strings,
      breakdownVoltage: shape.breakdown.voltage,
      breakdownFactor: shape.breakdown.factor,
      breakdownExponent: shape.breakdown.exponent,
      shownString: shown.string + 1,
      shownModule: shown.module + 1,
    };
    b.groups.max = shape.cells;
    b.bypassDrop.disabled = shape.groups === 0;
    b.shownString.max = shape.strings;
    b.shownModule.max = shape.modules;
    for (const [name, value] of Object.entries(values)) {
      if (document.activeElement !== b[name] || Number(b[name].value) !== value) b[name].value = String(value);
    }
    // the box just typed in keeps its text: it gave these conditions
    for (const name of ['light', 'temperature']) {
      if (document.activeElement !== b[name]) {
        b[name].value = conditions[name];
        b[name].removeAttribute('aria-invalid');
        b[name].title = '';
      }
    }
    this.material.textContent = conditions.material;
    this.relative.checked = shown.relative;
    this.undoButton.disabled = !this.state.undoable;
    this.map.show(this.state.picture);
    this.chart.show(this.state);
    this.figures.textContent = this.state.figuresText;
    return true;
  }

  // A stroke's cells with the brush's light, or full light for a clearing stroke; the first
  // cell of a stroke keeps the shade before it for undoing.
  paint(cells, clearing) {
    const light = clearing ? 1 : Number(this.brush.value) / 100;
    this.step({ call: 'modulePaint', cells, light, first: !this.stroking });
    this.stroking = true;
  }

  endStroke() {
    this.stroking = false;
    this.onChange();
  }

  showCell(cell) {
    this.cellInfo.textContent = cell < 0 ? '' : this.ask({ call: 'moduleCellInfo', cell }).text;
  }

  typeConditions(name) {
    const box = this.boxes[name];
    const answer = this.ask({ call: 'moduleConditions', [name]: box.value });
    const problem = answer.boxProblem;
    box.toggleAttribute('aria-invalid', Boolean(problem));
    box.title = problem ?? '';
    if (problem) {
      this.tell(`${this.captions[name].textContent}: ${problem}`, true);
      return;
    }
    if (this.show(answer)) this.onChange();
  }

  changeShape() {
    const b = this.boxes;
    const n = (box) => Number(box.value);
    this.step({
      call: 'moduleShape',
      shape: {
        cells: Math.round(n(b.cells)),
        groups: Math.round(n(b.groups)),
        bypassDrop: n(b.bypassDrop),
        modules: Math.round(n(b.modules)),
        strings: Math.round(n(b.strings)),
        breakdown: { voltage: n(b.breakdownVoltage), factor: n(b.breakdownFactor), exponent: n(b.breakdownExponent) },
      },
    }, true);
  }

  changeShown() {
    this.step({ call: 'moduleShown', string: Number(this.boxes.shownString.value) - 1, module: Number(this.boxes.shownModule.value) - 1, relative: this.relative.checked });
  }

  // A layout file chosen: it replaces the module and its shade, after asking when no file
  // holds the shade it would replace.
  async openFile() {
    const file = this.fileInput.files[0];
    this.fileInput.value = '';
    if (!file) return;
    const text = await file.text();
    if (this.state.unsaved && !window.confirm(this.texts.replaceShade)) return;
    const answer = this.ask({ call: 'moduleOpen', layout: text });
    if (answer.problem) {
      this.tell(this.texts.cannotOpen.replace('%1', () => file.name).replace('%2', () => answer.problem), true);
      return;
    }
    this.show(answer);
    this.tell(this.texts.opened.replace('%1', () => file.name), false);
    this.onChange();
  }

  // A link's layout, which the core has read once already.
  openLayout(text) {
    return this.show(this.ask({ call: 'moduleOpen', layout: text }));
  }

  setCell(texts) {
    this.step({ call: 'moduleCell', texts }, true);
  }

  // The layout as the link carries it.
  layout() {
    return this.ask({ call: 'moduleLayout' }).layout;
  }
}
