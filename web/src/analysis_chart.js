// The analysis view's chart on a canvas, in the view the core placed the curves for: I–V and
// P–V with the exact curve over the cell's span and the main window's grid points, on axes whose
// steps are 1, 2 or 5 times a power of ten; |I|–V with the lit and the dark cell's currents and
// the diode's line on a logarithmic axis of whole decades.
const curveColour = 'rgb(0, 0, 160)';
const darkColour = 'rgb(110, 110, 110)';
const referenceColour = 'rgb(90, 90, 160)';
const pointColour = 'rgb(255, 0, 0)';
const axisColour = '#404040';
const gridColour = '#dddddd';
const font = '13px "IPAPGothic", "Noto Sans CJK JP", sans-serif';

// About `count` round values from `low` to `high`.
export function ticks(low, high, count) {
  const rough = (high - low) / count;
  const power = 10 ** Math.floor(Math.log10(rough));
  const step = [1, 2, 5, 10].map((m) => m * power).find((s) => s >= rough);
  const first = Math.ceil(low / step);
  const values = [];
  for (let k = first; k * step <= high + step * 1e-9; ++k) values.push(k * step);
  return { values, step };
}

// Whole decades from 10^low to 10^high, every one or every few so that about `count` remain.
function decades(low, high, count) {
  const every = Math.max(1, Math.ceil((high - low) / count));
  const values = [];
  for (let d = low; d <= high; d += every) values.push(10 ** d);
  return { values, step: every };
}

export const tickText = (value, step) => {
  const decimals = Math.max(0, -Math.floor(Math.log10(step) + 1e-9));
  return value.toFixed(decimals).replace(/^-(0\.?0*)$/, '$1');
};

export class AnalysisChart {
  constructor(canvas) {
    this.canvas = canvas;
    this.texts = { voltageAxis: '', currentAxis: '', exactCurve: '', gridPoints: '' };
    this.shown = null;
    this.overlays = [];
  }

  // A sweep's runs, each a curve in the view's units with its colour, drawn under the cell's own.
  setOverlays(runs) {
    this.overlays = runs;
  }

  setTexts(texts) {
    this.texts = texts;
    this.draw();
  }

  show(analysis) {
    this.shown = analysis;
    this.draw();
  }

  // The visible span in volts and the range of the view's values over the curves' points
  // within it, as the desktop's chart takes them.
  ranges() {
    const { from, to, view } = this.shown;
    const within = (curve) => curve.filter(([V]) => V >= from && V <= to).map(([, y]) => y);
    const values = within(this.shown.curve);
    values.push(...within(this.shown.reference));
    if (view !== 'log') for (const run of this.overlays) values.push(...within(run.curve));
    if (view === 'log') {
      values.push(...within(this.shown.dark));
      let low = Math.min(...values, Infinity);
      let high = Math.max(...values, 0);
      if (this.shown.diode.length) low = Math.min(low, this.shown.saturation);
      if (!(high > 0)) {
        high = 1;
        low = 1e-3;
      }
      low = Math.max(low, high * 1e-12);
      return { left: from, right: to, bottom: Math.floor(Math.log10(low)), top: Math.ceil(Math.log10(high)), log: true };
    }
    if (view === 'pv') {
      let high = Math.max(0, ...values);
      if (high <= 0) high = 1;
      return { left: from, right: to, bottom: -0.15 * high, top: 1.15 * high };
    }
    const low = Math.min(0, ...values);
    const high = Math.max(0, ...values);
    const pad = 0.06 * Math.max(high - low, 1e-12);
    return { left: from, right: to, bottom: low - pad, top: high + pad };
  }

  draw() {
    const { canvas } = this;
    const ratio = window.devicePixelRatio || 1;
    const width = canvas.clientWidth;
    const height = canvas.clientHeight;
    if (canvas.width !== Math.round(width * ratio) || canvas.height !== Math.round(height * ratio)) {
      canvas.width = Math.round(width * ratio);
      canvas.height = Math.round(height * ratio);
    }
    const g = canvas.getContext('2d');
    g.setTransform(ratio, 0, 0, ratio, 0, 0);
    g.clearRect(0, 0, width, height);
    if (!this.shown || width < 50 || height < 50) return;
    g.font = font;
    const range = this.ranges();
    const legend = this.legend(g, 64, width - 16);
    const plot = { left: 64, right: width - 16, top: 12 + 18 * legend.rows, bottom: height - 44 };
    const x = (V) => plot.left + ((V - range.left) / (range.right - range.left)) * (plot.right - plot.left);
    const along = (value) => (range.log ? Math.log10(value) : value);
    const y = (value) => plot.bottom - ((along(value) - range.bottom) / (range.top - range.bottom)) * (plot.bottom - plot.top);

    const vTicks = ticks(range.left, range.right, Math.max(2, Math.floor((plot.right - plot.left) / 80)));
    const iTicks = range.log
      ? decades(range.bottom, range.top, Math.max(2, Math.floor((plot.bottom - plot.top) / 30)))
      : ticks(range.bottom, range.top, Math.max(2, Math.floor((plot.bottom - plot.top) / 50)));
    g.lineWidth = 1;
    g.strokeStyle = gridColour;
    g.fillStyle = axisColour;
    g.textAlign = 'center';
    g.textBaseline = 'top';
    for (const V of vTicks.values) {
      g.beginPath();
      g.moveTo(Math.round(x(V)) + 0.5, plot.top);
      g.lineTo(Math.round(x(V)) + 0.5, plot.bottom);
      g.stroke();
      g.fillText(tickText(V, vTicks.step), x(V), plot.bottom + 4);
    }
    g.textAlign = 'right';
    g.textBaseline = 'middle';
    for (const I of iTicks.values) {
      g.beginPath();
      g.moveTo(plot.left, Math.round(y(I)) + 0.5);
      g.lineTo(plot.right, Math.round(y(I)) + 0.5);
      g.stroke();
      g.fillText(range.log ? I.toExponential(0) : tickText(I, iTicks.step), plot.left - 4, y(I));
    }
    g.strokeStyle = axisColour;
    g.strokeRect(plot.left + 0.5, plot.top + 0.5, plot.right - plot.left, plot.bottom - plot.top);
    if (!range.log && range.bottom < 0 && range.top > 0) {
      g.beginPath();
      g.moveTo(plot.left, Math.round(y(0)) + 0.5);
      g.lineTo(plot.right, Math.round(y(0)) + 0.5);
      g.stroke();
    }
    g.textAlign = 'center';
    g.textBaseline = 'bottom';
    g.fillText(this.texts.voltageAxis, (plot.left + plot.right) / 2, height - 4);
    g.save();
    g.translate(14, (plot.top + plot.bottom) / 2);
    g.rotate(-Math.PI / 2);
    g.textBaseline = 'middle';
    const axes = { iv: this.texts.currentAxis, pv: this.texts.powerAxis, log: this.texts.magnitudeAxis };
    g.fillText(axes[this.shown.view], 0, 0);
    g.restore();

    g.save();
    g.beginPath();
    g.rect(plot.left, plot.top, plot.right - plot.left, plot.bottom - plot.top);
    g.clip();
    const line = (curve, colour, width) => {
      g.strokeStyle = colour;
      g.lineWidth = width;
      g.beginPath();
      curve.forEach(([V, value], k) => (k ? g.lineTo(x(V), y(value)) : g.moveTo(x(V), y(value))));
      g.stroke();
    };
    for (const run of this.overlays) line(range.log ? run.curve.filter(([, value]) => value > 0) : run.curve, run.colour, 1.5);
    // the notebook's shown runs under the cell's own curve
    for (const run of this.runCurves?.(this.shown.view) ?? []) {
      g.setLineDash(run.dashes);
      line(run.points, run.colour, 1.5);
    }
    g.setLineDash([6, 4]);
    line(this.shown.reference, referenceColour, 1.2);
    g.setLineDash([]);
    line(this.shown.curve, curveColour, 2);
    if (range.log) {
      line(this.shown.dark, darkColour, 2);
      line(this.shown.diode, darkColour, 1);
    }
    g.fillStyle = pointColour;
    for (const [V, I] of this.shown.points) g.fillRect(x(V) - 1, y(I) - 1, 2, 2);
    g.restore();

    this.drawLegend(g, legend.placed);
  }

  // The legend above the plot, one entry after another: a line or a dot, and its name.
  // The legend's entries placed above the plot, one after another, in as many rows as they need.
  legend(g, left, right) {
    const entries = this.shown.view === 'log'
      ? [[curveColour, 2, this.texts.litCurve], [darkColour, 2, this.texts.darkCurve], [darkColour, 1, this.texts.diodeLine]]
      : [[curveColour, 2, this.texts.exactCurve], [pointColour, 0, this.texts.gridPoints]];
    if (this.shown.reference.length) entries.push([referenceColour, 1.2, this.texts.referenceCurve, true]);
    if (this.overlays.length) entries.push([this.overlays[0].colour, 1.5, this.texts.sweep]);
    const placed = [];
    let at = left;
    let row = 0;
    for (const [colour, width, name, dashed] of entries) {
      const size = 26 + g.measureText(name).width;
      if (at > left && at + size > right) {
        at = left;
        row += 1;
      }
      placed.push({ colour, width, name, dashed, x: at, y: 15 + 18 * row });
      at += size + 20;
    }
    return { placed, rows: row + 1 };
  }

  // The legend: a line or a dot, and its name.
  drawLegend(g, placed) {
    g.textAlign = 'left';
    g.textBaseline = 'middle';
    for (const { colour, width, name, dashed, x: at, y: middle } of placed) {
      if (width > 0) {
        g.strokeStyle = colour;
        g.lineWidth = width;
        g.setLineDash(dashed ? [6, 4] : []);
        g.beginPath();
        g.moveTo(at, middle);
        g.lineTo(at + 20, middle);
        g.stroke();
        g.setLineDash([]);
      } else {
        g.fillStyle = colour;
        g.fillRect(at + 9, middle - 1.5, 3, 3);
      }
      g.fillStyle = axisColour;
      g.fillText(name, at + 26, middle);
    }
  }
}
