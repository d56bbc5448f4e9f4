"""Glyph outlines of the embedded display face, so the title is drawn as shapes."""
import os

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

FONT = os.path.join(os.path.dirname(__file__), '..', '..', '..', 'assets', 'fonts', 'Comfortaa-Bold.ttf')


def text_outline(text, size, x, baseline, anchor='middle', tracking=0.0):
    """Path data of text set in Comfortaa Bold, plus its advance width."""
    font = TTFont(FONT)
    glyphs = font.getGlyphSet()
    cmap = font.getBestCmap()
    scale = size / font['head'].unitsPerEm
    names = [cmap[ord(c)] for c in text]
    advance = sum(font['hmtx'][g][0] for g in names) * scale + tracking * (len(names) - 1)
    if anchor == 'middle':
        x -= advance / 2
    elif anchor == 'end':
        x -= advance
    pieces = []
    pen_x = x
    for g in names:
        svg_pen = SVGPathPen(glyphs, lambda v: f'{v:.1f}'.rstrip('0').rstrip('.'))
        glyphs[g].draw(TransformPen(svg_pen, (scale, 0, 0, -scale, pen_x, baseline)))
        pieces.append(svg_pen.getCommands())
        pen_x += font['hmtx'][g][0] * scale + tracking
    return pieces, advance
