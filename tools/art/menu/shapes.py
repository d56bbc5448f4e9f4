"""Small SVG drawing vocabulary shared by the main-menu art generator."""
import math

OUTLINE = '#3B2A14'
WIDTH = 5

MEADOW_DARK = '#5DA130'
MEADOW = '#8CC63F'
MEADOW_LIGHT = '#C6E377'
MOSS = '#6B8E23'
SKY = '#7EC8E3'
SKY_LIGHT = '#BFE6F5'
WOOL = '#FFFDF5'
WOOL_SHADE = '#E8E0CC'
FACE = '#3B3B3B'
FACE_LIGHT = '#4F4F4F'
FACE_DARK = '#2B2B2B'
WOOD = '#8B5A2B'
WOOD_LIGHT = '#A9733F'
WOOD_DARK = '#6E4520'
ORANGE = '#F7931E'
ORANGE_GLOW = '#603813'
YELLOW = '#FFD23F'
WHITE = '#FFFFFF'


def n(v):
    """Numbers short enough to keep the file readable."""
    s = f'{v:.2f}'.rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s


def paint(fill, stroke=OUTLINE, width=WIDTH, extra=''):
    if stroke is None:
        return f'fill="{fill}" stroke="none"{extra}'
    return (f'fill="{fill}" stroke="{stroke}" stroke-width="{n(width)}" '
            f'stroke-linejoin="round" stroke-linecap="round"{extra}')


def path(d, fill, stroke=OUTLINE, width=WIDTH, extra=''):
    return f'<path d="{d}" {paint(fill, stroke, width, extra)}/>'


def circle(cx, cy, r, fill, stroke=OUTLINE, width=WIDTH, extra=''):
    return f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}" {paint(fill, stroke, width, extra)}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=OUTLINE, width=WIDTH, rot=0, extra=''):
    t = f' transform="rotate({n(rot)} {n(cx)} {n(cy)})"' if rot else ''
    return (f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}"{t} '
            f'{paint(fill, stroke, width, extra)}/>')


def rect(x, y, w, h, r, fill, stroke=OUTLINE, width=WIDTH, extra=''):
    return (f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}" rx="{n(r)}" ry="{n(r)}" '
            f'{paint(fill, stroke, width, extra)}/>')


def line(x1, y1, x2, y2, stroke=OUTLINE, width=WIDTH, extra=''):
    return (f'<line x1="{n(x1)}" y1="{n(y1)}" x2="{n(x2)}" y2="{n(y2)}" stroke="{stroke}" '
            f'stroke-width="{n(width)}" stroke-linecap="round"{extra}/>')


def stroke_path(d, stroke=OUTLINE, width=WIDTH, extra=''):
    return (f'<path d="{d}" fill="none" stroke="{stroke}" stroke-width="{n(width)}" '
            f'stroke-linejoin="round" stroke-linecap="round"{extra}/>')


def group(children, transform=None, ident=None, extra=''):
    a = f' id="{ident}"' if ident else ''
    if transform:
        a += f' transform="{transform}"'
    return f'<g{a}{extra}>' + ''.join(children) + '</g>'


def scallop_d(cx, cy, rx, ry, bumps, depth=0.22, phase=0.0, rot=0.0):
    """A closed cloud-like outline: an ellipse whose rim is a ring of bulges."""
    cr, sr = math.cos(math.radians(rot)), math.sin(math.radians(rot))

    def at(t, k):
        x, y = rx * k * math.cos(t), ry * k * math.sin(t)
        return cx + x * cr - y * sr, cy + x * sr + y * cr

    step = 2 * math.pi / bumps
    t0 = phase
    x, y = at(t0, 1)
    d = [f'M{n(x)} {n(y)}']
    for i in range(bumps):
        ta, tb = t0 + i * step, t0 + (i + 1) * step
        c1 = at(ta + step * 0.15, 1 + depth * 1.35)
        c2 = at(tb - step * 0.15, 1 + depth * 1.35)
        x, y = at(tb, 1)
        d.append(f'C{n(c1[0])} {n(c1[1])} {n(c2[0])} {n(c2[1])} {n(x)} {n(y)}')
    return ''.join(d) + 'Z'


def wool(cx, cy, rx, ry, bumps, depth=0.2, phase=0.0, rot=0.0, light=WOOL, shade=WOOL_SHADE,
         width=WIDTH):
    """A tuft of wool in two tones: the shaded whole, a lit inner cloud up and to the left."""
    base = path(scallop_d(cx, cy, rx, ry, bumps, depth, phase, rot), shade, OUTLINE, width)
    lit = path(scallop_d(cx - rx * 0.1, cy - ry * 0.14, rx * 0.78, ry * 0.72, bumps, depth * 0.9,
                         phase + 0.2, rot), light, None)
    return base + lit


def capsule(x1, y1, x2, y2, w, fill, stroke=OUTLINE, width=WIDTH):
    """A limb: a rounded bar from (x1, y1) to (x2, y2), w wide."""
    ang = math.degrees(math.atan2(y2 - y1, x2 - x1))
    length = math.hypot(x2 - x1, y2 - y1)
    return (f'<rect x="{n(-w / 2)}" y="{n(-w / 2)}" width="{n(length + w)}" height="{n(w)}" '
            f'rx="{n(w / 2)}" ry="{n(w / 2)}" transform="translate({n(x1)} {n(y1)}) rotate({n(ang)})" '
            f'{paint(fill, stroke, width)}/>')


def star_d(cx, cy, r_out, r_in, points=5, rot=-90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / points)
        pts.append(f'{n(cx + r * math.cos(a))} {n(cy + r * math.sin(a))}')
    return 'M' + ' L'.join(pts) + 'Z'
