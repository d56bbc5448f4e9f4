"""The gameplay screen's controls, panels, bonus icons, bubble and break marker."""
import math

from kit import (ALERT, CREAM, FACE, MEADOW, MEADOW_DARK, MEADOW_LIGHT, ORANGE, ORANGE_GLOW, OUTLINE,
                 SKY, SKY_LIGHT, WHITE, WOOD, WOOD_DARK, WOOD_LIGHT, WOOL, WOOL_SHADE, YELLOW, caption, circle,
                 ellipse, group, line_path, n, path, polygon, radial, rect, rounded_star)

BUTTON = 200          # HUD buttons are BUTTON x BUTTON; their bottom 20 units hang below the screen
ICON = 300            # bonus icons are exactly ICON x ICON (a ring of radius 146 and line 8)
MARKER = (608.35, 570.65)
MARKER_PIVOT = (303, 305)
FACT_PANEL = (1900, 660)
PAUSE_PANEL = (1800, 1440)
RESUME_TOP = 1165.5
MENU_PANEL = (900, 780)


def defs():
    return [
        radial('bubbleFill', 130, 130, 130, [(0, '#000000', 1), (0.62, '#06161D', 1), (0.84, '#2E6F8C', 1),
                                             (0.95, SKY_LIGHT, 1), (1, WHITE, 1)]),
        radial('bulbGlow', 150, 130, 120, [(0, '#FFF6C8', 1), (1, YELLOW, 1)], 130, 100),
    ]


def plate(w, h, top, bottom, r=50):
    """A rounded two-tone button plate: a darker base with a lit face above it."""
    return (rect(0, 0, w, h, r, bottom, OUTLINE, 6) +
            rect(9, 8, w - 18, h - 34, r - 10, top, None) +
            path(f'M{n(r)} 22Q30 22 28 {n(r)}', 'none', WHITE, 7, ' stroke-opacity="0.6"'))


def icon_bars(count, x0, y0, w, h, gap):
    out = []
    if count == 3:
        for i in range(3):
            out.append(rect(x0, y0 + i * (h + gap), w, h, h / 2, WOOL, OUTLINE, 5))
    else:
        for i in range(2):
            out.append(rect(x0 + i * (w + gap), y0, w, h, w / 2.5, WOOL, OUTLINE, 5))
    return ''.join(out)


def menu_button():
    return plate(BUTTON, BUTTON, MEADOW, MEADOW_DARK) + icon_bars(3, 48, 44, 104, 22, 14)


def pause_button():
    return plate(BUTTON, BUTTON, MEADOW, MEADOW_DARK) + icon_bars(2, 60, 40, 30, 98, 20)


def hint_button():
    eye = (path('M36 90Q100 18 164 90Q100 162 36 90Z', WOOL, OUTLINE, 6) +
           circle(100, 90, 30, SKY, OUTLINE, 5) + circle(100, 90, 14, FACE, None) + circle(92, 82, 6, WHITE, None))
    return plate(BUTTON, BUTTON, MEADOW, MEADOW_DARK) + eye


def continue_button():
    arrow = path('M70 70L170 70L170 36L240 95L170 154L170 120L70 120Z', WOOL, OUTLINE, 6)
    return plate(300, 200, YELLOW, ORANGE) + arrow


def resume_button():
    """The pause overlay's resume ribbon: as wide as the panel, a play sign and a caption."""
    w, h = PAUSE_PANEL[0], 230
    ribbon = (path(f'M0 40L60 0L{n(w - 60)} 0L{n(w)} 40L{n(w - 40)} {n(h / 2 + 20)}L{n(w)} {n(h)}'
                   f'L0 {n(h)}L40 {n(h / 2 + 20)}Z', MEADOW_DARK, OUTLINE, 6) +
              rect(90, 18, w - 180, h - 44, 40, MEADOW, OUTLINE, 5) +
              path(f'M130 40L{n(w - 130)} 40', 'none', MEADOW_LIGHT, 8, ' stroke-opacity="0.8"'))
    play = circle(620, h / 2 - 4, 74, YELLOW, OUTLINE, 6) + path(
        f'M596 {n(h / 2 - 46)}L664 {n(h / 2 - 4)}L596 {n(h / 2 + 38)}Z', WOOL, OUTLINE, 5)
    return ribbon + play + caption(1010, h / 2 + 40, 'resume', 120, OUTLINE)


def menu_panel():
    w, h = MENU_PANEL
    out = [rect(0, 0, w, h, 60, WOOD, OUTLINE, 6), rect(28, 28, w - 56, h - 56, 40, CREAM, OUTLINE, 5),
           rect(200, 6, w - 400, 110, 40, WOOD_LIGHT, OUTLINE, 6),
           caption(w / 2, 86, 'menu', 80, WOOL, 'middle', WOOD_DARK)]
    # one soft slot behind each text button: 170 above, 15 above and 150 below the centre
    for dy in (-170, -15, 150):
        cy = h / 2 + dy
        out.append(rect(130, cy - 62, w - 260, 124, 52, '#F3E3B5', OUTLINE, 4))
    for x, y in ((70, 70), (w - 70, 70), (70, h - 70), (w - 70, h - 70)):
        out.append(circle(x, y, 12, WOOD_LIGHT, OUTLINE, 4))
    return ''.join(out)


def fact_panel():
    """openClosePanel: the village notice board. A plank frame under a little shingle roof, a dark
    board face the white fact reads on at over 9 : 1 (at (80, 110), 1750 x 400), and pinned notes
    along the foot of the board, below the text."""
    w, h = FACT_PANEL
    out = [rect(0, 20, w, h - 20, 40, WOOD, OUTLINE, 6)]
    # plank seams and grain on the frame
    for x in range(160, w - 60, 240):
        out.append(line_path(f'M{x} 26L{x} 62M{x} {h - 40}L{x} {h - 6}', WOOD_DARK, 4))
    # the shingle roof along the top
    out.append(path(f'M0 44L44 0L{w - 44} 0L{w} 44Z', ALERT, OUTLINE, 6))
    for x in range(40, w - 40, 90):
        out.append(line_path(f'M{x} 4L{x - 10} 36', '#A8361A', 5))
    out.append(rect(44, 66, w - 88, h - 110, 26, '#2F4A2A', OUTLINE, 5))
    out.append(rect(58, 78, w - 116, 20, 10, '#3C5A34', None))
    # pinned notes below the text box, each with its own pin
    notes = [(120, 526, 150, 70, -4, CREAM, ALERT), (330, 536, 120, 62, 3, '#FFE27A', SKY),
             (1450, 530, 140, 66, -3, '#D6ECF6', YELLOW), (1650, 524, 150, 72, 5, CREAM, MEADOW)]
    for x, y, nw, nh, rot, paper, pin in notes:
        out.append(group([rect(0, 0, nw, nh, 6, paper, OUTLINE, 4),
                          line_path(f'M16 {nh * 0.45}L{nw - 18} {nh * 0.45}M16 {nh * 0.72}L{nw - 40} {nh * 0.72}',
                                    '#B9B09A', 5),
                          circle(nw / 2, 8, 11, pin, OUTLINE, 4)], f'translate({x} {y}) rotate({rot})'))
    # a sheep's drawing pinned in the middle
    out.append(group([rect(0, 0, 170, 80, 6, WOOL, OUTLINE, 4), ellipse(78, 50, 40, 20, WOOL_SHADE, OUTLINE, 3),
                      circle(124, 44, 13, FACE, None), circle(85, 8, 11, ORANGE, OUTLINE, 4)],
                     f'translate({w / 2 - 85} 524) rotate(2)'))
    for x, y in ((26, 44), (w - 26, 44), (26, h - 26), (w - 26, h - 26)):
        out.append(circle(x, y, 9, WOOD_LIGHT, OUTLINE, 4))
    return ''.join(out)


def panel_tab(up):
    d = 'M48 100L85 62L122 100' if up else 'M48 70L85 108L122 70'
    return (circle(85, 85, 82, ORANGE, OUTLINE, 6) + circle(85, 78, 66, YELLOW, None) +
            line_path(d, OUTLINE, 26) + line_path(d, WOOL, 14))


def icon_badge(ring, content):
    r = ICON / 2 - 4
    c = ICON / 2
    return group([circle(c, c, r, ring, OUTLINE, 8), circle(c, c, r - 28, CREAM, OUTLINE, 5),
                  path(f'M{n(c - 96)} {n(c - 50)}Q{n(c - 70)} {n(c - 100)} {n(c - 20)} {n(c - 110)}', 'none',
                       WHITE, 10, ' stroke-opacity="0.7"'), content])


def bonus_piece():
    # a jigsaw piece with a tab on top and on the right, and a blank on the left
    d = ('M95 115L130 115Q118 92 132 78Q150 62 168 78Q182 92 170 115L205 115L205 150Q228 138 242 152'
         'Q258 170 242 188Q228 202 205 190L205 225L95 225L95 190Q118 202 128 186Q136 170 128 154Q118 138 95 150Z')
    return icon_badge(MEADOW, path(d, MEADOW, OUTLINE, 6) +
                      path('M105 125L140 125', 'none', MEADOW_LIGHT, 8) +
                      line_path('M70 250Q110 268 150 246', ORANGE, 8) + path('M150 232L168 244L146 258Z', ORANGE, None))


def bonus_magnet():
    shoe = ('M90 90L140 90L140 165Q140 190 150 190Q160 190 160 165L160 90L210 90L210 170Q210 240 150 240'
            'Q90 240 90 170Z')
    return icon_badge(ORANGE, path(shoe, ALERT, OUTLINE, 6) +
                      rect(90, 90, 50, 34, 4, WOOL_SHADE, OUTLINE, 5) + rect(160, 90, 50, 34, 4, WOOL_SHADE, OUTLINE, 5) +
                      path('M104 170Q106 214 150 226', 'none', '#F0896A', 8) +
                      line_path('M100 62L88 40M150 58L150 34M200 62L212 40', ORANGE, 8))


def bonus_time():
    hands = line_path('M150 160L150 108M150 160L186 176', OUTLINE, 10)
    ticks = ''.join(line_path(f'M{n(150 + 62 * math.cos(a))} {n(160 + 62 * math.sin(a))}'
                              f'L{n(150 + 72 * math.cos(a))} {n(160 + 72 * math.sin(a))}', OUTLINE, 6)
                    for a in [k * math.pi / 6 for k in range(12)])
    plus = path('M206 70L226 70L226 50L246 50L246 70L266 70L266 90L246 90L246 110L226 110L226 90L206 90Z',
                MEADOW, OUTLINE, 5)
    return icon_badge(SKY, rect(136, 52, 28, 24, 6, ORANGE, OUTLINE, 5) + circle(150, 160, 86, ORANGE, OUTLINE, 6) +
                      circle(150, 160, 72, WHITE, OUTLINE, 4) + ticks + hands + circle(150, 160, 9, ORANGE, OUTLINE, 4) +
                      plus)


def bonus_bulb():
    bulb = path('M150 56Q222 56 222 132Q222 170 190 196L186 214L114 214L110 196Q78 170 78 132Q78 56 150 56Z',
                'url(#bulbGlow)', OUTLINE, 6)
    base = (rect(112, 212, 76, 18, 8, WOOL_SHADE, OUTLINE, 5) + rect(116, 228, 68, 18, 8, WOOL_SHADE, OUTLINE, 5) +
            path('M128 246L172 246Q166 262 150 262Q134 262 128 246Z', FACE, OUTLINE, 5))
    glint = path('M112 110Q116 84 140 76', 'none', WHITE, 10)
    # two support wires and a coiled filament between their tips
    filament = (line_path('M132 212L134 160M168 212L166 160', OUTLINE, 5) +
                line_path('M134 160Q138 144 144 156Q148 168 152 154Q156 142 160 156Q163 166 166 160', ORANGE, 6))
    return icon_badge(YELLOW, bulb + glint + filament + base)


def click_text():
    return (rect(0, 0, 280, 130, 60, YELLOW, OUTLINE, 6) + rect(10, 10, 260, 70, 40, '#FFE27A', None) +
            caption(140, 92, 'tap!', 84, ORANGE, 'middle', ORANGE_GLOW) +
            path('M220 104L262 160L236 156L248 184L232 190L220 162L202 178Z', WOOL, OUTLINE, 5))


def bubble():
    """A soap bubble, light on black: the screen blend drops the black and keeps the shine."""
    return (circle(130, 130, 130, 'url(#bubbleFill)', None) +
            ellipse(84, 74, 44, 24, WHITE, None, rot=-38, extra=' fill-opacity="0.85"') +
            circle(58, 118, 10, WHITE, None, extra=' fill-opacity="0.8"') +
            path('M200 160Q196 204 156 222', 'none', MEADOW_LIGHT, 8, ' stroke-opacity="0.8"') +
            path('M224 112Q226 138 218 154', 'none', YELLOW, 6, ' stroke-opacity="0.7"') +
            path('M60 196Q80 220 110 228', 'none', SKY_LIGHT, 6, ' stroke-opacity="0.6"'))


def target(stage):
    """t1..t3 (stage 0..2): corner brackets close in on a reticle that locks on and turns red."""
    w, h = MARKER
    cx, cy = MARKER_PIVOT
    colour = (YELLOW, ORANGE, ALERT)[stage]
    inset = (0, 0, 0)[stage]
    arm, t = 120, 26
    brackets = []
    for sx, sy in ((0, 0), (1, 0), (0, 1), (1, 1)):
        x0 = w if sx else 0
        y0 = h if sy else 0
        dx = -1 if sx else 1
        dy = -1 if sy else 1
        pts = [(x0, y0), (x0 + dx * arm, y0), (x0 + dx * arm, y0 + dy * t), (x0 + dx * t, y0 + dy * t),
               (x0 + dx * t, y0 + dy * arm), (x0, y0 + dy * arm)]
        brackets.append(polygon([(x + inset, y) for x, y in pts], colour, None))
        inner = [(x0 + dx * 6, y0 + dy * 6), (x0 + dx * (arm - 10), y0 + dy * 6),
                 (x0 + dx * (arm - 10), y0 + dy * (t - 8)), (x0 + dx * (t - 8), y0 + dy * (t - 8)),
                 (x0 + dx * (t - 8), y0 + dy * (arm - 10)), (x0 + dx * 6, y0 + dy * (arm - 10))]
        brackets.append(polygon(inner, WHITE, None, extra=' fill-opacity="0.45"'))
    r = (225, 190, 160)[stage]
    ring = circle(cx, cy, r, 'none', OUTLINE, 30) + circle(cx, cy, r, 'none', colour, 18)
    if stage == 0:
        ring = ''
        for k in range(6):
            arc = 'M' + 'L'.join(f'{n(cx + r * math.cos(a))} {n(cy + r * math.sin(a))}'
                                 for a in [k * math.pi / 3 + j * 0.06 for j in range(11)])
            ring += line_path(arc, OUTLINE, 30) + line_path(arc, colour, 18)
    cross = ''
    for a in range(4):
        ang = a * math.pi / 2
        x1, y1 = cx + (r - 70) * math.cos(ang), cy + (r - 70) * math.sin(ang)
        x2, y2 = cx + (r + 20) * math.cos(ang), cy + (r + 20) * math.sin(ang)
        cross += line_path(f'M{n(x1)} {n(y1)}L{n(x2)} {n(y2)}', OUTLINE, 26) + \
            line_path(f'M{n(x1)} {n(y1)}L{n(x2)} {n(y2)}', colour, 14)
    centre = circle(cx, cy, 26 + stage * 8, colour, OUTLINE, 6)
    if stage == 2:
        centre = (circle(cx, cy, 110, ALERT, None, extra=' fill-opacity="0.25"') + centre +
                  circle(cx, cy, 12, WOOL, None))
    return ''.join(brackets) + ring + cross + centre
