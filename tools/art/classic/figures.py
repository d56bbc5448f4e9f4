"""Figures shared by the classic screens: the sheep, the farm, the weather and the
six villains. Each draws at the pen's current origin; standing figures have their
feet on y = 0 and are centred on x = 0."""

import math
import re

from kit import (FACE, GLOW, GREEN, GREEN_DARK, GREEN_LIGHT, MOSS, ORANGE, ORANGE_DARK, OUTLINE, WOOD,
                 WOOD_DARK, WOOD_LIGHT, WOOL, WOOL_SHADE, YELLOW, bumps_path, n, smooth)

CHEEK = "#F4A7A0"
STORM, STORM_SHADE = "#6D7588", "#575E70"


# --- small pieces ------------------------------------------------------------
def eye(p, x, y, r, look=(0.25, 0.1), lid=None):
    """A round cartoon eye; lid "angry" / "sad" / "sly" draws a brow or a lid."""
    p.ellipse(x, y, r, r * 1.12, "#FFFFFF", width=4)
    p.circle(x + r * look[0], y + r * look[1], r * 0.52, "#1E1A16", outline=False)
    p.circle(x + r * look[0] - r * 0.18, y + r * look[1] - r * 0.2, r * 0.17, "#FFFFFF", outline=False)
    if lid == "sly":
        p.path("M%s,%s A%s,%s 0 0 1 %s,%s Z" % (n(x - r * 1.04), n(y + r * 0.05), n(r * 1.04), n(r * 1.16),
                                                n(x + r * 1.04), n(y + r * 0.05)), _lid[0], width=4)


_lid = ["#3B3B3B"]


def brow(p, x, y, r, kind, side):
    """side -1 = left eye, +1 = right eye. angry brows slope down to the nose."""
    if kind == "angry":
        inner, outer = (y + r * 0.15, y - r * 0.45)
    elif kind == "sad":
        inner, outer = (y - r * 0.5, y - r * 0.05)
    else:
        return
    xi, xo = x - side * r * 1.0, x + side * r * 1.1
    p.line("M%s,%s L%s,%s" % (n(xo), n(outer - r * 0.25), n(xi), n(inner - r * 0.25)), OUTLINE, width=r * 0.45)


def mouth(p, x, y, w, kind):
    if kind == "smile":
        p.line("M%s,%s Q%s,%s %s,%s" % (n(x - w), n(y), n(x), n(y + w * 0.9), n(x + w), n(y)), OUTLINE, 5)
    elif kind == "frown":
        p.line("M%s,%s Q%s,%s %s,%s" % (n(x - w), n(y + w * 0.4), n(x), n(y - w * 0.4), n(x + w), n(y + w * 0.4)),
               OUTLINE, 5)
    elif kind == "open":
        p.path("M%s,%s Q%s,%s %s,%s Z" % (n(x - w), n(y), n(x), n(y + w * 1.6), n(x + w), n(y)), "#8E3B2E", width=4)
        p.path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (n(x - w * 0.45), n(y + w * 0.75), n(x), n(y + w * 0.35),
                                                       n(x + w * 0.45), n(y + w * 0.75), n(x), n(y + w * 0.85),
                                                       n(x - w * 0.45), n(y + w * 0.75)), "#E8787A", outline=False)
    elif kind == "o":
        p.ellipse(x, y + w * 0.2, w * 0.4, w * 0.5, "#8E3B2E", width=4)


def wool_blob(p, cx, cy, rx, ry, count, shade=WOOL_SHADE, light=WOOL, width=5):
    p.path(bumps_path(cx, cy, rx, ry, count), shade, width=width)
    p.path(bumps_path(cx - rx * 0.08, cy - ry * 0.12, rx * 0.8, ry * 0.72, max(5, count - 2)), light, outline=False)


# --- the hero ----------------------------------------------------------------
def sheep(p, mood="happy", pose="stand", wool=(WOOL_SHADE, WOOL)):
    """A side-on sheep facing right, about 330 wide and 250 tall."""
    shade, light = wool
    # legs swing about the hip rather than sliding up and down, so every hoof that should be on
    # the ground is on it; a jumping sheep leaves the ground whole, over its shadow
    swing = {"stand": (0, 0, 0, 0), "jump": (28, -28, 28, -28), "run": (24, -20, -24, 20)}[pose]
    rise = 46 if pose == "jump" else 0
    if rise:
        p.ellipse(0, 4, 120, 16, OUTLINE, outline=False, extra='fill-opacity="0.2"')
    p.open(0, -rise)
    for x, a in zip((-65, 51), swing[:2]):
        p.open(x, -74, rot=a)
        p.rect(-13, 0, 26, 78, "#2C2C2C", rx=12, width=4)
        p.close()
    p.circle(-142, -150, 26, light, width=5)
    wool_blob(p, 0, -142, 138, 88, 13, shade, light)
    for x, a in zip((-38, 78), swing[2:]):
        p.open(x, -72, rot=a)
        p.rect(-14, 0, 28, 78, FACE, rx=13, width=4)
        p.close()
    head(p, 124, -170, mood, light)
    p.close()


def head(p, x, y, mood, light=WOOL):
    p.open(x, y, rot=-14)
    p.ellipse(-40, -18, 34, 14, FACE, width=4, extra='transform="rotate(-28 -40 -18)"')
    p.ellipse(4, 8, 50, 60, FACE)
    p.ellipse(16, 22, 30, 34, "#4A4A4A", outline=False)
    p.circle(36, 30, 11, CHEEK, outline=False, extra='fill-opacity="0.7"')
    eye_look = {"happy": (0.3, 0.05), "cheer": (0.3, -0.1), "sad": (0.1, 0.35), "worried": (0.35, -0.2),
                "shock": (0.2, 0.0)}[mood]
    eye(p, 18, -2, 15, eye_look)
    eye(p, -12, -6, 12, eye_look)
    if mood == "sad":
        brow(p, 18, -14, 14, "sad", 1)
        brow(p, -12, -18, 11, "sad", -1)
        mouth(p, 24, 40, 12, "frown")
    elif mood == "worried":
        brow(p, 18, -14, 14, "sad", 1)
        brow(p, -12, -18, 11, "sad", -1)
        mouth(p, 24, 38, 9, "o")
    elif mood == "shock":
        mouth(p, 24, 36, 10, "o")
    elif mood == "cheer":
        mouth(p, 22, 34, 16, "open")
    else:
        mouth(p, 24, 34, 13, "smile")
    p.path(bumps_path(-8, -50, 42, 22, 7), light, width=4)
    p.close()


def sheep_front(p, mood="happy", wool=(WOOL_SHADE, WOOL)):
    """A sheep facing the viewer, about 260 wide and 280 tall."""
    shade, light = wool
    for x in (-62, 34):
        p.rect(x, -80, 28, 84, FACE, rx=13, width=4)
    wool_blob(p, 0, -140, 118, 96, 12, shade, light)
    p.open(0, -200)
    for side in (-1, 1):
        p.ellipse(side * 64, -6, 36, 15, FACE, width=4, extra='transform="rotate(%d %d -6)"' % (side * 22, side * 64))
    p.ellipse(0, 10, 56, 66, FACE)
    p.ellipse(0, 26, 38, 38, "#4A4A4A", outline=False)
    for side in (-1, 1):
        p.circle(side * 34, 34, 11, CHEEK, outline=False, extra='fill-opacity="0.7"')
    look = {"happy": (0.0, 0.15), "cheer": (0.0, -0.1), "sad": (0.0, 0.4), "worried": (0.0, -0.2),
            "shock": (0.0, 0.0)}[mood]
    eye(p, -21, 0, 15, look)
    eye(p, 21, 0, 15, look)
    if mood in ("sad", "worried"):
        brow(p, -21, -12, 14, "sad", -1)
        brow(p, 21, -12, 14, "sad", 1)
    kind = {"happy": "smile", "cheer": "open", "sad": "frown", "worried": "o", "shock": "o"}[mood]
    mouth(p, 0, 40, 14 if kind != "open" else 17, kind)
    p.path(bumps_path(0, -50, 50, 24, 8), light, width=4)
    p.close()


# --- farm and weather --------------------------------------------------------
def cloud(p, w, colour=WOOL, shade="#E6F2F8", outline=True):
    h = w * 0.42
    p.path(bumps_path(0, 0, w / 2, h / 2, 9, wobble=[1, 1.1, 0.95, 1.15, 1, 0.9, 1.05, 1, 0.92]), shade,
           outline=outline, width=4)
    p.path(bumps_path(-w * 0.05, -h * 0.1, w * 0.38, h * 0.3, 7), colour, outline=False)


def sun(p, r, face=True):
    for i in range(12):
        a = math.radians(i * 30)
        c, s = math.cos(a), math.sin(a)
        q = [(c * r * 1.18 - s * r * 0.16, s * r * 1.18 + c * r * 0.16), (c * r * 1.55, s * r * 1.55),
             (c * r * 1.18 + s * r * 0.16, s * r * 1.18 - c * r * 0.16)]
        p.polygon(q, YELLOW, width=4)
    p.circle(0, 0, r, YELLOW)
    p.circle(-r * 0.12, -r * 0.12, r * 0.78, "#FFE27A", outline=False)
    if face:
        p.circle(-r * 0.32, -r * 0.08, r * 0.09, OUTLINE, outline=False)
        p.circle(r * 0.32, -r * 0.08, r * 0.09, OUTLINE, outline=False)
        p.line("M%s,%s Q0,%s %s,%s" % (n(-r * 0.35), n(r * 0.22), n(r * 0.55), n(r * 0.35), n(r * 0.22)), OUTLINE, 5)
        p.circle(-r * 0.55, r * 0.2, r * 0.12, ORANGE, outline=False, extra='fill-opacity="0.45"')
        p.circle(r * 0.55, r * 0.2, r * 0.12, ORANGE, outline=False, extra='fill-opacity="0.45"')


def barn(p, w=420, roof=MOSS, walls=WOOD, door=WOOD_DARK, moss=(GREEN, "#7FA82E"), window=WOOL, trim=WOOL):
    """A barn with a mossy roof, feet on y = 0; every colour can be given, so it can fade whole."""
    h = w * 0.62
    p.rect(-w / 2, -h, w, h, walls)
    for i in range(1, 6):
        x = -w / 2 + w * i / 6
        p.line("M%s,%s L%s,0" % (n(x), n(-h + 6), n(x)), WOOD_DARK, 3)
    dw, dh = w * 0.34, h * 0.62
    p.rect(-dw / 2, -dh, dw, dh, door)
    p.line("M%s,%s L%s,0 M%s,%s L%s,0" % (n(-dw / 2), n(-dh), n(dw / 2), n(dw / 2), n(-dh), n(-dw / 2)), trim, 7)
    p.rect(-dw / 2, -dh, dw, dh, "none")
    roof_pts = [(-w / 2 - 30, -h + 10), (0, -h - w * 0.42), (w / 2 + 30, -h + 10)]
    p.polygon(roof_pts, roof)
    p.path("M%s,%s L0,%s L%s,%s Z" % (n(-w / 2 + 20), n(-h + 4), n(-h - w * 0.3), n(w * 0.05), n(-h + 4)),
           moss[1], outline=False)
    for i, (bx, by) in enumerate([(-w * 0.3, -h - 30), (w * 0.12, -h - w * 0.28), (w * 0.32, -h - 40)]):
        p.path(bumps_path(bx, by, 28 + 6 * i, 16 + 3 * i, 6), moss[0], width=3)
    p.rect(-w * 0.09, -h - w * 0.22, w * 0.18, w * 0.15, window, rx=6, width=4)
    p.line("M0,%s L0,%s" % (n(-h - w * 0.22), n(-h - w * 0.07)), WOOD_DARK, 4)


def tree(p, h=360, leaves=(GREEN_DARK, GREEN)):
    p.path("M-18,0 Q-10,%s -24,%s L24,%s Q10,%s 18,0 Z" % (n(-h * 0.4), n(-h * 0.55), n(-h * 0.55), n(-h * 0.4)),
           WOOD)
    p.path(bumps_path(0, -h * 0.7, h * 0.36, h * 0.3, 9), leaves[0])
    p.path(bumps_path(-h * 0.05, -h * 0.76, h * 0.26, h * 0.2, 7), leaves[1], outline=False)


def bush(p, w=160, colour=GREEN_DARK, light=GREEN):
    p.path(bumps_path(0, -w * 0.28, w / 2, w * 0.3, 7), colour, width=4)
    p.path(bumps_path(-w * 0.06, -w * 0.34, w * 0.34, w * 0.17, 5), light, outline=False)


def fence(p, x0, x1, y, step=110, h=110, colour=WOOD):
    p.rect(x0, y - h * 0.72, x1 - x0, 20, colour, rx=6, width=4)
    p.rect(x0, y - h * 0.38, x1 - x0, 20, colour, rx=6, width=4)
    x = x0 + 10
    while x <= x1 - 10:
        p.path("M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z" % (n(x - 13), n(y), n(x - 13), n(y - h + 12), n(x), n(y - h),
                                                         n(x + 13), n(y - h + 12), n(x + 13), n(y)), WOOD_LIGHT, width=4)
        x += step


def flower(p, x, y, colour=WOOL, r=12):
    for i in range(5):
        a = math.radians(i * 72 - 90)
        p.circle(x + math.cos(a) * r, y + math.sin(a) * r, r * 0.7, colour, width=3)
    p.circle(x, y, r * 0.55, YELLOW if colour != YELLOW else ORANGE, width=3)


def grass_tufts(p, x0, x1, y, step=70, colour=GREEN_DARK):
    x = x0
    i = 0
    while x < x1:
        hgt = 26 + (i * 37) % 18
        p.line("M%s,%s q6,%s 16,%s M%s,%s q-2,%s 6,%s" % (n(x), n(y), n(-hgt * 0.6), n(-hgt), n(x + 10), n(y),
                                                          n(-hgt * 0.5), n(-hgt * 0.8)), colour, 4)
        x += step + (i * 23) % 30
        i += 1


def lightning(p, s=1.0):
    q = [(0, 0), (60 * s, 0), (30 * s, 90 * s), (80 * s, 90 * s), (-10 * s, 250 * s), (20 * s, 130 * s),
         (-30 * s, 130 * s)]
    p.polygon(q, YELLOW, width=5)


def raindrops(p, x0, y0, w, h, count, colour="#7EC8E3"):
    for i in range(count):
        x = x0 + (i * 0.618 % 1) * w
        y = y0 + ((i * 0.381 + (i % 3) * 0.27) % 1) * h
        p.path("M%s,%s q-10,22 0,30 q10,-8 0,-30 Z" % (n(x), n(y)), colour, width=3)


def puzzle_piece(p, size, fill, shade=None, knobs=(1, 1, -1, -1)):
    """A jigsaw piece of the given size centred on the origin; knobs: top, right, bottom, left
    (1 out, -1 in, 0 flat)."""
    s = size / 2
    k = size * 0.2

    def edge(ax, ay, bx, by, nx, ny, kind):
        if kind == 0:
            return "L%s,%s" % (n(bx), n(by))
        mx, my = (ax + bx) / 2, (ay + by) / 2
        dx, dy = (bx - ax) / size, (by - ay) / size
        o = k * kind
        a = (mx - dx * k * 0.55, my - dy * k * 0.55)
        b = (mx + dx * k * 0.55, my + dy * k * 0.55)
        return ("L%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s L%s,%s" % (
            n(a[0]), n(a[1]),
            n(a[0] + nx * o * 0.9 - dx * k * 0.9), n(a[1] + ny * o * 0.9 - dy * k * 0.9),
            n(mx + nx * o * 1.9 - dx * k * 1.1), n(my + ny * o * 1.9 - dy * k * 1.1),
            n(mx + nx * o * 1.9), n(my + ny * o * 1.9),
            n(mx + nx * o * 1.9 + dx * k * 1.1), n(my + ny * o * 1.9 + dy * k * 1.1),
            n(b[0] + nx * o * 0.9 + dx * k * 0.9), n(b[1] + ny * o * 0.9 + dy * k * 0.9),
            n(b[0]), n(b[1]), n(bx), n(by)))

    t, r, b, l = knobs
    d = "M%s,%s " % (n(-s), n(-s))
    d += edge(-s, -s, s, -s, 0, -1, t) + " "
    d += edge(s, -s, s, s, 1, 0, r) + " "
    d += edge(s, s, -s, s, 0, 1, b) + " "
    d += edge(-s, s, -s, -s, -1, 0, l) + " Z"
    p.path(d, fill, width=5)
    if shade:
        p.path("M%s,%s L%s,%s L%s,%s Z" % (n(-s * 0.7), n(s * 0.75), n(s * 0.75), n(s * 0.75), n(s * 0.75),
                                           n(-s * 0.7)), shade, outline=False, extra='fill-opacity="0.5"')


def mini_picture(p, w, h, variant=0):
    """A tiny farm picture in a cream mount, centred on the origin: what the album holds."""
    p.rect(-w / 2 - 14, -h / 2 - 14, w + 28, h + 28, WOOL, rx=8, width=4)
    p.rect(-w / 2, -h / 2, w, h, ["#7EC8E3", "#BFE6F5", "#F9C784"][variant % 3], width=3)
    p.path("M%s,%s Q%s,%s %s,%s L%s,%s L%s,%s Z" % (n(-w / 2), n(h * 0.1), n(0), n(-h * 0.25 + variant * 8),
                                                    n(w / 2), n(h * 0.15), n(w / 2), n(h / 2), n(-w / 2), n(h / 2)),
           [GREEN, GREEN_DARK, MOSS][variant % 3], width=3)
    p.circle(w * 0.28 - variant * w * 0.2, -h * 0.22, h * 0.12, YELLOW, width=3)
    p.path(bumps_path(-w * 0.12 + variant * w * 0.1, h * 0.18, w * 0.12, h * 0.1, 7), WOOL, width=3)


# --- the villains (front-facing, feet or base on y = 0, about 700 tall) -------
def storm_cloud(p):
    for x, rot in ((-170, 12), (40, -8), (210, 16)):
        p.open(x, -250, 1.1, rot)
        lightning(p)
        p.close()
    p.path(bumps_path(0, -470, 380, 210, 13, wobble=[1, 1.08, 0.95, 1.1, 1, 0.93, 1.06]), STORM_SHADE, width=6)
    p.path(bumps_path(-30, -510, 300, 150, 10), STORM, outline=False)
    for side in (-1, 1):
        p.ellipse(side * 105, -470, 58, 52, "#FFFFFF", width=5)
        p.circle(side * 95, -455, 26, "#1E1A16", outline=False)
        p.circle(side * 95 - 8, -463, 8, "#FFFFFF", outline=False)
        p.line("M%s,-560 L%s,-520" % (n(side * 175), n(side * 40)), OUTLINE, 22)
    p.path("M-90,-350 Q0,-410 90,-350 Q0,-380 -90,-350 Z", "#2B2430", width=6)
    for side in (-1, 1):
        p.path(bumps_path(side * 300, -380, 60, 30, 5), "#8A93A6", outline=False, extra='fill-opacity="0.6"')


def _mirror(d_left):
    """The path with every x negated: the right-hand twin of a left-hand shape. Absolute
    M, L, C, Q and Z commands only."""
    out = []
    numbers = []
    for tok in re.findall(r"[MLCQZ]|-?\d+(?:\.\d+)?", d_left):
        if tok.isalpha():
            out += ["%s,%s" % (n(-x), n(y)) for x, y in zip(numbers[::2], numbers[1::2])]
            numbers = []
            out.append(tok)
        else:
            numbers.append(float(tok))
    out += ["%s,%s" % (n(-x), n(y)) for x, y in zip(numbers[::2], numbers[1::2])]
    return " ".join(out)


def _pair(p, d_left, fill, outline=True, width=5):
    p.path(d_left, fill, outline=outline, width=width)
    p.path(_mirror(d_left), fill, outline=outline, width=width)


def fox(p):
    """Rufus, sitting: bushy tail, white bib, dark socks, a pointed muzzle with the nose at its tip."""
    body, shade, light, white, dark = "#F28A1E", "#D06A14", "#FFAA4A", "#FFFDF5", "#4A2C1A"
    # the tail sweeps up behind, with its white tip and a shaded underside
    p.path("M120,-40 C330,-20 460,-180 400,-390 C380,-470 300,-500 250,-470 C320,-380 300,-230 120,-160 Z",
           body, width=6)
    p.path("M120,-40 C330,-20 460,-180 400,-390 C420,-250 330,-110 150,-90 Z", shade, outline=False)
    p.path("M400,-390 C380,-470 300,-500 250,-470 C280,-440 300,-410 305,-380 C340,-370 375,-372 400,-390 Z",
           white, width=5)
    # the body: a sitting pear, shaded on its right, a white bib down the front
    p.path("M-180,0 C-215,-170 -150,-340 0,-350 C150,-340 215,-170 180,0 Z", body, width=6)
    p.path("M60,-340 C170,-300 215,-170 180,0 L110,0 C150,-120 140,-250 60,-340 Z", shade, outline=False)
    p.path("M-95,-20 C-120,-140 -80,-290 0,-300 C80,-290 120,-140 95,-20 Q0,10 -95,-20 Z", white, width=5)
    p.path("M30,-290 C90,-250 110,-140 95,-20 Q70,-10 50,-8 C80,-110 70,-220 30,-290 Z", "#EDE4D0", outline=False)
    # front legs in dark socks, paws on the ground
    for x in (-70, 70):
        p.path("M%s,-190 L%s,-190 L%s,-10 L%s,-10 Z" % (n(x - 30), n(x + 30), n(x + 32), n(x - 32)), body, width=5)
        p.path("M%s,-90 L%s,-90 L%s,-10 L%s,-10 Z" % (n(x - 31), n(x + 31), n(x + 32), n(x - 32)), dark, width=5)
        p.ellipse(x, -8, 46, 22, dark, width=5)
    p.open(0, -440)
    # ears: dark backs, pale insides, black tips
    _pair(p, "M-70,-120 L-190,-300 L-215,-70 Z", body, width=6)
    _pair(p, "M-95,-120 L-180,-250 L-195,-95 Z", "#FFE2C4", outline=False)
    _pair(p, "M-170,-270 L-190,-300 L-200,-215 Q-185,-240 -170,-270 Z", dark, outline=False)
    # the head: broad cheeks with tufts, shaded on the right
    head = ("M-230,-30 C-225,-170 -110,-200 0,-200 C110,-200 225,-170 230,-30 L290,30 L230,60 "
            "C170,110 90,150 0,160 C-90,150 -170,110 -230,60 L-290,30 Z")
    p.path(head, body, width=6)
    p.path("M120,-190 C200,-160 228,-100 230,-30 L290,30 L230,60 C200,85 170,100 140,110 C200,40 190,-100 120,-190 Z",
           shade, outline=False)
    p.path("M-40,-200 C-20,-150 -10,-120 0,-90 C10,-120 20,-150 40,-200 Z", light, outline=False)
    # white cheeks and the muzzle that comes forward to a point, the nose at its tip
    _pair(p, "M-285,30 C-200,10 -110,30 -55,70 C-70,120 -110,140 -150,120 C-200,100 -240,70 -285,30 Z", white,
          width=5)
    p.path("M-70,-10 C-40,-40 40,-40 70,-10 C90,40 60,110 0,130 C-60,110 -90,40 -70,-10 Z", white, width=5)
    p.path("M30,-30 C70,0 80,60 40,110 Q20,125 0,130 C40,90 50,20 30,-30 Z", "#EDE4D0", outline=False)
    p.ellipse(0, 58, 32, 22, "#1E1A16", width=4)
    p.ellipse(-9, 51, 10, 6, "#6A625C", outline=False)
    p.line("M0,80 V98 M-34,102 Q0,124 34,102", OUTLINE, 6)
    _lid[0] = shade
    for side in (-1, 1):
        eye(p, side * 95, -70, 34, (-0.35 * side, 0.15), lid="sly")
        p.line("M%s,-132 L%s,-104" % (n(side * 150), n(side * 50)), OUTLINE, 14)
    p.close()


def wolf(p):
    """Greyfang, sitting: thick grey coat with a pale ruff, long muzzle, yellow eyes and a fang."""
    fur, shade, light, dark = "#8D93A0", "#6B7180", "#D6D9E0", "#3E3A44"
    # tail curling round the front
    p.path("M140,-10 C320,0 380,-120 330,-230 C300,-170 250,-120 150,-110 Z", fur, width=6)
    p.path("M330,-230 C300,-170 250,-120 150,-110 L150,-60 C260,-70 320,-120 330,-230 Z", shade, outline=False)
    # the body and its ruff
    p.path("M-210,0 C-250,-170 -200,-340 0,-360 C200,-340 250,-170 210,0 Z", fur, width=6)
    p.path("M70,-350 C190,-310 250,-170 210,0 L140,0 C180,-120 160,-260 70,-350 Z", shade, outline=False)
    ruff = "M-150,-300 L-120,-220 L-150,-190 L-100,-140 L-120,-90 L-50,-70 L0,-20 L50,-70 L120,-90 L100,-140 " \
           "L150,-190 L120,-220 L150,-300 Z"
    p.path(ruff, light, width=5)
    for x in (-85, 85):
        p.path("M%s,-200 L%s,-200 L%s,-12 L%s,-12 Z" % (n(x - 34), n(x + 34), n(x + 36), n(x - 36)), fur, width=5)
        p.path("M%s,-200 L%s,-200 L%s,-12 L%s,-12 Z" % (n(x + 8), n(x + 34), n(x + 36), n(x + 12)), shade,
               outline=False)
        p.ellipse(x, -10, 50, 24, light, width=5)
        for toe in (-18, 0, 18):
            p.line("M%s,-16 v10" % n(x + toe), OUTLINE, 4)
    p.open(0, -450)
    _pair(p, "M-80,-120 L-190,-310 L-240,-80 Z", fur, width=6)
    _pair(p, "M-110,-125 L-182,-255 L-210,-100 Z", "#5A4E5E", outline=False)
    # the head: wide with shaggy cheeks
    head = ("M-250,20 L-290,-10 L-250,-60 C-250,-170 -130,-220 0,-220 C130,-220 250,-170 250,-60 L290,-10 "
            "L250,20 L270,70 L210,90 C160,150 90,170 0,175 C-90,170 -160,150 -210,90 L-270,70 Z")
    p.path(head, fur, width=6)
    p.path("M130,-210 C220,-170 250,-110 250,-60 L290,-10 L250,20 L270,70 L210,90 C190,115 170,130 150,140 "
           "C220,40 220,-100 130,-210 Z", shade, outline=False)
    p.path("M-60,-220 L0,-120 L60,-220 Z", dark, outline=False, extra='fill-opacity="0.35"')
    # the long pale muzzle, the nose at its end, a fang over the lip
    p.path("M-95,-20 C-70,-60 70,-60 95,-20 C120,60 80,160 0,175 C-80,160 -120,60 -95,-20 Z", light, width=5)
    p.path("M40,-50 C100,-20 110,70 70,140 Q40,165 0,175 C60,120 70,20 40,-50 Z", "#B9BDC8", outline=False)
    p.path("M-44,50 C-40,25 40,25 44,50 C40,78 -40,78 -44,50 Z", "#1E1A16", width=4)
    p.ellipse(-14, 42, 12, 6, "#6A6A78", outline=False)
    p.line("M0,76 V104 M-52,110 Q0,140 52,110", OUTLINE, 6)
    p.polygon([(24, 112), (36, 146), (48, 110)], "#FFFFFF", width=3)
    for side in (-1, 1):
        p.ellipse(side * 100, -80, 42, 32, YELLOW, width=5)
        p.ellipse(side * 100, -78, 10, 26, "#1E1A16", outline=False)
        p.circle(side * 100 - 12, -90, 6, "#FFFFFF", outline=False)
        p.line("M%s,-136 L%s,-104" % (n(side * 165), n(side * 45)), OUTLINE, 18)
    p.close()


def crow_king(p):
    """King Caw: a glossy crow in a royal cape, folded wings with layered feathers, a two-part beak."""
    black, shade, gloss, cape, cape_dark = "#34343F", "#23232B", "#5A5A6E", "#7B4A8C", "#5E3570"
    # the cape behind, with its ermine hem
    p.path("M-310,-10 C-290,-270 -170,-400 0,-410 C170,-400 290,-270 310,-10 Z", cape, width=6)
    p.path("M150,-390 C260,-320 300,-200 310,-10 L230,-10 C240,-170 220,-290 150,-390 Z", cape_dark,
           outline=False)
    p.rect(-320, -46, 640, 46, WOOL, rx=20, width=5)
    for x in range(-280, 300, 80):
        p.ellipse(x, -24, 8, 12, "#1E1A16", outline=False)
    # tail feathers fanned below the body
    for k, a in enumerate((-22, -8, 8, 22)):
        p.open(0, -150, rot=a)
        p.path("M-36,0 L36,0 L30,150 Q0,180 -30,150 Z", shade if k % 2 else black, width=5)
        p.close()
    # legs and toes
    for x in (-55, 55):
        p.line("M%s,-120 L%s,-40" % (n(x), n(x)), ORANGE_DARK, 14)
        for toe in (-34, 0, 34):
            p.line("M%s,-40 L%s,-4" % (n(x), n(x + toe)), ORANGE_DARK, 11)
    # one body from the crown to the tail: head and breast in a single outline
    body = ("M0,-760 C130,-760 200,-670 200,-560 C200,-500 185,-470 210,-420 C280,-330 270,-180 170,-120 "
            "C110,-90 -110,-90 -170,-120 C-270,-180 -280,-330 -210,-420 C-185,-470 -200,-500 -200,-560 "
            "C-200,-670 -130,-760 0,-760 Z")
    p.path(body, black, width=6)
    p.path("M90,-740 C170,-700 200,-620 200,-560 C200,-500 185,-470 210,-420 C270,-330 265,-190 170,-120 "
           "C190,-200 190,-330 130,-420 C170,-520 160,-650 90,-740 Z", shade, outline=False)
    p.path("M-100,-420 C-60,-440 60,-440 100,-420 C140,-320 110,-190 0,-150 C-110,-190 -140,-320 -100,-420 Z",
           gloss, outline=False)
    for row in range(3):
        y = -380 + row * 70
        for k in range(-2, 3):
            p.path("M%s,%s q30,34 60,0" % (n(k * 56 - 30), n(y)), "none", outline=shade, width=4)
    # folded wings, each feather its own layer
    for side in (-1, 1):
        for k in range(4):
            x0 = side * (170 + k * 12)
            p.path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
                n(x0), n(-450 + k * 40), n(x0 + side * 90), n(-390 + k * 40), n(x0 + side * 80), n(-220 + k * 30),
                n(x0 + side * 10), n(-140 + k * 10), n(x0 - side * 30), n(-230 + k * 30), n(x0 - side * 40),
                n(-380 + k * 40), n(x0), n(-450 + k * 40)), shade if k % 2 == 0 else black, width=5)
    # the face: eyes, angry brows, a beak of two parts
    for side in (-1, 1):
        eye(p, side * 70, -590, 40, (-0.2 * side, 0.25))
        p.line("M%s,-656 L%s,-622" % (n(side * 125), n(side * 24)), OUTLINE, 16)
    p.path("M-62,-540 Q0,-560 62,-540 L0,-430 Z", ORANGE, width=6)
    p.path("M-62,-540 Q0,-560 62,-540 L0,-500 Z", "#FFB347", outline=False)
    p.line("M-50,-518 L0,-506 L50,-518", ORANGE_DARK, 5)
    # the crown
    p.open(0, -760)
    crown = [(-120, 40), (-130, -100), (-70, -30), (0, -130), (70, -30), (130, -100), (120, 40)]
    p.polygon(crown, YELLOW, width=6)
    p.path("M40,-50 L70,-30 L130,-100 L120,40 L60,40 Z", "#F4B400", outline=False)
    p.rect(-122, 10, 244, 34, "#F4B400", rx=6, width=5)
    for x, c in ((-70, "#5DA130"), (0, "#7EC8E3"), (70, "#F7931E")):
        p.circle(x, 27, 12, c, width=3)
    for x, y in ((-130, -100), (0, -130), (130, -100)):
        p.circle(x, y, 14, YELLOW, width=4)
    p.close()


def thunder_ram(p):
    wool, shade = "#6E7488", "#565B6D"
    for x in (-110, 70):
        p.rect(x, -120, 44, 124, FACE, rx=18, width=5)
    p.path(bumps_path(0, -330, 300, 220, 14), shade, width=6)
    p.path(bumps_path(-20, -360, 240, 160, 11), wool, outline=False)
    for x, y, rot in ((-300, -520, -30), (250, -560, 25), (-330, -260, -10), (320, -280, 15)):
        p.open(x, y, 0.55, rot)
        lightning(p)
        p.close()
    p.open(0, -520)
    for side in (-1, 1):
        horn = ("M%s,-60 C%s,-190 %s,-220 %s,-120 C%s,-20 %s,40 %s,0 C%s,-30 %s,-60 %s,-110 "
                "C%s,-150 %s,-120 %s,-40 Z") % (
            n(side * 60), n(side * 160), n(side * 330), n(side * 330), n(side * 330), n(side * 230),
            n(side * 200), n(side * 250), n(side * 270), n(side * 260), n(side * 240), n(side * 160),
            n(side * 110))
        p.path(horn, "#C9A66B", width=6)
        for k in range(3):
            t = 0.3 + k * 0.2
            p.line("M%s,%s q%s,%s %s,%s" % (n(side * (150 + k * 55)), n(-150 + k * 35), n(side * 10), n(20),
                                            n(side * 35), n(30)), "#9C7D48", 5)
    p.ellipse(0, 20, 130, 165, FACE, width=6)
    p.ellipse(0, 70, 90, 90, "#4A4A4A", outline=False)
    p.path(bumps_path(0, -130, 120, 55, 9), wool, width=5)
    for side in (-1, 1):
        p.ellipse(side * 55, 0, 34, 26, YELLOW, width=5)
        p.circle(side * 50, 4, 11, "#1E1A16", outline=False)
        p.line("M%s,-48 L%s,-24" % (n(side * 100), n(side * 15)), OUTLINE, 15)
    p.ellipse(-28, 110, 11, 8, "#1E1A16", outline=False)
    p.ellipse(28, 110, 11, 8, "#1E1A16", outline=False)
    p.line("M-50,150 Q0,130 50,150", OUTLINE, 6)
    p.close()


def shadow_shearer(p):
    cloak, shade, dark = "#43365A", "#2F2542", "#17111F"
    p.path("M-280,0 C-250,-200 -210,-420 -150,-560 C-110,-660 110,-660 150,-560 C210,-420 250,-200 280,0 "
           "L200,-30 L130,0 L60,-30 L0,0 L-60,-30 L-130,0 L-200,-30 Z", cloak, width=6)
    p.path("M-280,0 C-250,-200 -210,-420 -150,-560 C-170,-400 -170,-200 -130,0 L-200,-30 Z", shade, outline=False)
    p.path("M-130,-560 C-140,-650 -60,-700 0,-700 C60,-700 140,-650 130,-560 C110,-470 60,-430 0,-430 "
           "C-60,-430 -110,-470 -130,-560 Z", shade, width=6)
    p.path("M-95,-555 C-95,-620 -40,-650 0,-650 C40,-650 95,-620 95,-555 C85,-500 40,-470 0,-470 "
           "C-40,-470 -85,-500 -95,-555 Z", dark, width=4)
    for side in (-1, 1):
        p.ellipse(side * 38, -560, 22, 13, YELLOW, outline=False, extra='transform="rotate(%d %d -560)"'
                  % (side * 15, side * 38))
        p.ellipse(side * 38, -560, 36, 24, YELLOW, outline=False, extra='fill-opacity="0.25"')
    # the giant shears, held across the body
    p.open(40, -300, rot=-30)
    p.path("M-40,-20 L330,-70 Q360,-60 330,-40 L-40,20 Z", "#C5CBD6", width=6)
    p.path("M-40,20 L330,40 Q360,55 330,70 L-40,40 Z", "#A9B0BD", width=6)
    p.circle(-20, 18, 14, "#6D7588", width=4)
    p.ellipse(-150, -40, 80, 48, "none", width=26, extra="")
    p.ellipse(-150, -40, 80, 48, "none", outline=ORANGE, width=18)
    p.ellipse(-150, 70, 80, 48, "none", width=26)
    p.ellipse(-150, 70, 80, 48, "none", outline=ORANGE, width=18)
    p.line("M-75,-30 L-40,-10 M-75,60 L-40,30", OUTLINE, 16)
    p.close()
    for x, y, r in ((-200, -300, 20), (-230, -120, 14), (220, -420, 16), (250, -180, 12)):
        p.path(bumps_path(x, y, r * 2, r * 1.4, 6), WOOL, width=3, extra='fill-opacity="0.8"')
