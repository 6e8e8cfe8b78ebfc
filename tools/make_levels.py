#!/usr/bin/env python3
"""Writes the fifteen level files under assets/levels/ (the files are the shipped data; this tool is how
they were laid out). Levels grow harder with their number: rolling hills first, then bumps, kickers and
gaps, steep climbs and drops, and long airs on the later ones. Run it again after changing the rules."""
import json
import os
import random

THEMES = ["desert"] * 5 + ["jungle"] * 5 + ["snow"] * 5
NAMES = [
    "Dune Warm-Up", "Sandstone Rollers", "Mesa Hop", "Scorpion Ridge", "Sun Furnace",
    "Vine Trail", "Canopy Climb", "River Kickers", "Temple Steps", "Serpent Falls",
    "Powder Start", "Pine Drift", "Glacier Gaps", "Avalanche Run", "Summit Storm",
]


def level(n):
    rng = random.Random(1000 + n)
    d = (n - 1) / 14.0                      # 0 on level 1, 1 on level 15
    target = 900 + (n - 1) * 75             # track length
    segs = [{"type": "flat", "length": 30}]
    length = 30
    height = 0.0                            # keeps the track from drifting far up or down

    group = []

    def push(s, dx, rise=0.0):
        group.append((s, dx, rise))

    while True:
        group = []
        pool = [("hills", 3.0)]
        if n >= 2:
            pool.append(("bumps", 1.0 + 2 * d))
        if n >= 3:
            pool += [("kicker", 1.0 + 3 * d), ("slope", 1.0 + 2 * d)]
        if n >= 4:
            pool.append(("gap", 0.5 + 2.5 * d))
        if n >= 6:
            pool.append(("drop", 0.5 + 3 * d))
        kinds, weights = zip(*pool)
        kind = rng.choices(kinds, weights)[0]
        if kind == "hills":
            amp = round(1.5 + 5 * d * rng.random() + rng.random(), 1)
            wl = round(rng.uniform(30, 60) - 10 * d, 0)
            waves = rng.randint(2, 4)
            push({"type": "hills", "length": wl * waves, "amplitude": amp, "wavelength": wl}, wl * waves)
        elif kind == "bumps":
            h = round(0.4 + 0.8 * d * rng.random() + 0.3 * rng.random(), 2)
            sp = round(rng.uniform(5, 9), 1)
            cnt = rng.randint(4, 8)
            push({"type": "bumps", "length": sp * cnt, "height": h, "spacing": sp}, sp * cnt)
        elif kind == "slope":
            # Climb when low, descend when high; later levels climb steeper.
            sign = 1 if height < 10 else -1
            if abs(height) < 10 and rng.random() < 0.5:
                sign = -sign
            rise = sign * round(rng.uniform(6, 10 + 20 * d), 1)
            steep = 0.35 + 0.35 * d             # peak slope ratio (0.35 is ~19 degrees, 0.7 ~35)
            ln = round(abs(rise) * 1.5708 / steep + 5, 0)
            push({"type": "slope", "length": ln, "rise": rise}, ln, rise)
            push({"type": "flat", "length": 15}, 15)
        elif kind == "kicker":
            h = round(rng.uniform(1.2, 2.0 + 3.0 * d), 1)
            ln = round(h * rng.uniform(3.0, 4.0), 1)
            push({"type": "flat", "length": 20}, 20)
            push({"type": "kicker", "length": ln, "height": h}, ln + 3)
            push({"type": "flat", "length": round(25 + 20 * d, 0)}, 25 + 20 * d)
        elif kind == "gap":
            depth = round(rng.uniform(1.5, 2.5 + 4.5 * d), 1)
            width = round(rng.uniform(8, 10 + 10 * d), 0)
            lip = round(1.2 + 2.5 * d, 1)
            push({"type": "flat", "length": 20}, 20)
            push({"type": "kicker", "length": round(lip * 3.5, 1), "height": lip}, lip * 3.5 + 3)
            push({"type": "gap", "width": width, "depth": depth}, width)
            push({"type": "flat", "length": 30}, 30)
        elif kind == "drop":
            depth = round(rng.uniform(6, 10 + 30 * d), 0)
            if height - depth < -60:
                depth = max(6.0, height + 60)
            ln = round(depth * 1.5708 / (0.5 + 0.35 * d) + 10, 0)
            push({"type": "flat", "length": 20}, 20)
            push({"type": "kicker", "length": round(2.5 * 3.5, 1), "height": 2.5}, 2.5 * 3.5 + 3)
            push({"type": "drop", "length": ln, "depth": depth}, ln, -depth)
            push({"type": "flat", "length": 40}, 40)
            # Climb most of the way back over the next stretch so the track keeps its altitude.
            back = round(depth * 0.8, 1)
            bl = round(back * 1.5708 / (0.3 + 0.3 * d) + 10, 0)
            push({"type": "slope", "length": bl, "rise": back}, bl, back)
            push({"type": "flat", "length": 15}, 15)
        # A feature that would run past the track's length is left out; the rest is a flat finish.
        if length + sum(g[1] for g in group) > target - 40:
            break
        for s_, dx, rise in group:
            segs.append(s_)
            length += dx
            height += rise
    segs.append({"type": "flat", "length": round(target - length, 1)})
    return {
        "number": n,
        "name": NAMES[n - 1],
        "theme": THEMES[n - 1],
        "reward": 100 + (n - 1) * 50,
        "segments": segs,
    }


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "levels")
    os.makedirs(root, exist_ok=True)
    files = []
    for n in range(1, 16):
        name = "level_%02d.json" % n
        data = level(n)
        segs = data.pop("segments")
        head = json.dumps(data, indent=2)[:-2]  # keep the object open for the segment list
        body = ",\n".join("    " + json.dumps(s) for s in segs)
        with open(os.path.join(root, name), "w") as f:
            f.write(head + ',\n  "segments": [\n' + body + "\n  ]\n}\n")
        files.append(name)
    with open(os.path.join(root, "index.json"), "w") as f:
        json.dump({"levels": files}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
