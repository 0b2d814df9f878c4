// The array's I–V curve (current delivered, left axis) and P–V curve (right axis) on a canvas,
// every maximum of the power with the global one starred, and the operating point, which a
// pointer drags along the curve.
import { ticks, tickText } from './analysis_chart.js';

const currentColour = 'rgb(51, 34, 136)';
const powerColour = 'rgb(17, 119, 51)';
const maximaColour = 'rgb(221, 170, 51)';
const globalColour = 'rgb(204, 51, 17)';
const axisColour = '#404040';
const gridColour = '#dddddd';
const font = '13px "IPAPGothic", "Noto Sans CJK JP", sans-serif';

function star(g, x, y, outer) {
  g.beginPath();
  for (let k = 0; k < 10; ++k) {
    const r = k % 2 === 0 ? outer : outer * 0.45;
    const angle = -Math.PI / 2 + (k * Math.PI) / 5;
    g.lineTo(x + r * Math.cos(angle), y + r * Math.sin(angle));
  }
  g.closePath();
  g.fill();
}

export class ModuleChart {
  // `onVoltage(V)` is told each voltage the pointer drags the operating point to.
  constructor(canvas, onVoltage) {
    this.canvas = canvas;
    this.texts = {};
    this.curve = [];
    this.figures = null;
    this.operating = null;
    let dragging = null;
    const voltage = (event) => {
      const { plot, right } = this.frame;
      const share = (event.offsetX - plot.left) / (plot.right - plot.left);
      return Math.min(Math.max(share * right, 0), this.figures.Voc);
    };
    canvas.addEventListener('pointerdown', (event) => {
      if (!this.frame || event.button !== 0) return;
      const { plot } = this.frame;
      if (event.offsetX < plot.left || event.offsetX > plot.right || event.offsetY < plot.top || event.offsetY > plot.bottom) return;
      event.preventDefault();
      canvas.setPointerCapture(event.pointerId);
      dragging = event.pointerId;
      onVoltage(voltage(event));
    });
    canvas.addEventListener('pointermove', (event) => {
      if (dragging === event.pointerId) onVoltage(voltage(event));
    });
    const end = (event) => {
      if (dragging === event.pointerId) dragging = null;
    };
    canvas.addEventListener('pointerup', end);
    canvas.addEventListener('pointercancel', end);
  }

  setTexts(texts) {
    this.texts = texts;
    this.draw();
  }

  // A new curve with its figures, or, without a curve, the same curve's new operating point.
  show({ curve, figures, operating }) {
    if (curve) this.curve = curve;
    this.figures = figures;
    this.operating = operating;
    this.draw();
  }

  // Where the operating point is drawn on the P–V curve, for the tests' pointer.
  pointAt(V) {
    const { plot, right } = this.frame;
    return plot.left + (V / right) * (plot.right - plot.left);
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
    this.frame = null;
    if (!this.figures || width < 120 || height < 120) return;
    g.font = font;
    const { Voc, mpp } = this.figures;
    const right = Voc > 0 ? Voc * 1.02 : 1;
    const topCurrent = Math.max(0, ...this.curve.map(([, I]) => I));
    const currentTop = topCurrent > 0 ? topCurrent * 1.1 : 1;
    const powerTop = mpp.P > 0 ? mpp.P * 1.15 : 1;
    const plot = { left: 76, right: width - 76, top: 12 + 20 * this.legendPlaces(g, width).rows, bottom: height - 44 };
    this.frame = { plot, right };
    const x = (V) => plot.left + (V / right) * (plot.right - plot.left);
    const yI = (I) => plot.bottom - (I / currentTop) * (plot.bottom - plot.top);
    const yP = (P) => plot.bottom - (P / powerTop) * (plot.bottom - plot.top);

    const vTicks = ticks(0, right, Math.max(3, Math.floor((plot.right - plot.left) / 80)));
    const rows = Math.max(2, Math.floor((plot.bottom - plot.top) / 50));
    const iTicks = ticks(0, currentTop, rows);
    const pTicks = ticks(0, powerTop, rows);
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
    g.textBaseline = 'middle';
    for (const I of iTicks.values) {
      g.beginPath();
      g.moveTo(plot.left, Math.round(yI(I)) + 0.5);
      g.lineTo(plot.right, Math.round(yI(I)) + 0.5);
      g.stroke();
      g.fillStyle = currentColour;
      g.textAlign = 'right';
      g.fillText(tickText(I, iTicks.step), plot.left - 4, yI(I));
    }
    g.fillStyle = powerColour;
    g.textAlign = 'left';
    for (const P of pTicks.values) g.fillText(tickText(P, pTicks.step), plot.right + 4, yP(P));
    g.strokeStyle = axisColour;
    g.strokeRect(plot.left + 0.5, plot.top + 0.5, plot.right - plot.left, plot.bottom - plot.top);
    g.fillStyle = axisColour;
    g.textAlign = 'center';
    g.textBaseline = 'bottom';
    g.fillText(this.texts.voltageAxis, (plot.left + plot.right) / 2, height - 4);
    const sideways = (text, at, colour, turn) => {
      g.save();
      g.translate(at, (plot.top + plot.bottom) / 2);
      g.rotate(turn);
      g.textBaseline = 'middle';
      g.fillStyle = colour;
      g.fillText(text, 0, 0);
      g.restore();
    };
    sideways(this.texts.currentAxis, 12, currentColour, -Math.PI / 2);
    sideways(this.texts.powerAxis, width - 12, powerColour, Math.PI / 2);

    g.save();
    g.beginPath();
    g.rect(plot.left, plot.top, plot.right - plot.left, plot.bottom - plot.top);
    g.clip();
    const line = (y, k, colour) => {
      g.strokeStyle = colour;
      g.lineWidth = 2;
      g.beginPath();
      this.curve.forEach((p, n) => (n ? g.lineTo(x(p[0]), y(p[k])) : g.moveTo(x(p[0]), y(p[k]))));
      g.stroke();
    };
    line(yI, 1, currentColour);
    line(yP, 2, powerColour);
    g.fillStyle = maximaColour;
    for (const m of this.figures.maxima) {
      g.beginPath();
      g.arc(x(m.V), yP(m.P), 5, 0, 2 * Math.PI);
      g.fill();
    }
    g.fillStyle = globalColour;
    star(g, x(mpp.V), yP(mpp.P), 9);
    if (this.operating) {
      g.strokeStyle = '#000000';
      g.lineWidth = 2;
      for (const y of [yI(-this.operating.I), yP(this.operating.P)]) g.strokeRect(x(this.operating.V) - 9, y - 9, 18, 18);
    }
    g.restore();
    this.drawLegend(g, plot, width);
  }

  // Where each legend entry goes above the plot, wrapping to more lines on a narrow screen.
  legendPlaces(g, width) {
    const t = this.texts;
    const names = [t.currentSeries, t.powerSeries, t.maximaSeries, t.globalSeries, t.operatingSeries];
    let at = 12;
    let row = 0;
    const places = names.map((name) => {
      const room = 26 + g.measureText(name).width + 16;
      if (at + room > width - 8 && at > 12) {
        at = 12;
        row += 1;
      }
      const place = { name, at, y: 16 + 20 * row };
      at += room;
      return place;
    });
    return { places, rows: row + 1 };
  }

  drawLegend(g, plot, width) {
    const marks = [
      (at, y) => this.legendLine(g, at, y, currentColour),
      (at, y) => this.legendLine(g, at, y, powerColour),
      (at, y) => { g.fillStyle = maximaColour; g.beginPath(); g.arc(at + 10, y, 5, 0, 2 * Math.PI); g.fill(); },
      (at, y) => { g.fillStyle = globalColour; star(g, at + 10, y, 8); },
      (at, y) => { g.strokeStyle = '#000000'; g.lineWidth = 2; g.strokeRect(at + 4, y - 6, 12, 12); },
    ];
    g.textAlign = 'left';
    g.textBaseline = 'middle';
    this.legendPlaces(g, width).places.forEach(({ name, at, y }, k) => {
      marks[k](at, y);
      g.fillStyle = axisColour;
      g.fillText(name, at + 26, y);
    });
  }

  legendLine(g, at, y, colour) {
    g.strokeStyle = colour;
    g.lineWidth = 2;
    g.beginPath();
    g.moveTo(at, y);
    g.lineTo(at + 20, y);
    g.stroke();
  }
}
