"""Figures shared by the classic screens: the sheep, the farm, the weather and the
six villains. Each draws at the pen's current origin; standing figures have their
feet on y = 0 and are centred on x = 0."""

import math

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


def barn(p, w=420, roof=MOSS, walls=WOOD, door=WOOD_DARK, moss=(GREEN, "#7FA82E"), window=WOOL):
    """A barn with a mossy roof, feet on y = 0; every colour can be given, so it can fade whole."""
    h = w * 0.62
    p.rect(-w / 2, -h, w, h, walls)
    for i in range(1, 6):
        x = -w / 2 + w * i / 6
        p.line("M%s,%s L%s,0" % (n(x), n(-h + 6), n(x)), WOOD_DARK, 3)
    dw, dh = w * 0.34, h * 0.62
    p.rect(-dw / 2, -dh, dw, dh, door)
    p.line("M%s,%s L%s,0 M%s,%s L%s,0" % (n(-dw / 2), n(-dh), n(dw / 2), n(dw / 2), n(-dh), n(-dw / 2)), window, 7)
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


def fox(p):
    body, shade, white = ORANGE, ORANGE_DARK, "#FFFDF5"
    # tail curling up beside the body
    p.path("M150,-40 C330,-40 420,-200 360,-380 C340,-440 290,-470 250,-450 C300,-360 280,-230 140,-170 Z",
           body, width=6)
    p.path("M360,-380 C340,-440 290,-470 250,-450 C270,-420 285,-395 292,-365 C320,-360 345,-365 360,-380 Z",
           white, width=5)
    p.path("M-170,0 C-200,-150 -150,-330 0,-340 C150,-330 200,-150 170,0 Z", body, width=6)
    p.path("M-90,0 C-110,-120 -70,-260 0,-270 C70,-260 110,-120 90,0 Z", white, width=5)
    for x in (-110, 110):
        p.ellipse(x, -10, 55, 28, shade, width=5)
    p.open(0, -420)
    for side in (-1, 1):
        p.path("M%s,-90 L%s,-260 L%s,-80 Z" % (n(side * 60), n(side * 170), n(side * 200)), body, width=6)
        p.path("M%s,-100 L%s,-210 L%s,-95 Z" % (n(side * 95), n(side * 160), n(side * 175)), "#3B2A14",
               outline=False)
    p.path("M-230,-40 C-220,-170 -90,-170 0,-170 C90,-170 220,-170 230,-40 C180,60 80,120 0,150 "
           "C-80,120 -180,60 -230,-40 Z", body, width=6)
    p.path("M-220,-30 C-160,10 -70,20 0,150 C-80,120 -180,60 -220,-30 Z", white, width=5)
    p.path("M220,-30 C160,10 70,20 0,150 C80,120 180,60 220,-30 Z", white, width=5)
    p.ellipse(0, 138, 30, 22, "#2B2120", width=4)
    _lid[0] = shade
    for side in (-1, 1):
        eye(p, side * 80, -50, 34, (-0.35 * side, 0.15), lid="sly")
        p.line("M%s,-112 L%s,-86" % (n(side * 130), n(side * 40)), OUTLINE, 14)
    p.line("M-40,100 Q0,122 60,86", OUTLINE, 6)
    p.close()


def wolf(p):
    fur, shade, light = "#8D93A0", "#6D7380", "#D3D6DD"
    p.path("M-210,0 C-250,-160 -200,-330 0,-350 C200,-330 250,-160 210,0 Z", fur, width=6)
    p.path("M-110,0 C-120,-120 -80,-250 0,-260 C80,-250 120,-120 110,0 Z", light, width=5)
    for x in (-120, 120):
        p.ellipse(x, -12, 62, 30, shade, width=5)
    p.open(0, -430)
    for side in (-1, 1):
        p.path("M%s,-110 L%s,-290 L%s,-80 Z" % (n(side * 70), n(side * 180), n(side * 230)), fur, width=6)
        p.path("M%s,-115 L%s,-240 L%s,-95 Z" % (n(side * 105), n(side * 172), n(side * 200)), "#4E4450",
               outline=False)
    spikes = []
    for i in range(13):
        a = math.radians(200 + i * 11.7)
        r = 270 if i % 2 == 0 else 230
        spikes.append((math.cos(a) * r, math.sin(a) * r * 0.8 + 30))
    p.path("M-260,40 " + " ".join("L%s,%s" % (n(x), n(y)) for x, y in spikes) + " L260,40 "
           "C230,140 120,190 0,200 C-120,190 -230,140 -260,40 Z", fur, width=6)
    p.path("M-120,60 C-110,0 -50,-10 0,-10 C50,-10 110,0 120,60 C100,170 40,200 0,205 "
           "C-40,200 -100,170 -120,60 Z", light, width=5)
    p.ellipse(0, 45, 42, 30, "#2B2120", width=4)
    p.path("M-80,130 Q0,175 80,130 Q0,150 -80,130 Z", "#2B2120", width=5)
    for x in (-50, 38):
        p.polygon([(x, 140), (x + 12, 172), (x + 24, 142)], "#FFFFFF", width=3)
    for side in (-1, 1):
        p.ellipse(side * 95, -60, 42, 32, YELLOW, width=5)
        p.ellipse(side * 95, -58, 10, 26, "#1E1A16", outline=False)
        p.line("M%s,-118 L%s,-82" % (n(side * 160), n(side * 40)), OUTLINE, 18)
    p.close()


def crow_king(p):
    black, shade, cape = "#3A3A46", "#2A2A33", "#7B4A8C"
    p.path("M-300,-20 C-280,-260 -160,-360 0,-360 C160,-360 280,-260 300,-20 Z", cape, width=6)
    p.path("M-300,-20 C-290,-120 -250,-220 -200,-280 C-210,-150 -200,-80 -160,-20 Z", "#5E3570", outline=False)
    for x in (-60, 60):
        for toe in (-28, 0, 28):
            p.line("M%s,-30 L%s,0" % (n(x), n(x + toe)), ORANGE_DARK, 10)
    p.ellipse(0, -250, 210, 230, black, width=6)
    p.ellipse(0, -200, 130, 150, "#555563", outline=False)
    for side in (-1, 1):
        p.path("M%s,-360 C%s,-300 %s,-140 %s,-90 C%s,-150 %s,-260 %s,-330 Z" % (
            n(side * 180), n(side * 290), n(side * 300), n(side * 250), n(side * 200), n(side * 170),
            n(side * 160)), shade, width=6)
    p.open(0, -520)
    p.circle(0, 0, 170, black, width=6)
    p.path("M-30,-160 Q-10,-230 20,-200 Q10,-170 0,-160 Z", black, width=5)
    for side in (-1, 1):
        eye(p, side * 62, -10, 38, (-0.2 * side, 0.25))
        p.line("M%s,-72 L%s,-40" % (n(side * 115), n(side * 20)), OUTLINE, 16)
    p.path("M-55,40 L0,150 L55,40 Q0,20 -55,40 Z", ORANGE, width=6)
    p.line("M-40,62 L0,70 L40,62", ORANGE_DARK, 5)
    crown = [(-120, -120), (-130, -260), (-70, -190), (0, -290), (70, -190), (130, -260), (120, -120)]
    p.polygon(crown, YELLOW, width=6)
    p.rect(-122, -150, 244, 34, "#F4B400", rx=6, width=5)
    for x, c in ((-70, "#5DA130"), (0, "#7EC8E3"), (70, "#F7931E")):
        p.circle(x, -133, 12, c, width=3)
    for x, y in ((-130, -260), (0, -290), (130, -260)):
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
