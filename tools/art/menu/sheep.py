"""The main-menu sheep, each drawn part by part in its own figure coordinates.

Every function returns {part name: SVG markup}; the origin of a standing or
walking sheep is the ground under its middle. Parts are drawn whole (legs run
up under the wool, arms start inside the shoulder) so each can turn on its own.
"""
import math

from shapes import *  # noqa: F401,F403


def hoofed_leg(x1, y1, x2, y2, w=26, tone=FACE):
    """A leg or arm: dark bar, lighter stripe, darker hoof at (x2, y2)."""
    ang = math.atan2(y2 - y1, x2 - x1)
    ux, uy = math.cos(ang), math.sin(ang)
    hx, hy = x2 - ux * w * 0.25, y2 - uy * w * 0.25
    return (capsule(x1, y1, x2, y2, w, tone)
            + stroke_path(f'M{n(x1 - uy * w * 0.18)} {n(y1 + ux * w * 0.18)}'
                          f'L{n(hx - ux * w * 0.6 - uy * w * 0.18)} {n(hy - uy * w * 0.6 + ux * w * 0.18)}',
                          FACE_LIGHT, w * 0.22)
            + ellipse(hx, hy, w * 0.62, w * 0.5, FACE_DARK, rot=math.degrees(ang) + 90))


def eye(x, y, r, look=(0.0, 0.0), lid=False):
    """A big cartoon eye; lid=True draws it shut in a happy arc."""
    if lid:
        return stroke_path(f'M{n(x - r)} {n(y)}Q{n(x)} {n(y - r * 1.1)} {n(x + r)} {n(y)}', WOOL, r * 0.42)
    return (ellipse(x, y, r, r * 1.12, WHITE, OUTLINE, max(2.5, r * 0.22))
            + circle(x + look[0] * r * 0.35, y + look[1] * r * 0.35, r * 0.52, FACE_DARK, None)
            + circle(x + look[0] * r * 0.35 - r * 0.2, y + look[1] * r * 0.35 - r * 0.22, r * 0.18, WHITE, None))


def ear(x, y, length, rot, inner=True):
    out = ellipse(x, y, length, length * 0.42, FACE, rot=rot)
    if inner:
        out += ellipse(x, y, length * 0.62, length * 0.18, '#6A5A55', None, rot=rot)
    return out


def front_face(cx, cy, rx=44, ry=52, look=(0.1, 0.1), smile=True, eyes=True):
    """A face seen from the front with its crown of wool."""
    out = [ellipse(cx, cy, rx, ry, FACE),
           ellipse(cx - rx * 0.25, cy - ry * 0.3, rx * 0.5, ry * 0.45, FACE_LIGHT, None),
           ellipse(cx, cy + ry * 0.55, rx * 0.55, ry * 0.28, FACE_LIGHT, None),
           circle(cx - rx * 0.18, cy + ry * 0.48, rx * 0.07, FACE_DARK, None),
           circle(cx + rx * 0.18, cy + ry * 0.48, rx * 0.07, FACE_DARK, None)]
    if smile:
        out.append(stroke_path(f'M{n(cx - rx * 0.3)} {n(cy + ry * 0.66)}Q{n(cx)} {n(cy + ry * 0.86)} '
                               f'{n(cx + rx * 0.3)} {n(cy + ry * 0.66)}', WOOL_SHADE, 4))
    if eyes:
        out.append(eye(cx - rx * 0.4, cy - ry * 0.08, rx * 0.3, look))
        out.append(eye(cx + rx * 0.4, cy - ry * 0.08, rx * 0.3, look))
    out.append(wool(cx, cy - ry * 0.95, rx * 1.05, ry * 0.42, 7, 0.3, math.pi))
    return ''.join(out)


def side_head(cx, cy, s=1.0, rot=0.0, look=(0.4, 0.0), closed=False, ears=True, mouth=True):
    """A head in three-quarter view looking right: long dark face, wool cap, ear behind."""
    out = []
    if ears:
        out.append(ear(cx - 30 * s, cy - 18 * s, 30 * s, 200 + rot))
    out.append(ellipse(cx + 8 * s, cy + 6 * s, 44 * s, 34 * s, FACE, rot=25 + rot))
    out.append(ellipse(cx - 2 * s, cy - 6 * s, 24 * s, 18 * s, FACE_LIGHT, None, rot=25 + rot))
    out.append(circle(cx + 40 * s, cy + 22 * s, 3.5 * s, FACE_DARK, None))
    if mouth:
        out.append(stroke_path(f'M{n(cx + 22 * s)} {n(cy + 30 * s)}q10 6 20 -2', WOOL_SHADE, 3.5))
    out.append(eye(cx + 8 * s, cy - 6 * s, 11 * s, look, closed))
    out.append(wool(cx - 10 * s, cy - 32 * s, 36 * s, 20 * s, 6, 0.3, math.pi))
    return ''.join(out)


def standing(names, pose):
    """A sheep upright on two legs: names = (leftHand, rightHand, rightEar, leftEar, face, leg1, leg2, middle)."""
    left_hand, right_hand, right_ear, left_ear, face, leg1, leg2, middle = names
    lh, rh, l1, l2 = pose['leftHand'], pose['rightHand'], pose['leg1'], pose['leg2']
    return {
        leg1: hoofed_leg(-30, -110, *l1),
        leg2: hoofed_leg(30, -110, *l2),
        middle: wool(0, -150, 84, 78, 11, 0.2) + ellipse(0, -130, 40, 34, '#F4EEDD', None),
        left_ear: ear(-62, -250, 30, 200 if pose.get('droop') else 160),
        right_ear: ear(62, -250, 30, -20 if pose.get('droop') else 20),
        face: front_face(0, -232, look=pose.get('look', (0.1, 0.1))),
        left_hand: hoofed_leg(-58, -185, *lh, w=24) + wool(-60, -186, 26, 24, 7, 0.24),
        right_hand: hoofed_leg(58, -185, *rh, w=24) + wool(60, -186, 26, 24, 7, 0.24),
    }


def sheep1():
    return standing(('leftHand', 'rightHand', 'rightEar', 'leftEar', 'sheepface1', 'sheep1leg1',
                     'sheep1leg2', 'sheep1middle'),
                    {'leftHand': (-104, -112), 'rightHand': (112, -290), 'leg1': (-34, -12),
                     'leg2': (34, -12), 'look': (0.3, -0.1)})


def sheep2():
    """Kicking the ball: one leg out, arms up for balance."""
    return standing(('leftHand2', 'rightHand2', 'rightEar2', 'leftEar2', 'sheepface2', 'sheep2leg1',
                     'sheep2leg2', 'sheep2middle'),
                    {'leftHand': (-126, -250), 'rightHand': (120, -230), 'leg1': (-40, -12),
                     'leg2': (98, -46), 'look': (0.5, 0.4)})


def sheep3():
    """Sitting under the parasol in sunglasses."""
    body = (wool(0, -110, 92, 84, 11, 0.2)
            + ellipse(0, -90, 44, 36, '#F4EEDD', None)
            + hoofed_leg(-60, -60, -90, -14, 24))
    head = (ear(-54, -238, 28, 150) + ear(54, -238, 28, 30)
            + front_face(0, -222, 42, 48, smile=False, eyes=False)
            + rect(-42, -238, 38, 24, 10, FACE_DARK, OUTLINE, 4)
            + rect(4, -238, 38, 24, 10, FACE_DARK, OUTLINE, 4)
            + line(-6, -228, 6, -228, OUTLINE, 4)
            + stroke_path('M-34 -232l12 0', '#8C8C8C', 4) + stroke_path('M12 -232l12 0', '#8C8C8C', 4)
            + stroke_path('M-14 -190Q0 -178 16 -192', WOOL_SHADE, 4))
    leg = hoofed_leg(40, -50, 118, -22, 26)
    return {'sheepUmbrellaBody': body, 'sheep3head': head, 'sheep3leg': leg}


def quad_body(cx, cy, rx=100, ry=62):
    return wool(cx, cy, rx, ry, 12, 0.2) + ellipse(cx - 10, cy + 14, rx * 0.45, ry * 0.35, '#F4EEDD', None)


def sheep4():
    """Grazing on all fours, nose in a tuft of grass."""
    grass = (path('M-40 0Q-36 -34 -48 -58Q-24 -38 -18 -20Q-14 -50 -4 -70Q6 -44 4 -22'
                  'Q14 -46 34 -54Q22 -30 26 0Z', MEADOW, OUTLINE, 4)
             + path('M-30 -4Q-28 -26 -36 -44Q-20 -30 -14 -8Z', MEADOW_LIGHT, None)
             + circle(-6, -74, 8, YELLOW, OUTLINE, 3))
    head = (ear(78, -118, 30, 160)
            + ellipse(112, -70, 36, 56, FACE, rot=-28)
            + ellipse(102, -92, 18, 26, FACE_LIGHT, None, rot=-28)
            + eye(100, -98, 11, lid=True) + eye(124, -88, 10, lid=True)
            + wool(94, -130, 38, 22, 6, 0.3, math.pi, -20)
            + circle(130, -30, 4, FACE_DARK, None))
    return {'sheep4body': quad_body(0, -120),
            'sheep4head': head,
            'sheep4leg1': hoofed_leg(-62, -100, -72, -12, 24, FACE_DARK),
            'sheep4leg2': hoofed_leg(40, -100, 50, -12, 24, FACE_DARK),
            'sheep4leg3': hoofed_leg(-38, -100, -40, -12, 26),
            'sheep4leg4': hoofed_leg(64, -100, 78, -12, 26),
            'sheep4grass': grass}


def sheep5():
    """Standing on four legs, turned to the player, bleating."""
    head = (ellipse(112, -176, 40, 48, FACE)
            + ellipse(102, -190, 20, 22, FACE_LIGHT, None)
            + eye(96, -186, 12, (0.2, 0.1)) + eye(128, -186, 12, (0.2, 0.1))
            + wool(112, -220, 44, 20, 7, 0.3, math.pi)
            + circle(104, -152, 3.5, FACE_DARK, None) + circle(120, -152, 3.5, FACE_DARK, None))
    mouth = ellipse(112, -136, 14, 11, ORANGE_GLOW, OUTLINE, 4) + ellipse(112, -131, 8, 4, ORANGE, None)
    return {'sheep5mouth': mouth, 'sheep5head': head,
            'sheep5rightEar': ear(158, -196, 28, 25), 'sheep5leftEar': ear(66, -196, 28, 155),
            'sheep5body': quad_body(0, -122),
            'sheep5leg1': hoofed_leg(-62, -100, -66, -12, 24, FACE_DARK),
            'sheep5leg2': hoofed_leg(44, -100, 48, -12, 24, FACE_DARK),
            'sheep5leg3': hoofed_leg(-36, -100, -34, -12, 26),
            'sheep5leg4': hoofed_leg(70, -100, 72, -12, 26)}


def sheep7():
    """Sitting with a thermos, blowing on the steam."""
    body = (wool(0, -104, 86, 82, 11, 0.2) + ellipse(0, -84, 40, 34, '#F4EEDD', None)
            + hoofed_leg(-36, -40, -62, -14, 24) + hoofed_leg(36, -40, 62, -14, 24))
    head = (ear(-54, -236, 28, 155) + ear(54, -236, 28, 25)
            + front_face(0, -220, 42, 48, smile=False, look=(0.6, 0.3))
            + ellipse(-24, -196, 10, 7, '#6A5A55', None) + ellipse(24, -196, 10, 7, '#6A5A55', None)
            + ellipse(8, -190, 8, 7, FACE_DARK, WOOL_SHADE, 3))
    steam = ''.join(stroke_path(d, WHITE, 9, ' opacity="0.85"') for d in (
        'M46 -186q10 -30 40 -40q26 -10 40 -40', 'M62 -180q14 -20 44 -22q26 -4 44 -30',
        'M38 -194q2 -30 26 -50q20 -16 24 -44'))
    return {'sheep7body': body, 'sheep7head': head,
            'sheep7arm1': hoofed_leg(-60, -150, 18, -112, 22) + wool(-62, -152, 24, 22, 7, 0.24),
            'sheep7arm2': hoofed_leg(60, -150, 86, -96, 22) + wool(62, -152, 24, 22, 7, 0.24),
            'sheep7smoke': steam}


def sheep8():
    """Lifted off its feet by the balloon it holds."""
    return {'sheep8body': wool(0, -150, 82, 76, 11, 0.2) + ellipse(0, -130, 40, 32, '#F4EEDD', None),
            'sheep8head': (ear(-62, -246, 30, 200) + ear(62, -246, 30, -20)
                           + front_face(0, -232, look=(0.3, -0.6))),
            'sheep8hand1': hoofed_leg(50, -188, 96, -320, 24) + wool(52, -188, 26, 24, 7, 0.24),
            'sheep8hand2': hoofed_leg(-56, -182, -108, -120, 24) + wool(-58, -184, 26, 24, 7, 0.24),
            'sheep8leg1': hoofed_leg(-28, -110, -50, -20, 26),
            'sheep8leg2': hoofed_leg(28, -110, 40, -14, 26)}


def sheep9():
    """Dozing on the hill, legs tucked away."""
    body = (wool(0, -60, 120, 58, 13, 0.2) + ellipse(-10, -46, 60, 22, '#F4EEDD', None)
            + ellipse(70, -6, 20, 10, FACE_DARK) + ellipse(-60, -6, 20, 10, FACE_DARK))
    head = (ellipse(118, -70, 42, 36, FACE, rot=12)
            + ellipse(106, -82, 20, 16, FACE_LIGHT, None)
            + eye(104, -76, 11, lid=True) + eye(132, -74, 10, lid=True)
            + stroke_path('M118 -48q8 5 16 0', WOOL_SHADE, 3.5)
            + wool(112, -104, 38, 18, 6, 0.3, math.pi))
    return {'head9': head, 'rightEar9': ear(156, -92, 26, 40), 'leftEar9': ear(80, -92, 26, 140),
            'body9': body}


def sheep10():
    """Mid-hop: legs flung out, ears flying."""
    head = (ellipse(118, -214, 40, 46, FACE, rot=-10)
            + ellipse(108, -228, 20, 22, FACE_LIGHT, None)
            + eye(104, -222, 12, (0.5, -0.3)) + eye(134, -222, 12, (0.5, -0.3))
            + path('M100 -190Q118 -168 140 -190Z', ORANGE_GLOW, WOOL_SHADE, 3)
            + wool(114, -260, 42, 20, 7, 0.3, math.pi))
    return {'sheep10leg1': hoofed_leg(60, -150, 124, -108, 26),
            'sheep10leg2': hoofed_leg(-66, -150, -128, -114, 26),
            'sheep10leg3': hoofed_leg(30, -140, 44, -66, 24, FACE_DARK),
            'sheep10body': quad_body(0, -170, 96, 60),
            'sheep10head': head,
            'sheep10ear1': ear(160, -252, 30, -40),
            'sheep10ear2': ear(74, -254, 30, 220)}


def sheep11():
    """A small lamb trotting after the flock."""
    head = (ellipse(92, -150, 34, 38, FACE)
            + ellipse(84, -162, 16, 18, FACE_LIGHT, None)
            + eye(80, -156, 12, (0.4, 0.1)) + eye(106, -156, 12, (0.4, 0.1))
            + stroke_path('M84 -126q8 6 16 0', WOOL_SHADE, 3.5)
            + wool(92, -186, 34, 16, 6, 0.3, math.pi))
    return {'sheep11head': head, 'sheep11body': quad_body(0, -96, 76, 50),
            'sheep11leg1': hoofed_leg(-44, -80, -50, -10, 20, FACE_DARK),
            'sheep11leg2': hoofed_leg(34, -80, 40, -10, 20, FACE_DARK),
            'sheep11leg3': hoofed_leg(-26, -80, -22, -10, 22),
            'sheep11leg4': hoofed_leg(52, -80, 60, -10, 22),
            'sheep11ear1': ear(128, -168, 24, 30), 'sheep11ear2': ear(56, -168, 24, 150)}


def fly_sheep():
    """A caped sheep flying through the sky, front hooves ahead."""
    cape = ('M150 40Q80 -10 -40 20Q-80 30 -120 10Q-96 40 -130 60Q-90 64 -110 96Q-40 80 40 96'
            'Q110 104 150 80Z')
    return (path(cape, ORANGE, OUTLINE, 5)
            + path('M130 52Q60 20 -40 40Q-80 48 -106 36Q-80 56 -40 56Q60 50 130 70Z', YELLOW, None)
            + hoofed_leg(-30, 84, -110, 104, 22, FACE_DARK) + hoofed_leg(0, 86, -84, 118, 22)
            + wool(60, 70, 110, 54, 12, 0.2)
            + hoofed_leg(130, 78, 230, 50, 22, FACE_DARK) + hoofed_leg(140, 90, 240, 76, 22)
            + side_head(196, 20, 1.1, look=(0.8, -0.2))
            + rect(180, -4, 62, 24, 11, SKY_LIGHT, OUTLINE, 4)
            + stroke_path('M166 4l18 2', OUTLINE, 5)
            + stroke_path('M-150 20h-40M-140 60h-60M-150 96h-40', WHITE, 8, ' opacity="0.8"'))
