// The module's cells on a canvas, where the core placed them, coloured by the power each takes
// up at the operating point and hatched by its shade, the bypass groups outlined and each
// group's diode beside it, the colour scale under them. A stroke of the pointer (a mouse's left
// button, a pen or a finger) over cells asks for them to be painted with the brush, of the right
// button for their full light.
const margin = 8;
const barHeight = 12;
const diodeWidth = 64;
const font = '13px "IPAPGothic", "Noto Sans CJK JP", sans-serif';
const small = '11px "IPAPGothic", "Noto Sans CJK JP", sans-serif';
const lineHeight = 17;

// Black text on a pale cell, white on a deep one.
function textOn(hex) {
  const [r, g, b] = [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16) / 255);
  return (Math.max(r, g, b) + Math.min(r, g, b)) / 2 < 0.55 ? '#ffffff' : '#000000';
}

export class ModuleMap {
  // `onStroke(cells, clearing)` is told each new cell of a stroke, `onStrokeEnd()` its end,
  // `onPoint(cell)` the cell under a pointer that only hovers.
  constructor(canvas, { onStroke, onStrokeEnd, onPoint }) {
    this.canvas = canvas;
    this.picture = null;
    this.texts = { scaleTitle: '', diode: '' };
    this.stroke = null;
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());
    canvas.addEventListener('pointerdown', (event) => {
      if (this.stroke || (event.button !== 0 && event.button !== 2)) return;
      event.preventDefault();
      canvas.setPointerCapture(event.pointerId);
      this.stroke = { pointer: event.pointerId, clearing: event.button === 2, last: -1 };
      this.follow(event, onStroke);
    });
    canvas.addEventListener('pointermove', (event) => {
      if (this.stroke?.pointer === event.pointerId) {
        for (const moved of event.getCoalescedEvents?.() ?? [event]) this.follow(moved, onStroke);
      } else if (!this.stroke) {
        onPoint(this.cellAt(event.offsetX, event.offsetY));
      }
    });
    const end = (event) => {
      if (this.stroke?.pointer !== event.pointerId) return;
      this.stroke = null;
      onStrokeEnd();
    };
    canvas.addEventListener('pointerup', end);
    canvas.addEventListener('pointercancel', end);
  }

  follow(event, onStroke) {
    const cell = this.cellAt(event.offsetX, event.offsetY);
    if (cell < 0 || cell === this.stroke.last) return;
    this.stroke.last = cell;
    onStroke([cell], this.stroke.clearing);
  }

  setTexts(texts) {
    this.texts = texts;
    this.draw();
  }

  show(picture) {
    this.picture = picture;
    this.draw();
  }

  // The square of cells, centred in the room the diodes' labels and the scale leave.
  area() {
    const { rows, columns, bypassed } = this.picture;
    const width = this.canvas.clientWidth;
    const height = this.canvas.clientHeight;
    const below = 3 * lineHeight + barHeight + 14;
    const roomWidth = width - 2 * margin - (bypassed ? diodeWidth : 0);
    const roomHeight = height - 2 * margin - below;
    const side = Math.max(4, Math.floor(Math.min(roomWidth / columns, roomHeight / rows)));
    const left = Math.floor(margin + (roomWidth - side * columns) / 2);
    const top = Math.floor(margin + (roomHeight - side * rows) / 2);
    return { left, top, side, right: left + side * columns, bottom: top + side * rows };
  }

  // The middle of cell k on the screen, for the tests' pointer.
  cellCentre(k) {
    const a = this.area();
    const box = this.canvas.getBoundingClientRect();
    const { row, column } = this.picture.cells[k];
    return { x: box.left + a.left + (column + 0.5) * a.side, y: box.top + a.top + (row + 0.5) * a.side };
  }

  cellAt(x, y) {
    if (!this.picture) return -1;
    const a = this.area();
    const row = Math.floor((y - a.top) / a.side);
    const column = Math.floor((x - a.left) / a.side);
    if (x < a.left || y < a.top || x >= a.right || y >= a.bottom) return -1;
    return this.picture.cells.findIndex((c) => c.row === row && c.column === column);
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
    if (!this.picture || width < 60 || height < 120) return;
    const a = this.area();
    this.drawCells(g, a);
    this.drawBorders(g, a);
    this.drawDiodes(g, a);
    this.drawScale(g, { left: margin, top: a.bottom + 8, width: width - 2 * margin });
  }

  // Each cell in its power's colour, hatched where shaded, its number in a corner and its light
  // in the middle when it is shaded; the hottest cell framed.
  drawCells(g, a) {
    const { side } = a;
    g.font = small;
    const roomForNumber = g.measureText('000').width + 8;
    const roomForLight = g.measureText('100%').width + 4;
    this.picture.cells.forEach((cell, k) => {
      const x = a.left + cell.column * side;
      const y = a.top + cell.row * side;
      g.fillStyle = cell.colour;
      g.fillRect(x, y, side, side);
      if (cell.light < 1) {
        g.save();
        g.beginPath();
        g.rect(x, y, side, side);
        g.clip();
        g.strokeStyle = `rgba(0, 0, 0, ${(40 + 120 * (1 - cell.light)) / 255})`;
        g.lineWidth = 1;
        g.beginPath();
        for (let d = -side; d < side; d += 6) {
          g.moveTo(x + d, y + side);
          g.lineTo(x + d + side, y);
        }
        g.stroke();
        g.restore();
      }
      g.strokeStyle = '#909090';
      g.lineWidth = 1;
      g.strokeRect(x + 0.5, y + 0.5, side - 1, side - 1);
      if (k === this.picture.hottest) {
        g.lineWidth = 3;
        g.strokeStyle = '#000000';
        g.strokeRect(x + 3.5, y + 3.5, side - 7, side - 7);
        g.lineWidth = 1;
        g.strokeStyle = '#ffffff';
        g.strokeRect(x + 5.5, y + 5.5, side - 11, side - 11);
      }
      const ink = textOn(cell.colour);
      g.fillStyle = ink;
      g.textBaseline = 'top';
      g.textAlign = 'left';
      if (side >= roomForNumber) g.fillText(String(k + 1), x + 6, y + 5);
      if (cell.light < 1 && side >= roomForLight && side >= 2 * lineHeight + 2) {
        const share = `${Math.round(100 * cell.light)}%`;
        const w = g.measureText(share).width + 4;
        const cx = x + side / 2;
        const cy = y + side / 2 + lineHeight / 3;
        g.fillStyle = cell.colour;
        g.fillRect(cx - w / 2, cy - 7, w, 14);
        g.fillStyle = ink;
        g.textAlign = 'center';
        g.textBaseline = 'middle';
        g.fillText(share, cx, cy);
      }
    });
  }

  // Thick lines wherever a neighbour belongs to another group, and round the module.
  drawBorders(g, a) {
    const { side } = a;
    const at = new Map(this.picture.cells.map((c) => [`${c.row},${c.column}`, c.group]));
    g.strokeStyle = '#000000';
    g.lineWidth = 3;
    g.beginPath();
    for (const c of this.picture.cells) {
      const x = a.left + c.column * side;
      const y = a.top + c.row * side;
      const other = (dr, dc) => at.get(`${c.row + dr},${c.column + dc}`) !== c.group;
      if (other(0, 1)) { g.moveTo(x + side, y); g.lineTo(x + side, y + side); }
      if (other(0, -1)) { g.moveTo(x, y); g.lineTo(x, y + side); }
      if (other(1, 0)) { g.moveTo(x, y + side); g.lineTo(x + side, y + side); }
      if (other(-1, 0)) { g.moveTo(x, y); g.lineTo(x + side, y); }
    }
    g.stroke();
  }

  // Each group's diode at the height of its cells, red with the core's word while it conducts.
  drawDiodes(g, a) {
    if (!this.picture.bypassed) return;
    g.font = font;
    g.textAlign = 'left';
    g.textBaseline = 'middle';
    let first = 0;
    this.picture.groups.forEach((count, group) => {
      const rows = [first, first + count - 1].map((k) => this.picture.cells[k].row);
      const middle = a.top + ((rows[0] + rows[1] + 1) / 2) * a.side;
      const on = this.picture.conducting[group];
      const label = on ? this.texts.diode.replace('%1', group + 1) : `D${group + 1}`;
      g.fillStyle = on ? '#c00000' : '#707070';
      const lines = label.split('\n');
      lines.forEach((line, k) => g.fillText(line, a.right + 6, middle + (k - (lines.length - 1) / 2) * lineHeight));
      first += count;
    });
  }

  // The scale's title, its bar from the delivering end through 0 W to the dissipating end, and
  // both ends' values under it.
  drawScale(g, { left, top, width }) {
    const { scale } = this.picture;
    g.font = font;
    g.fillStyle = '#000000';
    g.textAlign = 'center';
    g.textBaseline = 'top';
    g.fillText(this.texts.scaleTitle, left + width / 2, top);
    const barTop = top + lineHeight;
    const step = width / scale.bar.length;
    scale.bar.forEach((colour, k) => {
      g.fillStyle = colour;
      g.fillRect(left + k * step, barTop, step + 0.5, barHeight);
    });
    g.strokeStyle = '#000000';
    g.lineWidth = 1;
    g.strokeRect(left + 0.5, barTop + 0.5, width - 1, barHeight - 1);
    g.beginPath();
    g.moveTo(left + width / 2, barTop);
    g.lineTo(left + width / 2, barTop + barHeight + 3);
    g.stroke();
    g.fillStyle = '#000000';
    const ends = barTop + barHeight + 3;
    const lines = (text, x, align) => {
      g.textAlign = align;
      text.split('\n').forEach((line, k) => g.fillText(line, x, ends + k * lineHeight));
    };
    lines(scale.delivering, left, 'left');
    lines('0', left + width / 2, 'center');
    lines(scale.dissipating, left + width, 'right');
  }
}
