// Reads JSON requests on stdin and answers with glyph outlines or advance widths
// of the embedded font, so the generator can lay out captions and draw the title.
// Needs opentype.js: npm install --prefix tools/art/classic opentype.js@1
const fs = require('fs');
const path = require('path');
const opentype = require(path.join(__dirname, 'node_modules', 'opentype.js'));

function pathData(commands) {
  const f = (v) => String(Math.round(v * 10) / 10);
  return commands.map((c) => {
    switch (c.type) {
      case 'M': case 'L': return c.type + f(c.x) + ' ' + f(c.y);
      case 'Q': return 'Q' + f(c.x1) + ' ' + f(c.y1) + ' ' + f(c.x) + ' ' + f(c.y);
      case 'C': return 'C' + f(c.x1) + ' ' + f(c.y1) + ' ' + f(c.x2) + ' ' + f(c.y2) + ' ' + f(c.x) + ' ' + f(c.y);
      default: return 'Z';
    }
  }).join('');
}

const req = JSON.parse(fs.readFileSync(0, 'utf8'));
const buf = fs.readFileSync(req.font);
const font = opentype.parse(buf.buffer.slice(buf.byteOffset, buf.byteOffset + buf.length));
const out = req.items.map((it) => {
  if (it.op === 'measure') {
    return { width: font.getAdvanceWidth(it.text, it.size, { kerning: true }) };
  }
  // One outline per glyph, each with its own pen position, so letters can bounce.
  const glyphs = font.stringToGlyphs(it.text);
  const scale = it.size / font.unitsPerEm;
  let x = 0;
  const parts = [];
  glyphs.forEach((g, i) => {
    const p = g.getPath(x, 0, it.size, { hinting: false }, font);
    const bb = p.getBoundingBox();
    parts.push({ d: pathData(p.commands), x0: bb.x1, x1: bb.x2, y0: bb.y1, y1: bb.y2, pen: x });
    x += g.advanceWidth * scale;
    if (i + 1 < glyphs.length) x += font.getKerningValue(g, glyphs[i + 1]) * scale;
  });
  return { glyphs: parts, width: x };
});
process.stdout.write(JSON.stringify(out));
