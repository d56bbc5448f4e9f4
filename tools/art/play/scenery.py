"""Grass blades, the completion flip-book, rays and stars, the pause panel and the background."""
import math
import random

from kit import (CREAM, MEADOW, MEADOW_DARK, MEADOW_LIGHT, MOSS, ORANGE, OUTLINE, SKY,
                 SKY_LIGHT, WHITE, WOOD, WOOD_DARK, WOOD_LIGHT, WOOL, WOOL_SHADE, YELLOW, caption, circle,
                 ellipse, group, linear, n, path, rect, rounded_star, scallop, smooth_closed, smooth_open)

BLADE_HEIGHT = 150
BLADES = 28
FLIP = (2048, 1536)
RAY_LENGTH = 186


def defs():
    return [
        linear('rayFill', -RAY_LENGTH / 2, 0, RAY_LENGTH / 2, 0,
               [(0, '#FFF3B0', 0), (0.3, '#FFF3B0', 0.5), (0.5, '#FFFBE0', 0.85), (0.7, '#FFF3B0', 0.5),
                (1, '#FFF3B0', 0)]),
        linear('pauseSky', 0, 40, 0, 1120, [(0, '#1C2750', 1), (0.7, '#3B4A86', 1), (1, '#6A6FA8', 1)]),
        linear('pauseHill', 0, 900, 0, 1130, [(0, '#4E7F2A', 1), (1, '#355E1E', 1)]),
        linear('backSky', 0, 0, 0, 520, [(0, '#CDEBF7', 1), (1, '#EAF6FB', 1)]),
        linear('backMeadow', 0, 560, 0, 1536, [(0, '#D7EDA8', 1), (1, '#BFDD8A', 1)]),
    ]


def _leaf_curves(x0, y0, tx, ty, base, bend):
    """The two quadratic edges of a tapered leaf from a base centred at (x0, y0) to a tip at (tx, ty),
    rounded to the digits the file keeps."""
    mx, my = (x0 + tx) / 2 + bend, (y0 + ty) / 2
    r = lambda v: float(n(v))  # noqa: E731
    a, c1, tip = (r(x0 - base / 2), r(y0)), (r(mx - base * 0.45), r(my)), (r(tx), r(ty))
    c2, b = (r(mx + base * 0.45), r(my)), (r(x0 + base / 2), r(y0))
    return (a, c1, tip), (tip, c2, b)


def _leaf(x0, y0, tx, ty, base, bend):
    (a, c1, tip), (_, c2, b) = _leaf_curves(x0, y0, tx, ty, base, bend)
    return (f'M{n(a[0])} {n(a[1])}Q{n(c1[0])} {n(c1[1])} {n(tip[0])} {n(tip[1])}'
            f'Q{n(c2[0])} {n(c2[1])} {n(b[0])} {n(b[1])}Z')


def _quad_x_range(p0, c, p1):
    xs = [p0[0], p1[0]]
    den = p0[0] - 2 * c[0] + p1[0]
    if den:
        t = (p0[0] - c[0]) / den
        if 0 < t < 1:
            xs.append((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * c[0] + t * t * p1[0])
    return min(xs), max(xs)


def _blade_plan(i):
    """The leaves of grassPart(i + 1), back to front, each with its green; then the lean and base width."""
    rnd = random.Random(1000 + i)
    greens = (MEADOW, MEADOW_DARK, MOSS, MEADOW, MEADOW_DARK)
    lean = rnd.uniform(-16, 16)
    base = rnd.uniform(22, 34)
    h = BLADE_HEIGHT
    leaves = []
    if rnd.random() < 0.6:
        sh = rnd.uniform(0.45, 0.75) * h
        sd = rnd.choice((-1, 1))
        leaves.append(((sd * base * 0.45, h, sd * rnd.uniform(14, 26), h - sh, base * 0.7, sd * 6), greens[(i + 2) % 5]))
    if rnd.random() < 0.35:
        leaves.append(((-base * 0.2, h, -rnd.uniform(12, 20), h - rnd.uniform(0.3, 0.5) * h, base * 0.6, -4),
                       greens[(i + 2) % 5]))
    leaves.append(((0, h, lean, 0, base, -lean * 0.6 + rnd.uniform(-6, 6)), greens[i % 5]))
    return leaves, lean, base


def blade(i):
    """grassPart(i + 1): a tuft whose tallest leaf touches the top, all BLADE_HEIGHT tall."""
    leaves, lean, base = _blade_plan(i)
    out = [path(_leaf(*leaf), fill, OUTLINE, 4) for leaf, fill in leaves]
    out.append(path(_leaf(-base * 0.12, BLADE_HEIGHT - 6, lean * 0.92, 16, base * 0.28, -lean * 0.5), MEADOW_LIGHT,
                    None, extra=' fill-opacity="0.7"'))
    return ''.join(out)


def blade_x_range(i):
    """Left and right edge of grassPart(i + 1): its outlined leaves' curves plus half their line."""
    lefts, rights = [], []
    for leaf, _ in _blade_plan(i)[0]:
        for curve in _leaf_curves(*leaf):
            lo, hi = _quad_x_range(*curve)
            lefts.append(lo)
            rights.append(hi)
    return min(lefts) - 2, max(rights) + 2


def blade_gaps():
    """Spacing between blades in grassSymbol: mostly tight, now and then a wider breath."""
    rnd = random.Random(77)
    return [round(rnd.choice((2, 3, 4, 4, 5, 6, 8)) + rnd.random(), 2) for _ in range(BLADES)]


def _flake(rnd, x, y, size):
    kind = rnd.random()
    rot = rnd.uniform(0, 360)
    if kind < 0.55:
        col = rnd.choice((MEADOW, MEADOW_DARK, MEADOW_LIGHT, MOSS, MEADOW))
        leaf = (path(f'M{n(-size)} 0Q0 {n(-size * 0.62)} {n(size)} 0Q0 {n(size * 0.62)} {n(-size)} 0Z', col,
                     OUTLINE, 4) + path(f'M{n(-size * 0.8)} 0L{n(size * 0.75)} 0', 'none', MEADOW_LIGHT if col != MEADOW_LIGHT else MEADOW, 3))
        return group([leaf], f'translate({n(x)} {n(y)}) rotate({n(rot)})')
    if kind < 0.85:
        col = rnd.choice((WOOL, YELLOW, '#FFE9A8', CREAM))
        petal = path(f'M0 0Q{n(size * 0.5)} {n(-size * 0.55)} {n(size)} 0Q{n(size * 0.5)} {n(size * 0.55)} 0 0Z',
                     col, OUTLINE, 3)
        return group([petal], f'translate({n(x)} {n(y)}) rotate({n(rot)})')
    r = size * 0.55
    flower = ''.join(group([ellipse(r * 0.7, 0, r * 0.62, r * 0.38, WOOL, OUTLINE, 3)], f'rotate({k * 72})')
                     for k in range(5)) + circle(0, 0, r * 0.38, YELLOW, OUTLINE, 3)
    return group([flower], f'translate({n(x)} {n(y)}) rotate({n(rot)})')


def flip(frame):
    """ele1..ele7 (frame 0..6): a curtain of leaves and petals sweeping left to right and clearing.
    Every frame carries the same warm veil over the whole 2048 x 1536, so all seven share one size."""
    w, h = FLIP
    veil = (0.16, 0.3, 0.38, 0.3, 0.2, 0.1, 0.04)[frame]
    # the curtain's band inside the frame, and flakes per 1000 units of band, per frame
    lo, hi = ((0, 520), (0, 1180), (0, 2048), (430, 2048), (1080, 2048), (1580, 2048), (1880, 2048))[frame]
    per = (190, 200, 170, 150, 120, 80, 60)[frame]
    rnd = random.Random(500 + frame)
    out = [rect(0, 0, w, h, 0, CREAM, None, extra=f' fill-opacity="{veil}"')]
    if frame == 2:
        out.append(circle(w / 2, h / 2, 520, YELLOW, None, extra=' fill-opacity="0.18"'))
    for _ in range(int(per * (hi - lo) / 1000)):
        size = rnd.uniform(40, 84)
        margin = size * 1.1 + 4
        # flakes stay inside the frame so that its bounds stay the veil's
        x = rnd.uniform(max(lo, margin), min(hi, w - margin))
        y = rnd.uniform(margin, h - margin)
        out.append(_flake(rnd, x, y, size))
    return ''.join(out)


def ray():
    """One two-sided beam, centred on the origin and symmetric about it; it widens outward."""
    half = RAY_LENGTH / 2
    return path(f'M{n(-half)} -15Q{n(-half - 3)} 0 {n(-half)} 15L-3 1.2L3 1.2L{n(half)} 15'
                f'Q{n(half + 3)} 0 {n(half)} -15L3 -1.2L-3 -1.2Z', 'url(#rayFill)', None)


def star(k):
    if k == 0:
        return path(rounded_star(40, 42, 40, 18), YELLOW, OUTLINE, 5) + \
            path(rounded_star(36, 38, 22, 10), '#FFE680', None)
    if k == 1:
        d = 'M40 0Q46 34 80 40Q46 46 40 80Q34 46 0 40Q34 34 40 0Z'
        return path(d, WOOL, OUTLINE, 4) + circle(40, 40, 9, YELLOW, None)
    if k == 2:
        return path(rounded_star(40, 42, 40, 20, 5, -72), ORANGE, OUTLINE, 5) + \
            path(rounded_star(37, 39, 20, 10, 5, -72), YELLOW, None)
    petals = ''.join(group([ellipse(40, 18, 11, 18, YELLOW, OUTLINE, 4)], f'rotate({a * 60} 40 40)')
                     for a in range(6))
    return petals + circle(40, 40, 13, ORANGE, OUTLINE, 4)


def pause_panel():
    """pauseBG: a wooden frame around a night sky with the moon, the hill the sheep sleeps on, and the
    title on a sign in the middle, as the game's other signs are.
    The resume ribbon covers the board from 1165.5 down; the sheep lies at (800..1400, 670..1000)."""
    w, h = 1800, 1440
    out = [rect(0, 0, w, h, 70, WOOD, OUTLINE, 6),
           path(f'M60 20L{n(w - 60)} 20', 'none', WOOD_LIGHT, 10, ' stroke-opacity="0.7"'),
           rect(40, 40, w - 80, 1090, 44, 'url(#pauseSky)', OUTLINE, 5)]
    # a crescent moon drawn as one shape, and stars clear of it and of the sign
    out.append(path('M330 152A110 110 0 1 0 410 330A100 100 0 1 1 330 152Z', YELLOW, OUTLINE, 6))
    rnd = random.Random(9)
    for _ in range(22):
        x, y = rnd.uniform(120, 1700), rnd.uniform(90, 600)
        if (x < 480 and y < 420) or (520 < x < 1280 and 200 < y < 600):
            continue
        r = rnd.uniform(10, 20)
        out.append(path(rounded_star(x, y, r, r * 0.45), WOOL, OUTLINE, 3))
    for cx, cy, rx in ((1440, 560, 120), (1500, 250, 90)):
        out.append(path(scallop(cx, cy, rx, rx * 0.36, 7, 0.22), '#8F9BCB', OUTLINE, 4))
    # the hill and a fence behind the sheep
    hill = smooth_open([(44, 900), (420, 860), (820, 980), (1200, 960), (1560, 900), (w - 44, 920)])
    out.append(path(hill + f'L{w - 44} 1126L44 1126Z', 'url(#pauseHill)', OUTLINE, 5))
    for x in range(120, 700, 110):
        out.append(rect(x, 820, 22, 110, 8, WOOD_LIGHT, OUTLINE, 4))
    out.append(rect(100, 846, 600, 18, 8, WOOD_LIGHT, OUTLINE, 4))
    out.append(rect(100, 886, 600, 18, 8, WOOD_LIGHT, OUTLINE, 4))
    for x in range(80, w - 60, 64):
        out.append(path(f'M{x} 1124Q{x + 6} 1090 {x + 18} 1082Q{x + 14} 1104 {x + 26} 1124Z', MEADOW_LIGHT, None))
    out.append(rect(w / 2 - 360, 236, 720, 230, 50, WOOD_DARK, OUTLINE, 6))
    out.append(rect(w / 2 - 340, 248, 680, 26, 13, WOOD, None))
    out.append(caption(w / 2, 400, 'paused', 140, WOOL))
    return ''.join(out)


def background():
    """BackgoundViewAssets: a soft, pale hillside; faint enough that the pieces stand out on it."""
    w, h = 2048, 1536
    out = [rect(0, 0, w, h, 0, 'url(#backSky)', None)]
    for cx, cy, rx in ((300, 170, 150), (1120, 110, 110), (1700, 230, 170)):
        out.append(path(scallop(cx, cy, rx, rx * 0.34, 8, 0.2), '#F6FBFD', None, extra=' fill-opacity="0.9"'))
    far = smooth_open([(0, 520), (360, 430), (760, 500), (1180, 420), (1600, 490), (2048, 440)])
    out.append(path(far + f'L{w} {h}L0 {h}Z', '#E1F0C4', None))
    mid = smooth_open([(0, 640), (420, 580), (900, 660), (1400, 590), (2048, 650)])
    out.append(path(mid + f'L{w} {h}L0 {h}Z', 'url(#backMeadow)', None))
    rnd = random.Random(3)
    for row in range(14):
        y = 720 + row * 62
        for col in range(18):
            x = min(max(col * 120 + (row % 2) * 60 + rnd.uniform(-20, 20), 30), w - 30)
            if rnd.random() < 0.5:
                s = rnd.uniform(10, 18)
                out.append(path(f'M{n(x - s)} {n(y)}Q{n(x - s * 0.6)} {n(y - s * 1.6)} {n(x - s * 0.2)} {n(y - s * 2)}'
                                f'Q{n(x)} {n(y - s)} {n(x + s * 0.3)} {n(y - s * 1.8)}Q{n(x + s * 0.5)} {n(y - s)} '
                                f'{n(x + s)} {n(y)}Z', '#B3D57D', None))
            elif rnd.random() < 0.25:
                out.append(circle(x, y - 6, 5, WOOL, None, extra=' fill-opacity="0.8"'))
    return ''.join(out)
