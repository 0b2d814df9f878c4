// The notebook in the analysis view, as the desktop's notebook dock: runs recorded from the
// current cell, named, shown on the chart or hidden, removed; a new notebook, a .helvarin file
// opened or saved. The core keeps the runs and writes and reads the desktop's file; this panel
// shows them, keeps them in the browser at every change, and asks before runs that no file holds
// would be replaced.
import { NotebookKeeping } from './notebook_keeping.js';
import { showMessage } from './message_dialog.js';

function element(tag, properties = {}) {
  return Object.assign(document.createElement(tag), properties);
}

// The desktop's captions mark an access key with "&"; the page has none of those keys.
const plain = (caption) => caption.replace(/\(&.\)/, '').replace('&', '');

const dashes = { solid: [], dashed: [6, 4], dotted: [2, 3], dashDotted: [7, 3, 2, 3] };

// A question in an HTML dialog with the desktop's answers; resolves to the chosen answer's
// name, "cancel" when the dialog is closed by Escape.
function ask(dialog, caption, text, note, answers) {
  dialog.querySelector('.caption').textContent = caption;
  dialog.querySelector('.question').textContent = text;
  dialog.querySelector('.note').textContent = note;
  const buttons = dialog.querySelector('.answers');
  buttons.replaceChildren(...answers.map(([name, answerCaption]) => {
    const button = element('button', { type: 'button', value: name, textContent: plain(answerCaption) });
    button.id = `NotebookAnswer_${name}`;
    button.addEventListener('click', () => dialog.close(name));
    return button;
  }));
  return new Promise((resolve) => {
    dialog.returnValue = 'cancel';
    dialog.addEventListener('close', () => resolve(dialog.returnValue || 'cancel'), { once: true });
    dialog.showModal();
    buttons.firstChild.focus();
  });
}

export class NotebookPanel {
  // `ask` is the core's call; `cell` gives the texts and conditions a recorded run is made of;
  // `changed` is told when the runs' curves on the chart change.
  constructor(parent, askCore, cell, changed) {
    this.core = askCore;
    this.cell = cell;
    this.changed = changed;
    this.curves = new Map();
    this.section = element('section', { className: 'notebook', id: 'Notebook' });
    this.heading = element('h2', { className: 'notebook-title', id: 'NotebookTitle' });
    this.section.setAttribute('aria-labelledby', this.heading.id);
    const command = (id, action) => {
      const button = element('button', { type: 'button', id, className: 'notebook-command' });
      button.addEventListener('click', action);
      return button;
    };
    this.recordButton = command('RecordRun', () => this.record());
    this.newButton = command('NewNotebook', () => this.startNew());
    this.openButton = command('OpenNotebook', () => this.fileInput.click());
    this.saveButton = command('SaveNotebook', () => this.save());
    this.fileInput = element('input', { type: 'file', id: 'NotebookFile', accept: '.helvarin', hidden: true });
    this.fileInput.addEventListener('change', () => this.openFile());
    const commands = element('div', { className: 'notebook-commands' });
    commands.append(this.recordButton, this.newButton, this.openButton, this.saveButton, this.fileInput);
    this.table = element('table', { className: 'notebook-runs', id: 'NotebookRuns' });
    const scroller = element('div', { className: 'notebook-scroller' });
    scroller.append(this.table);
    this.section.append(this.heading, commands, scroller);
    parent.append(this.section);
    this.dialog = element('dialog', { id: 'NotebookDialog' });
    this.dialog.append(element('div', { className: 'caption' }), element('p', { className: 'question' }),
      element('p', { className: 'note' }), element('div', { className: 'answers' }));
    document.body.append(this.dialog);
    this.fileName = null;
    this.pending = 0;  // changes on their way to the browser's copy
    this.showTexts();
    this.follow(this.core({ call: 'notebookState' }));
  }

  // The runs the browser kept for this tab. A browser that keeps nothing for the page (no
  // IndexedDB or Web Locks, as in some private windows) has the browser ask before the page
  // closes with runs that no file holds, as the desktop asks when its autosave fails.
  async restore() {
    try {
      this.keeping = await NotebookKeeping.open();
    } catch {
      window.addEventListener('beforeunload', (event) => {
        if (this.state.unsaved) event.preventDefault();
      });
      return;
    }
    const own = await this.keeping.own();
    if (own) this.follow(this.core({ call: 'notebookRestore', text: own.file, saved: own.saved }), false);
  }

  // The runs that closed tabs and notebooks put aside left in the browser, each offered.
  async offerLeftRuns() {
    for (const left of this.keeping ? await this.keeping.left() : []) {
      const { question } = this.core({ call: 'notebookLeftQuestion', runs: left.unsavedRuns });
      const w = this.words;
      const answer = await ask(this.dialog, w.leftTitle, question, '', [['add', w.addLeft], ['later', w.later]]);
      if (answer !== 'add') continue;
      const added = this.core({ call: 'notebookAdd', text: left.file });
      if (added.unreadable) continue;
      await this.follow(added);
      await this.keeping.forget(left);
    }
    this.section.dataset.restored = 'true';
  }

  showTexts() {
    const w = this.core({ call: 'notebookWords' });
    this.words = w;
    this.heading.textContent = w.title;
    this.recordButton.textContent = w.record;
    this.recordButton.title = w.recordTip;
    this.newButton.textContent = plain(w.newNotebook);
    this.openButton.textContent = plain(w.open);
    this.saveButton.textContent = plain(w.save);
    if (this.state) this.change({ call: 'notebookRelabel' });
  }

  // After every change: the table, the chart's run curves, and the browser's copy.
  follow(state, keep = true) {
    this.state = state;
    this.curves.clear();
    this.showRuns();
    this.changed();
    this.section.dataset.runs = String(state.runs.length);
    if (!keep || !this.keeping) return Promise.resolve();
    this.pending += 1;
    return this.keeping.keep(state).then(() => {
      this.pending -= 1;
      this.section.dataset.kept = String(this.keeping.writes);
    });
  }

  change(request) {
    return this.follow(this.core(request));
  }

  showRuns() {
    const w = this.words;
    const head = element('tr');
    for (const text of ['', w.shown, w.name, ...w.inputs, ...w.figures, '']) {
      head.append(element('th', { scope: 'col', textContent: text }));
    }
    const rows = this.state.runs.map((run, index) => {
      const row = element('tr');
      const swatch = element('td', { className: 'run-colour' });
      swatch.style.setProperty('--run-colour', run.colour);
      swatch.dataset.style = run.style;
      const shown = element('input', { type: 'checkbox', checked: run.shown, className: 'run-shown' });
      shown.setAttribute('aria-label', `${w.shown}: ${run.name}`);
      shown.addEventListener('change', () => this.change({ call: 'notebookShow', index, shown: shown.checked }));
      const name = element('input', { type: 'text', value: run.name, className: 'run-name', spellcheck: false });
      name.setAttribute('aria-label', w.name);
      name.addEventListener('change', () => this.change({ call: 'notebookRename', index, name: name.value }));
      const remove = element('button', { type: 'button', className: 'run-remove', textContent: w.remove });
      remove.setAttribute('aria-label', `${w.remove}: ${run.name}`);
      remove.addEventListener('click', () => this.change({ call: 'notebookRemove', index }));
      const cell = (content) => {
        const td = element('td');
        td.append(content);
        return td;
      };
      row.append(swatch, cell(shown), cell(name));
      for (const text of [...run.inputs, ...run.results]) row.append(element('td', { className: 'run-value', textContent: text }));
      row.append(cell(remove));
      if (run.error) row.title = run.error;
      return row;
    });
    this.table.replaceChildren(head, ...rows);
    this.table.hidden = rows.length === 0;
  }

  // The current cell as a run, or a sweep of it as a group of runs when `sweep` is given (the
  // sweep panel's boxes: parameter, from, to, steps, logarithmic); the texts and conditions
  // default to the view's.
  record({ texts = this.cell.texts(), conditions = this.cell.conditions?.(), sweep } = {}) {
    const request = { call: 'notebookRecord', texts };
    if (conditions) request.conditions = conditions;
    if (sweep) request.sweep = sweep;
    const answer = this.core(request);
    if (answer.problem) {
      showMessage(this.words.title, answer.problem);
      return Promise.resolve();
    }
    return this.follow(answer);
  }

  // The shown runs' curves in a view of the chart: points, colour and dashes.
  runCurves(view) {
    if (!this.curves.has(view)) {
      const { overlays } = this.core({ call: 'notebookOverlays', view });
      this.curves.set(view, overlays.map((o) => ({ ...o, dashes: dashes[o.style] })));
    }
    return this.curves.get(view);
  }

  // Asks before runs that no file holds would be replaced: saved, kept in the browser for a
  // later opening to offer, or nothing done.
  async mayReplace() {
    if (!this.state.unsaved) return true;
    const w = this.words;
    const { question } = this.core({ call: 'notebookQuestion' });
    const answer = await ask(this.dialog, w.unsavedTitle, question, w.discardKeeps,
      [['save', w.saveAnswer], ['discard', w.discardAnswer], ['cancel', w.cancel]]);
    if (answer === 'save') {
      await this.save();
      return true;
    }
    if (answer === 'discard') {
      await this.keeping?.keepAside(this.state);
      return true;
    }
    return false;
  }

  async startNew() {
    if (!(await this.mayReplace())) return;
    this.fileName = null;
    await this.change({ call: 'notebookNew' });
  }

  // The notebook as a .helvarin file, downloaded; from then on the file holds its runs.
  save() {
    const blob = new Blob([this.state.file], { type: 'application/json' });
    const link = element('a', { href: URL.createObjectURL(blob), download: this.fileName ?? this.words.fileName });
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    return this.change({ call: 'notebookSaved' });
  }

  // A file that cannot be read is refused before anything is asked, and the notebook stays.
  async openFile() {
    const file = this.fileInput.files[0];
    this.fileInput.value = '';
    if (!file) return;
    const text = await file.text();
    const reading = this.core({ call: 'notebookRead', text });
    if (reading.unreadable) {
      showMessage(this.words.cannotOpen, reading.unreadable + this.words.openStays);
      return;
    }
    if (!(await this.mayReplace())) return;
    this.fileName = file.name;
    await this.change({ call: 'notebookOpen', text });
  }
}
