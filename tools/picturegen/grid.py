"""The cutting grid each level's picture is cut into, so scenes can fill every piece."""

PITCH = {0: (550, 650), 1: (410, 410), 2: (350, 350), 3: (300, 300), 4: (280, 280)}


def size_index(level):
    if level <= 3:
        return 0
    if level <= 9:
        return 1
    if level <= 19:
        return 2
    if level <= 23:
        return 3
    return 4


def _spans(total, pitch):
    count, left = divmod(total, pitch)
    sizes = [pitch] * count
    if left > pitch * 7.5 / 10:
        sizes.append(left)
    else:
        sizes[-1] += left
    edges, at = [], 0
    for size in sizes:
        edges.append((at, at + size))
        at += size
    return edges


def cells(level, width=1761, height=1321):
    p, q = PITCH[size_index(level)]
    return [(x0, y0, x1, y1) for y0, y1 in _spans(height, q) for x0, x1 in _spans(width, p)]
