// The classic window on the page: the desktop's layout, its "Go!" run through the core, its
// chart drawn by the desktop's canvas rules.
import { AnalysisView } from './analysis_view.js';
import { ClassicCanvas, clRed, drawChartFrame } from './classic_canvas.js';
import { buildClassicWindow, buildLanguageChoice, cssFont, fitToScreen, showCaptions } from './classic_window.js';
import { startCore } from './core.js';
import { chosenLanguage, decimalSeparator, rememberLanguage } from './language.js';
import { readLessonLink, reopenOnNewLink, showInAddress } from './lesson_link.js';
import { MeasurementView } from './measurement_view.js';
import { initMessages, showMessage } from './message_dialog.js';
import { ModuleView } from './module_view.js';
import { NotebookPanel } from './notebook_panel.js';

/* global CIRCUIT_PICTURE */
const inputs = ['Edit1', 'Edit2', 'Edit3', 'Edit4', 'Edit5', 'Edit6', 'Edit7'];
const boxes = { Voc: 'Edit8', Isc: 'Edit9', Pmax: 'Edit10', Vmax: 'Edit11', Imax: 'Edit12', FF: 'Edit13', Eta: 'Edit14', Roc: 'Edit15', Rsc: 'Edit16' };

async function start() {
  const ask = await startCore();
  ask({ call: 'useDecimalSeparator', separator: decimalSeparator(navigator.language) });
  let layout = ask({ call: 'classicWindow' });
  layout = ask({ call: 'useLanguage', language: chosenLanguage(layout.languages) });
  const lesson = readLessonLink(ask);
  if (lesson.language && lesson.language !== layout.language) {
    layout = ask({ call: 'useLanguage', language: lesson.language });
  }
  document.documentElement.lang = layout.language;
  const form = document.getElementById('Form1');
  let canvas;
  let labelCells = [];
  const blit = () => controls.PaintBox1.getContext('2d').putImageData(canvas.image, 0, 0);
  // Draws the bare frame and records the box's size and axis position in the core, from which
  // the next run takes its plot scales.
  const drawChart = () => {
    labelCells = drawChartFrame(canvas, ask({ call: 'chartFrame' }));
    blit();
  };
  let figuresHidden = Boolean(lesson.hideFigures);
  let view = lesson.view ?? 'classic';
  // The address holds the inputs of the view shown, so that its link opens what the reader sees.
  const followInAddress = () => showInAddress(ask, {
    texts: view === 'analysis' ? analysis.texts() : inputs.map((id) => controls[id].value),
    language: layout.language,
    hideFigures: figuresHidden,
    view,
    ...(view === 'module' ? { layout: module.layout() } : {}),
    ...(view === 'analysis' ? { analysis: analysis.linkState() } : {}),
  });
  // Another language changes every caption and the core's next messages, and keeps what the
  // reader typed and the curves drawn.
  const changeLanguage = (name) => {
    layout = ask({ call: 'useLanguage', language: name });
    document.documentElement.lang = layout.language;
    rememberLanguage(name);
    showCaptions(layout);
    analysis.showTexts();
    measurement.showTexts();
    notebook.showTexts();
    analysisLanguage.querySelector('span').textContent = layout.languageCaption;
    analysisLanguage.querySelector('select').value = layout.language;
    showAnswers.textContent = layout.showAnswers;
    analysis.showAnswers.textContent = layout.showAnswers;
    module.showTexts();
    module.setClassicTitle(layout.title);
    moduleLanguage.querySelector('span').textContent = layout.languageCaption;
    moduleLanguage.querySelector('select').value = layout.language;
    followInAddress();
  };
  // The analysis opens on the classic window's cell, as the desktop's menu item opens it.
  const openAnalysis = () => {
    analysis.setTexts(inputs.map((id) => controls[id].value));
    showView('analysis');
  };
  // The module view opens on the classic window's cell, keeping its layout and shade.
  const openModule = () => {
    showView('module');
    module.setCell(inputs.map((id) => controls[id].value));
  };
  const controls = buildClassicWindow(form, layout, CIRCUIT_PICTURE, drawChart, openAnalysis, openModule, changeLanguage);
  fitToScreen(form, layout);
  initMessages();

  // A link made for an exercise hides the nine figures until the student asks for them.
  const showAnswers = document.createElement('button');
  showAnswers.type = 'button';
  showAnswers.id = 'ShowAnswers';
  showAnswers.textContent = layout.showAnswers;
  controls.GroupBox2.append(showAnswers);
  const hideFigures = (hidden) => {
    figuresHidden = hidden;
    controls.GroupBox2.classList.toggle('answers-hidden', hidden);
    showAnswers.hidden = !hidden;
    analysis?.hideFigures(hidden);
  };
  let analysis;
  hideFigures(figuresHidden);
  let heldMessage = '';
  const showFigures = (focused) => {
    hideFigures(false);
    followInAddress();
    focused.focus();
    if (heldMessage) showMessage(layout.title, heldMessage);
    heldMessage = '';
  };
  showAnswers.addEventListener('click', () => showFigures(controls.Edit8));

  const face = getComputedStyle(document.documentElement).getPropertyValue('--face').trim();
  const rgb = (hex) => [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));
  const paintBox = layout.controls.find((c) => c.name === 'PaintBox1');
  canvas = new ClassicCanvas(paintBox.width, paintBox.height, cssFont(paintBox.font), [0, 0, 0], rgb(face));
  await document.fonts.ready;
  drawChart();

  ask({ call: 'defaultTexts' }).forEach((text, i) => {
    controls[inputs[i]].value = lesson.texts?.[i] ?? text;
  });
  for (const id of inputs) controls[id].addEventListener('input', followInAddress);
  for (const id of Object.values(boxes)) controls[id].value = '0';

  const section = document.getElementById('Analysis');
  analysis = new AnalysisView(section, ask, () => showView('classic'));
  const analysisLanguage = buildLanguageChoice(layout, changeLanguage, 'AnalysisLanguage');
  section.querySelector('.view-tabs').append(analysisLanguage);
  analysis.showAnswers.textContent = layout.showAnswers;
  analysis.showAnswers.addEventListener('click', () => showFigures(analysis.table));
  analysis.hideFigures(figuresHidden);
  analysis.setLinkState(lesson.analysis);
  analysis.setTexts(inputs.map((id) => controls[id].value));
  const measurement = new MeasurementView(section.querySelector('.analysis-panels'), ask, ask.writeFile, (texts) => {
    analysis.setTexts(texts);
    followInAddress();
  });
  measurement.acceptDrops(section);
  const notebook = new NotebookPanel(section.querySelector('.analysis-panels'), ask,
    { texts: () => analysis.texts(), conditions: () => analysis.light.conditions() }, () => analysis.chart.draw());
  analysis.chart.runCurves = (chartView) => notebook.runCurves(chartView);
  // what the view's added sweeps are kept by, as a group of runs: { texts, conditions, sweep }
  analysis.recordRun = (run) => notebook.record(run);
  // its boxes and sliders answer first, then the address follows them
  section.addEventListener('input', followInAddress);
  const moduleSection = document.getElementById('Module');
  const module = new ModuleView(moduleSection, ask, () => showView('classic'), () => followInAddress());
  module.setClassicTitle(layout.title);
  const moduleLanguage = buildLanguageChoice(layout, changeLanguage, 'ModuleLanguage');
  moduleSection.querySelector('.view-tabs').append(moduleLanguage);
  // The shown view's JSON export, the fit's or the module's, answers to the one id scripts know.
  const showExport = () => {
    for (const [shown, button] of [['analysis', measurement.exportButton], ['module', module.exportButton]]) {
      if (view === shown) button.id = 'export-json';
      else button.removeAttribute('id');
    }
  };
  function showView(shown) {
    view = shown;
    form.hidden = view !== 'classic';
    section.hidden = view !== 'analysis';
    moduleSection.hidden = view !== 'module';
    showExport();
    if (view === 'analysis') analysis.chart.draw();
    followInAddress();
  }
  form.hidden = view !== 'classic';
  section.hidden = view !== 'analysis';
  moduleSection.hidden = view !== 'module';
  showExport();
  // a link's module, which the core has checked, or the link's cell in the module shown
  if (lesson.layout) module.openLayout(lesson.layout);
  else if (view === 'module') module.setCell(inputs.map((id) => controls[id].value));

  controls.Button1.addEventListener('click', () => {
    const run = ask({ call: 'go', texts: inputs.map((id) => controls[id].value) });
    heldMessage = '';
    for (const [, , x, y] of run.points) canvas.Pixels(x, y, clRed);
    blit();
    for (const name of run.written) controls[boxes[name]].value = run.boxes[name];
    if (run.expOverflow) showMessage(layout.reportCaption, layout.expOverflowReport);
    if (run.error) {
      showMessage(layout.title, run.error.displayed);
    } else if (run.undeterminedMessage) {
      // it tells the exact figures, which wait with the boxes while they are hidden
      if (figuresHidden) heldMessage = run.undeterminedMessage;
      else showMessage(layout.title, run.undeterminedMessage);
    }
  });
  controls.Button2.addEventListener('click', () => window.close());
  reopenOnNewLink();

  // What the browser tests read: the label cells, where each renderer draws its own glyphs.
  window.helvarinPage = {
    labelCells: () => labelCells,
    analysisStep: () => analysis.lastStep,
    analysisShown: () => analysis.shown,
    sweepShown: () => analysis.sweep.shown,
    lastFit: () => measurement.lastFit,
    moduleStep: () => module.lastStep,
    moduleShown: () => module.state,
    moduleVoltageX: (V) => module.chart.pointAt(V),
    moduleCellCentre: (k) => module.map.cellCentre(k),
    notebook,
  };
  if (!form.hidden) controls.Edit1.focus();
  // A link that sets inputs opens with their run done, as the teacher saw it; one that cannot be
  // read says so in the view it opens and opens the page as it is without a link. The analysis
  // shows its own figures, and the classic window's messages would cover it.
  if (lesson.unreadable && view === 'analysis') {
    analysis.showLinkMessage(lesson.unreadable);
  } else if (lesson.unreadable) {
    showMessage(layout.title, lesson.unreadable);
  } else if (view === 'classic' && lesson.texts.some((text) => text !== null)) {
    controls.Button1.click();
  }
  // the runs this tab kept come back before the page is used; the offers of others' follow
  await notebook.restore();
  form.setAttribute('aria-busy', 'false');
  section.setAttribute('aria-busy', 'false');
  moduleSection.setAttribute('aria-busy', 'false');
  await notebook.offerLeftRuns();
}

start();
