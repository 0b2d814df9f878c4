// The fit's residuals against voltage, in percent of |Isc|, as the core computed them: points
// about a zero line, on an axis that spans what they need.
export class ResidualChart {
  constructor(canvas) {
    this.canvas = canvas;
    this.points = [];
    this.axis = '';
    new ResizeObserver(() => this.draw()).observe(canvas);
  }

  setTexts(texts) {
    this.axis = texts.residualAxis;
    this.canvas.setAttribute('aria-label', texts.residualAxis);
    this.draw();
  }

  show(points) {
    this.points = points;
    this.draw();
  }

  draw() {
    const ratio = window.devicePixelRatio || 1;
    const width = this.canvas.clientWidth;
    const height = this.canvas.clientHeight;
    if (width === 0 || height === 0) return;
    this.canvas.width = Math.round(width * ratio);
    this.canvas.height = Math.round(height * ratio);
    const g = this.canvas.getContext('2d');
    g.setTransform(ratio, 0, 0, ratio, 0, 0);
    g.clearRect(0, 0, width, height);
    const style = getComputedStyle(this.canvas);
    g.font = `12px ${style.fontFamily}`;
    g.fillStyle = style.color;
    g.fillText(this.axis, 4, 14);
    if (this.points.length === 0) return;
    const left = 8;
    const top = 20;
    const w = width - 16;
    const h = height - top - 8;
    const vs = this.points.map(([v]) => v);
    const from = Math.min(...vs);
    const to = Math.max(...vs);
    const largest = Math.max(...this.points.map(([, r]) => Math.abs(r)));
    // an exact fit keeps its rounding noise on the scale
    const span = largest > 0 ? 1.15 * largest : 1e-12;
    const x = (v) => left + (to > from ? (v - from) / (to - from) : 0.5) * w;
    const y = (r) => top + (0.5 - r / (2 * span)) * h;
    g.strokeStyle = style.color;
    g.beginPath();
    g.moveTo(left, y(0));
    g.lineTo(left + w, y(0));
    g.stroke();
    g.fillText(`±${span.toPrecision(2)} %`, left + w - 70, 14);
    g.fillStyle = '#E60078';
    for (const [v, r] of this.points) g.fillRect(x(v) - 1.5, y(r) - 1.5, 3, 3);
  }
}
