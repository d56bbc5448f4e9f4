"""The six boss settings, one full-bleed scene each, drawn in design units.

The boss screen is centred on the stage by its bounds and never clipped, so every setting
reaches REACH units past both sides of the 2048-wide design screen: a screen up to about
2.4 : 1 sees only the setting. Heights stay inside 0..1536 so the centring is unchanged."""

import math

from kit import GREEN_DARK, OUTLINE, WOOD, WOOD_DARK, WOOL, YELLOW, bumps_path, hill_path, n, smooth
import figures as F

REACH = 800
X0, X1 = -REACH, 2048 + REACH
BOTTOM = 1536


def _sky(p, top, bottom):
    p.rect(X0, 0, X1 - X0, BOTTOM, p.gradient([(0, top), (1, bottom)]), outline=False)


def _band(p, base, amp, colour, phase=0.0, waves=7, edge=True):
    """A ground band across the whole reach whose crest rolls gently; the outline stops 4 units
    short of the band's ends so no stroke pokes out of the scene's bounds."""
    crest = []
    count = 24
    for i in range(count + 1):
        x = X0 + (X1 - X0) * i / count
        t = i / count
        crest.append((x, base - amp * (0.6 * math.sin(t * waves * math.pi + phase) +
                                        0.4 * math.sin(t * waves * 2.3 * math.pi + phase * 1.7))))
    p.path(hill_path(X0, X1, BOTTOM, crest), colour, outline=False)
    if edge:
        inner = [(max(X0 + 4, min(X1 - 4, x)), y) for x, y in crest]
        p.line(smooth(inner, closed=False), OUTLINE, 5, extra='stroke-linecap="butt"')


def halo(p, colour):
    """A soft pool of light behind the boss, in a tint that suits its sky, and its shadow."""
    p.ellipse(1024, 700, 640, 540, p.radial([(0, colour, 0.7), (0.55, colour, 0.28), (1, colour, 0)]),
              outline=False)
    p.ellipse(1024, 1130, 420, 60, OUTLINE, outline=False, extra='fill-opacity="0.3"')


def _rain(p, x0, x1, y0, y1, count, colour, seed):
    for i in range(count):
        u = (i * 0.618 + seed) % 1
        v = (i * 0.377 + seed * 0.5) % 1
        x, y = x0 + u * (x1 - x0), y0 + v * (y1 - y0)
        p.line("M%s,%s l-14,46" % (n(x), n(y)), colour, 5, extra='stroke-opacity="0.55"')


def _pine(p, x, y, h, colour, snow=None):
    p.rect(x - h * 0.04, y - h * 0.16, h * 0.08, h * 0.16, WOOD_DARK, width=4)
    for k in range(3):
        w = h * (0.34 - k * 0.08)
        top = y - h * (0.45 + k * 0.2)
        bot = y - h * (0.12 + k * 0.22)
        p.polygon([(x - w, bot), (x, top), (x + w, bot)], colour, width=4)
        if snow:
            p.path("M%s,%s L%s,%s L%s,%s Q%s,%s %s,%s Z" % (
                n(x - w * 0.45), n(top + (bot - top) * 0.45), n(x), n(top), n(x + w * 0.45),
                n(top + (bot - top) * 0.45), n(x), n(top + (bot - top) * 0.6), n(x - w * 0.45),
                n(top + (bot - top) * 0.45)), snow, outline=False)


def storm(p):
    """Grumble: a rain-lashed hillside under a slate sky, far lightning, a bent tree."""
    _sky(p, "#2E3650", "#8390A8")
    for x, y, w in ((-500, 220, 520), (300, 160, 460), (1500, 200, 560), (2400, 150, 480)):
        p.open(x, y)
        F.cloud(p, w, "#5C667C", "#4A5368")
        p.close()
    for x, s, rot in ((-300, 0.9, 8), (1850, 1.0, -10), (2600, 0.8, 12)):
        p.open(x, 260, s, rot)
        F.lightning(p)
        p.close()
    _band(p, 860, 40, "#6E8A50", 0.4)
    _band(p, 980, 30, "#557340", 2.1)
    p.open(-120, 1010, rot=-8)
    F.tree(p, 520, ("#4A6A2C", "#5E7D3A"))
    p.close()
    p.open(0, 0)
    F.fence(p, 1640, 2500, 1040, 120, 110, WOOD_DARK)
    p.close()
    _band(p, 1120, 24, "#3F5A24", 4.0)
    _rain(p, X0, X1, 40, 1480, 220, "#C9D4E6", 0.13)
    halo(p, "#E6EEFF")


def fox_wood(p):
    """Rufus: the autumn wood at dusk, tall trunks, a roof of red and orange leaves, leaf litter."""
    _sky(p, "#5A3F78", "#F2A35E")
    _band(p, 900, 30, "#8E6A3A", 1.0, edge=False)
    for i, x in enumerate(range(X0 + 60, X1, 260)):
        if 560 < x < 1490:
            continue  # a clearing behind the fox
        w = 70 + (i * 37) % 40
        p.path("M%s,1200 Q%s,700 %s,-10 L%s,-10 Q%s,700 %s,1200 Z" % (
            n(x - w / 2), n(x - w * 0.3), n(x - w * 0.25), n(x + w * 0.25), n(x + w * 0.3), n(x + w / 2)),
            "#5E3A22" if i % 2 else "#70472A", width=5)
        p.line("M%s,%s q%s,-60 %s,-110" % (n(x), n(420 + (i * 53) % 200), n(60 if i % 2 else -60),
                                          n(120 if i % 2 else -120)), "#5E3A22", 16)
    for i in range(16):
        x = X0 + (X1 - X0) * i / 15
        p.path(bumps_path(x, 60 + (i % 3) * 40, 230, 140, 9), ["#C2452D", "#E58A2B", "#D9A93A"][i % 3], width=5)
    _band(p, 1090, 22, "#A0662E", 2.6)
    for i in range(60):
        x = X0 + (i * 0.618 % 1) * (X1 - X0)
        y = 1110 + (i * 0.377 % 1) * 400
        p.ellipse(x, y, 20, 9, ["#E58A2B", "#C2452D", "#F2C94C"][i % 3], outline=False,
                  extra='transform="rotate(%d %s %s)"' % ((i * 47) % 180, n(x), n(y)))
    for x in (380, 1660, 2250):
        p.open(x, 1180, 0.9)
        p.rect(-14, -60, 28, 60, "#FFFDF5", rx=8, width=4)
        p.path("M-60,-50 Q0,-120 60,-50 Z", "#D8342C", width=4)
        p.close()
    halo(p, "#FFE6BC")


def wolf_winter(p):
    """Greyfang: a snowy night in the pines under a full moon."""
    _sky(p, "#0F1A3A", "#35507E")
    for i in range(40):
        x = X0 + (i * 0.618 % 1) * (X1 - X0)
        y = 40 + (i * 0.377 % 1) * 520
        p.circle(x, y, 3 + (i % 3) * 2, "#FFF6CF", outline=False)
    p.circle(1620, 240, 120, "#FFF3C4", width=5)
    p.circle(1580, 215, 22, "#EBDDA6", outline=False)
    p.circle(1665, 280, 15, "#EBDDA6", outline=False)
    _band(p, 880, 40, "#C9D8EC", 0.9)
    for i, x in enumerate(range(X0 + 100, X1, 210)):
        if 620 < x < 1430:
            continue
        _pine(p, x, 930 + (i % 2) * 30, 520 + (i * 41) % 120, "#2F5A4A", "#E9F1FA")
    _band(p, 1080, 24, "#E9F1FA", 2.3)
    _band(p, 1260, 16, "#F7FAFD", 4.1)
    for i in range(120):
        x = X0 + (i * 0.618 % 1) * (X1 - X0)
        y = 30 + (i * 0.377 % 1) * 1460
        p.circle(x, y, 4 + (i % 3) * 2, WOOL, outline=False, extra='fill-opacity="0.85"')
    halo(p, "#DCE9FF")


def crow_field(p):
    """King Caw: the cornfield at sunset, rows of ripe corn, a scarecrow, crows wheeling."""
    _sky(p, "#E86A3A", "#FFD98A")
    p.circle(1480, 760, 170, "#FFE9A0", outline=False)
    _band(p, 820, 20, "#B5A642", 0.5)
    for row, (y, h, step) in enumerate(((900, 180, 70), (1000, 240, 90))):
        for i, x in enumerate(range(X0 + 20, X1, step)):
            if row == 1 and 600 < x < 1450:
                continue  # the king's clearing
            top = y - h - (i * 29) % 40
            p.line("M%s,%s Q%s,%s %s,%s" % (n(x), n(y), n(x + 8), n((y + top) / 2), n(x + 4), n(top)),
                   "#7A8B2A", 12)
            p.ellipse(x + 14, top + h * 0.35, 14, 34, "#F2C94C", width=4)
            p.path("M%s,%s q-40,-30 -56,-80 q30,30 56,60 Z" % (n(x), n(top + h * 0.4)), "#9CB03A", width=3)
    p.open(260, 1100, 0.9)
    p.line("M0,0 V-420 M-170,-300 H170", WOOD, 22)
    p.path("M-120,-330 L120,-330 L90,-120 L-90,-120 Z", "#5B7FD6", width=5)
    p.circle(0, -400, 70, "#F2D27A", width=5)
    p.path("M-100,-440 L100,-440 L60,-520 L-60,-520 Z", "#8B5A2B", width=5)
    p.close()
    for i, (x, y, s) in enumerate(((600, 300, 1.0), (1850, 240, 0.8), (2500, 420, 0.7), (-400, 360, 0.9))):
        p.line("M%s,%s q%s,-40 %s,0 q%s,-40 %s,0" % (n(x - 60 * s), n(y), n(30 * s), n(60 * s), n(30 * s),
                                                   n(60 * s)), "#2A2A33", 10)
    _band(p, 1150, 18, "#A88E3A", 3.2)
    halo(p, "#FFF4D6")


def ram_crag(p):
    """Thunderhorn: a rocky crag high in the mountains, a purple storm and lightning."""
    _sky(p, "#2A2148", "#7A6A9E")
    peaks = [(X0, 900)]
    for i in range(14):
        x = X0 + (X1 - X0) * (i + 0.5) / 14
        peaks.append((x, 420 + (i * 137) % 260))
        peaks.append((x + (X1 - X0) / 28, 860))
    peaks.append((X1, 900))
    p.path("M" + " L".join("%s,%s" % (n(x), n(y)) for x, y in peaks) + " L%s,%s L%s,%s Z" % (
        n(X1), n(BOTTOM), n(X0), n(BOTTOM)), "#5E5A78", outline=False)
    for x, y in peaks[1:-1:2]:
        p.path("M%s,%s L%s,%s L%s,%s Z" % (n(x - 60), n(y + 90), n(x), n(y), n(x + 60), n(y + 90)), WOOL,
               outline=False, extra='fill-opacity="0.8"')
    for x, s, rot in ((-200, 1.2, 10), (420, 0.9, -12), (1750, 1.1, 8), (2550, 1.0, -6)):
        p.open(x, 120, s, rot)
        F.lightning(p)
        p.close()
    _band(p, 1000, 60, "#7D7A8E", 1.3)
    for i in range(18):
        x = X0 + (X1 - X0) * i / 17
        if 620 < x < 1430:
            continue
        p.path(bumps_path(x, 1080 + (i % 3) * 40, 120, 70, 6, bulge=0.5), ["#8F8CA0", "#6F6C82"][i % 2], width=5)
    _band(p, 1160, 20, "#5B586C", 3.7)
    halo(p, "#EEE2FF")


def shearer_night(p):
    """The Shadow Shearer: the farmyard at midnight, mist on the ground, one window still lit."""
    _sky(p, "#0B0716", "#3B2A5A")
    for i in range(60):
        x = X0 + (i * 0.618 % 1) * (X1 - X0)
        y = 30 + (i * 0.377 % 1) * 600
        p.circle(x, y, 2.5 + (i % 3) * 1.5, "#E9E1FF", outline=False)
    p.path("M1660,120 A110,110 0 1 0 1770,300 A95,95 0 1 1 1660,120 Z", "#F2EBD0", width=5)
    _band(p, 900, 20, "#2B3A2E", 0.8)
    p.open(-180, 930, 1.3)
    F.barn(p, 420, roof="#3A2E3E", walls="#4A3038", door="#2A1E24", moss=("#3F4A3A", "#36403A"), window=YELLOW,
           trim="#6A5A66")
    p.close()
    p.open(2250, 940, 1.1)
    F.tree(p, 420, ("#1F2E24", "#263A2C"))
    p.close()
    p.open(0, 0)
    F.fence(p, 2380, 2840, 980, 110, 100, "#4A3A2E")
    p.close()
    _band(p, 1060, 18, "#223026", 2.9)
    # drifts of mist: long soft ellipses, layered thin
    for i in range(14):
        x = X0 + (X1 - X0) * ((i * 0.618) % 1)
        y = 960 + (i * 0.377 % 1) * 300
        for k, a in ((1.0, 0.1), (0.7, 0.12), (0.4, 0.14)):
            p.ellipse(x, y, 420 * k, 50 * k, "#C9B8FF", outline=False, extra='fill-opacity="%.2f"' % a)
    halo(p, "#CDBDFF")


SETTINGS = [storm, fox_wood, wolf_winter, crow_field, ram_crag, shearer_night]
