"""SVG writer for the classic screens: explicit paint on every shape (no inherited
style), the house outline, gradients collected per file, and the embedded font's
metrics and outlines through glyphs.js."""

import json
import math
import os
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
FONT = os.path.join(ROOT, "assets", "fonts", "Comfortaa-Bold.ttf")

OUTLINE = "#3B2A14"
GREEN_DARK, GREEN, GREEN_LIGHT, MOSS = "#5DA130", "#8CC63F", "#C6E377", "#6B8E23"
SKY, SKY_LIGHT = "#7EC8E3", "#BFE6F5"
WOOL, WOOL_SHADE = "#FFFDF5", "#E8E0CC"
FACE = "#3B3B3B"
WOOD, WOOD_DARK, WOOD_LIGHT = "#8B5A2B", "#6E4520", "#A8743F"
ORANGE, ORANGE_DARK, GLOW, YELLOW = "#F7931E", "#D8771A", "#603813", "#FFD23F"
# Captions are drawn in a deep brown with no glow: over 9 : 1 on cream, over 5 : 1 on the
# orange and green plates. Cream captions go only on the dark wood.
INK = "#4A2C0E"


def n(v):
    """Short fixed-precision numbers so regenerated files diff cleanly."""
    s = "%.1f" % v
    if s in ("-0.0", "0.0"):
        return "0"
    return s[:-2] if s.endswith(".0") else s


def pts(points):
    return " ".join("%s,%s" % (n(x), n(y)) for x, y in points)


def esc(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


_measure_cache = {}


def font_query(items):
    req = json.dumps({"font": FONT, "items": items})
    out = subprocess.run(["node", os.path.join(HERE, "glyphs.js")], input=req.encode(),
                         capture_output=True, check=True)
    return json.loads(out.stdout)


def text_width(text, size):
    key = (text, size)
    if key not in _measure_cache:
        _measure_cache[key] = font_query([{"op": "measure", "text": text, "size": size}])[0]["width"]
    return _measure_cache[key]


def glyph_outlines(text, size):
    return font_query([{"op": "paths", "text": text, "size": size}])[0]


def bumps_path(cx, cy, rx, ry, count, bulge=0.62, start=-math.pi / 2, wobble=None):
    """Closed outline of outward round bumps around an ellipse: wool, clouds, bushes."""
    points = []
    for i in range(count):
        a = start + 2 * math.pi * i / count
        k = 1.0 if wobble is None else wobble[i % len(wobble)]
        points.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    d = ["M%s,%s" % (n(points[0][0]), n(points[0][1]))]
    for i in range(count):
        x0, y0 = points[i]
        x1, y1 = points[(i + 1) % count]
        r = max(math.hypot(x1 - x0, y1 - y0) * bulge, math.hypot(x1 - x0, y1 - y0) / 2 + 0.2)
        d.append("A%s,%s 0 0 1 %s,%s" % (n(r), n(r), n(x1), n(y1)))
    d.append("Z")
    return " ".join(d)


def smooth(points, closed=True):
    """Catmull-Rom through the points as cubic curves."""
    count = len(points)
    d = ["M%s,%s" % (n(points[0][0]), n(points[0][1]))]
    segs = count if closed else count - 1
    for i in range(segs):
        p0 = points[(i - 1) % count] if (closed or i > 0) else points[0]
        p1, p2 = points[i], points[(i + 1) % count]
        p3 = points[(i + 2) % count] if (closed or i + 2 < count) else points[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append("C%s,%s %s,%s %s,%s" % (n(c1[0]), n(c1[1]), n(c2[0]), n(c2[1]), n(p2[0]), n(p2[1])))
    if closed:
        d.append("Z")
    return " ".join(d)


def hill_path(x0, x1, bottom, crest):
    """A band from x0 to x1 whose top follows the crest points (x, y), closed along the bottom."""
    top = smooth(crest, closed=False)
    return "%s L%s,%s L%s,%s Z" % (top, n(x1), n(bottom), n(x0), n(bottom))


class Pen:
    """Writes one SVG document. Groups track their scale so outlines stay at
    their design width whatever the figure's size."""

    def __init__(self):
        self.defs = []
        self.body = []
        self.scales = [1.0]
        self.ids = 0

    # structure -------------------------------------------------------------
    def open(self, x=0.0, y=0.0, s=1.0, rot=0.0, flip=False, sy=None, ident=None, attrs=""):
        t = []
        if x or y:
            t.append("translate(%s,%s)" % (n(x), n(y)))
        if rot:
            t.append("rotate(%s)" % n(rot))
        sx = -s if flip else s
        sy = s if sy is None else sy
        if sx != 1 or sy != 1:
            t.append("scale(%s,%s)" % ("%.4g" % sx, "%.4g" % sy))
        a = ""
        if ident:
            a += ' id="%s"' % ident
        if t:
            a += ' transform="%s"' % " ".join(t)
        if attrs:
            a += " " + attrs
        self.body.append("<g%s>" % a)
        self.scales.append(self.scales[-1] * min(abs(s), abs(sy)))

    def close(self):
        self.body.append("</g>")
        self.scales.pop()

    def raw(self, s):
        self.body.append(s)

    def uid(self, prefix):
        self.ids += 1
        return "%s%d" % (prefix, self.ids)

    # paint -----------------------------------------------------------------
    def w(self, width=5.0):
        return n(width / self.scales[-1]) if self.scales[-1] else n(width)

    def _paint(self, fill, outline, width, extra):
        a = ' fill="%s"' % fill
        if outline:
            colour = OUTLINE if outline is True else outline
            a += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (
                colour, self.w(width))
        if extra:
            a += " " + extra
        return a

    def path(self, d, fill, outline=True, width=5.0, extra=""):
        self.body.append('<path d="%s"%s/>' % (d, self._paint(fill, outline, width, extra)))

    def line(self, d, colour=OUTLINE, width=5.0, extra=""):
        cap = "" if "stroke-linecap" in extra else ' stroke-linecap="round"'
        self.body.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" '
                         'stroke-linejoin="round"%s%s/>'
                         % (d, colour, self.w(width), cap, (" " + extra) if extra else ""))

    def ellipse(self, cx, cy, rx, ry, fill, outline=True, width=5.0, extra=""):
        self.body.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>'
                         % (n(cx), n(cy), n(rx), n(ry), self._paint(fill, outline, width, extra)))

    def circle(self, cx, cy, r, fill, outline=True, width=5.0, extra=""):
        self.body.append('<circle cx="%s" cy="%s" r="%s"%s/>'
                         % (n(cx), n(cy), n(r), self._paint(fill, outline, width, extra)))

    def rect(self, x, y, w, h, fill, rx=0.0, outline=True, width=5.0, extra=""):
        r = ' rx="%s" ry="%s"' % (n(rx), n(rx)) if rx else ""
        self.body.append('<rect x="%s" y="%s" width="%s" height="%s"%s%s/>'
                         % (n(x), n(y), n(w), n(h), r, self._paint(fill, outline, width, extra)))

    def polygon(self, points, fill, outline=True, width=5.0, extra=""):
        self.body.append('<polygon points="%s"%s/>' % (pts(points), self._paint(fill, outline, width, extra)))

    def gradient(self, stops, x1=0, y1=0, x2=0, y2=1):
        gid = self.uid("grad")
        s = "".join('<stop offset="%s" stop-color="%s"/>' % (n(o), c) for o, c in stops)
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, n(x1), n(y1), n(x2), n(y2), s))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5):
        gid = self.uid("glow")
        s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (n(o), c, "%.2f" % a)
                    for o, c, a in stops)
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>'
                         % (gid, n(cx), n(cy), n(r), s))
        return "url(#%s)" % gid

    # text ------------------------------------------------------------------
    def caption(self, x, y, text, size, fill=INK, anchor="middle", glow=None):
        f = ' data-filter="%s"' % glow if glow else ""
        self.body.append('<text x="%s" y="%s" font-family="Allgemeine" font-size="%s" fill="%s" '
                         'text-anchor="%s"%s>%s</text>' % (n(x), n(y), n(size), fill, anchor, f, esc(text)))

    def caption_lines(self, cx, top, lines, size, fill=INK, leading=1.3, glow=None):
        """Centred lines whose first cap height starts near top; returns the bottom."""
        for i, line in enumerate(lines):
            self.caption(cx, top + size * (0.78 + i * leading), line, size, fill, "middle", glow)
        return top + size * (0.78 + (len(lines) - 1) * leading) + size * 0.25

    def textfield(self, ident, x, y, w, h, text, size, fill=INK, align="center", glow=None):
        f = ' data-filter="%s"' % glow if glow else ""
        self.body.append('<text id="%s" data-textfield="" data-width="%s" data-height="%s" data-align="%s" '
                         'x="%s" y="%s" font-family="Allgemeine" font-size="%s" fill="%s"%s>%s</text>'
                         % (ident, n(w), n(h), align, n(x), n(y), n(size), fill, f, esc(text)))

    # document --------------------------------------------------------------
    def document(self, width, height, root_attrs=""):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                'width="%s" height="%s" viewBox="0 0 %s %s"%s>' % (n(width), n(height), n(width), n(height),
                                                                 (" " + root_attrs) if root_attrs else ""))
        parts = [head]
        if self.defs:
            parts += ["<defs>"] + self.defs + ["</defs>"]
        parts += self.body + ["</svg>", ""]
        return "\n".join(parts)
