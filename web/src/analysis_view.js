// The analysis view: the seven inputs as boxes and sliders, the light and temperature the cell is
// seen at, the exact I–V curve with the main window's grid points, the figures table and a sweep,
// all of them what the core's analysis of the cell gives, as the desktop's analysis window shows
// them.
import { AnalysisChart } from './analysis_chart.js';
import { LightPanel } from './light_panel.js';
import { SweepPanel } from './sweep_panel.js';

function element(tag, properties = {}) {
  return Object.assign(document.createElement(tag), properties);
}

function inputRow(input, box, steps) {
  const caption = element('label', { className: 'input-name', htmlFor: `AnalysisInput${box + 1}` });
  const edit = element('input', {
    className: 'input-box', id: `AnalysisInput${box + 1}`, type: 'text', spellcheck: false, autocomplete: 'off',
  });
  const unit = element('span', { className: 'input-unit' });
  const slider = element('input', {
    className: 'input-slider', id: `AnalysisSlider${box + 1}`, type: 'range', min: 0, max: steps, step: 1,
  });
  return { caption, edit, unit, slider };
}

export class AnalysisView {
  // `ask` is the core's call; `onClassic` goes back to the classic window.
  constructor(section, ask, onClassic) {
    this.ask = ask;
    this.section = section;
    const tabs = element('nav', { className: 'view-tabs' });
    this.classicTab = element('button', { type: 'button', className: 'view-tab', id: 'ClassicTab' });
    this.analysisTab = element('span', { className: 'view-tab current', id: 'AnalysisTab' });
    this.analysisTab.setAttribute('aria-current', 'page');
    this.classicTab.addEventListener('click', onClassic);
    const fixed = ask({ call: 'analysisInputs' });
    const views = element('div', { className: 'chart-views', id: 'ChartViews' });
    views.setAttribute('role', 'group');
    this.view = fixed.views[0].name;
    this.viewButtons = fixed.views.map(({ name }) => {
      const button = element('button', { type: 'button', className: 'chart-view', id: `View_${name}` });
      button.addEventListener('click', () => this.showView(name));
      views.append(button);
      return button;
    });
    tabs.append(this.classicTab, this.analysisTab, views);

    const inputs = element('div', { className: 'analysis-inputs', id: 'AnalysisInputs' });
    this.rows = fixed.inputs.map((input, box) => {
      const row = inputRow(input, box, fixed.sliderSteps);
      inputs.append(row.caption, row.edit, row.unit, row.slider);
      row.edit.addEventListener('input', () => this.analyse());
      row.slider.addEventListener('input', () => this.analyse({ box, position: Number(row.slider.value) }));
      // a sweep follows the cell once the slider is let go: each of its runs is a grid run
      row.slider.addEventListener('change', () => this.analyse());
      return row;
    });
    this.status = element('p', { className: 'analysis-status', id: 'AnalysisStatus' });
    this.status.setAttribute('role', 'status');
    this.table = element('table', { className: 'figures', id: 'FiguresTable', tabIndex: -1 });
    this.reasons = element('ul', { className: 'figure-reasons', id: 'FigureReasons' });
    this.showAnswers = element('button', { type: 'button', className: 'show-answers', id: 'AnalysisShowAnswers', hidden: true });
    // a link that could not be read says so here until the reader changes something
    this.linkMessage = element('p', { className: 'analysis-status problem', id: 'AnalysisLinkMessage', hidden: true });
    this.linkMessage.setAttribute('role', 'alert');
    this.light = new LightPanel(ask, fixed.sliderSteps, (slider) => this.analyse(slider));
    this.sweep = new SweepPanel(ask, (runs) => {
      this.chart.setOverlays(runs);
      this.chart.draw();
    }, (sweep) => this.recordRun?.({ texts: this.texts(), conditions: this.light.conditions(), sweep }));
    const panels = element('div', { className: 'analysis-panels' });
    panels.append(this.linkMessage, inputs, this.status, this.light.element, this.showAnswers, this.table, this.reasons, this.sweep.element);
    panels.addEventListener('input', () => this.showLinkMessage(''));

    const chartArea = element('div', { className: 'chart-area' });
    const canvas = element('canvas', { id: 'AnalysisChart' });
    canvas.setAttribute('role', 'img');
    chartArea.append(canvas);
    this.chart = new AnalysisChart(canvas);
    new ResizeObserver(() => this.chart.draw()).observe(chartArea);

    const body = element('div', { className: 'analysis-body' });
    body.append(chartArea, panels);
    section.append(tabs, body);
    this.showTexts(fixed);
    for (const button of this.viewButtons) button.setAttribute('aria-pressed', String(button.id === `View_${this.view}`));
    this.lastStep = null;
  }

  // The fixed texts in the page's language, after it changed.
  showTexts(fixed = this.ask({ call: 'analysisInputs' })) {
    this.classicTab.textContent = fixed.classicTitle;
    this.analysisTab.textContent = fixed.title;
    fixed.inputs.forEach((input, box) => {
      this.rows[box].caption.textContent = input.name;
      this.rows[box].unit.textContent = input.unit;
      this.rows[box].slider.setAttribute('aria-label', input.name);
    });
    fixed.views.forEach(({ caption }, k) => {
      this.viewButtons[k].textContent = caption;
    });
    this.headers = fixed.headers;
    this.chart.canvas.setAttribute('aria-label', fixed.title);
    this.chart.setTexts(fixed);
    this.light?.showTexts();
    this.sweep?.showTexts();
    // the reasons under the table are the core's, in the language it now speaks
    if (this.shown) this.analyse();
  }

  // An exercise's figures wait behind the button until the student asks for them.
  hideFigures(hidden) {
    this.table.hidden = hidden;
    this.reasons.hidden = hidden;
    this.showAnswers.hidden = !hidden;
  }

  // One of the core's views, "iv", "pv" or "log", for the same cell.
  showView(name) {
    this.view = name;
    for (const button of this.viewButtons) button.setAttribute('aria-pressed', String(button.id === `View_${name}`));
    this.analyse();
    // the address follows the view as it follows the boxes
    this.section.dispatchEvent(new Event('input', { bubbles: true }));
  }

  showLinkMessage(message) {
    this.linkMessage.textContent = message;
    this.linkMessage.hidden = !message;
  }

  // What the address keeps of the analysis beside its inputs.
  linkState() {
    return { chart: this.view, conditions: this.light.conditions(), ...this.sweep.linkState() };
  }

  // What a link set of it: the chart's view, the conditions and the sweep, shown with its cell.
  setLinkState(state) {
    if (!state) return;
    if (state.chart) {
      this.view = state.chart;
      for (const button of this.viewButtons) button.setAttribute('aria-pressed', String(button.id === `View_${this.view}`));
    }
    this.light.set(state);
    this.sweep.setLinkState(state.sweep, state.plotted);
  }

  texts() {
    return this.rows.map((row) => row.edit.value);
  }

  setTexts(texts) {
    texts.forEach((text, box) => {
      this.rows[box].edit.value = text;
    });
    this.analyse();
  }

  // Asks the core for the cell of the boxes' texts, or of a slider's new position, and shows it.
  analyse(slider) {
    const started = performance.now();
    const conditions = this.light.conditions();
    const request = { call: 'analysis', texts: this.texts(), view: this.view, conditions };
    const lightSlider = slider?.lightSlider !== undefined;
    if (lightSlider) request.lightSlider = slider.lightSlider;
    else if (slider) request.slider = slider;
    const analysis = this.ask(request);
    const answered = performance.now();
    if (slider && !lightSlider) this.rows[slider.box].edit.value = analysis.texts[slider.box];
    this.light.show(analysis.conditions, lightSlider);
    this.rows.forEach((row, box) => {
      const marked = analysis.problem?.box === box;
      row.edit.toggleAttribute('aria-invalid', marked);
      row.edit.title = marked ? analysis.problem.reason : '';
    });
    if (analysis.problem) {
      this.status.textContent = `${this.rows[analysis.problem.box].caption.textContent}: ${analysis.problem.reason}`;
      this.status.classList.add('problem');
      return;
    }
    const seen = analysis.conditions?.problem;
    if (seen) {
      const caption = this.light.captionOf(seen.box);
      this.status.textContent = caption ? `${caption}: ${seen.reason}` : seen.reason;
      this.status.classList.add('problem');
      return;
    }
    this.status.textContent = '';
    this.status.classList.remove('problem');
    analysis.positions.forEach((position, box) => {
      if (!slider || box !== slider.box) this.rows[box].slider.value = position;
    });
    this.shown = analysis;
    if (!slider) {
      this.sweep.follow({ texts: analysis.texts, conditions: this.light.conditions(), view: this.view });
      this.chart.setOverlays(this.sweep.runs());
    }
    this.chart.show(analysis);
    this.showFigures(analysis.rows);
    this.lastStep = { core: answered - started, total: performance.now() - started };
  }

  // The figures table as the desktop's: the figure with its unit, exact, grid, and their
  // difference; the reason beside every figure the grid or the cell does not give.
  showFigures(rows) {
    const h = this.headers;
    const head = element('tr');
    for (const text of [h[0], h[2], h[3], h[4]]) head.append(element('th', { scope: 'col', textContent: text }));
    const lines = [head];
    const reasons = [];
    for (const row of rows) {
      const name = row.unit ? `${row.name} [${row.unit}]` : row.name;
      const line = element('tr');
      line.append(element('th', { scope: 'row', textContent: name }));
      for (const [text, reason] of [[row.exact, row.exactReason], [row.grid, row.gridReason], [row.difference, '']]) {
        const cell = element('td', { textContent: text, title: reason });
        if (reason) cell.classList.add('has-reason');
        line.append(cell);
      }
      lines.push(line);
      for (const reason of new Set([row.exactReason, row.gridReason].filter((r) => r))) {
        reasons.push(element('li', { textContent: `${row.name}: ${reason}` }));
      }
    }
    this.table.replaceChildren(...lines);
    this.reasons.replaceChildren(...reasons);
  }
}
