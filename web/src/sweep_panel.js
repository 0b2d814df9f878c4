// The sweep panel of the analysis: one input, the light or the cell temperature stepped from, to,
// in a number of points, linearly or logarithmically, over the cell the analysis shows; its runs'
// curves go on the analysis chart, a figure of them against what was swept on the panel's own
// chart, and what a light or temperature sweep teaches below it, all as the core makes them.
import { SweepChart } from './sweep_chart.js';

function element(tag, properties = {}) {
  return Object.assign(document.createElement(tag), properties);
}

export class SweepPanel {
  // `onRuns(runs)` puts the sweep's runs on the analysis chart when the panel itself changed them;
  // `onAdd(boxes)` keeps a sweep added by the reader, as the desktop's sweep adds its runs to the
  // notebook.
  constructor(ask, onRuns, onAdd) {
    this.ask = ask;
    this.onRuns = onRuns;
    this.onAdd = onAdd;
    this.element = element('section', { className: 'sweep-panel', id: 'SweepPanel' });
    this.title = element('h2', { className: 'panel-title' });
    const range = element('div', { className: 'sweep-row' });
    this.parameter = element('select', { id: 'SweepParameter' });
    this.fromWord = element('label', { htmlFor: 'SweepFrom' });
    this.from = element('input', { className: 'input-box sweep-end', id: 'SweepFrom', type: 'text', spellcheck: false, autocomplete: 'off' });
    this.toWord = element('label', { htmlFor: 'SweepTo' });
    this.to = element('input', { className: 'input-box sweep-end', id: 'SweepTo', type: 'text', spellcheck: false, autocomplete: 'off' });
    range.append(this.parameter, this.fromWord, this.from, this.toWord, this.to);
    const steps = element('div', { className: 'sweep-row' });
    this.stepsCaption = element('label', { htmlFor: 'SweepSteps' });
    this.steps = element('input', { className: 'input-box sweep-steps', id: 'SweepSteps', type: 'number', min: 2, step: 1 });
    this.logarithmic = element('input', { type: 'checkbox', id: 'SweepLog' });
    this.logCaption = element('label', { htmlFor: 'SweepLog', className: 'check' });
    const log = element('span', { className: 'follows' });
    log.append(this.logarithmic, this.logCaption);
    this.figureCaption = element('label', { htmlFor: 'SweepFigure' });
    this.figure = element('select', { id: 'SweepFigure' });
    this.button = element('button', { type: 'button', id: 'SweepButton', className: 'panel-button' });
    steps.append(this.stepsCaption, this.steps, log, this.figureCaption, this.figure, this.button);
    this.problem = element('p', { className: 'sweep-problem', id: 'SweepProblem', hidden: true });
    this.lesson = element('p', { className: 'sweep-lesson', id: 'SweepLesson' });
    const chartArea = element('div', { className: 'sweep-chart' });
    const canvas = element('canvas', { id: 'SweepChart' });
    canvas.setAttribute('role', 'img');
    chartArea.append(canvas);
    this.chart = new SweepChart(canvas);
    new ResizeObserver(() => this.chart.draw()).observe(chartArea);
    this.element.append(this.title, range, steps, this.problem, this.lesson, chartArea);

    this.showTexts();
    this.setBoxes(this.texts.first);
    this.figure.value = String(this.texts.plotted);
    this.parameter.addEventListener('change', () => {
      const typical = ask({ call: 'typicalSweep', parameter: Number(this.parameter.value) });
      if (typical) this.setBoxes(typical);
    });
    this.button.addEventListener('click', () => {
      this.shownSweep = true;
      this.element.dispatchEvent(new Event('input', { bubbles: true }));
      this.update();
      if (this.shown && !this.shown.problem) this.onAdd(this.boxes());
    });
    this.figure.addEventListener('change', () => {
      if (this.shownSweep) this.update();
    });
    this.cell = null;
    this.shownSweep = false;
  }

  showTexts() {
    const t = this.ask({ call: 'sweepTexts' });
    this.texts = t;
    this.title.textContent = t.title;
    const parameter = this.parameter.value || String(t.first.parameter);
    this.parameter.replaceChildren(...t.parameters.map((name, k) => element('option', { value: String(k), textContent: name })));
    this.parameter.value = parameter;
    this.fromWord.textContent = t.from;
    this.toWord.textContent = t.to;
    this.stepsCaption.textContent = t.points;
    this.steps.max = t.maxSteps;
    this.logCaption.textContent = t.logarithmic;
    this.figureCaption.textContent = t.figure;
    const figure = this.figure.value || String(t.plotted);
    this.figure.replaceChildren(...t.figures.map(({ caption }, k) => element('option', { value: String(k), textContent: caption })));
    this.figure.value = figure;
    this.button.textContent = t.add;
    this.chart.setTexts(t);
    this.chart.canvas.setAttribute('aria-label', t.title);
  }

  setBoxes({ parameter, from, to, steps, logarithmic }) {
    this.parameter.value = String(parameter);
    this.from.value = from;
    this.to.value = to;
    this.steps.value = String(steps);
    this.logarithmic.checked = logarithmic;
  }

  boxes() {
    return {
      parameter: Number(this.parameter.value),
      from: this.from.value,
      to: this.to.value,
      steps: Number(this.steps.value),
      logarithmic: this.logarithmic.checked,
    };
  }

  // The sweep and its figure for the address, or null while none is shown.
  linkState() {
    return this.shownSweep ? { sweep: this.boxes(), plotted: Number(this.figure.value) } : { sweep: null, plotted: Number(this.figure.value) };
  }

  // A link's sweep, shown once the cell is.
  setLinkState(sweep, plotted) {
    this.figure.value = String(plotted);
    if (!sweep) return;
    this.setBoxes(sweep);
    this.shownSweep = true;
  }

  // The cell of the analysis changed: a shown sweep follows it.
  follow(cell) {
    this.cell = cell;
    if (this.shownSweep) this.update(false);
  }

  // The runs' curves for the analysis chart; none while no sweep is shown or it has a problem.
  runs() {
    return this.shownSweep && this.shown && !this.shown.problem ? this.shown.runs : [];
  }

  update(notify = true) {
    if (!this.cell) return;
    const answer = this.ask({ call: 'sweep', ...this.cell, sweep: this.boxes(), figure: Number(this.figure.value) });
    this.shown = answer;
    this.problem.hidden = !answer.problem;
    this.problem.textContent = answer.problem ? answer.problem.reason : '';
    for (const [box, edit] of [['from', this.from], ['to', this.to]]) {
      edit.toggleAttribute('aria-invalid', answer.problem?.box === box);
    }
    if (!answer.problem) {
      this.lesson.textContent = answer.lesson ? answer.lesson.sentence : '';
      this.chart.show(answer);
    }
    if (notify) this.onRuns(this.runs());
  }
}
