// The sweep panel's chart: a figure of the sweep's runs against what was swept, the exact figure
// as a line and the grid's as points, and the line a lesson fitted, on a linear or logarithmic
// axis as the core chose it.
const exactColour = 'rgb(0, 0, 160)';
const gridColour = 'rgb(255, 0, 0)';
const lineColour = 'rgb(0, 130, 0)';
const axisColour = '#404040';
const ruleColour = '#dddddd';
const font = '12px "IPAPGothic", "Noto Sans CJK JP", sans-serif';

function ticks(low, high, count) {
  const rough = (high - low) / count;
  const power = 10 ** Math.floor(Math.log10(rough));
  const step = [1, 2, 5, 10].map((m) => m * power).find((s) => s >= rough);
  const values = [];
  for (let k = Math.ceil(low / step); k * step <= high + step * 1e-9; ++k) values.push(k * step);
  return values;
}

const shortNumber = (value) => Number(value.toPrecision(4)).toString();

export class SweepChart {
  constructor(canvas) {
    this.canvas = canvas;
    this.shown = null;
    this.texts = {};
  }

  setTexts(texts) {
    this.texts = texts;
    this.draw();
  }

  show(sweep) {
    this.shown = sweep;
    this.draw();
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
    if (width < 50 || height < 50) return;
    g.font = font;
    g.fillStyle = axisColour;
    g.textAlign = 'center';
    g.textBaseline = 'top';
    const title = this.shown ? this.shown.title : this.texts.none;
    g.fillText(title ?? '', width / 2, 2, width - 8);
    const against = this.shown?.against;
    if (!against) return;
    const legend = this.legend(g, 56, width - 12);
    const plot = { left: 56, right: width - 12, top: 24 + 16 * legend.rows, bottom: height - 36 };
    const pad = against.high > against.low ? 0.08 * (against.high - against.low) : Math.max(Math.abs(against.high) * 0.05, 1e-3);
    const low = against.low - pad;
    const high = against.high + pad;
    const log = against.logarithmic;
    const xLow = log ? Math.log10(against.xLow) : against.xLow;
    const xHigh = log ? Math.log10(against.xHigh) : (against.xHigh > against.xLow ? against.xHigh : against.xLow + 1);
    const x = (value) => plot.left + (((log ? Math.log10(value) : value) - xLow) / (xHigh - xLow)) * (plot.right - plot.left);
    const y = (value) => plot.bottom - ((value - low) / (high - low)) * (plot.bottom - plot.top);
    g.lineWidth = 1;
    g.strokeStyle = ruleColour;
    const xTicks = log
      ? ticks(Math.floor(xLow), Math.ceil(xHigh), Math.ceil(xHigh) - Math.floor(xLow)).map((d) => 10 ** d)
        .flatMap((decade) => [1, 2, 5].map((m) => m * decade)).filter((v) => v >= against.xLow * (1 - 1e-9) && v <= against.xHigh * (1 + 1e-9))
      : ticks(xLow, xHigh, Math.max(2, Math.floor((plot.right - plot.left) / 70)));
    g.textBaseline = 'top';
    for (const value of xTicks) {
      g.beginPath();
      g.moveTo(Math.round(x(value)) + 0.5, plot.top);
      g.lineTo(Math.round(x(value)) + 0.5, plot.bottom);
      g.stroke();
      // a label at either end stays whole inside the canvas
      const label = shortNumber(value);
      const half = g.measureText(label).width / 2;
      g.fillText(label, Math.min(Math.max(x(value), half + 1), width - half - 1), plot.bottom + 3);
    }
    g.textAlign = 'right';
    g.textBaseline = 'middle';
    for (const value of ticks(low, high, Math.max(2, Math.floor((plot.bottom - plot.top) / 40)))) {
      g.beginPath();
      g.moveTo(plot.left, Math.round(y(value)) + 0.5);
      g.lineTo(plot.right, Math.round(y(value)) + 0.5);
      g.stroke();
      g.fillText(shortNumber(value), plot.left - 4, y(value));
    }
    g.strokeStyle = axisColour;
    g.strokeRect(plot.left + 0.5, plot.top + 0.5, plot.right - plot.left, plot.bottom - plot.top);
    g.textAlign = 'center';
    g.textBaseline = 'bottom';
    g.fillText(against.axis, (plot.left + plot.right) / 2, height - 2);
    g.save();
    g.translate(12, (plot.top + plot.bottom) / 2);
    g.rotate(-Math.PI / 2);
    g.textBaseline = 'middle';
    g.fillText(against.figure, 0, 0);
    g.restore();

    g.save();
    g.beginPath();
    g.rect(plot.left, plot.top, plot.right - plot.left, plot.bottom - plot.top);
    g.clip();
    const line = (points, colour, dashed) => {
      g.strokeStyle = colour;
      g.lineWidth = dashed ? 1.5 : 2;
      g.setLineDash(dashed ? [6, 4] : []);
      g.beginPath();
      points.forEach(([a, b], k) => (k ? g.lineTo(x(a), y(b)) : g.moveTo(x(a), y(b))));
      g.stroke();
      g.setLineDash([]);
    };
    line(against.exact, exactColour, false);
    if (this.shown.lesson) line(this.shown.lesson.line, lineColour, true);
    g.fillStyle = gridColour;
    for (const [a, b] of against.grid) {
      g.beginPath();
      g.arc(x(a), y(b), 3, 0, 2 * Math.PI);
      g.fill();
    }
    g.restore();
    this.drawLegend(g, legend.placed);
  }

  // The legend's entries under the title, in as many rows as they need.
  legend(g, left, right) {
    const entries = [[exactColour, false, this.texts.exact], [gridColour, null, this.texts.grid]];
    if (this.shown.lesson) entries.push([lineColour, true, this.texts.line]);
    const placed = [];
    let at = left;
    let row = 0;
    for (const [colour, dashed, name] of entries) {
      const size = 20 + g.measureText(name).width;
      if (at > left && at + size > right) {
        at = left;
        row += 1;
      }
      placed.push({ colour, dashed, name, x: at, y: 26 + 16 * row });
      at += size + 14;
    }
    return { placed, rows: row + 1 };
  }

  drawLegend(g, placed) {
    g.textAlign = 'left';
    g.textBaseline = 'middle';
    for (const { colour, dashed, name, x: at, y: middle } of placed) {
      if (dashed === null) {
        g.fillStyle = colour;
        g.beginPath();
        g.arc(at + 8, middle, 3, 0, 2 * Math.PI);
        g.fill();
      } else {
        g.strokeStyle = colour;
        g.lineWidth = 2;
        g.setLineDash(dashed ? [6, 4] : []);
        g.beginPath();
        g.moveTo(at, middle);
        g.lineTo(at + 16, middle);
        g.stroke();
        g.setLineDash([]);
      }
      g.fillStyle = axisColour;
      g.fillText(name, at + 20, middle);
    }
  }
}
