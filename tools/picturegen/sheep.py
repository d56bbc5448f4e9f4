"""Sheep, the heroes of every picture, in poses and with the props of their day."""

import math

from svgkit import darker, ellipse_path, f, lighter, rect_path, scallop_path

WOOL, WOOL_SHADE = "#FFFDF5", "#E8E0CC"
DARK_WOOL, DARK_WOOL_SHADE = "#6A625C", "#4E4743"
FACE = "#3B3B3B"

# Local frame: facing right, hooves on y = 0, about 270 wide and 200 high at scale 1.
POSES = ("stand", "walk", "graze", "jump", "lie", "sleep", "look")


def _leg(svg, x, y, angle, length=50):
    a = math.radians(angle)
    x2, y2 = x + math.sin(a) * length, y + math.cos(a) * length
    svg.line("M%s,%s L%s,%s" % (f(x), f(y), f(x2), f(y2)), color=FACE, width=17)
    svg.path(ellipse_path(x2, y2 + 2, 11, 7), "#2A2522")


def head(svg, hx, hy, tilt, rng, colours, eyes_closed):
    svg.raw('<g transform="translate(%s,%s) rotate(%s)">' % (f(hx), f(hy), f(tilt)))
    # ears behind the face
    svg.shaded(ellipse_path(-34, -18, 24, 11), FACE, darker(FACE, 0.3), ellipse_path(-34, -10, 24, 8))
    svg.shaded(ellipse_path(30, -24, 22, 10), FACE, darker(FACE, 0.3), ellipse_path(30, -16, 22, 8))
    svg.shaded(ellipse_path(0, 0, 31, 40), FACE, lighter(FACE, 0.12), ellipse_path(-8, -8, 22, 30),
               outline=True)
    svg.shaded(scallop_path(0, -36, 28, 14, 6, rng, depth=0.7), colours[0], colours[1],
               ellipse_path(0, -26, 30, 8))
    if eyes_closed:
        for ex in (-12, 12):
            svg.line("M%s,-6 Q%s,0 %s,-6" % (f(ex - 8), f(ex), f(ex + 8)), color="#FFFDF5", width=4)
    else:
        for ex in (-12, 12):
            svg.path(ellipse_path(ex, -6, 9, 11), "#FFFFFF", outline=False)
            svg.path(ellipse_path(ex + 2.5, -4, 5, 6.5), "#1A1A1A", outline=False)
            svg.path(ellipse_path(ex + 4, -7, 1.8, 2), "#FFFFFF", outline=False)
    svg.path(ellipse_path(-20, 12, 6, 4), "#E98A8A", outline=False)
    svg.path(ellipse_path(20, 12, 6, 4), "#E98A8A", outline=False)
    svg.line("M-7,24 Q0,30 7,24", color="#D9D0C0", width=3.5)
    svg.raw("</g>")


def _hat(svg, hx, hy, tilt, kind, colour):
    svg.raw('<g transform="translate(%s,%s) rotate(%s)">' % (f(hx), f(hy), f(tilt)))
    if kind == "straw":
        svg.shaded(ellipse_path(0, -44, 52, 12), "#F2D27A", "#D9B65A", ellipse_path(0, -38, 52, 8))
        svg.shaded("M-26,-46 Q-24,-80 0,-80 Q24,-80 26,-46 Z", "#F2D27A", "#D9B65A", rect_path(8, -82, 30, 40))
        svg.path("M-26,-52 L26,-52 L26,-46 L-26,-46 Z", colour)
    elif kind == "beanie":
        svg.shaded("M-32,-38 Q-30,-84 0,-86 Q30,-84 32,-38 Z", colour, darker(colour), rect_path(10, -90, 30, 60))
        svg.path(rect_path(-34, -46, 68, 14), lighter(colour, 0.5))
        svg.path(ellipse_path(0, -90, 12, 12), "#FFFDF5")
    elif kind == "party":
        svg.shaded("M-22,-44 L0,-110 L22,-44 Z", colour, darker(colour), "M0,-110 L22,-44 L8,-44 Z")
        svg.path(ellipse_path(0, -112, 9, 9), "#FFD23F")
    elif kind == "cap":
        svg.shaded("M-30,-40 Q-28,-78 4,-78 Q32,-76 32,-40 Z", colour, darker(colour), rect_path(12, -80, 30, 50))
        svg.path("M26,-46 Q60,-48 66,-38 L28,-36 Z", darker(colour, 0.1))
    svg.raw("</g>")


def _scarf(svg, x, y, colour):
    svg.shaded("M%s,%s q22,-14 44,0 l0,16 q-22,12 -44,0 Z" % (f(x - 22), f(y)), colour, darker(colour),
               rect_path(x - 22, y + 6, 44, 14))
    svg.shaded("M%s,%s l-10,46 l16,2 l8,-44 Z" % (f(x - 8), f(y + 8)), colour, darker(colour),
               rect_path(x - 20, y + 30, 30, 30))
    for i in range(3):
        svg.line("M%s,%s l-3,6" % (f(x - 12 - i * 2), f(y + 40 + i * 2)), color=lighter(colour, 0.5), width=3)


def sheep(svg, x, y, s, rng, pose="stand", flip=False, dark=False, hat=None, scarf=None, prop=None,
          bell=False):
    """Draws one sheep standing on (x, y); returns its bounding box in picture units."""
    colours = (DARK_WOOL, DARK_WOOL_SHADE) if dark else (WOOL, WOOL_SHADE)
    svg.place(x, y, s, flip=flip)
    lift = 40 if pose == "jump" else 0
    low = pose in ("lie", "sleep")
    body_y = (-58 if low else -105) - lift
    # shadow on the ground
    svg.path(ellipse_path(0, 2, 115, 14), "#000000", outline=False, extra='opacity="0.12"')
    if prop == "balloon":
        svg.line("M-40,%s Q-60,-200 -30,-300" % f(body_y - 40), color="#6B5A45", width=3)
        svg.shaded(ellipse_path(-30, -340, 34, 42), "#E8505B", "#C23B46", ellipse_path(-15, -330, 30, 40))
    if not low:
        angles = {"stand": (0, 0, 0, 0), "walk": (-14, 12, -10, 14), "graze": (-4, 4, 4, 8),
                  "jump": (-38, -30, 34, 40), "look": (0, 0, 0, 0)}[pose]
        legs_y = body_y + 40
        length = 105 + body_y - 8 + lift if pose != "jump" else 52
        length = max(length, 44)
        for lx, a in zip((-62, -30, 30, 60), angles):
            _leg(svg, lx, legs_y, a, length)
    # the wool body
    body = scallop_path(0, body_y, 100, 64, 13, rng, depth=0.62, start=rng.random())
    svg.shaded(body, colours[0], colours[1], ellipse_path(10, body_y + 52, 120, 34))
    for _ in range(3):
        cx = rng.uniform(-60, 40)
        cy = body_y + rng.uniform(-30, 20)
        svg.line("M%s,%s q10,-10 20,0" % (f(cx), f(cy)), color=colours[1], width=4)
    if prop == "basket":
        svg.shaded("M-60,%s L50,%s L40,%s L-50,%s Z" % (f(body_y - 50), f(body_y - 50), f(body_y - 2),
                                                       f(body_y - 2)),
                   "#C8914B", "#A87433", rect_path(-60, body_y - 20, 120, 20))
        for i in range(4):
            svg.line("M%s,%s l-4,44" % (f(-40 + i * 28), f(body_y - 48)), color="#8B5A2B", width=3)
        for i in range(5):
            ax = -45 + i * 22
            svg.shaded(ellipse_path(ax, body_y - 58, 14, 13), "#D8342C", "#A82620",
                       ellipse_path(ax + 5, body_y - 52, 10, 9))
    if pose == "graze":
        hx, hy, tilt = 118, body_y + 62, 30
    elif pose in ("lie", "sleep"):
        hx, hy, tilt = 92, body_y - 22, -6 if pose == "lie" else 14
    elif pose == "look":
        hx, hy, tilt = 88, body_y - 48, -18
    elif pose == "jump":
        hx, hy, tilt = 100, body_y - 30, -20
    else:
        hx, hy, tilt = 98, body_y - 26, 4
    if scarf:
        _scarf(svg, hx - 22, hy + 28, scarf)
    if bell:
        svg.line("M%s,%s q20,14 40,0" % (f(hx - 40), f(hy + 26)), color="#B03030", width=6)
        svg.shaded(ellipse_path(hx - 20, hy + 44, 10, 11), "#FFD23F", "#E0A820", ellipse_path(hx - 16, hy + 48, 8, 7))
    head(svg, hx, hy, tilt, rng, colours, eyes_closed=(pose == "sleep"))
    if hat:
        _hat(svg, hx, hy, tilt, hat[0], hat[1])
    if prop == "rod":
        svg.line("M%s,%s L%s,%s" % (f(hx - 10), f(hy + 30), f(hx + 150), f(hy - 110)), color="#8B5A2B", width=6)
        svg.line("M%s,%s Q%s,%s %s,%s" % (f(hx + 150), f(hy - 110), f(hx + 190), f(hy), f(hx + 175),
                                       f(hy + 130 - body_y * 0.3)), color="#FFFDF5", width=2.5)
    if prop == "umbrella":
        svg.line("M-10,%s L-10,%s" % (f(body_y - 10), f(body_y - 170)), color="#5A3A1A", width=7)
        canopy = "M-110,%s Q-10,%s 90,%s Q65,%s 40,%s Q15,%s -10,%s Q-35,%s -60,%s Q-85,%s -110,%s Z" % (
            f(body_y - 140), f(body_y - 290), f(body_y - 140), f(body_y - 158), f(body_y - 140),
            f(body_y - 158), f(body_y - 140), f(body_y - 158), f(body_y - 140), f(body_y - 158),
            f(body_y - 140))
        c = rng.choice(["#E8505B", "#F7931E", "#5B7FD6", "#9B59B6"])
        svg.shaded(canopy, c, darker(c), "M-10,%s L90,%s L40,%s Z" % (f(body_y - 250), f(body_y - 140),
                                                                    f(body_y - 140)))
    if pose == "sleep":
        for i, (zx, zy, zs) in enumerate(((130, -150, 18), (155, -185, 24), (185, -225, 30))):
            svg.line("M%s,%s h%s l-%s,%s h%s" % (f(zx), f(zy + body_y + 58), f(zs), f(zs), f(zs), f(zs)),
                     color="#FFFDF5", width=4)
    svg.end()
    top = y - (260 if prop in ("umbrella",) else 380 if prop == "balloon" else 220 if hat else 190) * s
    return (x - 135 * s, top, x + 150 * s, y + 15 * s)

