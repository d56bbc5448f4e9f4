"""Main-menu scenery: the back landscape, title, logo, sign, buttons, clouds, props."""
import math

from shapes import *  # noqa: F401,F403  (the drawing vocabulary)
from title import text_outline

W, H = 2048, 1536


def gradients():
    return ('<linearGradient id="skyFill" x1="0" y1="0" x2="0" y2="1000" gradientUnits="userSpaceOnUse">'
            f'<stop offset="0" stop-color="{SKY}"/><stop offset="1" stop-color="{SKY_LIGHT}"/></linearGradient>'
            '<linearGradient id="titleFill" x1="0" y1="440" x2="0" y2="620" gradientUnits="userSpaceOnUse">'
            f'<stop offset="0" stop-color="{YELLOW}"/><stop offset="0.55" stop-color="{ORANGE}"/>'
            f'<stop offset="1" stop-color="#E07A10"/></linearGradient>'
            '<radialGradient id="sunGlow" cx="0.5" cy="0.5" r="0.5" gradientUnits="objectBoundingBox">'
            '<stop offset="0" stop-color="#FFF6C8" stop-opacity="0.9"/>'
            '<stop offset="1" stop-color="#FFF6C8" stop-opacity="0"/></radialGradient>'
            '<linearGradient id="balloonFill" x1="0" y1="0" x2="1" y2="1">'
            f'<stop offset="0" stop-color="{YELLOW}"/><stop offset="1" stop-color="{ORANGE}"/></linearGradient>')


def hill_d(points, bottom=H):
    """A hill band from x = 0 to x = W whose top runs through the given points."""
    d = f'M0 {n(bottom)}L0 {n(points[0][1])}'
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        mx = (x0 + x1) / 2
        d += f'C{n(mx)} {n(y0)} {n(mx)} {n(y1)} {n(x1)} {n(y1)}'
    return d + f'L{n(W)} {n(bottom)}Z'


def ridge_d(points, inset=6):
    """The outline along a hill top, kept inside the picture's edges."""
    pts = [(max(inset, min(W - inset, x)), y) for x, y in points]
    d = f'M{n(pts[0][0])} {n(pts[0][1])}'
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        mx = (x0 + x1) / 2
        d += f'C{n(mx)} {n(y0)} {n(mx)} {n(y1)} {n(x1)} {n(y1)}'
    return d


def tree(x, y, s=1.0):
    return (rect(x - 9 * s, y - 40 * s, 18 * s, 44 * s, 5 * s, WOOD, width=4)
            + path(scallop_d(x, y - 78 * s, 46 * s, 44 * s, 7, 0.16), MOSS, width=4)
            + path(scallop_d(x - 10 * s, y - 88 * s, 28 * s, 24 * s, 6, 0.14), MEADOW_DARK, None))


def bush(x, y, s=1.0, tone=MOSS, lit=MEADOW_DARK):
    return (path(scallop_d(x, y, 70 * s, 38 * s, 7, 0.2, math.pi), tone, width=4)
            + path(scallop_d(x - 12 * s, y - 8 * s, 44 * s, 22 * s, 6, 0.18, math.pi), lit, None))


def flower(x, y, s=1.0, petals=WHITE, heart=YELLOW):
    out = []
    for i in range(5):
        a = math.radians(i * 72 - 90)
        out.append(circle(x + 7 * s * math.cos(a), y + 7 * s * math.sin(a), 5.5 * s, petals, None))
    out.append(circle(x, y, 4 * s, heart, None))
    return ''.join(out)


def grass_tuft(x, y, s=1.0, fill=MEADOW_DARK):
    d = (f'M{n(x - 22 * s)} {n(y)}Q{n(x - 18 * s)} {n(y - 26 * s)} {n(x - 26 * s)} {n(y - 44 * s)}'
         f'Q{n(x - 8 * s)} {n(y - 28 * s)} {n(x - 6 * s)} {n(y - 14 * s)}'
         f'Q{n(x - 2 * s)} {n(y - 40 * s)} {n(x + 4 * s)} {n(y - 56 * s)}'
         f'Q{n(x + 10 * s)} {n(y - 34 * s)} {n(x + 8 * s)} {n(y - 14 * s)}'
         f'Q{n(x + 16 * s)} {n(y - 32 * s)} {n(x + 28 * s)} {n(y - 40 * s)}'
         f'Q{n(x + 20 * s)} {n(y - 20 * s)} {n(x + 22 * s)} {n(y)}Z')
    return path(d, fill, width=4)


def fence(x0, x1, y_of, post_gap=120):
    """A little wooden fence following a ground line y_of(x)."""
    out = []
    xs = list(range(int(x0), int(x1) + 1, post_gap))
    for a, b in zip(xs, xs[1:]):
        for k in (0.38, 0.72):
            out.append(capsule(a, y_of(a) - 70 * k, b, y_of(b) - 70 * k, 11, WOOD_LIGHT, width=4))
    for x in xs:
        y = y_of(x)
        out.append(rect(x - 9, y - 84, 18, 92, 6, WOOD, width=4))
    return ''.join(out)


def barn(x, y):
    """Farmhouse on the far hill: walls, roof, door, window."""
    return (rect(x - 80, y - 110, 160, 110, 6, WOOD, width=5)
            + rect(x - 80, y - 110, 160, 30, 0, WOOD_DARK, None)
            + path(f'M{x - 100} {y - 100}L{x} {y - 175}L{x + 100} {y - 100}Z', ORANGE, width=5)
            + path(f'M{x - 78} {y - 112}L{x} {y - 168}L{x + 30} {y - 146}', 'none', YELLOW, 6)
            + rect(x - 24, y - 64, 48, 64, 4, WOOD_DARK, width=4)
            + line(x - 24, y - 64, x + 24, y, WOOD_LIGHT, 4) + line(x + 24, y - 64, x - 24, y, WOOD_LIGHT, 4)
            + circle(x, y - 132, 13, SKY_LIGHT, width=4)
            + rect(x + 70, y - 170, 22, 50, 3, '#B0683A', width=4))


def stone(x, y, s=1.0):
    return (path(f'M{n(x - 40 * s)} {n(y)}Q{n(x - 44 * s)} {n(y - 36 * s)} {n(x - 6 * s)} {n(y - 40 * s)}'
                 f'Q{n(x + 40 * s)} {n(y - 42 * s)} {n(x + 42 * s)} {n(y)}Z', '#B9B3A3', width=4)
            + path(f'M{n(x - 30 * s)} {n(y - 22 * s)}Q{n(x - 20 * s)} {n(y - 38 * s)} {n(x + 4 * s)} {n(y - 37 * s)}'
                   f'Q{n(x + 24 * s)} {n(y - 36 * s)} {n(x + 20 * s)} {n(y - 26 * s)}'
                   f'Q{n(x)} {n(y - 18 * s)} {n(x - 30 * s)} {n(y - 22 * s)}Z', MOSS, None))


FAR = [(0, 905), (330, 850), (700, 900), (1100, 870), (1500, 900), (1800, 860), (2048, 890)]
MID = [(0, 1010), (420, 970), (900, 1050), (1400, 1010), (1750, 975), (2048, 1000)]
NEAR = [(0, 1190), (500, 1150), (1000, 1210), (1500, 1160), (2048, 1200)]


def ground_y(points, x):
    """Height of a hill top at x, following the same easing as hill_d."""
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if x0 <= x <= x1:
            t = (x - x0) / (x1 - x0)
            # the cubic with both handles at the midpoint x eases like smoothstep
            s = t * t * (3 - 2 * t)
            return y0 + (y1 - y0) * s
    return points[-1][1]


def main_menu_back():
    out = [f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#skyFill)"/>']
    # low over the far hills, so that the sun stays on screen at every shape from 4:3 to 19.5:9
    out.append(circle(1830, 640, 205, 'url(#sunGlow)', None))
    out.append(circle(1830, 640, 100, YELLOW, ORANGE, 6))
    out.append(circle(1803, 615, 62, '#FFE57A', None))
    # far hills with a farm
    out.append(path(hill_d(FAR), MEADOW_LIGHT, None))
    out.append(stroke_path(ridge_d(FAR), MOSS, 4))
    out.append(barn(330, 868))
    for x, s in ((120, 0.8), (540, 0.9), (1240, 0.75), (1330, 0.9), (1960, 0.8)):
        out.append(tree(x, ground_y(FAR, x) + 8, s))
    # middle hills
    out.append(path(hill_d(MID), MEADOW, None))
    out.append(path(hill_d([(x, y + 40) for x, y in MID]), '#7DB936', None))
    out.append(stroke_path(ridge_d(MID), MEADOW_DARK, 5))
    out.append(fence(60, 780, lambda x: ground_y(MID, x) + 14))
    out.append(bush(1560, ground_y(MID, 1560) + 10, 1.0))
    out.append(bush(1060, ground_y(MID, 1060) + 14, 0.7))
    # near meadow
    out.append(path(hill_d(NEAR), MEADOW_DARK, None))
    out.append(path(hill_d([(x, y + 70) for x, y in NEAR]), '#54932A', None))
    out.append(stroke_path(ridge_d(NEAR), OUTLINE, 5))
    out.append(path(hill_d([(0, 1420), (700, 1380), (1300, 1430), (2048, 1390)]), '#4E8A27', None))
    for x, y, s in ((260, 1250, 1.1), (1780, 1260, 0.9), (1180, 1480, 1.2), (640, 1470, 1.0)):
        out.append(grass_tuft(x, y, s, '#4E8A27'))
    out.append(stone(930, 1240, 1.1))
    out.append(stone(1880, 1480, 0.9))
    for x, y, s, c in ((120, 1280, 1.2, WHITE), (190, 1320, 1, YELLOW), (760, 1300, 1.1, WHITE),
                       (840, 1260, 0.9, YELLOW), (1390, 1290, 1.2, WHITE), (1460, 1330, 1, YELLOW),
                       (1650, 1240, 1.1, WHITE), (420, 1500, 1.2, YELLOW), (1000, 1380, 1.3, WHITE),
                       (1560, 1460, 1.2, WHITE), (300, 1090, 0.8, WHITE), (1200, 1080, 0.8, YELLOW),
                       (1850, 1075, 0.8, WHITE), (980, 1110, 0.8, WHITE)):
        out.append(flower(x, y, s, c, ORANGE if c == YELLOW else YELLOW))
    return ''.join(out)


def mossbank_top():
    """The title, drawn from the display face's outlines with a thick warm rim."""
    glyphs, _ = text_outline('Mossbank', 214, 1024, 610)
    d = ''.join(glyphs)
    out = [path(d, ORANGE_GLOW, ORANGE_GLOW, 34, ' transform="translate(8 12)"'),
           path(d, ORANGE_GLOW, ORANGE_GLOW, 28),
           path(d, 'url(#titleFill)', None),
           path(d, 'none', '#FFE9A8', 4, ' opacity="0.7" transform="translate(-3 -4)"'),
           path(d, 'url(#titleFill)', None, extra=' transform="translate(0 2)"')]
    # moss creeping over the tops of a few letters
    for x, y, rx in ((520, 452, 44), (880, 458, 30), (1290, 450, 36), (1470, 452, 30)):
        out.append(path(scallop_d(x, y, rx, 14, 5, 0.3, math.pi), MEADOW, OUTLINE, 4))
        out.append(path(scallop_d(x - 4, y - 4, rx * 0.6, 7, 4, 0.25, math.pi), MEADOW_LIGHT, None))
    return ''.join(out)


def logo_mc():
    """The game's badge: a jigsaw-edged medallion with a sheep on a mossy hill."""
    r = 150
    c = r + 2.5
    out = [circle(c, c, r, WOOD, OUTLINE, 5),
           circle(c, c, r - 22, SKY, OUTLINE, 4),
           path(f'M{n(c - 127)} {n(c + 10)}Q{n(c - 40)} {n(c - 40)} {n(c + 30)} {n(c + 5)}'
                f'Q{n(c + 90)} {n(c - 30)} {n(c + 127)} {n(c + 12)}'
                f'A127 127 0 0 1 {n(c - 127)} {n(c + 10)}Z', MEADOW, OUTLINE, 4),
           path(f'M{n(c - 115)} {n(c + 55)}Q{n(c)} {n(c + 25)} {n(c + 115)} {n(c + 55)}'
                f'A127 127 0 0 1 {n(c - 115)} {n(c + 55)}Z', MEADOW_DARK, None)]
    # a jigsaw piece as the sun
    out.append(path(f'M{n(c + 30)} {n(c - 100)}h26a14 14 0 1 1 24 0h26v26a14 14 0 1 0 0 24v26h-76Z',
                    YELLOW, OUTLINE, 4))
    # the sheep
    out.append(wool(c - 20, c - 10, 62, 46, 9, 0.2))
    out.append(ellipse(c + 40, c - 30, 26, 32, FACE, OUTLINE, 4, rot=-20))
    out.append(ellipse(c + 20, c - 52, 14, 8, FACE, OUTLINE, 4, rot=-35))
    out.append(path(scallop_d(c + 34, c - 60, 24, 12, 5, 0.3, math.pi), WOOL, OUTLINE, 4))
    out.append(circle(c + 34, c - 34, 7, WHITE, None) + circle(c + 52, c - 36, 7, WHITE, None))
    out.append(circle(c + 36, c - 33, 3.5, FACE_DARK, None) + circle(c + 54, c - 35, 3.5, FACE_DARK, None))
    out.append(stroke_path(f'M{n(c + 38)} {n(c - 14)}q8 6 16 0', WOOL_SHADE, 3))
    for x in (-50, -10):
        out.append(capsule(c + x, c + 24, c + x, c + 42, 12, FACE, OUTLINE, 4))
    # beads of the rim
    for i in range(12):
        a = math.radians(i * 30 + 15)
        out.append(circle(c + (r - 11) * math.cos(a), c + (r - 11) * math.sin(a), 4.5, WOOD_LIGHT, None))
    return ''.join(out)


def plank(x, y, w, h, tilt=0):
    cx, cy = x + w / 2, y + h / 2
    t = f' transform="rotate({n(tilt)} {n(cx)} {n(cy)})"'
    return (f'<g{t}>'
            # dark walnut, so that the orange captions read on it at better than 4.5 : 1
            + rect(x, y, w, h, 34, '#4A2A12', OUTLINE, 6)
            + rect(x + 10, y + 8, w - 20, h * 0.55, 26, '#553216', None)
            + stroke_path(f'M{n(x + 60)} {n(y + h * 0.86)}q{n(w * 0.2)} -10 {n(w * 0.4)} 0', '#6E4520', 4)
            + stroke_path(f'M{n(x + w * 0.55)} {n(y + h * 0.12)}q{n(w * 0.15)} -8 {n(w * 0.35)} 0', '#6E4520', 4)
            + circle(x + 30, y + h / 2, 8, WOOD_DARK, OUTLINE, 3)
            + circle(x + w - 30, y + h / 2, 8, WOOD_DARK, OUTLINE, 3)
            + '</g>')


def atlas_graphic():
    """The signpost that carries the two menu captions (START GAME, LOAD GAME)."""
    out = [rect(989, 620, 70, 600, 14, WOOD, OUTLINE, 6),
           rect(999, 630, 22, 580, 10, WOOD_LIGHT, None),
           path(scallop_d(1024, 622, 50, 20, 6, 0.3, math.pi), MEADOW, OUTLINE, 5),
           plank(494, 680, 1060, 180, -1.2),
           plank(514, 885, 1020, 180, 1.0)]
    # moss and a daisy on the top plank
    out.append(path(scallop_d(640, 684, 90, 18, 7, 0.35, math.pi, -1.2), MEADOW, OUTLINE, 4))
    out.append(path(scallop_d(632, 678, 56, 9, 5, 0.3, math.pi, -1.2), MEADOW_LIGHT, None))
    out.append(path(scallop_d(1440, 880, 70, 14, 6, 0.35, math.pi, 1.0), MEADOW, OUTLINE, 4))
    out.append(flower(610, 668, 1.3))
    out.append(grass_tuft(1024, 1228, 1.3, MEADOW_DARK))
    return ''.join(out)


def round_plate(cx, cy, r, face=ORANGE, lit=YELLOW):
    return (circle(cx, cy + 6, r, ORANGE_GLOW, None)
            + circle(cx, cy, r, face, OUTLINE, 6)
            + path(f'M{n(cx - r * 0.72)} {n(cy - r * 0.2)}A{n(r * 0.75)} {n(r * 0.75)} 0 0 1 '
                   f'{n(cx + r * 0.72)} {n(cy - r * 0.2)}Q{n(cx)} {n(cy - r * 0.45)} {n(cx - r * 0.72)} {n(cy - r * 0.2)}Z',
                   lit, None, extra=' opacity="0.8"'))


def close_button():
    cx, cy, r = 60, 60, 54
    return (round_plate(cx, cy, r)
            + capsule(cx - 22, cy - 22, cx + 22, cy + 22, 20, WHITE, OUTLINE, 5)
            + capsule(cx + 22, cy - 22, cx - 22, cy + 22, 20, WHITE, OUTLINE, 5))


def question():
    cx, cy, r = 60, 60, 54
    d = ('M42 46Q42 24 61 24Q82 24 82 43Q82 56 69 62Q64 65 64 72L64 76'
         'L54 76L54 70Q54 58 65 53Q72 49 72 43Q72 34 61 34Q52 34 52 46Z')
    return (round_plate(cx, cy, r, MEADOW_DARK, MEADOW_LIGHT)
            + path(d, WHITE, OUTLINE, 4) + circle(59, 90, 7, WHITE, OUTLINE, 4))


def rate_us():
    """A wooden plate with a star and the caption."""
    out = [rect(0, 8, 300, 112, 40, ORANGE_GLOW, None),
           rect(3, 3, 294, 108, 40, '#B77A3E', OUTLINE, 6),
           rect(14, 10, 272, 50, 26, '#D29A5B', None),
           path(star_d(62, 58, 40, 18), YELLOW, OUTLINE, 5),
           '<text x="192" y="76" font-family="Allgemeine" font-size="46" fill="#603813" '
           'text-anchor="middle">RATE</text>',
           '<text x="190" y="73" font-family="Allgemeine" font-size="46" fill="#FFFDF5" '
           'text-anchor="middle">RATE</text>']
    return ''.join(out)


def cloud_sky():
    """One big soft cloud, flat underneath; Clouds scales it down for the smaller ones."""
    lumps = ((170, 200, 95), (320, 150, 125), (490, 140, 135), (640, 190, 105), (110, 250, 60),
             (720, 250, 62))
    base = (70, 200, 680, 112, 56)
    outline = [circle(x, y, r, '#D6EDF7') for x, y, r in lumps] + [rect(*base, '#D6EDF7')]
    # the same shapes again without outline hide the seams inside the cloud
    fill = [circle(x, y, r - 2.5, '#D6EDF7', None) for x, y, r in lumps]
    fill.append(rect(base[0] + 2.5, base[1] + 2.5, base[2] - 5, base[3] - 5, base[4] - 2.5, '#D6EDF7', None))
    lit = [circle(x - r * 0.12, y - r * 0.14, r * 0.84, WHITE, None) for x, y, r in lumps[:4]]
    lit.append(rect(96, 200, 600, 60, 30, WHITE, None))
    return ''.join(outline + fill + lit)


def ground(width, height, seed):
    """A rounded mound of meadow that sheep stand on at the front of the picture."""
    w, h = width, height
    d = (f'M0 {n(h)}C{n(w * 0.05)} {n(h * 0.3)} {n(w * 0.25)} 0 {n(w * 0.5)} 0'
         f'C{n(w * 0.75)} 0 {n(w * 0.95)} {n(h * 0.3)} {n(w)} {n(h)}Z')
    out = [path(d, MEADOW_DARK, OUTLINE, 5),
           path(f'M{n(w * 0.12)} {n(h * 0.55)}C{n(w * 0.2)} {n(h * 0.15)} {n(w * 0.4)} {n(h * 0.06)} '
                f'{n(w * 0.55)} {n(h * 0.08)}C{n(w * 0.4)} {n(h * 0.2)} {n(w * 0.25)} {n(h * 0.4)} '
                f'{n(w * 0.12)} {n(h * 0.55)}Z', MEADOW, None)]
    for i, (fx, s) in enumerate(((0.2, 0.9), (0.62, 1.1), (0.85, 0.8))[:2 + seed % 2]):
        out.append(grass_tuft(w * fx, h * 0.75, s, '#4E8A27'))
    out.append(flower(w * 0.4, h * 0.5, 1.1, YELLOW if seed else WHITE, ORANGE if seed else YELLOW))
    out.append(flower(w * 0.72, h * 0.62, 0.9))
    return ''.join(out)


def balloon():
    return (path('M90 0C150 0 180 48 180 98C180 160 130 208 96 214L84 214C50 208 0 160 0 98C0 48 30 0 90 0Z',
                 'url(#balloonFill)', OUTLINE, 5)
            + path('M44 44Q60 22 86 22', 'none', '#FFF3C4', 12)
            + path('M78 214L102 214L96 228L84 228Z', ORANGE, OUTLINE, 4))


def balloon_rope(length, sway):
    return stroke_path(f'M0 0C{n(sway)} {n(length * 0.3)} {n(-sway)} {n(length * 0.65)} 0 {n(length)}',
                       OUTLINE, 4)


def ball():
    out = [circle(52, 52, 50, WHITE, OUTLINE, 5)]
    out.append(path('M52 2A50 50 0 0 1 102 52L52 52Z', ORANGE, None))
    out.append(path('M52 102A50 50 0 0 1 2 52L52 52Z', ORANGE, None))
    out.append(circle(52, 52, 50, 'none', OUTLINE, 5))
    out.append(stroke_path('M2 52H102M52 2V102', OUTLINE, 4))
    out.append(path('M24 30Q32 18 46 14', 'none', WHITE, 8, ' opacity="0.7"'))
    return ''.join(out)


def umbrella():
    """A striped parasol with its pole."""
    out = [capsule(160, 90, 160, 330, 12, WOOD, OUTLINE, 5),
           stroke_path('M160 330q0 24 -22 24q-18 0 -18 -16', OUTLINE, 12),
           stroke_path('M160 330q0 24 -22 24q-18 0 -18 -16', WOOD, 6)]
    canopy = 'M4 120Q10 20 160 6Q310 20 316 120Q290 102 264 120Q238 100 212 120Q186 100 160 120Q134 100 108 120Q82 100 56 120Q30 102 4 120Z'
    out.append(path(canopy, ORANGE, OUTLINE, 6))
    for a, b in ((56, 108), (160, 212), (264, 316)):
        out.append(path(f'M{a} 120Q{a + 8} 50 160 8Q{b - 14} 50 {b} 120Q{(a + b) // 2} 100 {a} 120Z', YELLOW, None))
    out.append(path(canopy, 'none', OUTLINE, 6))
    out.append(circle(160, 6, 9, WOOD, OUTLINE, 4))
    return ''.join(out)


def bottle():
    """A thermos of hot cocoa with its cup."""
    return (rect(10, 40, 70, 150, 22, ORANGE, OUTLINE, 5)
            + rect(18, 48, 20, 130, 10, YELLOW, None)
            + rect(4, 88, 82, 28, 8, WOOD, OUTLINE, 4)
            + rect(20, 14, 50, 32, 10, FACE_LIGHT, OUTLINE, 5)
            + rect(30, 2, 30, 18, 6, FACE, OUTLINE, 4))
