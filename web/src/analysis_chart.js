// The analysis view's I–V chart on a canvas: the exact curve over the cell's span and the main
// window's grid points, with axes whose steps are 1, 2 or 5 times a power of ten.
const curveColour = 'rgb(0, 0, 160)';
const pointColour = 'rgb(255, 0, 0)';
const axisColour = '#404040';
const gridColour = '#dddddd';
const font = '13px "IPAPGothic", "Noto Sans CJK JP", sans-serif';

// About `count` round values from `low` to `high`.
function ticks(low, high, count) {
  const rough = (high - low) / count;
  const power = 10 ** Math.floor(Math.log10(rough));
  const step = [1, 2, 5, 10].map((m) => m * power).find((s) => s >= rough);
  const first = Math.ceil(low / step);
  const values = [];
  for (let k = first; k * step <= high + step * 1e-9; ++k) values.push(k * step);
  return { values, step };
}

const tickText = (value, step) => {
  const decimals = Math.max(0, -Math.floor(Math.log10(step) + 1e-9));
  return value.toFixed(decimals).replace(/^-(0\.?0*)$/, '$1');
};

export class AnalysisChart {
  constructor(canvas) {
    this.canvas = canvas;
    this.texts = { voltageAxis: '', currentAxis: '', exactCurve: '', gridPoints: '' };
    this.shown = null;
  }

  setTexts(texts) {
    this.texts = texts;
    this.draw();
  }

  show(analysis) {
    this.shown = analysis;
    this.draw();
  }

  // The visible span in volts and, over the curve's points within it, in milliamperes with a
  // margin, as the desktop's chart takes its range.
  ranges() {
    const { from, to, curve } = this.shown;
    let low = 0;
    let high = 0;
    for (const [V, I] of curve) {
      if (V >= from && V <= to) {
        low = Math.min(low, I);
        high = Math.max(high, I);
      }
    }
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
    const plot = { left: 64, right: width - 16, top: 30, bottom: height - 44 };
    const x = (V) => plot.left + ((V - range.left) / (range.right - range.left)) * (plot.right - plot.left);
    const y = (I) => plot.bottom - ((I - range.bottom) / (range.top - range.bottom)) * (plot.bottom - plot.top);

    const vTicks = ticks(range.left, range.right, Math.max(2, Math.floor((plot.right - plot.left) / 80)));
    const iTicks = ticks(range.bottom, range.top, Math.max(2, Math.floor((plot.bottom - plot.top) / 50)));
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
      g.fillText(tickText(I, iTicks.step), plot.left - 4, y(I));
    }
    g.strokeStyle = axisColour;
    g.strokeRect(plot.left + 0.5, plot.top + 0.5, plot.right - plot.left, plot.bottom - plot.top);
    if (range.bottom < 0 && range.top > 0) {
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
    g.fillText(this.texts.currentAxis, 0, 0);
    g.restore();

    g.save();
    g.beginPath();
    g.rect(plot.left, plot.top, plot.right - plot.left, plot.bottom - plot.top);
    g.clip();
    g.strokeStyle = curveColour;
    g.lineWidth = 2;
    g.beginPath();
    this.shown.curve.forEach(([V, I], k) => (k ? g.lineTo(x(V), y(I)) : g.moveTo(x(V), y(I))));
    g.stroke();
    g.fillStyle = pointColour;
    for (const [V, I] of this.shown.points) g.fillRect(x(V) - 1, y(I) - 1, 2, 2);
    g.restore();

    this.drawLegend(g, plot);
  }

  drawLegend(g, plot) {
    g.textAlign = 'left';
    g.textBaseline = 'middle';
    let at = plot.left;
    const middle = plot.top / 2;
    g.strokeStyle = curveColour;
    g.lineWidth = 2;
    g.beginPath();
    g.moveTo(at, middle);
    g.lineTo(at + 20, middle);
    g.stroke();
    g.fillStyle = axisColour;
    g.fillText(this.texts.exactCurve, at + 26, middle);
    at += 26 + g.measureText(this.texts.exactCurve).width + 20;
    g.fillStyle = pointColour;
    g.fillRect(at + 8, middle - 1.5, 3, 3);
    g.fillStyle = axisColour;
    g.fillText(this.texts.gridPoints, at + 20, middle);
  }
}
