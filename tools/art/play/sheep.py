"""The sheep of the play view and the map: asleep, cheering and walking."""
import math

from kit import (FACE, FACE_LIGHT, OUTLINE, ORANGE, WOOL, WOOL_SHADE, YELLOW, circle, ellipse, group,
                 line_path, n, path, wool)

GROUND = 330  # the sleeping sheep's ground line in its own units

# Top-left y of sleep1..sleep12 in the pause track: the sheep breathes in over six steps and out over
# five, and each picture is exactly as much taller as its top-left rises, so its feet stay put.
SLEEP_RISE = [49 * math.sin(math.pi / 2 * i / 6) ** 2 for i in range(7)] + \
             [49 * math.sin(math.pi / 2 * (5 - i) / 5) ** 2 for i in range(1, 6)]
SLEEP_Y = [round((468.25 - r) * 20) / 20 for r in SLEEP_RISE]


def _closed_eye(cx, cy, w=22):
    return line_path(f'M{n(cx - w)} {n(cy)}Q{n(cx)} {n(cy + w * 0.75)} {n(cx + w)} {n(cy)}',
                     WOOL_SHADE, 5)


def sleeping(step):
    """sleep1..sleep12 (step 0..11): lying on the grass, facing right, breathing."""
    rise = SLEEP_Y[0] - SLEEP_Y[step]
    shadow = ellipse(300, GROUND + 6, 300, 20, OUTLINE, None, extra=' fill-opacity="0.18"')
    # The wool swells upward about its own lowest point (353.25, above the shadow's 356), so the
    # picture's top rises by exactly `rise`; 82.75 is the wool's top at rest (both read off a render).
    base, top0 = 353.25, 82.75
    s = 1 + rise / (base - top0)
    body = group([
        wool(58, 236, 42, 38, 7),                      # tail
        wool(275, 218, 228, 116, 15, 0.16),            # body
        wool(205, 170, 96, 56, 8, 0.16, 0.4),          # a lit crown of wool
    ], f'translate(0 {n(base)}) scale(1 {s:.6f}) translate(0 {n(-base)})')
    lift = rise * 0.35
    hooves = group([
        ellipse(392, 322, 34, 15, FACE), ellipse(452, 326, 32, 14, FACE),
    ])
    head = group([
        ellipse(432, 242, 30, 16, FACE, rot=35),                       # back ear
        ellipse(505, 266, 78, 58, FACE, rot=12),                       # face
        ellipse(520, 250, 44, 22, FACE_LIGHT, None, rot=12),           # lit cheek
        wool(482, 208, 54, 36, 8, 0.18, 0.2),                          # wool fringe
        ellipse(560, 214, 34, 14, FACE, rot=-30),                      # front ear
        _closed_eye(505, 264), _closed_eye(555, 272, 18),
        ellipse(520, 298, 14, 8, ORANGE, None, extra=' fill-opacity="0.45"'),
        line_path('M560 305Q570 312 580 304', WOOL_SHADE, 4),
    ], f'translate(0 {n(-lift)})')
    return group([shadow, body, hooves, head])


def z_letter(step):
    """Z1..Z11: a chunky rising Z, growing as it climbs; Z12: the puff it bursts into."""
    if step == 11:
        rays = ''.join(line_path(f'M{n(40 + 18 * math.cos(a))} {n(40 + 18 * math.sin(a))}'
                                 f'L{n(40 + 36 * math.cos(a))} {n(40 + 36 * math.sin(a))}', YELLOW, 7)
                       for a in [k * math.pi / 4 for k in range(8)])
        return group([circle(40, 40, 12, WOOL, OUTLINE, 4), rays])
    size = 64 + step * 9
    w, h, t = size * 0.86, size, size * 0.24
    d = (f'M0 0L{n(w)} 0L{n(w)} {n(t)}L{n(t * 1.35)} {n(h - t)}L{n(w)} {n(h - t)}L{n(w)} {n(h)}'
         f'L0 {n(h)}L0 {n(h - t)}L{n(w - t * 1.35)} {n(t)}L0 {n(t)}Z')
    return group([path(d, WOOL, OUTLINE, 5),
                  path(f'M{n(t * 0.4)} {n(t * 0.3)}L{n(w - t * 0.4)} {n(t * 0.3)}', 'none', YELLOW, 4)],
                 f'rotate({n(-12 + step * 2)} {n(w / 2)} {n(h / 2)})')


def cheering():
    """sheepAmazingEffect: a sheep facing us, front hooves up, mouth wide open."""
    arm = lambda side: group([  # noqa: E731
        path(f'M{n(280 + side * 120)} 330Q{n(280 + side * 200)} 250 {n(280 + side * 215)} 130',
             'none', OUTLINE, 44),
        path(f'M{n(280 + side * 120)} 330Q{n(280 + side * 200)} 250 {n(280 + side * 215)} 130',
             'none', FACE, 34),
        wool(280 + side * 120, 325, 52, 44, 7),
        ellipse(280 + side * 215, 118, 30, 24, FACE_LIGHT, OUTLINE, 5, rot=side * 20),
    ])
    legs = [path(f'M{n(x)} 470L{n(x)} 560', 'none', OUTLINE, 44) + path(f'M{n(x)} 470L{n(x)} 558', 'none', FACE, 34)
            for x in (215, 345)]
    feet = [ellipse(x, 566, 34, 18, FACE_LIGHT) for x in (211, 349)]
    sparkles = [path(f'M{n(x)} {n(y - r)}Q{n(x)} {n(y)} {n(x + r)} {n(y)}Q{n(x)} {n(y)} {n(x)} {n(y + r)}'
                     f'Q{n(x)} {n(y)} {n(x - r)} {n(y)}Q{n(x)} {n(y)} {n(x)} {n(y - r)}Z', YELLOW, OUTLINE, 4)
                for x, y, r in ((40, 110, 30), (530, 70, 26), (500, 300, 20), (70, 330, 18))]
    face = group([
        ellipse(200, 150, 42, 22, FACE, rot=-25), ellipse(360, 150, 42, 22, FACE, rot=25),   # ears
        ellipse(280, 215, 92, 108, FACE),
        ellipse(262, 190, 54, 62, FACE_LIGHT, None),
        wool(280, 118, 80, 44, 9, 0.2),
        ellipse(246, 200, 20, 24, WOOL, OUTLINE, 4), ellipse(314, 200, 20, 24, WOOL, OUTLINE, 4),
        circle(250, 204, 10, FACE, None), circle(318, 204, 10, FACE, None),
        circle(253, 199, 4, WOOL, None), circle(321, 199, 4, WOOL, None),
        path('M240 252Q280 330 320 252Z', '#7A2E1A', OUTLINE, 5),
        path('M256 276Q280 300 304 276Q280 284 256 276Z', ORANGE, None),
        ellipse(218, 248, 14, 9, ORANGE, None, extra=' fill-opacity="0.5"'),
        ellipse(342, 248, 14, 9, ORANGE, None, extra=' fill-opacity="0.5"'),
    ])
    return group(sparkles + legs + feet + [wool(280, 400, 170, 120, 14, 0.15), arm(-1), arm(1), face])


def walking(step, frames):
    """The map's walking sheep, side view facing right; step 0..frames-1 of one stride."""
    phase = 2 * math.pi * step / frames
    shadow = ellipse(78, 120, 80, 9, OUTLINE, None, extra=' fill-opacity="0.2"')
    legs = []
    for i, (hip, offset) in enumerate(((42, 0), (58, math.pi), (100, math.pi), (116, 0))):
        swing = math.sin(phase + offset) * 12
        lift = max(0.0, math.cos(phase + offset)) * 6
        col = FACE if i in (1, 2) else FACE_LIGHT
        legs.append(line_path(f'M{n(hip)} 80L{n(hip + swing)} {n(112 - lift)}', OUTLINE, 15) +
                    line_path(f'M{n(hip)} 80L{n(hip + swing)} {n(111 - lift)}', col, 8))
    back_legs = legs[1] + legs[2]
    front_legs = legs[0] + legs[3]
    nod = math.sin(phase * 2) * 3
    head = group([
        ellipse(128, 46, 10, 6, FACE, OUTLINE, 3, rot=-20),
        ellipse(140, 58, 20, 17, FACE, OUTLINE, 4, rot=15),
        wool(133, 44, 15, 10, 6, 0.2, width=3),
        circle(146, 54, 3, WOOL, None),
    ], f'translate(0 {n(nod)})')
    tail = wool(12, 56, 11, 10, 6, 0.2, width=3)
    return group([shadow, back_legs, tail, wool(80, 58, 64, 34, 12, 0.16, width=4), front_legs, head])
