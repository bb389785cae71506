"""Lofted surfaces, and the plates and fittings that dress them.

Ship space has x towards the nose, y up and z to starboard; a ship is about 100 units long, so a
unit is a little more than a pixel. Only the starboard half is built: the other is its mirror.

A surface is a function of u, along it, and v, around it in degrees: 0 is the top, 90 the
outboard side (a wing's leading edge) and 180 the underside.
"""

from collections import defaultdict

import numpy as np
from scipy.interpolate import PchipInterpolator, interp1d

from imaging import rgb, unit

FRAME, STEEL = "343a46", "8a93a0"
WINDOW = "ffc878"


def faceted(*corners):
    """A cross-section from seven (outboard, up) corners, which lie at v = 0, 30, ... 180."""
    loop = np.array([*corners, *[(-out, up) for out, up in corners[-2::-1]]]).T
    return lambda v: [np.interp(v % 360, np.arange(0, 361, 30), axis) for axis in loop]


def oval(v):
    return np.sin(np.radians(v)), np.cos(np.radians(v))


SLAB = faceted((0, 1), (0.62, 1), (1, 0.5), (1, 0), (1, -0.5), (0.62, -1), (0, -1))
CHINE = faceted((0, 1), (0.36, 0.94), (0.74, 0.52), (1, 0), (0.8, -0.6), (0.4, -1), (0, -1))


def curve(stations, values, smooth):
    if smooth:
        return PchipInterpolator(stations, values)
    return interp1d(stations, values, axis=0, fill_value="extrapolate")


class Surface:
    def __init__(self, place, span, girth=(0, 360)):
        self.place, self.span, self.girth = place, span, girth

    def at(self, u, v):
        return self.place(*np.broadcast_arrays(np.asarray(u, float), np.asarray(v, float)))

    def axes(self, u, v):
        """The direction of u and the outward normal."""
        along = unit(self.at(u + 1e-3, v) - self.at(u - 1e-3, v))
        normal = unit(np.cross(along, self.at(u, v + 2) - self.at(u, v - 2)))
        outward = (normal * (self.at(u, v) - self.at(u, v + 180))).sum(-1, keepdims=True)
        return along, np.where(outward < 0, -normal, normal)

    def length(self, u, v):
        line = self.at(np.linspace(*u, 12), np.linspace(*v, 12))
        return np.linalg.norm(np.diff(line, axis=0), axis=1).sum()

    def patch(self, u, v):
        """A grid of (u, v) whose facets are too small to be seen."""
        rows = self.length(u, [np.mean(v)] * 2)
        columns = max(self.length([at] * 2, v) for at in (*u, np.mean(u)))
        return np.meshgrid(np.linspace(*u, 3 + int(rows * 1.2)),
                           np.linspace(*v, 3 + int(columns * 1.5)), indexing="ij")


class Ship:
    def __init__(self, drive, pose):
        self.drive = drive  # the exhaust's colour
        self.pose = pose  # see studio.attitude
        self.random = np.random.default_rng(9)
        self.grids = defaultdict(list)  # (finish, colour) -> grids of vertices
        self.plumes = []  # (nozzle, radius, length)

    def add(self, grid, colour, finish="Paint", shade=1):
        self.grids[finish, tuple(rgb(colour) * shade)] += [grid, grid * (1, 1, -1)]

    def skin(self, surface, colour, finish="Paint"):
        grid = surface.at(*surface.patch(surface.span, surface.girth))
        caps = [np.broadcast_to(end.mean(0), (1, *end.shape)) for end in (grid[0], grid[-1])]
        self.add(np.concatenate([caps[0], grid, caps[1]]), colour, finish)
        return surface

    # Bodies

    def hull(self, stations, section=oval, y=0, z=0, colour=FRAME, finish="Paint", smooth=True):
        """Lofts stations of (x, half width, half height[, rise[, offset]]); u is x."""
        rows = np.array([(*row, 0, 0)[:5] for row in stations], float)
        profile = curve(rows[:, 0], rows[:, 1:], smooth)

        def place(u, v):
            width, height, rise, offset = np.moveaxis(profile(u), -1, 0)
            out, up = section(v)
            return np.stack([u, y + rise + up * height, z + offset + out * width], -1)

        girth = (0, 360 if z else 180)
        return self.skin(Surface(place, rows[[0, -1], 0], girth), colour, finish)

    def wing(self, ribs, colour=FRAME, smooth=False):
        """Lofts ribs of (z, y, leading x, trailing x, half thickness); u counts the ribs."""
        profile = curve(np.arange(len(ribs)), np.array(ribs, float), smooth)

        def place(u, v):
            z, y, lead, trail, thickness = np.moveaxis(profile(u), -1, 0)
            dz, dy = np.moveaxis(unit(profile(u + 0.1)[..., :2] - profile(u - 0.1)[..., :2]), -1, 0)
            chord = np.interp(v % 360, (0, 90, 270, 360), (0, 1, -1, 0))
            up = thickness * np.sign(oval(v)[1]) * (1 - chord**2) ** 0.7
            x = trail + (lead - trail) * (chord + 1) / 2
            return np.stack([x, y + up * dz, z - up * dy], -1)

        return self.skin(Surface(place, (0, len(ribs) - 1)), colour)

    def hoop(self, x, radius, width, depth, y=0, z=0, colour=FRAME, finish="Paint"):
        """A ring around the x axis; u is in degrees from the top, and v = 0 is its tread."""

        def place(u, v):
            forward, out = SLAB(v)
            side, up = np.array(oval(u)) * (radius + out * depth)
            return np.stack([x + forward * width, y + up, z + side], -1)

        surface = Surface(place, (0, 360 if z else 180))
        self.add(surface.at(*surface.patch(surface.span, surface.girth)), colour, finish)
        return surface

    def block(self, centre, half, colour, finish="Paint", axes=np.eye(3), taper=0.85):
        outline = np.array([(-1, 0, -1), (1, 0, -1), (1, 0, 1), (-1, 0, 1), (-1, 0, -1)])
        levels = ((0, -1), (1, -1), (1, 0.6), (taper, 1), (0, 1))
        grid = np.array([outline * scale + (0, height, 0) for scale, height in levels])
        self.add(centre + (grid * half) @ axes, colour, finish)

    def rod(self, start, end, radius, colour=STEEL, finish="Metal"):
        along = unit(np.subtract(end, start))
        across = unit(np.cross(along, (0.3, 0.5, 0.8)))
        circle = np.transpose(oval(np.arange(0, 361, 30))) @ (across, np.cross(along, across))
        rings = ((start, 0), (start, radius), (end, radius), (end, 0))
        self.add(np.array([centre + circle * r for centre, r in rings]), colour, finish)

    def sail(self, root, tips, foil, spar):
        """Gores of foil, scalloped and bellied, between spars that fan out from `root`."""
        spars = np.subtract(tips, root)
        for first, second in zip(spars, spars[1:]):
            belly = unit(np.cross(first, second))
            for index, start in enumerate(np.linspace(0.1, 0.85, 6)):
                out, across = np.mgrid[start:start + 0.143:6j, 0:1:14j][..., None]
                slack = 4 * across * (1 - across)
                grid = (first + (second - first) * across) * out * (1 - 0.1 * slack)
                shade = (0.9, 0.55)[index % 2] + self.random.choice((0, 0.1))
                self.add(root + grid + 2.2 * belly * slack * out, foil, "Foil", shade)
        for tip in tips:
            self.rod(root, tip, 0.55, spar, "Paint")
            self.beacon(tip, self.drive)

    # Dressing

    def plate(self, surface, u, v, colour, lift=0.7, sweep=0, finish="Paint", shade=1):
        """One raised, bevelled plate; `sweep` shifts its far edge along u."""
        us, vs = surface.patch(u, v)
        us = np.clip(us + sweep * (vs - v[0]) / (v[1] - v[0]), *surface.span)
        base, normal = surface.at(us, vs), surface.axes(us, vs)[1]
        border = ((1, 1), (1, 1), (0, 0))
        grid, top = np.pad(base, border, "edge"), base + normal * lift
        for edge, inner in ((0, 1), (-1, -2)):
            top[edge] += 0.16 * unit(top[inner] - top[edge])
            top[:, edge] += 0.16 * unit(top[:, inner] - top[:, edge])
        grid[1:-1, 1:-1] = top
        self.add(grid, colour, finish, shade)

    def armour(self, surface, colour, u=None, v=None, strake=30, size=10, lift=0.6, **style):
        """Covers an area with strakes of plates that differ in length, height and tone."""
        u, v = u or surface.span, v or surface.girth
        seams = np.linspace(*v, max(1, round(abs(v[1] - v[0]) / strake)) + 1)
        for band in zip(seams, seams[1:]):
            count = max(1, round(surface.length(u, [np.mean(band)] * 2) / size))
            cuts = np.cumsum([0, *self.random.uniform(0.5, 1.5, count)])
            cuts = u[0] + (u[1] - u[0]) * cuts / cuts[-1]
            for run in zip(cuts, cuts[1:]):
                shade = self.random.choice((1, 1, 0.92, 0.84, 0.74, 0.58))
                height = lift + self.random.uniform(0, 0.22)
                self.plate(surface, run, band, colour, height, shade=shade, **style)
                if self.random.random() < 0.45:
                    self.hatch(surface, run, band, colour, height + 0.2)

    def hatch(self, surface, u, v, colour, lift):
        """A small, darker panel somewhere within a plate, which gives the hull its scale."""
        start = self.random.uniform(0.12, 0.55, 2)
        along, around = np.transpose([start, start + self.random.uniform(0.15, 0.35, 2)])
        self.plate(surface, np.interp(along, (0, 1), u), np.interp(around, (0, 1), v), colour,
                   lift, shade=self.random.choice((0.25, 0.5)))

    def fit(self, surface, u, v, half, colour, finish="Paint", lift=0.5):
        """Stands a block on a surface."""
        along, normal = surface.axes(u, v)
        axes = np.array([along, normal, np.cross(along, normal)])
        self.block(surface.at(u, v) + normal * lift, half, colour, finish, axes)

    def greeble(self, surface, u, v, count, lift=0.5):
        for _ in range(count):
            half = self.random.uniform((0.5, 0.3, 0.35), (2.2, 1.0, 0.9))
            colour = self.random.choice((STEEL, STEEL, FRAME, "5c6472", "b9bec4", "a87a4c"))
            where = self.random.uniform(*u), self.random.uniform(*v)
            self.fit(surface, *where, half, colour, "Metal", lift)

    def windows(self, surface, u, v, colour=WINDOW, lift=0.8, pitch=2.3):
        for at in np.linspace(*u, max(2, int(surface.length(u, (v, v)) / pitch))):
            if self.random.random() < 0.85:
                self.fit(surface, at, v, (0.55, 0.25, 0.4), colour, "Lamp", lift)

    def vents(self, surface, u, v, count, lift=0.9):
        self.plate(surface, u, v, "171a22", lift)
        for at in np.linspace(*u, count + 2)[1:-1]:
            half = (u[1] - u[0]) / count / 4
            self.plate(surface, (at - half, at + half), v, STEEL, lift + 0.3, finish="Metal")

    def beacon(self, centre, colour="ff5038"):
        self.block(centre, (0.6, 0.6, 0.6), colour, "Lamp")

    def turret(self, x, y, z, colour, size=1):
        housing = np.array([(-3.2, 1.6, 1), (-2, 2.7, 1.8), (1.2, 2.7, 1.8), (3.2, 1.8, 0.8)])
        self.hull(housing * size + (x, 0, 0), SLAB, y + size, z, colour, smooth=False)
        self.block((x, y, z), np.array((3.4, 0.6, 3.2)) * size, "20242e")
        for side in (z - size, z + size):
            self.rod((x, y + 1.6 * size, side), (x + 9 * size, y + 3 * size, side), 0.42, "d0d4d8")

    def engine(self, x, y, z, radius, plume):
        """A nozzle whose mouth is at x, and its exhaust."""
        bell = np.array([(0, 1, 1), (0.7, 1.08, 1.08), (1.5, 0.8, 0.8), (2.6, 0.9, 0.9)])
        self.hull(bell * radius + (x, 0, 0), oval, y, z, "6b7280", "Metal")
        self.hoop(x, radius, 0.6, 0.35, y, z, STEEL, "Metal")
        self.rod((x - 0.2, y, z), (x, y, z), radius * 0.78, self.drive, "Lamp")
        self.plumes += [((x, y, side), radius, plume) for side in sorted({z, -z})]
