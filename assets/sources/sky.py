"""A canvas of deep space, and the noise, stars and globes that are painted on it."""

from functools import cache

import numpy as np
from scipy import ndimage
from scipy.spatial.transform import Rotation

from imaging import SUN, bell, blur, expose, mix, ramp, shrink, step, tint, unit

OVERSAMPLE = 3
GRAIN = 8  # cells of the noise volume to one feature
RING_COLOURS = "6a6488 b89880 f0dab4 dcbc94 98b0c4 7888b0"


@cache
def noise_volume():
    """A tiling block of band-limited noise, which unlike lattice noise has no favoured axes."""
    frequency = np.linalg.norm(np.meshgrid(*[np.fft.fftfreq(128)] * 3), axis=0) * GRAIN
    white = np.random.default_rng(1).normal(size=frequency.shape)
    volume = np.fft.ifftn(np.fft.fftn(white) * bell(frequency - 0.4, 0.22)).real
    return volume / volume.std()


def noise(points, seed, octaves=6, gain=0.55, shape=lambda value: value):
    """Fractal noise of about unit deviation, with features one unit across."""
    random = np.random.default_rng(seed)
    total = 0
    for octave in range(octaves):
        turn = Rotation.from_rotvec(random.normal(size=3)).as_matrix()
        cells = points @ turn * GRAIN * 2**octave + random.uniform(0, 128, 3)
        value = ndimage.map_coordinates(noise_volume(), np.moveaxis(cells, -1, 0), order=1,
                                        mode="grid-wrap")
        total += gain**octave * shape(value)
    return total * np.sqrt(1 - gain**2)


def swirl(points, seed, amount, octaves=3):
    """Displaces points, so that the noise sampled at them looks stirred."""
    shifts = [noise(points, seed + axis, octaves, 0.45) for axis in range(3)]
    return points + amount * np.stack(shifts, -1)


def filaments(points, seed):
    return noise(points, seed, 5, 0.7, lambda value: np.exp(-4 * np.abs(value)))


class Sky:
    """Positions are in pixels of the finished picture, from its centre, with y up."""

    def __init__(self, size, seed):
        self.size = size
        self.random = np.random.default_rng(seed)
        across, down = [(np.arange(n * OVERSAMPLE) + 0.5) / OVERSAMPLE - n / 2 for n in size]
        self.x, self.y = np.meshgrid(across, -down)
        self.points = np.dstack([self.x, self.y, 0 * self.x])
        self.light = np.zeros_like(self.points)

    def frame(self, centre, tilt=0):
        """Coordinates from `centre`, along axes turned anticlockwise by `tilt` degrees."""
        turned = (self.x + 1j * self.y - complex(*centre)) * np.exp(-1j * np.radians(tilt))
        return turned.real, turned.imag

    def inset(self, depth):
        """Falls from 1 to 0 over the last `depth` pixels before every edge."""
        width, height = np.subtract(self.size, 3) / 2
        return step(0, depth, width - abs(self.x)) * step(0, depth, height - abs(self.y))

    def cloud(self, seed, ragged=0.13):
        """An outline for gas: 1 in the middle, and 0 at a torn edge inside the picture."""
        reach = np.hypot(self.x / self.size[0], self.y / self.size[1]) * 2
        tatter = noise(swirl(self.points / (0.4 * min(self.size)), seed, 0.15), seed, gain=0.6)
        return step(0.98, 0.25, reach + ragged * (tatter + 0.4) * reach) * self.inset(14)

    def stars(self, count, density=None, brightness=1):
        """Scatters stars, most of them faint. By default they thin out towards the edges."""
        if density is None:
            density = self.cloud(2)
        places = self.random.choice(density.size, count, p=density.ravel() / density.sum())
        power = np.minimum(self.random.pareto(1.4, count) + 0.3, 22) * brightness
        colours = ramp(self.random.random(count), "ffb888 fff0dc ffffff c8dcff 98bcff")
        field = np.zeros((density.size, 3))
        np.add.at(field, places, colours * power[:, None] * 0.16 * OVERSAMPLE**2)
        field = field.reshape(self.light.shape)
        self.light += blur(field, 0.36 * OVERSAMPLE) + 0.2 * blur(field, 1.3 * OVERSAMPLE)

    def flare(self, centre, size, colour="b8d4ff"):
        """A star bright enough for a halo and diffraction spikes."""
        x, y = self.frame(centre, 14)
        reach = np.hypot(x, y) / size
        spikes = (bell(x, 0.45) + bell(y, 0.45)) * np.exp(-reach / 2.2)
        self.light += tint(7 * bell(reach, 0.8) + 1.2 * np.exp(-reach / 1.3) + spikes, colour)

    def globe(self, centre, radius, surface, air=None, tilt=0, sun=SUN, haze=0.035, shadow=1):
        """Paints a planet. `surface` maps points on a unit sphere to colour, height and glow."""
        x, y = np.divide(self.frame(centre), radius)
        reach = np.hypot(x, y)
        inside = reach < 1
        z = np.sqrt(np.maximum(1 - reach**2, 0))
        normal = unit(np.dstack([x, y, z]))
        axis = Rotation.from_euler("zx", (-tilt, -16), degrees=True)
        ground, height, glow = np.zeros_like(normal), np.zeros_like(x), np.zeros_like(normal)
        ground[inside], height[inside], glow[inside] = surface(axis.apply(normal[inside]))

        south, east = np.array(np.gradient(height)) * radius * OVERSAMPLE * z * (reach < 0.993)
        facing = normal @ sun
        rough = unit(normal + np.dstack([-east, south, 0 * z])) @ sun
        day = np.maximum(rough, 0) * step(-0.06, 0.24, facing) * shadow
        lit = ground * (tint(1.4 * day, "fff6e8") + tint(0.16 + (1 - z) ** 2, "243050"))
        lit += glow * step(0.5, -0.1, facing)[..., None]
        self.light[inside] = lit[inside]
        if air:
            depth = np.where(inside, 0.04 + (1 - z) ** 3, np.exp(-abs(reach - 1) / haze * 2))
            self.light += tint(depth * (1.1 * step(-0.3, 0.7, facing) + 0.025), air)
            self.light += tint(0.1 * depth * bell(facing - 0.05, 0.14), "ff8858")

    def ringed_globe(self, centre, radius, surface, tilt, opening, span):
        """A planet and its rings, each in the other's shadow; `span` is the rings' radius."""
        lean, turn = np.radians((opening, tilt))
        pole = np.array((-np.sin(turn) * np.cos(lean), np.cos(turn) * np.cos(lean), np.sin(lean)))
        x, y = np.divide(self.frame(centre), radius)
        z = np.sqrt(np.maximum(1 - x * x - y * y, 0))

        def ring(points):
            out = (np.linalg.norm(points, axis=-1) - 1.3) / (span / radius - 1.3)
            grooves = noise(out[..., None] * (7, 0, 0), 3, 4, 0.8)
            gaps = (1 - bell(out - 0.62, 0.03)) * (1 - 0.8 * bell(out - 0.86, 0.014))
            density = (0.75 + 0.2 * grooves) * step(-0.02, 0.26, out) * step(1, 0.9, out) * gaps
            return density.clip(0, 1), ramp(out + 0.06 * grooves, RING_COLOURS)

        ground = np.dstack([x, y, z])
        overhead = -(ground @ pole) / (SUN @ pole)
        shadow = 1 - 0.85 * ring(ground + overhead[..., None] * SUN)[0] * (overhead > 0)
        self.globe(centre, radius, surface, "78a0d0", tilt, shadow=shadow, haze=0.02)

        plane = np.dstack([x, y, -(x * pole[0] + y * pole[1]) / pole[2]])
        density, colour = ring(plane)
        off_axis = np.linalg.norm(np.cross(plane, SUN), axis=-1)
        eclipse = step(1.03, 0.97, off_axis) * (plane @ SUN < 0)
        shine = (1 - 0.97 * eclipse) * (0.85 + 0.3 * unit(plane) @ SUN)
        self.light = mix(self.light, colour * shine[..., None],
                         density * ((z == 0) | (plane[..., 2] > z)))

    def develop(self):
        """The finished picture, with the faintest light taken away so that black is pure."""
        light = expose(self.light) * self.inset(4)[..., None]
        light = shrink(light, self.size)
        return light * step(0, 0.0016, light.max(-1, keepdims=True))
