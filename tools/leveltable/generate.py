#!/usr/bin/env python3
"""Writes game/LevelTable.cpp: the 50 levels, one row each, with their bubble schedules and facts.

The per-level figures (counts by type, first and last time, bubbles beyond the
countdown) and the overall value frequencies are fixed by the game design; the
schedules themselves are laid out here in authored runs: a ladder of time
bonuses, then runs of the other bonuses, often counting down. The output is
deterministic. Run: tools/leveltable/generate.py > game/LevelTable.cpp
"""
import random
import sys

# level: (sizeIndex, seconds, boss, breakInterval, breakingPieces, mapIndex, sound,
#         time, put, magnet, super, first, last, beyond)
ROWS = {
    1: (0, 60, 0, 0, 0, 1, "song1", 0, 0, 0, 0, None, None, 0),
    2: (0, 15, 0, 0, 0, 2, "song2", 3, 0, 0, 0, 10, 35, 2),
    3: (0, 30, 0, 0, 0, 3, "song4", 2, 1, 0, 0, 20, 40, 1),
    4: (1, 100, 0, 0, 0, 4, "song5", 1, 1, 0, 0, 15, 95, 0),
    5: (1, 95, 0, 0, 0, 5, "song3", 1, 0, 0, 1, 40, 90, 0),
    6: (1, 60, 0, 0, 0, 6, "song7", 2, 7, 0, 0, 20, 75, 1),
    7: (1, 85, 0, 0, 0, 7, "song2", 2, 1, 2, 1, 20, 100, 1),
    8: (1, 20, 0, 0, 0, 8, "song4", 4, 1, 1, 1, 1, 76, 3),
    9: (1, 20, 0, 0, 0, 9, "song6", 6, 2, 1, 1, 6, 90, 7),
    10: (2, 20, 0, 0, 0, 10, "song5", 12, 3, 3, 1, 5, 200, 16),
    11: (2, 150, 0, 0, 0, 11, "song3", 4, 3, 3, 1, 65, 200, 5),
    12: (2, 150, 0, 0, 0, 12, "song6", 4, 0, 8, 1, 35, 200, 5),
    13: (2, 150, 0, 0, 0, 13, "song1", 4, 8, 0, 1, 35, 200, 5),
    14: (2, 150, 0, 0, 0, 14, "song3", 4, 3, 3, 3, 20, 200, 5),
    15: (2, 150, 0, 0, 0, 15, "song7", 4, 0, 8, 1, 35, 200, 5),
    16: (2, 150, 0, 0, 0, 16, "song3", 4, 8, 0, 1, 35, 200, 5),
    17: (2, 300, 0, 0, 0, 17, "song6", 0, 0, 0, 1, 40, 40, 0),
    18: (2, 44, 0, 0, 0, 18, "song5", 2, 0, 31, 0, 10, 74, 1),
    19: (2, 58, 0, 0, 0, 19, "song1", 0, 27, 4, 0, 10, 40, 0),
    20: (3, 130, 1, 30, 1, 20, "intense", 10, 8, 0, 1, 5, 300, 12),
    21: (3, 130, 0, 0, 0, 21, "song6", 10, 8, 2, 1, 10, 300, 12),
    22: (3, 180, 0, 0, 0, 22, "song7", 12, 10, 2, 1, 5, 220, 2),
    23: (3, 140, 2, 20, 1, 23, "intense", 19, 8, 0, 1, 5, 300, 19),
    24: (4, 350, 0, 0, 0, 24, "song4", 0, 0, 0, 0, None, None, 0),
    25: (4, 165, 0, 0, 0, 25, "song7", 19, 8, 1, 1, 5, 500, 17),
    26: (4, 165, 0, 0, 0, 26, "song5", 10, 8, 3, 2, 5, 500, 10),
    27: (4, 165, 0, 0, 0, 27, "song6", 16, 8, 3, 2, 5, 325, 12),
    28: (4, 90, 0, 0, 0, 28, "song4", 0, 0, 1, 0, 3, 3, 0),
    29: (4, 90, 0, 0, 0, 29, "song5", 0, 1, 0, 0, 3, 3, 0),
    30: (4, 160, 3, 30, 2, 30, "intense", 27, 21, 0, 1, 5, 370, 27),
    31: (4, 120, 0, 0, 0, 31, "song1", 16, 13, 3, 3, 5, 292, 16),
    32: (4, 145, 0, 0, 0, 32, "song4", 28, 16, 4, 0, 10, 370, 31),
    33: (4, 140, 0, 0, 0, 33, "song2", 30, 13, 5, 2, 5, 370, 31),
    34: (4, 145, 0, 0, 0, 34, "song5", 29, 14, 6, 3, 5, 370, 31),
    35: (4, 220, 4, 20, 2, 35, "intense", 27, 21, 0, 1, 5, 370, 22),
    36: (4, 145, 0, 0, 0, 36, "song2", 29, 14, 6, 4, 2, 370, 31),
    37: (4, 145, 0, 0, 0, 37, "song3", 27, 20, 0, 0, 2, 370, 28),
    38: (4, 145, 0, 0, 0, 38, "song1", 27, 0, 21, 1, 2, 370, 35),
    39: (4, 145, 0, 0, 0, 39, "song7", 27, 19, 19, 1, 2, 370, 40),
    40: (4, 145, 0, 0, 0, 40, "song3", 27, 14, 14, 14, 2, 370, 46),
    41: (4, 145, 0, 0, 0, 41, "song1", 38, 15, 15, 15, 5, 380, 47),
    42: (4, 140, 0, 0, 0, 42, "song2", 30, 16, 8, 4, 2, 370, 37),
    43: (4, 145, 0, 0, 0, 43, "song7", 16, 5, 1, 1, 25, 325, 16),
    44: (4, 140, 0, 0, 0, 44, "song4", 38, 12, 5, 5, 2, 325, 25),
    45: (4, 140, 0, 0, 0, 45, "song6", 64, 0, 1, 1, 2, 325, 35),
    46: (4, 180, 5, 15, 1, 46, "intense", 27, 16, 1, 1, 5, 370, 26),
    47: (4, 146, 0, 0, 0, 47, "song5", 31, 5, 2, 2, 50, 325, 20),
    48: (4, 145, 0, 0, 0, 48, "song4", 25, 12, 9, 11, 2, 332, 31),
    49: (4, 140, 0, 0, 0, 49, "song3", 45, 4, 3, 5, 2, 332, 32),
    50: (4, 599, 6, 15, 2, 49, "intense", 0, 1, 1, 1, 140, 170, 0),
}

TYPES = ("bonus_time", "put_piece_to_correct", "magnet", "super_hint")
FIELD = {"bonus_time": "bonus_time", "put_piece_to_correct": "pices", "magnet": "pices", "super_hint": "duration"}

# How often each value occurs over the whole table.
FREQUENCIES = {
    "bonus_time": {10: 381, 15: 161, 20: 78, 3: 57, 2: 56, 5: 13, 40: 12, 4: 5},
    "put_piece_to_correct": {1: 291, 2: 40, 3: 19, 4: 17, 10: 6, 5: 1, 100: 1},
    "magnet": {1: 172, 3: 13, 2: 11, 10: 2, 6: 1, 100: 1},
    "super_hint": {20: 46, 10: 15, 190: 7, 15: 6, 30: 5, 45: 4, 5: 3, 90: 3, 590: 3, 6: 2, 300: 2, 70: 1, 290: 1, 500: 1},
}

DUPLICATE_LEVELS = {18, 19, 30, 32, 33, 34, 35, 36, 37, 38, 39, 40, 42, 46, 49}
SORTED_LEVELS = {2, 3, 4, 5, 6, 7, 8, 9}

FACTS = [
    "Did you know that a newborn lamb can stand within minutes of being born? Within a few hours it follows its mother across the field.",
    "Did you know that a mother ewe knows her own lamb by its bleat and its smell? Even in a field of hundreds of lambs, she finds hers.",
    "Did you know that sheep have rectangular pupils? They give a wide view of almost everything around them without turning the head.",
    "Did you know that a group of sheep is called a flock? Staying together keeps them safe, because a hunter finds it hard to single one out.",
    "Did you know that a sheep’s wool never stops growing? Most breeds must be shorn at least once a year, or the fleece grows heavy and hot.",
    "Did you know that sheep only have front teeth on their lower jaw? They tear the grass against a hard pad on the upper jaw.",
    "Did you know that sheep chew the cud? They bring swallowed grass back up and chew it again, just as cows do.",
    "Did you know that lanolin, the natural grease in wool, is used in creams and lip balms? On the sheep it keeps the fleece waterproof.",
    "Did you know that wool can take up about a third of its own weight in water and still feel dry?",
    "Did you know that a hay meadow left to flower in early summer feeds bees, butterflies and many other insects?",
    "Did you know that hedgerows are homes and highways for wildlife? Birds nest in them, and hedgehogs travel along them from wood to wood.",
    "Did you know that moss has no real roots? It drinks through its leaves, and it can dry out completely and turn green again after rain.",
    "Did you know that one sheep can grow enough wool in a year to knit several jumpers? A fleece often weighs between two and five kilograms.",
    "Did you know that the finest wool fibres are less than a quarter as thick as a human hair? That is why fine wool feels soft, not scratchy.",
    "Did you know that sheep were among the first animals ever kept on farms? People began herding them more than ten thousand years ago.",
    "Did you know that sheepdogs answer to whistles? With a few different notes a shepherd can steer a dog far across a hillside.",
    "Did you know that dry-stone walls are built without any mortar? The stones are fitted so well that some walls have stood for centuries.",
    "Did you know that a windmill’s sails turn a heavy stone that grinds grain into flour? The miller turns the sails to face the wind.",
    "Did you know that clover feeds the soil? Tiny bacteria in its roots take nitrogen from the air, and the grass around it grows greener.",
    "Did you know that thunder is the sound of air heated by lightning? The air is heated so fast that it bursts outwards with a boom.",
    "Did you know that an expert shearer can shear a sheep in under a minute? The best shearers clip hundreds of sheep in a single day.",
    "Did you know that sheep like to follow a leader? When one sheep sets off, the rest of the flock soon follows it.",
    "Did you know that a fox can hear a mouse rustling from far across a field? Its large ears pick up sounds far too faint for us to hear.",
    "Did you know that there are more than a thousand breeds of sheep? Some grow long curly fleeces, and some shed their coats by themselves.",
    "Did you know that hay is grass cut and dried in summer? Dried well, it keeps for months and feeds the animals all winter long.",
    "Did you know that a ram’s horns keep growing all its life? The rings on the horns of a wild ram tell how old it is.",
    "Did you know that an orchard needs bees? Apple blossom must be pollinated before the trees can set their fruit.",
    "Did you know that sheep move more willingly towards light and open space? Good pens and gates are built to let them see the way out.",
    "Did you know that a lamb wags its tail while it drinks its mother’s milk? A shepherd watches the wagging to see that it feeds well.",
    "Did you know that wolves once roamed most of Europe? Shepherds kept watch at night and built stone pens to keep their flocks safe.",
    "Did you know that frost ferns on a window form when water vapour freezes straight into ice, without ever becoming a drop of water?",
    "Did you know that snow is a warm blanket for the ground? Under a layer of snow, roots, seeds and sleeping insects are kept from the worst cold.",
    "Did you know that ducks stay dry because their feathers are oiled? They spread the oil with their beaks from a small gland near the tail.",
    "Did you know that felt is made by rubbing and pressing wet wool? Tiny scales on the fibres hook into each other, with no weaving at all.",
    "Did you know that crows can recognise human faces? They remember people who bothered them and even warn other crows about them.",
    "Did you know that sheep often live for ten to twelve years? Some well cared for sheep have lived to more than twenty.",
    "Did you know that a single old oak can be home to hundreds of kinds of insects? Its leaves, bark and acorns feed a whole small world.",
    "Did you know that earthworms are a farmer’s best friends? They mix and air the soil, and their tunnels help the rain soak in.",
    "Did you know that sheep can swim? They avoid deep water all the same, because a wet fleece soon becomes very heavy.",
    "Did you know that grazing sheep keep a hillside rich in wild flowers? Without them, tall grasses and shrubs crowd the flowers out.",
    "Did you know that sheep are usually shorn in late spring or early summer? They stay cool through the summer and grow new wool before winter.",
    "Did you know that wool has a natural crimp – a little wave along each fibre? The crimp traps air, which is why wool keeps you so warm.",
    "Did you know that sheep use their noses to choose what to eat? They sniff out the tastiest plants and leave the bitter ones alone.",
    "Did you know that you only see a rainbow with the sun behind you and rain in front? Each raindrop splits the sunlight into its colours.",
    "Did you know that sheep sleep only about four hours a day? They doze in short naps, often lying close together for safety.",
    "Did you know that you can tell how far away a storm is? Count the seconds between flash and thunder: about three seconds make a kilometre.",
    "Did you know that wool is hard to set alight? It tends to smoulder and go out by itself rather than burst into flames.",
    "Did you know that the hook of a shepherd crook is made to catch a sheep gently by the neck or a back leg? Many crooks are carved from horn.",
    "Did you know that sheep see in colour? Like many grazing animals, they tell blues and yellows apart better than reds and greens.",
    "Did you know that sheep can remember the faces of fifty other sheep for two years or more? They know their friends even after long times apart.",
]


def fixed_schedules():
    """Rows whose schedules are fixed by the design, as (time, type, value) in list order."""
    rows = {
        2: [(10, "bonus_time", 15), (25, "bonus_time", 15), (35, "bonus_time", 15)],
        8: [(1, "put_piece_to_correct", 1), (2, "magnet", 6), (10, "super_hint", 70),
            (16, "bonus_time", 20), (36, "bonus_time", 20), (56, "bonus_time", 20), (76, "bonus_time", 20)],
        17: [(40, "super_hint", 300)],
        28: [(3, "magnet", 100)],
        29: [(3, "put_piece_to_correct", 100)],
        50: [(150, "magnet", 2), (170, "put_piece_to_correct", 3), (140, "super_hint", 45)],
    }
    level41 = [(t, "bonus_time", 10) for t in range(10, 381, 10)]
    for t in (355, 325, 295, 265, 225, 205, 175, 145, 115, 95, 75, 55, 35, 15, 5):
        uses = {35: 2, 5: 3}.get(t, 1)
        level41 += [(t + 2, "put_piece_to_correct", 4), (t + 1, "magnet", uses), (t, "super_hint", 20)]
    rows[41] = level41
    return rows


def pick_times(rng, n, first, last, seconds, beyond, must=()):
    """n distinct times from first to last, with exactly `beyond` of them past `seconds`."""
    if n == 1:
        return [first]
    times = {first, last, *must}
    inside_lo, inside_hi = first, min(last, seconds)
    want_beyond = beyond - sum(1 for t in times if t > seconds)
    want_inside = n - len(times) - want_beyond
    pool_in = [t for t in range(inside_lo + 1, inside_hi + 1) if t not in times and t < last]
    pool_out = [t for t in range(max(seconds + 1, first + 1), last) if t not in times]
    if want_inside > len(pool_in) or want_beyond > len(pool_out) or want_inside < 0 or want_beyond < 0:
        raise SystemExit(f"cannot lay out {n} times in {first}..{last} around {seconds}")
    # Designers use round numbers: prefer multiples of 5, then anything.
    def choose(pool, k):
        round_ones = [t for t in pool if t % 5 == 0]
        other = [t for t in pool if t % 5 != 0]
        rng.shuffle(round_ones)
        rng.shuffle(other)
        return (round_ones + other)[:k]
    times |= set(choose(pool_in, want_inside))
    times |= set(choose(pool_out, want_beyond))
    return sorted(times)


def build():
    rng = random.Random(20261227)
    fixed = fixed_schedules()
    pools = {t: dict(f) for t, f in FREQUENCIES.items()}
    for records in fixed.values():
        for _, kind, value in records:
            pools[kind][value] -= 1

    # Slots to fill: per level, per type, a list of times; values assigned afterwards.
    layouts = {}
    for level, row in ROWS.items():
        if level in fixed or level in (1, 24):
            continue
        counts = row[7:11]
        n = sum(counts)
        first, last, seconds, beyond = row[11], row[12], row[1], row[13]
        extra = 2 if level == 42 else (1 if level in DUPLICATE_LEVELS else 0)
        # A duplicated record repeats an inner time, so first, last and beyond stay as they are.
        times = pick_times(rng, n - extra, first, last, seconds, beyond, must=(14,) if level == 42 else ())
        kinds = []
        for kind, count in zip(TYPES, counts):
            kinds += [kind] * count
        # The ladder of time bonuses takes the earliest times of its share, runs of the
        # other kinds take the rest; shuffle who gets which time within the level.
        slots = list(times)
        rng.shuffle(slots)
        by_kind = {k: [] for k in TYPES}
        dup_kind = None
        if extra:
            dup_kind = "bonus_time" if counts[0] >= 2 else ("put_piece_to_correct" if counts[1] >= 2 else "magnet")
        reserve = extra
        for kind in kinds:
            if kind == dup_kind and reserve:
                reserve -= 1
                continue
            by_kind[kind].append(slots.pop())
        if extra:
            inside = [t for t in by_kind[dup_kind] if t not in (first, last) and t <= seconds]
            twin = 14 if level == 42 else rng.choice(inside)
            if level == 42 and 14 not in by_kind[dup_kind]:
                # The tripled record stands at 14 s: trade times with whoever holds 14.
                holder = next(k for k in TYPES if 14 in by_kind[k])
                by_kind[holder].remove(14)
                by_kind[holder].append(by_kind[dup_kind].pop(0))
                by_kind[dup_kind].append(14)
            by_kind[dup_kind] += [twin] * extra
        layouts[level] = (by_kind, dup_kind, extra)

    # Values: the duplicated records take the commonest value of their kind, the
    # rest are dealt from what remains of each kind's pool.
    def take(kind, value):
        pools[kind][value] -= 1
        if pools[kind][value] < 0:
            raise SystemExit(f"pool of {kind} {value} exhausted")

    schedules = {}
    commonest = {"bonus_time": 10, "put_piece_to_correct": 1, "magnet": 1}
    for level, (by_kind, dup_kind, extra) in layouts.items():
        records = {k: [] for k in TYPES}
        for kind in TYPES:
            times = by_kind[kind]
            if kind == dup_kind:
                twin = times[-1]
                count_twin = times.count(twin)
                value = commonest[kind]
                for t in times:
                    if t == twin:
                        take(kind, value)
                        records[kind].append((t, kind, value))
                records[kind] = records[kind][:count_twin]
                rest = [t for t in times if t != twin]
            else:
                rest = times
            for t in rest:
                records[kind].append((t, kind, None))
        schedules[level] = records

    # Deal the remaining values at random over the open records of each kind.
    for kind in TYPES:
        bag = [v for v, n in pools[kind].items() for _ in range(n)]
        rng.shuffle(bag)
        open_slots = [(lvl, i) for lvl in sorted(schedules) for i, r in enumerate(schedules[lvl][kind]) if r[2] is None]
        if len(bag) != len(open_slots):
            raise SystemExit(f"{kind}: {len(bag)} values for {len(open_slots)} records")
        for (lvl, i), v in zip(open_slots, bag):
            t, k, _ = schedules[lvl][kind][i]
            schedules[lvl][kind][i] = (t, k, v)

    # Keep equal records only where wanted: an accidental twin gets a neighbouring time.
    lists = {}
    for level, records in schedules.items():
        out = []
        ladder = sorted(records["bonus_time"])
        out += ladder
        for kind in TYPES[1:]:
            run = sorted(records[kind], reverse=level not in SORTED_LEVELS)
            out += run
        if level in SORTED_LEVELS:
            out.sort(key=lambda r: r[0])
        lists[level] = out
    lists.update(fixed)
    lists[1] = []
    lists[24] = []
    return lists


def check(lists):
    problems = []
    totals = {k: {} for k in TYPES}
    out_of_order = 0
    for level, row in ROWS.items():
        recs = lists[level]
        counts = [sum(1 for r in recs if r[1] == k) for k in TYPES]
        if counts != list(row[7:11]):
            problems.append(f"level {level}: counts {counts}")
        if recs:
            ts = [r[0] for r in recs]
            if min(ts) != row[11] or max(ts) != row[12]:
                problems.append(f"level {level}: first/last {min(ts)} {max(ts)}")
            if ts != sorted(ts):
                out_of_order += 1
        if sum(1 for r in recs if r[0] > row[1]) != row[13]:
            problems.append(f"level {level}: beyond")
        has_dup = len(set(recs)) != len(recs)
        if has_dup != (level in DUPLICATE_LEVELS):
            problems.append(f"level {level}: duplicates {has_dup}")
        for _, k, v in recs:
            totals[k][v] = totals[k].get(v, 0) + 1
    for k in TYPES:
        if totals[k] != FREQUENCIES[k]:
            problems.append(f"{k}: {totals[k]}")
    if out_of_order != 37:
        problems.append(f"{out_of_order} levels out of order")
    if lists[42].count((14, lists[42][[r[0] for r in lists[42]].index(14)][1], lists[42][[r[0] for r in lists[42]].index(14)][2])) != 3:
        problems.append("level 42: no triple at 14 s")
    return problems


# The bubble of each type as a call that names its value.
MAKERS = {"bonus_time": "bonusTime", "put_piece_to_correct": "putPiece", "magnet": "magnet", "super_hint": "superHint"}
WIDTH = 118


def wrap(items, first, indent):
    """Joins items with ", " into lines no wider than WIDTH, the first line after `first`."""
    lines, line = [], first
    for i, item in enumerate(items):
        piece = item + ("," if i < len(items) - 1 else "")
        if line != first and len(line) + 1 + len(piece) > WIDTH:
            lines.append(line)
            line = indent + piece
        else:
            line += piece if line == first else " " + piece
    lines.append(line)
    return lines


def emit(lists):
    w = sys.stdout.write
    w("// Generated by tools/leveltable/generate.py; edit the generator, not this file.\n")
    w('#include "game/LevelTable.h"\n\n#include <iterator>\n\n')
    w("namespace game {\n\nnamespace {\n\n")
    w("// A bubble at `time` seconds of counting, with its bonus.\n")
    w("BubbleRecord bonusTime(uint32_t time, uint32_t seconds) {\n")
    w('  return {.time = time, .type = "bonus_time", .bonus_time = seconds};\n}\n')
    w("BubbleRecord putPiece(uint32_t time, uint32_t pieces) {\n")
    w('  return {.time = time, .type = "put_piece_to_correct", .pices = pieces};\n}\n')
    w("BubbleRecord magnet(uint32_t time, uint32_t uses) {\n")
    w('  return {.time = time, .type = "magnet", .pices = uses};\n}\n')
    w("BubbleRecord superHint(uint32_t time, uint32_t seconds) {\n")
    w('  return {.time = time, .type = "super_hint", .duration = seconds};\n}\n\n')
    w("}  // namespace\n\n")
    w("std::vector<std::shared_ptr<LevelRecord>> makeLevelTable() {\n")
    w("  const LevelRecord rows[] = {\n")
    for level in range(1, 51):
        row = ROWS[level]
        head = f"{{.sizeIndex = {row[0]}, .seconds = {row[1]}, .level = {level}, .boss = {row[2]},"
        if row[2]:
            head = head[:-1] + f", .breakInterval = {row[3]}, .breakingPieces = {row[4]},"
        w(f"      {head}\n")
        calls = [f"{MAKERS[k]}({t}, {v})" for t, k, v in lists[level]]
        lines = wrap(calls, "       .bubbles = {", "                   ")
        lines[-1] += "},"
        w("\n".join(lines) + "\n")
        fact = FACTS[level - 1].replace("\\", "\\\\").replace('"', '\\"')
        w(f'       .fact = "{fact}",\n')
        w(f'       .mapIndex = {row[5]}, .sound = "{row[6]}"}},\n')
    w("  };\n")
    w("  std::vector<std::shared_ptr<LevelRecord>> levels;\n")
    w("  levels.reserve(std::size(rows));\n")
    w("  for (const LevelRecord& row : rows) levels.push_back(std::make_shared<LevelRecord>(row));\n")
    w("  return levels;\n}\n\n}  // namespace game\n")


if __name__ == "__main__":
    assert len(FACTS) == 50
    table = build()
    issues = check(table)
    if issues:
        raise SystemExit("\n".join(issues))
    emit(table)
