// The canvas rules the classic chart is drawn by, the desktop's canvas layer's own: a rectangle
// fills and outlines x1…x2−1 × y1…y2−1; a line stops one pixel short of its end; a wide pen is
// centred on the line; text stands on a cell of the brush colour; pen and brush persist;
// everything is clipped to the box; nothing is antialiased.
export const clBlack = [0, 0, 0];
export const clWhite = [255, 255, 255];
export const clBlue = [0, 0, 255];
export const clRed = [255, 0, 0];

export class ClassicCanvas {
  constructor(width, height, font, fontColour, background) {
    this.width = width;
    this.height = height;
    this.image = new ImageData(width, height);
    this.Pen = { Color: clBlack, Width: 1 };
    this.Brush = { Color: background };
    this.Font = { css: font, Color: fontColour };
    this.position = [0, 0];
    this.fill(0, 0, width - 1, height - 1, background);
  }

  Rectangle(x1, y1, x2, y2) {
    if (x2 < x1) [x1, x2] = [x2, x1];
    if (y2 < y1) [y1, y2] = [y2, y1];
    if (x1 === x2 || y1 === y2) return;
    const [right, bottom] = [x2 - 1, y2 - 1];
    this.fill(x1, y1, right, bottom, this.Brush.Color);
    const [before, after] = this.penMargins();
    const sides = [[x1, y1, right, y1], [x1, bottom, right, bottom], [x1, y1, x1, bottom], [right, y1, right, bottom]];
    for (const [l, t, r, b] of sides) this.fill(l - before, t - before, r + after, b + after, this.Pen.Color);
  }

  MoveTo(x, y) {
    this.position = [x, y];
  }

  // Bresenham's line without its end point, each pixel widened to a pen-sized square.
  LineTo(x, y) {
    const [before, after] = this.penMargins();
    let [px, py] = this.position;
    const dx = Math.abs(x - px);
    const dy = -Math.abs(y - py);
    const sx = px < x ? 1 : -1;
    const sy = py < y ? 1 : -1;
    let error = dx + dy;
    while (px !== x || py !== y) {
      this.fill(px - before, py - before, px + after, py + after, this.Pen.Color);
      const twice = 2 * error;
      if (twice >= dy) {
        error += dy;
        px += sx;
      }
      if (twice <= dx) {
        error += dx;
        py += sy;
      }
    }
    this.position = [x, y];
  }

  // The cell is the text's advance by the font's height; the glyphs are set where the browser's
  // rendering covers at least half a pixel, which leaves them without antialiasing.
  TextOut(x, y, text) {
    const cell = this.textCell(text);
    this.fill(x, y, x + cell.width - 1, y + cell.height - 1, this.Brush.Color);
    const scratch = new OffscreenCanvas(cell.width + 8, cell.height + 8);
    const context = scratch.getContext('2d');
    context.font = this.Font.css;
    context.textBaseline = 'alphabetic';
    context.fillStyle = '#000';
    context.fillText(text, 4, 4 + cell.ascent);
    const ink = context.getImageData(0, 0, scratch.width, scratch.height).data;
    for (let row = 0; row < scratch.height; ++row) {
      for (let column = 0; column < scratch.width; ++column) {
        if (ink[(row * scratch.width + column) * 4 + 3] >= 128) {
          this.Pixels(x + column - 4, y + row - 4, this.Font.Color);
        }
      }
    }
    return { x, y, ...cell };
  }

  textCell(text) {
    const context = new OffscreenCanvas(1, 1).getContext('2d');
    context.font = this.Font.css;
    const metrics = context.measureText(text);
    const ascent = Math.round(metrics.fontBoundingBoxAscent);
    return {
      width: Math.round(metrics.width),
      height: ascent + Math.round(metrics.fontBoundingBoxDescent),
      ascent,
    };
  }

  Pixels(x, y, colour) {
    if (x < 0 || y < 0 || x >= this.width || y >= this.height) return;
    const at = (y * this.width + x) * 4;
    const data = this.image.data;
    [data[at], data[at + 1], data[at + 2], data[at + 3]] = [...colour, 255];
  }

  fill(left, top, right, bottom, colour) {
    const l = Math.max(left, 0);
    const t = Math.max(top, 0);
    const r = Math.min(right, this.width - 1);
    const b = Math.min(bottom, this.height - 1);
    for (let y = t; y <= b; ++y) {
      for (let x = l; x <= r; ++x) this.Pixels(x, y, colour);
    }
  }

  penMargins() {
    const width = Math.max(this.Pen.Width, 1);
    const before = Math.floor((width - 1) / 2);
    return [before, width - 1 - before];
  }
}

// The frame as the desktop draws it, from the core's layout of it: background, grid, axes,
// labels. Returns the label cells, the only places where the two renderers' glyphs differ.
export function drawChartFrame(canvas, frame) {
  canvas.Brush.Color = clWhite;
  canvas.Rectangle(0, 0, frame.width, frame.height);
  canvas.Pen.Color = clBlue;
  for (const x of frame.gridX) {
    canvas.MoveTo(x, 0);
    canvas.LineTo(x, frame.height);
  }
  for (const y of frame.gridY) {
    canvas.MoveTo(0, y);
    canvas.LineTo(frame.width, y);
  }
  canvas.Pen.Width = 3;
  canvas.MoveTo(0, frame.originY);
  canvas.LineTo(frame.width, frame.originY);
  canvas.MoveTo(frame.originX, 0);
  canvas.LineTo(frame.originX, frame.height);
  canvas.Pen.Width = 1;
  return frame.labels.map((label) => canvas.TextOut(label.x, label.y, label.text));
}
