// The fit of a measured curve on the page: files opened or dropped are written into the core's
// file system and fitted by the core as helvarin-fit fits them; the view shows the fitted inputs
// with their standard errors, the fit's warnings and the residuals, fills the analysis's boxes
// with the fitted values, and exports helvarin-fit's JSON.
import { ResidualChart } from './residual_chart.js';

function element(tag, properties = {}) {
  return Object.assign(document.createElement(tag), properties);
}

const names = ['Jph', 'Jo', 'n', 'Rs', 'Rsh'];

export class MeasurementView {
  // `ask` is the core's call, `writeFile` writes into its file system, `useValues` takes the
  // analysis inputs' seven texts.
  constructor(container, ask, writeFile, useValues) {
    this.ask = ask;
    this.writeFile = writeFile;
    this.useValues = useValues;
    this.section = element('section', { className: 'measurement', id: 'Measurement' });
    this.openCaption = element('span');
    const open = element('label', { className: 'measurement-open', htmlFor: 'measurement-file' });
    this.file = element('input', {
      type: 'file', id: 'measurement-file', multiple: true, accept: '.txt,.csv,.tsv,.dat,.json',
    });
    open.append(this.openCaption, this.file);
    this.cellsCaption = element('label', { htmlFor: 'measurement-cells', className: 'measurement-cells' });
    this.cells = element('input', { type: 'number', id: 'measurement-cells', min: 1, step: 1, inputMode: 'numeric' });
    this.fitButton = element('button', { type: 'button', id: 'fit', disabled: true });
    this.useButton = element('button', { type: 'button', id: 'use-values', disabled: true });
    this.exportButton = element('button', { type: 'button', id: 'export-json', textContent: 'JSON', disabled: true });
    const actions = element('div', { className: 'measurement-actions' });
    const cells = element('span', { className: 'measurement-cells' });
    cells.append(this.cellsCaption, this.cells);
    actions.append(open, cells, this.fitButton, this.useButton, this.exportButton);
    this.status = element('p', { className: 'measurement-status', id: 'MeasurementStatus' });
    this.status.setAttribute('role', 'status');
    this.values = element('table', { className: 'fit-values', id: 'FitValues' });
    this.warnings = element('ul', { className: 'fit-warnings', id: 'FitWarnings' });
    const canvas = element('canvas', { id: 'ResidualChart' });
    canvas.setAttribute('role', 'img');
    this.residuals = new ResidualChart(canvas);
    this.section.append(actions, this.status, this.values, this.warnings, canvas);
    container.append(this.section);

    this.file.addEventListener('change', () => this.open([...this.file.files]));
    this.fitButton.addEventListener('click', () => this.fit());
    this.useButton.addEventListener('click', () => this.useValues(this.fitted.texts));
    this.exportButton.addEventListener('click', () => this.exportJson());
    this.names = [];
    this.fitted = null;
    this.lastFit = null;
    this.showTexts();
  }

  // A file dropped anywhere on the page opens as one chosen with the button.
  acceptDrops(target) {
    target.addEventListener('dragover', (event) => event.preventDefault());
    target.addEventListener('drop', (event) => {
      event.preventDefault();
      this.open([...event.dataTransfer.files]);
    });
  }

  showTexts() {
    this.texts = this.ask({ call: 'fitView' });
    this.openCaption.textContent = this.texts.open;
    this.fitButton.textContent = this.texts.fit;
    this.cellsCaption.textContent = this.texts.cells;
    this.cells.max = this.texts.mostCells;
    this.useButton.textContent = this.texts.use;
    this.residuals.setTexts(this.texts);
    if (this.names.length === 0) this.status.textContent = this.texts.none;
    if (this.fitted) this.show(this.fitted);
  }

  async open(files) {
    if (files.length === 0) return;
    this.names = [];
    for (const file of files) {
      const bytes = new Uint8Array(await file.arrayBuffer());
      this.writeFile(`${this.texts.folder}/${file.name}`, bytes);
      this.names.push(file.name);
    }
    this.status.textContent = this.names.join(', ');
    this.fitButton.disabled = false;
    this.fitted = null;
    this.clear();
  }

  clear() {
    this.values.replaceChildren();
    this.warnings.replaceChildren();
    this.residuals.show([]);
    this.useButton.disabled = true;
    this.exportButton.disabled = true;
  }

  fit() {
    const started = performance.now();
    const request = { call: 'fit', files: this.names };
    if (this.cells.value !== '') request.cells = Number(this.cells.value);
    const fitted = this.ask(request);
    this.lastFit = performance.now() - started;
    this.fitted = fitted;
    this.show(fitted);
  }

  show(fitted) {
    const { json } = fitted;
    if (json.error) {
      this.clear();
      this.exportButton.disabled = false;
      this.status.textContent = `${this.texts.cannot}: ${json.error.message}`;
      this.status.classList.add('problem');
      return;
    }
    this.status.classList.remove('problem');
    this.status.textContent = this.texts.rms.replace('%1', (100 * json.rms).toPrecision(3));
    const head = element('tr');
    for (const text of ['', this.texts.value, this.texts.error]) head.append(element('th', { scope: 'col', textContent: text }));
    const rows = names.map((name) => {
      const row = element('tr');
      row.append(element('th', { scope: 'row', textContent: name }),
        element('td', { textContent: json.inputs[name].value.toPrecision(6) }),
        // an error the data do not give is null, as helvarin-fit writes it
        element('td', { textContent: json.inputs[name].error?.toPrecision(3) ?? '－' }));
      return row;
    });
    this.values.replaceChildren(head, ...rows);
    this.warnings.replaceChildren(...json.warnings.map((text) => element('li', { textContent: `⚠ ${text}` })));
    this.residuals.show(fitted.residuals);
    this.useButton.disabled = false;
    this.exportButton.disabled = false;
  }

  // helvarin-fit's JSON of the files as the tool prints it, downloaded as a file.
  exportJson() {
    const blob = new Blob([this.fitted.jsonText], { type: 'application/json' });
    const link = element('a', { href: URL.createObjectURL(blob), download: 'helvarin-fit.json' });
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
  }
}
