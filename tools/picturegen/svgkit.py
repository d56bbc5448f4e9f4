"""Small SVG writer with the house style: brown outline, round joins, two-tone fills."""

import math

OUTLINE = "#3B2A14"
WIDTH, HEIGHT = 1761, 1321


def hex_to_rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def rgb_to_hex(rgb):
    return "#%02X%02X%02X" % tuple(max(0, min(255, int(round(v)))) for v in rgb)


def mix(a, b, t):
    ra, rb = hex_to_rgb(a), hex_to_rgb(b)
    return rgb_to_hex(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def darker(c, t=0.18):
    return mix(c, "#2A1E10", t)


def lighter(c, t=0.25):
    return mix(c, "#FFFFFF", t)


def f(v):
    """Fixed-precision number so the SVG text never depends on float printing."""
    s = "%.1f" % v
    return "0" if s in ("-0.0", "0.0") else (s[:-2] if s.endswith(".0") else s)


def smooth_path(points, closed=False, tension=1.0):
    """Catmull-Rom spline through the points as cubic Beziers."""
    n = len(points)
    if n < 2:
        return ""
    d = ["M%s,%s" % (f(points[0][0]), f(points[0][1]))]
    count = n if closed else n - 1
    for i in range(count):
        p0 = points[(i - 1) % n] if closed or i > 0 else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else points[n - 1]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 6, p1[1] + (p2[1] - p0[1]) * tension / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 6, p2[1] - (p3[1] - p1[1]) * tension / 6)
        d.append("C%s,%s %s,%s %s,%s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1])))
    if closed:
        d.append("Z")
    return " ".join(d)


def scallop_path(cx, cy, rx, ry, bumps, rng, depth=0.55, start=0.0, jitter=0.25):
    """A closed outline of outward bumps around an ellipse: wool, clouds, canopies."""
    angles = []
    for i in range(bumps):
        a = start + 2 * math.pi * i / bumps
        a += (rng.random() - 0.5) * jitter * 2 * math.pi / bumps
        angles.append(a)
    points = [(cx + rx * math.cos(a), cy + ry * math.sin(a)) for a in angles]
    d = ["M%s,%s" % (f(points[0][0]), f(points[0][1]))]
    for i in range(bumps):
        x0, y0 = points[i]
        x1, y1 = points[(i + 1) % bumps]
        chord = math.hypot(x1 - x0, y1 - y0)
        r = chord * (depth + rng.random() * 0.15)
        r = max(r, chord / 2 + 0.1)
        d.append("A%s,%s 0 0 1 %s,%s" % (f(r), f(r), f(x1), f(y1)))
    d.append("Z")
    return " ".join(d)


def ellipse_path(cx, cy, rx, ry):
    return "M%s,%s A%s,%s 0 1 0 %s,%s A%s,%s 0 1 0 %s,%s Z" % (
        f(cx - rx), f(cy), f(rx), f(ry), f(cx + rx), f(cy), f(rx), f(ry), f(cx - rx), f(cy))


def rect_path(x, y, w, h):
    return "M%s,%s h%s v%s h%s Z" % (f(x), f(y), f(w), f(h), f(-w))


def poly_path(points):
    return "M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in points) + " Z"


class Svg:
    """Collects defs and body; every fill goes through the scene's light tint."""

    def __init__(self, tint=None):
        self.defs = []
        self.body = []
        self.next_id = 0
        self.tint = tint or (lambda c: c)
        self.stroke = 5.0

    def new_id(self, prefix):
        self.next_id += 1
        return "%s%d" % (prefix, self.next_id)

    def paint(self, c, glow=False):
        if c == "none" or c.startswith("url("):
            return c
        return c if glow else self.tint(c)

    def raw(self, s):
        self.body.append(s)

    def end(self):
        self.body.append("</g>")

    def place(self, x, y, s, flip=False, rotate=0.0):
        """Opens a group at (x, y) scaled by s; the outline keeps its design width."""
        t = "translate(%s,%s)" % (f(x), f(y))
        if rotate:
            t += " rotate(%s)" % f(rotate)
        t += " scale(%s,%s)" % (("%.4f" % (-s)) if flip else "%.4f" % s, "%.4f" % s)
        self.body.append('<g transform="%s" stroke-width="%.3f">' % (t, self.outline_width(s) / s))

    def outline_width(self, s):
        """Small, far things get a finer outline so they do not turn into brown specks."""
        return self.stroke if s >= 1 else max(2.4, self.stroke * s ** 0.6)

    def path(self, d, fill, outline=True, glow=False, extra=""):
        stroke = ' stroke="%s"' % OUTLINE if outline else ""
        self.body.append('<path d="%s" fill="%s"%s%s/>' % (d, self.paint(fill, glow), stroke,
                                                          (" " + extra) if extra else ""))

    def line(self, d, color=OUTLINE, width=None, glow=False, extra=""):
        w = ' stroke-width="%s"' % f(width) if width is not None else ""
        col = color if color == OUTLINE else self.paint(color, glow)
        self.body.append('<path d="%s" fill="none" stroke="%s"%s%s/>' % (d, col, w,
                                                                     (" " + extra) if extra else ""))

    def shaded(self, d, base, shade, shade_d, outline=True, glow=False):
        """Base fill, a shade shape clipped to the outline, then the outline on top."""
        cid = self.new_id("c")
        self.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d))
        self.path(d, base, outline=False, glow=glow)
        self.body.append('<path d="%s" fill="%s" clip-path="url(#%s)"/>' % (
            shade_d, self.paint(shade, glow), cid))
        if outline:
            self.body.append('<path d="%s" fill="none" stroke="%s"/>' % (d, OUTLINE))

    def linear_gradient(self, stops, x1=0, y1=0, x2=0, y2=1, units="objectBoundingBox", glow=False):
        gid = self.new_id("g")
        s = "".join('<stop offset="%s" stop-color="%s"/>' % (f(o), self.paint(c, glow)) for o, c in stops)
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s" gradientUnits="%s">%s'
                         '</linearGradient>' % (gid, f(x1), f(y1), f(x2), f(y2), units, s))
        return "url(#%s)" % gid

    def radial_gradient(self, stops, cx, cy, r, glow=False):
        gid = self.new_id("g")
        s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (
            f(o), self.paint(c, glow), "%.2f" % a) for o, c, a in stops)
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s" gradientUnits="userSpaceOnUse">%s'
                         '</radialGradient>' % (gid, f(cx), f(cy), f(r), s))
        return "url(#%s)" % gid

    def document(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
                % (WIDTH, HEIGHT, WIDTH, HEIGHT))
        style = ('<g stroke-width="%s" stroke-linejoin="round" stroke-linecap="round">' % f(self.stroke))
        return "\n".join([head, "<defs>"] + self.defs + ["</defs>", style] + self.body + ["</g>", "</svg>", ""])
