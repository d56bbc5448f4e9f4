"""The map of Mossbank: its land, the 49 level spots along the path, the snowy corner with its
snowman, and the butterflies' parts."""
import math
import random

from kit import (FACE, caption, MEADOW, MEADOW_DARK, MEADOW_LIGHT, MOSS, ORANGE, OUTLINE, SKY, SKY_LIGHT, WHITE, WOOD,
                 WOOD_DARK, WOOD_LIGHT, WOOL, WOOL_SHADE, YELLOW, circle, ellipse, group, line_path, linear, n, path,
                 polygon, rect, scallop, smooth_closed, smooth_open)

SIZE = (2048, 1536)
SPOTS = 49
# Snow falls where the mask is opaque. The mask lies at (1075.2, 577.6) of the Snow object, which the
# map screen places at the map's origin; 850 x 611 covers every flake of the 726 x 600 area.
MASK_ORIGIN = (1075.2, 577.6)
MASK_SIZE = (850, 611)

WAYPOINTS = [(190, 1440), (470, 1370), (760, 1440), (1040, 1350), (1010, 1160), (720, 1090), (420, 1060),
             (250, 900), (400, 740), (700, 800), (950, 900), (1230, 1040), (1500, 1130), (1790, 1070),
             (1860, 850), (1640, 690), (1330, 640), (1080, 540), (800, 470), (480, 420), (250, 290),
             (480, 150), (860, 200), (1220, 170), (1560, 230), (1830, 190)]
SNOW_REGION = [(1140, 660), (1320, 590), (1620, 575), (1900, 610), (1985, 800), (1975, 1080), (1820, 1205),
               (1480, 1215), (1220, 1160), (1120, 920)]
SNOWMAN = (1455, 905)
EYES = ((1440, 707), (1470, 707))
# the snowman (and its blink with it) is drawn a little smaller and lower than it is modelled
SNOWMAN_PLACE = 'translate(1455 1058) scale(0.82) translate(-1455 -975)'


def defs():
    return [linear('mapMeadow', 0, 0, 0, 1536, [(0, MEADOW_LIGHT, 1), (0.35, MEADOW, 1), (1, '#7DB838', 1)]),
            linear('mapSnow', 0, 580, 0, 1210, [(0, '#F4FAFD', 1), (1, '#D6ECF5', 1)]),
            linear('mapWater', 0, 1150, 0, 1330, [(0, SKY_LIGHT, 1), (1, SKY, 1)])]


def _bezier_points(points, samples=40):
    """Points along the Catmull-Rom curve that smooth_open draws through the waypoints."""
    out = []
    k = len(points)
    for i in range(k - 1):
        p0 = points[max(i - 1, 0)]
        p1, p2 = points[i], points[i + 1]
        p3 = points[min(i + 2, k - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        for s in range(samples):
            t = s / samples
            u = 1 - t
            out.append((u ** 3 * p1[0] + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t ** 3 * p2[0],
                        u ** 3 * p1[1] + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t ** 3 * p2[1]))
    out.append(points[-1])
    return out


def spot_centres():
    """SPOTS points at equal steps along the path, from the farm to the windmill."""
    pts = _bezier_points(WAYPOINTS)
    lengths = [0.0]
    for a, b in zip(pts, pts[1:]):
        lengths.append(lengths[-1] + math.dist(a, b))
    total = lengths[-1]
    out = []
    j = 0
    for i in range(SPOTS):
        target = total * (0.015 + 0.97 * i / (SPOTS - 1))
        while lengths[j + 1] < target:
            j += 1
        f = (target - lengths[j]) / (lengths[j + 1] - lengths[j])
        a, b = pts[j], pts[j + 1]
        out.append((a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f))
    return out


def _near_path(x, y, gap):
    return any(math.dist((x, y), p) < gap for p in _bezier_points(WAYPOINTS, 12))


def _in_snow(x, y, pad=0):
    cx, cy = 1550, 890
    return ((x - cx) / (430 + pad)) ** 2 + ((y - cy) / (310 + pad)) ** 2 < 1


def _tree(x, y, s, rnd):
    crown = rnd.choice((MEADOW_DARK, MOSS, MEADOW_DARK))
    return (ellipse(x, y + 8 * s, 34 * s, 9 * s, OUTLINE, None, extra=' fill-opacity="0.18"') +
            rect(x - 7 * s, y - 30 * s, 14 * s, 38 * s, 4 * s, WOOD, OUTLINE, 4) +
            path(scallop(x, y - 62 * s, 40 * s, 36 * s, 8, 0.16, rnd.random()), crown, OUTLINE, 4) +
            path(scallop(x - 8 * s, y - 70 * s, 24 * s, 20 * s, 6, 0.16), MEADOW, None))


def _pine(x, y, s):
    tiers = ''
    for k, (w, top) in enumerate(((46, 100), (38, 72), (28, 46))):
        base = y - 10 * s - k * 26 * s
        tiers += polygon([(x - w * s, base), (x, y - top * s - 14 * s), (x + w * s, base)], MOSS, OUTLINE, 4)
        tiers += path(f'M{n(x - w * s * 0.45)} {n(y - top * s + 6 * s)}Q{n(x)} {n(y - top * s - 2 * s)} '
                      f'{n(x + w * s * 0.45)} {n(y - top * s + 6 * s)}L{n(x)} {n(y - top * s - 14 * s)}Z', WHITE, None)
    return (ellipse(x, y + 4 * s, 36 * s, 8 * s, '#9FC7D6', None, extra=' fill-opacity="0.6"') +
            rect(x - 6 * s, y - 14 * s, 12 * s, 20 * s, 3, WOOD, OUTLINE, 4) + tiers)


def _barn(x, y):
    """The farmhouse of the main menu and the story, drawn large: wooden walls, an orange roof, the round
    window and the chimney. (x, y) is the top-left of its walls."""
    cx, base = x + 110, y + 150
    return (rect(cx - 110, base - 150, 220, 150, 8, WOOD, OUTLINE, 5) +
            rect(cx - 110, base - 150, 220, 40, 0, WOOD_DARK, None) +
            rect(cx + 96, base - 234, 30, 68, 4, '#B0683A', OUTLINE, 5) +
            path(f'M{cx - 138} {base - 136}L{cx} {base - 240}L{cx + 138} {base - 136}Z', ORANGE, OUTLINE, 5) +
            line_path(f'M{cx - 106} {base - 152}L{cx} {base - 230}L{cx + 42} {base - 200}', YELLOW, 8) +
            rect(cx - 33, base - 88, 66, 88, 5, WOOD_DARK, OUTLINE, 5) +
            line_path(f'M{cx - 33} {base - 88}L{cx + 33} {base}M{cx + 33} {base - 88}L{cx - 33} {base}', WOOD_LIGHT, 5) +
            circle(cx, base - 180, 18, SKY_LIGHT, OUTLINE, 5))


def _windmill(x, y):
    blades = ''.join(group([rect(-12, -150, 24, 130, 6, WOOL, OUTLINE, 4)], f'translate({x} {y - 130}) rotate({a})')
                     for a in (20, 110, 200, 290))
    return (polygon([(x - 55, y), (x - 35, y - 140), (x + 35, y - 140), (x + 55, y)], WOOL_SHADE, OUTLINE, 5) +
            polygon([(x - 45, y - 135), (x, y - 185), (x + 45, y - 135)], ORANGE, OUTLINE, 5) +
            rect(x - 14, y - 50, 28, 50, 10, WOOD, OUTLINE, 4) + blades + circle(x, y - 130, 12, YELLOW, OUTLINE, 4))


def _snowman():
    x, y = SNOWMAN
    return (ellipse(x, y + 70, 90, 18, '#9FC7D6', None, extra=' fill-opacity="0.6"') +
            line_path(f'M{x - 50} {y - 70}L{x - 110} {y - 120}M{x - 96} {y - 108}L{x - 104} {y - 136}', WOOD_DARK, 7) +
            line_path(f'M{x + 50} {y - 70}L{x + 112} {y - 110}M{x + 98} {y - 101}L{x + 116} {y - 128}', WOOD_DARK, 7) +
            circle(x, y, 78, WHITE, OUTLINE, 5) + circle(x - 18, y - 18, 46, '#FAFDFE', None) +
            circle(x, y - 105, 58, WHITE, OUTLINE, 5) +
            circle(x, y - 196 + 12, 46, WHITE, OUTLINE, 5) +
            path(f'M{x - 52} {y - 150}Q{x} {y - 130} {x + 52} {y - 150}L{x + 50} {y - 130}Q{x} {y - 112} {x - 50} {y - 130}Z',
                 ORANGE, OUTLINE, 4) +
            path(f'M{x + 24} {y - 136}L{x + 46} {y - 70}L{x + 20} {y - 74}L{x + 8} {y - 128}Z', ORANGE, OUTLINE, 4) +
            circle(x, y - 90, 7, FACE, None) + circle(x, y - 60, 7, FACE, None) + circle(x, y - 20, 7, FACE, None) +
            rect(x - 40, y - 236, 80, 16, 5, WOOD_DARK, OUTLINE, 4) + rect(x - 26, y - 290, 52, 58, 6, WOOD_DARK, OUTLINE, 4) +
            rect(x - 26, y - 252, 52, 12, 0, ORANGE, None) +
            path(f'M{x + 4} {y - 176}L{x + 44} {y - 168}L{x + 4} {y - 162}Z', ORANGE, OUTLINE, 4) +
            line_path(f'M{x - 20} {y - 150}Q{x} {y - 140} {x + 20} {y - 150}', FACE, 4) +
            ''.join(circle(ex, ey, 7, FACE, None) for ex, ey in EYES))


def snowman_eyes():
    """The blink: closed lids laid exactly over the snowman's open eyes."""
    return group([circle(ex, ey, 11, WHITE, None) + line_path(f'M{ex - 9} {ey}Q{ex} {ey + 7} {ex + 9} {ey}', FACE, 4)
                  for ex, ey in EYES], SNOWMAN_PLACE)


def snow_flake():
    arms = ''.join(group([line_path('M0 -13L0 13M-5 -9L0 -4L5 -9M-5 9L0 4L5 9', SKY, 6)], f'rotate({a})')
                   for a in (0, 60, 120))
    arms_lit = ''.join(group([line_path('M0 -13L0 13M-5 -9L0 -4L5 -9M-5 9L0 4L5 9', WHITE, 3)], f'rotate({a})')
                       for a in (0, 60, 120))
    return group([arms, arms_lit], 'translate(16 16)')


def snow_region_path():
    return smooth_closed(SNOW_REGION)


def map_back():
    w, h = SIZE
    rnd = random.Random(21)
    out = [rect(0, 0, w, h, 0, 'url(#mapMeadow)', None)]
    # far hills along the top and patchwork fields
    hills = smooth_open([(0, 110), (300, 40), (640, 120), (1000, 60), (1400, 120), (1750, 50), (2048, 100)])
    out.append(path(hills + f'L{w} 0L0 0Z', SKY_LIGHT, None))
    out.append(line_path(hills, MOSS, 5))
    for (x, y, fw, fh, col, rot) in ((90, 520, 260, 170, MEADOW_LIGHT, -8), (1480, 330, 300, 160, '#B7D96A', 6),
                                     (560, 600, 220, 140, '#A8CF55', 4), (1200, 1330, 320, 150, '#B7D96A', -5)):
        stripes = ''.join(line_path(f'M{x + 20} {y + k}L{x + fw - 20} {y + k}', MEADOW_DARK, 4, ' stroke-opacity="0.4"')
                          for k in range(30, fh - 10, 34))
        out.append(group([rect(x, y, fw, fh, 30, col, OUTLINE, 4), stripes], f'rotate({rot} {x + fw / 2} {y + fh / 2})'))
    # the pond inside the path's first bend
    out.append(path(smooth_closed([(560, 1210), (700, 1170), (850, 1220), (860, 1290), (720, 1320), (580, 1290)]),
                    'url(#mapWater)', OUTLINE, 5))
    out.append(line_path('M620 1240Q680 1222 740 1236', WHITE, 5, ' stroke-opacity="0.8"'))
    # the snowy corner
    out.append(path(snow_region_path(), 'url(#mapSnow)', OUTLINE, 5))
    for x, y in ((1260, 700), (1750, 660), (1900, 930), (1240, 1100), (1680, 1180), (1560, 790)):
        out.append(path(scallop(x, y, 60, 22, 6, 0.15), '#E3F1F8', None))
    # the path, then its spots are separate children
    trail = smooth_open(WAYPOINTS)
    out.append(line_path(trail, WOOD, 70))
    out.append(line_path(trail, '#E6C88E', 54))
    out.append(line_path(trail, '#F0DAA8', 14, ' stroke-opacity="0.6"'))
    out.append(_barn(60, 1250))
    out.append(_windmill(1900, 300))
    # trees off the path and pines in the snow
    planted = []
    for _ in range(400):
        x, y = rnd.uniform(40, 2010), rnd.uniform(180, 1500)
        if any(math.dist((x, y), p) < 95 for p in planted):
            continue
        if _near_path(x, y, 95) or math.dist((x, y), (710, 1250)) < 190 or (x < 320 and y > 1180) \
                or math.dist((x, y), (1900, 250)) < 170:
            continue
        if _in_snow(x, y, 40):
            if _in_snow(x, y, -60) and math.dist((x, y), (1455, 960)) > 170:
                out.append(_pine(x, y, rnd.uniform(0.8, 1.1)))
                planted.append((x, y))
            continue
        if rnd.random() < 0.3:
            out.append(_tree(x, y, rnd.uniform(0.8, 1.2), rnd))
            planted.append((x, y))
    out.append(group([_snowman()], SNOWMAN_PLACE))
    return ''.join(out)


def spot(i, centre):
    x, y = centre
    return (ellipse(x, y + 6, 34, 18, OUTLINE, None, extra=' fill-opacity="0.25"') +
            ellipse(x, y, 32, 22, WOOL_SHADE, OUTLINE, 5) + ellipse(x - 6, y - 6, 18, 9, WOOL, None))


def butterfly1_wing():
    """Left wing of Butterfly1, 66 wide: its inner edge (x 66) meets the body."""
    return (path('M66 40Q40 -8 10 4Q-4 24 10 48Q30 62 66 56Z', ORANGE, OUTLINE, 4) +
            path('M66 58Q36 60 22 80Q20 98 40 98Q58 92 66 70Z', YELLOW, OUTLINE, 4) +
            circle(26, 24, 7, WOOL, None) + circle(38, 80, 5, ORANGE, None))


def butterfly1_body():
    return (line_path('M5.3 12Q0 2 1.5 0.5M5.3 12Q10.6 2 9.1 0.5', OUTLINE, 2.5) +
            ellipse(5.3, 40, 5.3, 30, FACE, None) + circle(5.3, 10, 5, FACE, None))


def butterfly3_wing():
    """Left wing of Butterfly3, 72 wide."""
    return (path('M72 36Q52 -6 16 2Q-4 14 6 44Q26 60 72 52Z', SKY, OUTLINE, 4) +
            path('M72 54Q40 56 26 76Q26 92 46 90Q64 82 72 66Z', '#5FA8C8', OUTLINE, 4) +
            path('M20 14Q40 10 56 26', 'none', WHITE, 5) + circle(44, 76, 5, YELLOW, None))


def butterfly3_body():
    return (line_path('M16.15 20Q10 6 2 2M16.15 20Q22 6 30.3 2', OUTLINE, 3) + circle(2, 2, 2.5, OUTLINE, None) +
            circle(30.3, 2, 2.5, OUTLINE, None) + ellipse(16.15, 58, 6.5, 32, FACE, None) + circle(16.15, 24, 6.5, FACE, None))


def play_button():
    """The map's play control: a green plate with a white arrow and its caption, 360 x 150."""
    w, h = 360, 150
    return (rect(0, 8, w, h - 8, 40, '#2F5E16', None) +
            rect(0, 0, w, h - 8, 40, '#3E7A1E', OUTLINE, 6) +
            rect(14, 10, w - 28, (h - 8) * 0.42, 30, MEADOW_DARK, None, extra=' fill-opacity="0.55"') +
            path('M52 36L52 106L112 71Z', WHITE, OUTLINE, 5) +
            caption(236, 96, 'PLAY', 66, WHITE))
