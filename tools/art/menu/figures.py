"""The two figures that code assembles from their parts: the smoking sheep and the butterfly.

Both are drawn in the figure's own main-menu units. The code places each part by
its picture (the sheep by the centre of each part's bounds, the butterfly by the
top-left of its bounds), so make_assets_holder.py measures every part and shifts
it until its bounds sit exactly where the code will put them.
"""
import math

from shapes import *  # noqa: F401,F403
from sheep import hoofed_leg, ear

SOOT = '#8F877A'
SOOT_DARK = '#5E574E'
SMOKE = '#A7A7A7'
SMOKE_LIGHT = '#D4D4D4'

# centre of every part's picture at rest, in the figure's units
BURNED_CENTRES = {
    'sheep6leg1': (22.5, 107.6), 'sheep6leg2': (48.45, 106.05), 'sheep6body': (27.1, 50.9),
    'sheepSmoke': (-7.75, -51.85), 'head6': (14.25, 8.55), 'sheep6mouth': (31.5, 27.15),
    'sheep6arm1': (15.05, 56.2), 'sheep6arm2': (69.85, 31.15),
    'sheep6eye1': (10.45, -7.4), 'sheep6eye2': (15.2, -9.45),
}

# shoulders that stay put while the arms swing to the mouth (solved from the keyframes)
ARM1_SHOULDER = (8.55, 41.0)
ARM2_SHOULDER = (57.2, 38.3)

# the butterfly's hand-set pose: top-left of each picture, wing span and body width follow
WING_LEFT = (-18.8, -16.65)
WING_RIGHT_MIRROR_X = 232.2
BODY_TOP_LEFT = (60.65, -40.1)
WING_WIDTH = 125.5
BODY_WIDTH = 2 * ((WING_LEFT[0] + WING_RIGHT_MIRROR_X) / 2 - BODY_TOP_LEFT[0])


def singed_wool(cx, cy, rx, ry, bumps, depth, phase=0.0):
    """Wool that has been through a puff of fire: sooty shade, frazzled rim, still fluffy."""
    return (path(scallop_d(cx, cy, rx, ry, bumps, depth, phase), '#DCD2BC', OUTLINE, 4)
            + path(scallop_d(cx - rx * 0.1, cy - ry * 0.14, rx * 0.76, ry * 0.7, bumps, depth * 0.9, phase + 0.2),
                   '#F5F0E4', None))


def arm(shoulder, centre):
    sx, sy = shoulder
    hx, hy = 2 * centre[0] - sx, 2 * centre[1] - sy
    return (hoofed_leg(sx, sy, hx, hy, 9)
            + path(scallop_d(sx, sy, 8, 8, 6, 0.26), '#CFC6B2', OUTLINE, 3)
            + circle(sx - 1.5, sy - 1.5, 4.5, WOOL_SHADE, None))


def burned_sheep():
    body = (singed_wool(27.1, 50.9, 34, 36, 11, 0.2)
            + path('M6 44q8 -8 16 -2q6 -8 14 -2', 'none', SOOT_DARK, 3)
            + ellipse(44, 66, 9, 6, SOOT, None) + ellipse(14, 74, 6, 4, SOOT, None)
            + stroke_path('M50 30l4 -6l3 5l4 -6', SOOT_DARK, 2.5)
            + stroke_path('M2 62l-5 2l3 4l-5 3', SOOT_DARK, 2.5))
    head = (ear(-1, 2, 11, 150, False) + ear(33, -7, 9, -30, False)
            + path('M2 -8Q4 -16 14 -16Q26 -16 30 -4Q38 8 38 22Q38 34 28 35Q16 36 10 24Q2 12 2 -8Z', FACE, OUTLINE, 4)
            + path('M7 -6Q9 -12 15 -12Q22 -12 24 -4Q16 -6 7 -6Z', FACE_LIGHT, None)
            + path('M27 20Q33 18 35 25', 'none', FACE_LIGHT, 3)
            + ellipse(22, 12, 5, 3, SOOT_DARK, None)
            + path(scallop_d(12, -15, 13, 5, 6, 0.55, math.pi), SOOT, OUTLINE, 3))
    mouth = (ellipse(31.5, 27.15, 5.2, 4.2, ORANGE_GLOW, WOOL_SHADE, 2)
             + ellipse(31.5, 29, 2.6, 1.3, ORANGE, None))
    smoke = (path(scallop_d(0, -26, 9, 7, 6, 0.3), SMOKE, OUTLINE, 3)
             + path(scallop_d(-6, -45, 15, 11, 7, 0.3), SMOKE, OUTLINE, 3)
             + path(scallop_d(-16, -68, 20, 15, 8, 0.3), SMOKE, OUTLINE, 3)
             + path(scallop_d(-9, -49, 9, 6, 6, 0.25), SMOKE_LIGHT, None)
             + path(scallop_d(-20, -73, 12, 8, 7, 0.25), SMOKE_LIGHT, None))
    eye_parts = {}
    for name, (x, y), look in (('sheep6eye1', BURNED_CENTRES['sheep6eye1'], (-0.2, -0.5)),
                               ('sheep6eye2', BURNED_CENTRES['sheep6eye2'], (-0.2, -0.5))):
        eye_parts[name] = (circle(x, y, 5.8, WHITE, OUTLINE, 2.2)
                           + circle(x + look[0] * 2, y + look[1] * 2, 2.6, FACE_DARK, None))
    return {
        'sheep6leg1': hoofed_leg(22.5, 92, 22.5, 122, 11),
        'sheep6leg2': hoofed_leg(48.45, 91, 48.45, 119, 11),
        'sheep6body': body,
        'sheepSmoke': smoke,
        'head6': head,
        'sheep6mouth': mouth,
        'sheep6arm1': arm(ARM1_SHOULDER, BURNED_CENTRES['sheep6arm1']),
        'sheep6arm2': arm(ARM2_SHOULDER, BURNED_CENTRES['sheep6arm2']),
        **eye_parts,
    }


def butterfly_wing(spread=1.0):
    """The left wing with its root at the right edge, in a unit box later scaled to WING_WIDTH."""
    upper = 'M0 40C-10 10 -40 -6 -80 0C-118 6 -124 40 -110 60C-96 80 -40 70 0 48Z'
    lower = 'M0 50C-30 64 -80 84 -82 110C-84 130 -56 136 -36 124C-14 110 -4 84 0 56Z'
    return (path(lower, YELLOW, OUTLINE, 4)
            + path('M-10 66C-36 78 -64 96 -62 112C-50 104 -30 92 -10 70Z', '#FFE57A', None)
            + path(upper, ORANGE, OUTLINE, 4)
            + path('M-8 42C-30 26 -62 18 -94 30C-70 40 -34 46 -8 46Z', YELLOW, None)
            + circle(-82, 24, 8, WHITE, OUTLINE, 3) + circle(-60, 104, 6, WHITE, OUTLINE, 3))


def butterfly_body(antenna):
    """The body centred on x = 0; antenna = sideways reach of each antenna tip."""
    return (stroke_path(f'M-3 6Q-10 -20 {n(-antenna)} -30', OUTLINE, 4)
            + stroke_path(f'M3 6Q10 -20 {n(antenna)} -30', OUTLINE, 4)
            + circle(-antenna, -30, 5, ORANGE, OUTLINE, 3) + circle(antenna, -30, 5, ORANGE, OUTLINE, 3)
            + ellipse(0, 54, 9, 52, FACE, OUTLINE, 4)
            + circle(0, 8, 12, FACE, OUTLINE, 4)
            + circle(-4, 5, 3, WHITE, None) + circle(4, 5, 3, WHITE, None)
            + stroke_path('M-6 30h12M-7 48h14M-6 66h12', FACE_LIGHT, 3))
