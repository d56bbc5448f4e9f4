"""Palette and a small SVG vocabulary for the play-view and map art."""
import math

OUTLINE = '#3B2A14'
LINE = 5

MEADOW_DARK = '#5DA130'
MEADOW = '#8CC63F'
MEADOW_LIGHT = '#C6E377'
MOSS = '#6B8E23'
SKY = '#7EC8E3'
SKY_LIGHT = '#BFE6F5'
WOOL = '#FFFDF5'
WOOL_SHADE = '#E8E0CC'
FACE = '#3B3B3B'
FACE_LIGHT = '#555555'
WOOD = '#8B5A2B'
WOOD_LIGHT = '#A9733F'
WOOD_DARK = '#6E4520'
ORANGE = '#F7931E'
ORANGE_GLOW = '#603813'
YELLOW = '#FFD23F'
CREAM = '#FFF6D8'
WHITE = '#FFFFFF'
ALERT = '#D9481C'


def n(v):
    """Numbers short enough to keep the files readable."""
    s = f'{v:.2f}'.rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s


def paint(fill, stroke=OUTLINE, width=LINE, extra=''):
    if stroke is None:
        return f'fill="{fill}"{extra}'
    return (f'fill="{fill}" stroke="{stroke}" stroke-width="{n(width)}" '
            f'stroke-linejoin="round" stroke-linecap="round"{extra}')


def path(d, fill, stroke=OUTLINE, width=LINE, extra=''):
    return f'<path d="{d}" {paint(fill, stroke, width, extra)}/>'


def line_path(d, stroke=OUTLINE, width=LINE, extra=''):
    return (f'<path d="{d}" fill="none" stroke="{stroke}" stroke-width="{n(width)}" '
            f'stroke-linejoin="round" stroke-linecap="round"{extra}/>')


def circle(cx, cy, r, fill, stroke=OUTLINE, width=LINE, extra=''):
    return f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}" {paint(fill, stroke, width, extra)}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=OUTLINE, width=LINE, rot=0, extra=''):
    t = f' transform="rotate({n(rot)} {n(cx)} {n(cy)})"' if rot else ''
    return (f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}"{t} '
            f'{paint(fill, stroke, width, extra)}/>')


def rect(x, y, w, h, r, fill, stroke=OUTLINE, width=LINE, extra=''):
    return (f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}" rx="{n(r)}" ry="{n(r)}" '
            f'{paint(fill, stroke, width, extra)}/>')


def polygon(points, fill, stroke=OUTLINE, width=LINE, extra=''):
    pts = ' '.join(f'{n(x)},{n(y)}' for x, y in points)
    return f'<polygon points="{pts}" {paint(fill, stroke, width, extra)}/>'


def group(children, transform=None, ident=None, extra=''):
    a = f' id="{ident}"' if ident else ''
    if transform:
        a += f' transform="{transform}"'
    return f'<g{a}{extra}>' + ''.join(children) + '</g>'


def caption(x, y, text, size, fill, anchor='middle', shadow=None, family='Allgemeine'):
    """A static caption; y is the baseline. An optional dark copy below stands in for a glow."""
    out = ''
    if shadow:
        out += (f'<text x="{n(x)}" y="{n(y + size * 0.06)}" font-family="{family}" font-size="{n(size)}" '
                f'fill="{shadow}" text-anchor="{anchor}">{text}</text>')
    out += (f'<text x="{n(x)}" y="{n(y)}" font-family="{family}" font-size="{n(size)}" fill="{fill}" '
            f'text-anchor="{anchor}">{text}</text>')
    return out


def smooth_closed(points, tension=1.0):
    """A closed Catmull-Rom curve through points, as cubic Beziers."""
    k = len(points)
    d = [f'M{n(points[0][0])} {n(points[0][1])}']
    for i in range(k):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % k], points[(i + 2) % k]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 6, p1[1] + (p2[1] - p0[1]) * tension / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 6, p2[1] - (p3[1] - p1[1]) * tension / 6)
        d.append(f'C{n(c1[0])} {n(c1[1])} {n(c2[0])} {n(c2[1])} {n(p2[0])} {n(p2[1])}')
    return ''.join(d) + 'Z'


def smooth_open(points, tension=1.0):
    """An open Catmull-Rom curve through points, as cubic Beziers."""
    k = len(points)
    d = [f'M{n(points[0][0])} {n(points[0][1])}']
    for i in range(k - 1):
        p0 = points[max(i - 1, 0)]
        p1, p2 = points[i], points[i + 1]
        p3 = points[min(i + 2, k - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 6, p1[1] + (p2[1] - p0[1]) * tension / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 6, p2[1] - (p3[1] - p1[1]) * tension / 6)
        d.append(f'C{n(c1[0])} {n(c1[1])} {n(c2[0])} {n(c2[1])} {n(p2[0])} {n(p2[1])}')
    return ''.join(d)


def scallop(cx, cy, rx, ry, bumps, depth=0.2, phase=0.0):
    """A closed cloud-like rim: an ellipse ringed with round bulges (wool, bushes, clouds).
    Each bulge is one quadratic arc whose control point lies outside the ellipse."""
    step = 2 * math.pi / bumps

    def at(t, k=1.0):
        return cx + rx * k * math.cos(t), cy + ry * k * math.sin(t)

    x, y = at(phase)
    d = [f'M{n(x)} {n(y)}']
    for i in range(bumps):
        tm = phase + (i + 0.5) * step
        cxp, cyp = at(tm, 1 + depth * 2)
        x, y = at(phase + (i + 1) * step)
        d.append(f'Q{n(cxp)} {n(cyp)} {n(x)} {n(y)}')
    return ''.join(d) + 'Z'


def wool(cx, cy, rx, ry, bumps, depth=0.18, phase=0.0, width=LINE):
    """A wool tuft in two tones: shaded whole, lit cloud up and to the left."""
    base = path(scallop(cx, cy, rx, ry, bumps, depth, phase), WOOL_SHADE, OUTLINE, width)
    lit = path(scallop(cx - rx * 0.08, cy - ry * 0.12, rx * 0.8, ry * 0.74, bumps, depth * 0.9, phase + 0.25),
               WOOL, None)
    return base + lit


def star_points(cx, cy, r_out, r_in, points=5, rot=-90):
    out = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / points)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def rounded_star(cx, cy, r_out, r_in, points=5, rot=-90):
    """A star with soft tips: quadratic corners through the inner points."""
    pts = star_points(cx, cy, r_out, r_in, points, rot)
    d = []
    k = len(pts)
    for i in range(0, k, 2):
        tip, inner_next = pts[i], pts[(i + 1) % k]
        inner_prev = pts[i - 1]
        a = (inner_prev[0] + (tip[0] - inner_prev[0]) * 0.8, inner_prev[1] + (tip[1] - inner_prev[1]) * 0.8)
        b = (tip[0] + (inner_next[0] - tip[0]) * 0.2, tip[1] + (inner_next[1] - tip[1]) * 0.2)
        d.append(('L' if d else 'M') + f'{n(a[0])} {n(a[1])}')
        d.append(f'Q{n(tip[0])} {n(tip[1])} {n(b[0])} {n(b[1])}')
        d.append(f'L{n(inner_next[0])} {n(inner_next[1])}')
    return ''.join(d) + 'Z'


def linear(ident, x1, y1, x2, y2, stops, spread=None):
    s = ''.join(f'<stop offset="{n(o)}" stop-color="{c}"' + (f' stop-opacity="{n(a)}"' if a != 1 else '') + '/>'
                for o, c, a in stops)
    sp = f' spreadMethod="{spread}"' if spread else ''
    return (f'<linearGradient id="{ident}" x1="{n(x1)}" y1="{n(y1)}" x2="{n(x2)}" y2="{n(y2)}" '
            f'gradientUnits="userSpaceOnUse"{sp}>{s}</linearGradient>')


def radial(ident, cx, cy, r, stops, fx=None, fy=None):
    s = ''.join(f'<stop offset="{n(o)}" stop-color="{c}"' + (f' stop-opacity="{n(a)}"' if a != 1 else '') + '/>'
                for o, c, a in stops)
    f = ''
    if fx is not None:
        f = f' fx="{n(fx)}" fy="{n(fy)}"'
    return (f'<radialGradient id="{ident}" cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}"{f} '
            f'gradientUnits="userSpaceOnUse">{s}</radialGradient>')


def document(width, height, defs, children, note, origin=(0, 0)):
    ox, oy = origin
    head = ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<!-- Generated by tools/art/play/make_play_art.py; edit the generator, not this file. {note} -->\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'viewBox="{n(ox)} {n(oy)} {n(width)} {n(height)}" width="{n(width)}" height="{n(height)}">\n')
    d = f'<defs>{"".join(defs)}</defs>\n' if defs else ''
    return head + d + '\n'.join(children) + '\n</svg>\n'
