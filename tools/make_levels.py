#!/usr/bin/env python3
"""Writes the fifteen level files under assets/levels/ (the files are the shipped data; this tool is how
they were laid out). Run it again after changing the rules, then `build/dr_balance` to see how they race.

Every level has a character of its own, drawn from a few kinds of ground:
  dunes     long gentle waves the bike holds full speed over
  rollers   rows of bumps; at speed they buck a bike that is not held down
  whoops    short steep waves: a rider who never leans is thrown over backwards
  climb     long steep climbs (and the descent back down) where the bike's weight and rolling
            resistance, not the 18 units/s cut-off, decide the speed
  kicker    a lip with a flat landing: the lip turns the bike nose up, and it lands only if leaned level
  gap       a lip over a pit; the landing is the far rim
  drop      a lip off a ledge onto a long descent
  steps     short steep climbs with flat tops, one after another
  air       a lip at the edge of a cliff: air long enough for a stunt, landing on the slope below
Levels 1-5 teach (small lips, mostly dunes and rollers), 6-10 ask for leaning on every jump, 11-15 add
long climbs that only a good bike rides fast. The computer riders' pace (fieldPace) rises with the level.
"""
import json
import os
import random

THEMES = ["desert"] * 5 + ["jungle"] * 5 + ["snow"] * 5
NAMES = [
    "Dune Warm-Up", "Sandstone Rollers", "Mesa Hop", "Scorpion Ridge", "Sun Furnace",
    "Vine Trail", "Canopy Climb", "River Kickers", "Temple Steps", "Serpent Falls",
    "Powder Start", "Pine Drift", "Glacier Gaps", "Avalanche Run", "Summit Storm",
]
# What each level is made of: kinds of ground and how often each comes up.
RECIPES = [
    {"dunes": 4, "rollers": 1, "kicker": 1},                       # 1 Dune Warm-Up
    {"rollers": 4, "dunes": 1, "whoops": 1},                       # 2 Sandstone Rollers
    {"kicker": 3, "steps": 2, "air": 1, "dunes": 1},               # 3 Mesa Hop
    {"climb": 3, "whoops": 1, "kicker": 1, "dunes": 1},            # 4 Scorpion Ridge
    {"climb": 2, "drop": 2, "rollers": 1, "kicker": 1},            # 5 Sun Furnace
    {"whoops": 3, "kicker": 2, "rollers": 1},                      # 6 Vine Trail
    {"climb": 4, "kicker": 1, "whoops": 1},                        # 7 Canopy Climb
    {"kicker": 3, "gap": 2, "air": 2, "dunes": 1},                 # 8 River Kickers
    {"steps": 4, "drop": 1, "kicker": 1},                          # 9 Temple Steps
    {"drop": 2, "air": 2, "whoops": 2, "gap": 1},                  # 10 Serpent Falls
    {"rollers": 3, "kicker": 3, "dunes": 1},                       # 11 Powder Start
    {"climb": 3, "drop": 2, "dunes": 1},                           # 12 Pine Drift
    {"gap": 4, "air": 1, "kicker": 1, "climb": 1},                 # 13 Glacier Gaps
    {"drop": 2, "air": 2, "climb": 2, "whoops": 1},                # 14 Avalanche Run
    {"climb": 3, "gap": 1, "air": 1, "whoops": 1, "steps": 1},     # 15 Summit Storm
]
# The pace of the four- and six-rider fields on each level: a factor on the riders' own speed.
FIELD_PACE = [0.634, 0.665, 0.729, 0.713, 0.841, 0.801, 0.856, 0.855, 0.81, 0.834, 0.95, 0.694, 0.972, 1.005, 0.989]

LOW, HIGH = -30.0, 50.0  # the track stays between these heights


def level(n):
    rng = random.Random(3000 + n)
    d = (n - 1) / 14.0                      # 0 on level 1, 1 on level 15
    target = 900 + (n - 1) * 75             # track length
    recipe = RECIPES[n - 1]
    kinds, weights = zip(*recipe.items())
    segs = [{"type": "flat", "length": 30}]
    state = {"x": 30.0, "y": 0.0}

    def put(group):
        """Adds a group of segments unless it would run past the finish; returns whether it did."""
        dx = sum(s.get("length", s.get("width", s.get("depth", 0) / 2)) + (3 if s["type"] == "kicker" else 0)
                 for s in group)
        if state["x"] + dx > target - 40:
            return False
        for s in group:
            segs.append(s)
            if s["type"] == "slope":
                state["y"] += s["rise"]
            elif s["type"] in ("drop", "cliff"):
                state["y"] -= s["depth"]
        state["x"] += dx
        return True

    def flat(length):
        return {"type": "flat", "length": round(length, 1)}

    def slope(rise, steep):
        # steep: the steepest part's slope ratio (0.36 is 20 degrees, 0.6 31, 0.78 38)
        return {"type": "slope", "length": round(abs(rise) * 1.5708 / steep + 1, 0), "rise": round(rise, 1)}

    def lip(h):
        # A lip steepening to about 38 degrees: tall ones throw the bike high and turn it nose up.
        return {"type": "kicker", "length": round(h * 2.6, 1), "height": round(h, 1)}

    def make(kind):
        y = state["y"]
        if kind == "dunes":
            wl = rng.uniform(45, 80)
            waves = rng.randint(2, 3)
            return [{"type": "hills", "length": round(wl * waves, 0), "amplitude": round(rng.uniform(2.5, 6), 1),
                     "wavelength": round(wl, 0)}, flat(10)]
        if kind == "rollers":
            sp = rng.uniform(5.5, 7.5)
            cnt = rng.randint(6, 10)
            return [{"type": "bumps", "length": round(sp * cnt, 1), "height": round(rng.uniform(0.6, 0.9), 2),
                     "spacing": round(sp, 1)}, flat(15)]
        if kind == "whoops":
            wl = rng.uniform(9, 12)
            cnt = rng.randint(4, 6 + int(4 * d))
            return [flat(10), {"type": "hills", "length": round(wl * cnt, 0), "amplitude": round(1.2 + 0.6 * d, 1),
                               "wavelength": round(wl, 0)}, flat(20)]
        if kind == "climb":
            rise = rng.uniform(12 + 12 * d, 20 + 20 * d)
            if y + rise > HIGH:
                rise = max(6.0, HIGH - y)
            steep = 0.4 + 0.15 * d
            down = -min(rise * rng.uniform(0.7, 1.0), y + rise - LOW)
            return [flat(15), slope(rise, steep), flat(rng.uniform(15, 40)), slope(down, 0.55), flat(15)]
        if kind == "kicker":
            h = rng.uniform(2.2 + 1.5 * d, 3.0 + 2.5 * d)
            return [flat(25), lip(h), flat(rng.uniform(40, 55))]
        if kind == "gap":
            h = rng.uniform(2.5 + 1.0 * d, 3.2 + 1.5 * d)
            # Wide enough that a rider who drops in has the floor to ride out of it again.
            return [flat(25), lip(h), {"type": "gap", "width": round(rng.uniform(15, 18 + 6 * d), 0),
                                        "depth": round(rng.uniform(3, 4 + 2 * d), 1)}, flat(40)]
        if kind == "drop":
            depth = rng.uniform(8 + 8 * d, 14 + 16 * d)
            if y - depth < LOW:
                depth = max(4.0, y - LOW)
            back = min(depth * 0.9, HIGH - (y - depth))
            return [flat(20), lip(2.4 + 1.2 * d), {"type": "drop", "length": round(depth * 1.5708 / 0.75 + 4, 0),
                                                   "depth": round(depth, 1)}, flat(40), slope(back, 0.5), flat(15)]
        if kind == "air":
            # Off the lip the ground falls away at once: a cliff, then a landing slope below it.
            cliff = rng.uniform(13, 16)
            depth = rng.uniform(8, 10 + 4 * d)
            if y - cliff - depth < LOW:
                depth = max(4.0, y - cliff - LOW)
            back = min((cliff + depth) * 0.9, HIGH - (y - cliff - depth))
            return [flat(30), lip(rng.uniform(2.8, 3.4)), {"type": "cliff", "depth": round(cliff, 1)},
                    {"type": "drop", "length": round(depth * 1.5708 / 0.6 + 8, 0), "depth": round(depth, 1)},
                    flat(45), slope(back, 0.45), flat(15)]
        if kind == "steps":
            group = [flat(15)]
            rise = rng.uniform(2.5, 3.5 + 1.5 * d)
            for _ in range(rng.randint(3, 4)):
                if y + rise > HIGH:
                    break
                group += [slope(rise, 0.7), flat(rng.uniform(9, 13))]
                y += rise
            return group + [slope(-min(y - state["y"] + 0.1, y - LOW), 0.4), flat(15)]
        raise ValueError(kind)

    misses = 0
    flown = False  # a level with big air has at least one, past its first third
    while misses < 6:
        kind = rng.choices(kinds, weights)[0]
        if "air" in recipe and not flown and state["x"] > target / 3:
            kind = "air"
        if put(make(kind)):
            misses = 0
            flown = flown or kind == "air"
        else:
            misses += 1
    # A last stretch back down (or up) to the start's height, then a flat run to the finish.
    rest = target - state["x"]
    if abs(state["y"]) > 1 and rest > 60:
        put([slope(-state["y"], 0.4)])
        rest = target - state["x"]
    segs.append(flat(max(1.0, rest)))
    return {
        "number": n,
        "name": NAMES[n - 1],
        "theme": THEMES[n - 1],
        "reward": 100 + (n - 1) * 50,
        "fieldPace": FIELD_PACE[n - 1],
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
