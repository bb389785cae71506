"""The ten backgrounds, and the surfaces of their worlds."""

import numpy as np
from scipy import ndimage

from imaging import bell, blur, mix, ramp, rgb, step, tint, unit
from sky import OVERSAMPLE, Sky, filaments, noise, swirl

# Surfaces: each maps points on a unit sphere to colour, height and night-side glow.


def gas_giant(colours, seed):
    def surface(points):
        stirred = swirl(points * 4, seed, 0.055, 5) / 4
        bands = noise(stirred * (0.15, 4.5, 0.15), seed, 5, 0.65)
        return ramp(0.55 + 0.2 * bands, colours), 0, 0

    return surface


def craters(points, count, largest, seed):
    random = np.random.default_rng(seed)
    height = np.zeros(len(points))
    for centre in unit(random.normal(size=(count, 3))):
        radius = largest * (0.14 + 0.86 * random.random() ** 7)
        near = points @ centre > np.cos(2 * radius)
        out = np.linalg.norm(points[near] - centre, axis=-1) / radius
        height[near] += radius * (0.07 * bell(out - 1, 0.25) - 0.15 * step(1, 0.45, out))
    return height


def moon(points):
    height = craters(points, 600, 0.24, 4) + 0.003 * noise(points * 6, 5)
    tone = 0.3 + 0.4 * step(-0.9, 0.2, noise(points * 1.4, 8)) + 0.07 * noise(points * 9, 6)
    return ramp(tone + 3 * height, "484a5c 7c7880 b8aca0 f0e8dc"), height, 0


def ice(points):
    cracks = filaments(swirl(points * 2.4, 20, 0.06), 23)
    ground = ramp(0.55 + 0.2 * noise(points * 2.5, 24, gain=0.7), "386c98 88b8d0 e0ecf0")
    height = 0.006 * cracks + 0.6 * craters(points, 90, 0.2, 25)
    return mix(ground, rgb("884c40"), step(0.4, 1.1, cracks)), height, 0


def ocean_world(points):
    land = noise(swirl(points * 1.5, 33, 0.12), 34, 7) - 0.25
    sea = ramp(1 + land / 1.2, "0c2c60 103c78 14508c 2898b0")
    soil = ramp(0.35 * land + 0.2 + 0.15 * noise(points * 5, 35), "38683c 78844c c0a068 a07850")
    ground = mix(sea, soil, step(0, 0.05, land))
    clouds = step(0.1, 1.7, noise(swirl(points * (2, 3.6, 2), 36, 0.3), 39, 6, 0.7))
    towns = step(0.9, 2.2, noise(points * 38, 40, 2)) * step(0, 0.1, land) * step(0.9, 0.2, land)
    height = 0.003 * np.maximum(land, 0) + 0.004 * clouds
    return mix(ground, rgb("ffffff"), clouds), height, tint(towns * (1 - clouds), "e8a050")


def desert_world(points):
    land = noise(swirl(points * 8, 50, 0.1), 53, 7, 0.66)
    canyons = step(0.45, 1.2, filaments(swirl(points * 7, 54, 0.1), 57))
    ground = ramp(0.55 + 0.15 * land - 0.25 * canyons, "3c2828 84402c c87038 e8a858 f4d8a0")
    ground = mix(ground, rgb("20485c"), step(-0.8, -1.3, land))
    clouds = step(0.7, 2.4, noise(swirl(points * (9, 14, 12), 58, 0.25), 61, 6, 0.78))
    height = 0.0022 * (np.maximum(land, -1) - canyons) + craters(points, 2500, 0.055, 62)
    return mix(ground, rgb("fff4ec"), 0.85 * clouds), height, 0


def molten_world(points):
    crust = noise(points * 4, 70, gain=0.62)
    rifts = step(0.42, 1.25, filaments(swirl(points * 3, 71, 0.08), 74))
    ground = ramp(0.45 + 0.16 * crust - 0.6 * rifts, "181420 50485c 988888")
    height = 0.009 * (crust - rifts) + craters(points, 160, 0.2, 75)
    return ground, height, 1.8 * ramp(rifts, "000000 a02808 ff7020 ffd070")


# Backgrounds: each paints a Sky.


def veil(sky):
    """The shock front of an old supernova: twisted sheets of gas, brightest seen edge-on."""
    bend = sky.x + 17 * np.sin(sky.y / 62) + 0.05 * sky.y
    outline = sky.cloud(11)
    sheets = ((-15, "2c9ce0"), (-7, "48e0d8"), (2, "9070f0"), (11, "f04878"), (18, "ff9860"))
    for seed, (offset, colour) in enumerate(sheets):
        for depth in np.linspace(0, 0.9, 14):
            place = sky.points / (52, 72, 1) + (0, 0, depth)
            away = bend - offset + 11 * noise(place, 100 + seed, 6, 0.48)
            sheet = 0.17 * bell(away, 0.9) + 0.022 * np.exp(-abs(away) / 6)
            patches = step(-1, 1.6, noise(place * 1.6, 110 + seed, 5, 0.7))
            sky.light += tint(sheet * patches * outline**1.5 * 1.35, colour)
    sky.light += tint(outline**2 * np.exp(0.5 * noise(sky.points / 30, 12)), "20204c")
    sky.stars(330)
    sky.flare((26, 64), 1.9)
    sky.flare((-24, -78), 1.3, "ffd8b0")


def ringed_planet(sky):
    sky.stars(110)
    surface = gas_giant("685070 a87058 dca870 f4e0b8 a8c4c8", 80)
    sky.ringed_globe((-8, 0), 58, surface, tilt=7, opening=13, span=172)
    sky.globe((176, -27), 9, moon)
    sky.globe((-168, 34), 5, ice)


def galaxy(sky):
    x, y = sky.frame((-4, 0), 17)
    disc = np.dstack([x, y / 0.47, 0 * x]) / 132
    reach = np.linalg.norm(disc, axis=-1)
    winding = np.arctan2(disc[..., 1], disc[..., 0]) - 3.3 * np.log(reach + 0.06)
    sheared = np.dstack([np.cos(winding), np.sin(winding), 2.5 * reach]) * reach[..., None] ** 0.5
    phase = 2 * winding + 0.42 * noise(disc * 4, 90)
    arms = (0.5 + 0.5 * np.cos(phase)) ** 2
    body = np.exp(-reach / 0.36) * step(1.02, 0.45, reach + 0.12 * (1 - arms))
    clumps = np.exp(0.3 * noise(disc * 14, 91, 4, 0.75) + 0.25 * noise(sheared * 3, 92))
    colour = ramp(reach, "ffd8a0 f0ccc0 98b0f8 6890f8 5068d8")
    sky.light += colour * (body * (0.35 + 2.3 * arms * clumps))[..., None]
    knots = step(1.3, 2.6, noise(disc * 20, 93, 3)) * arms**2 * step(0.2, 0.4, reach)
    sky.light += tint(7 * knots * body, "ff5890")
    lanes = (0.5 + 0.5 * np.cos(phase + 1.3)) ** 3 + 0.3 * noise(sheared * 4, 94, 5, 0.75)
    sky.light *= np.exp(-2.2 * tint(step(0.15, 1.2, lanes) * step(0.04, 0.2, reach), "c8e4ff"))
    bulge = np.hypot(x, y / 0.66)
    sky.light += tint(2.6 * np.exp(-bulge / 6) + 0.3 * bell(bulge, 26), "ffdcac")
    sky.stars(1500, arms * body * reach, 0.25)
    sky.stars(90)
    sky.flare((-88, 36), 1.4)


def nursery(sky):
    """A hollow blown by young stars, with banks of dust whose edges they set alight."""
    outline = sky.cloud(21, 0.16)
    x, y = sky.frame((-14, 52))
    reach = np.hypot(x, y * 0.6) / 104
    place = swirl(sky.points / 56, 120, 0.17)
    gas = noise(place, 123, 7, 0.68)
    colour = ramp(reach + 0.1 * gas, "b8f0f0 48b0d0 5070c8 a04898 d04860 802848")
    sky.light += colour * (np.exp(0.3 * gas - reach) * (0.8 + filaments(place, 124)))[..., None]
    sky.stars(300, outline)
    sky.flare((-14, 62), 2.6)
    sky.flare((12, 88), 1.5)
    sky.flare((-36, 36), 1.2)
    # The dust is a volume, painted in slices from back to front; each slice shades itself.
    for depth in np.linspace(-1, 1, 26):
        place = sky.points / 44 + (0, 0, 0.9 * depth)
        lean = sky.x + 0.22 * sky.y
        pillars = (105 * bell(lean - 40, 19) * bell(depth + 0.5, 0.5)
                   + 85 * bell(lean + 36, 16) * bell(depth - 0.3, 0.45))
        below = -64 - 42 * depth + pillars - sky.y + 19 * noise(place, 150, 6, 0.62)
        density = step(-4, 16, below) + 0.05 * step(-50, 0, below)
        shade = blur(ndimage.shift(density, (4 * OVERSAMPLE, OVERSAMPLE), order=0), 2 * OVERSAMPLE)
        glow = np.exp(-2.3 * shade) + 0.05 * noise(place * 2, 151, 4, 0.7)
        dust = ramp(glow, "141028 482440 a05048 e89858 ffdca0")
        sky.light = mix(sky.light, dust * 1.2, 0.5 * density)
    sky.light *= (outline**1.8 * sky.inset(34))[..., None]
    sky.stars(190)


def comet(sky):
    """A straight blue tail of ions and a curved one of dust, both blown away from the sun."""
    x, y = sky.frame((-122, 28), -14)
    behind = np.maximum(x, 0)
    for curl, spread, fade, colour in ((0, 0.025, 150, "4898ff"), (0.0006, 0.06, 95, "ffdcb0")):
        width = 3 + spread * behind + 0.6 * np.sqrt(behind)
        across = (y - curl * behind**2 - 110 * curl * behind) / width
        across += 0.12 * noise(sky.points / 40, 141, 3) * step(30, 200, x)
        rays = noise(np.dstack([across * 1.8, x / 150, 0 * x]), fade, 4, 0.7)
        tail = bell(across, 1) * np.exp(0.4 * rays * step(0, 60, x) - behind / fade)
        end = step(270, 40, x + 34 * across**2 * step(0, 150, x) - 10 * rays) ** 1.5
        sky.light += tint(1.15 * tail * step(-6, 6, x) * end * sky.inset(16), colour)
    reach = np.hypot(np.where(x < 0, x, x * 0.55), y)
    coma = 1.5 * np.exp(-reach / 4.8) * step(34, 4, reach)
    sky.light += tint(5 * bell(reach, 2.8) + coma, "98ffe8")
    sky.stars(140)
    sky.flare((-40, -34), 1.2)


def home_world(sky):
    sky.stars(30)
    sky.globe((0, 0), 69, ocean_world, "589cff", tilt=20)


def cratered_moon(sky):
    sky.globe((0, 0), 43, moon, tilt=30)


def ice_moons(sky):
    sky.stars(18)
    sky.globe((-2, 16), 29, ice, "4888b0")
    sky.globe((18, -34), 10, gas_giant("783848 c07058 f0c090", 83), "a06058", tilt=20)


def horizon(sky):
    """A desert world as a thin crescent; its night side is what fades the picture out."""
    radius, top = 600, 54
    centre = (0, top - radius)
    sky.globe(centre, radius, desert_world, "305890", sun=unit((-0.16, 0.8, -0.46)), haze=0.009)
    altitude = np.hypot(*sky.frame(centre)) - radius
    sky.light += tint(0.6 * np.exp(-abs(altitude) / 1.8), "88c8ff")
    # A true terminator would leave the picture, so night is drawn in along a tighter curve.
    dawn = sky.y + 52 + 22 * (sky.x / 350) ** 2 + 3 * noise(sky.points / (40, 12, 1), 63)
    sky.light *= ramp(step(-12, 88, dawn), "000000 383050 988088 e0ccc0 ffffff")
    sky.light *= step(366, 220, abs(sky.x))[..., None]
    sky.stars(130, step(6, 20, altitude) * bell(altitude, 45) * sky.inset(24))
    sky.globe((252, 42), 17, moon)


def forge(sky):
    """A molten world in front of a star cloud that is split by dust."""
    outline = sky.cloud(31, 0.17)
    _, across = sky.frame((0, 0), 14)
    place = swirl(sky.points / 60, 160, 0.12)
    gas = noise(place, 163, 7, 0.68)
    band = bell(across + 8 * gas, 52) * outline**1.7
    colour = ramp(0.85 * band + 0.08 * gas, "382878 4050b0 6888d8 d0a8c8 ffe0b8")
    sky.light += colour * (0.7 * band * np.exp(0.3 * gas))[..., None]
    sky.stars(6000, band, 0.22)
    lane = bell(across - 4 + 13 * noise(place, 165, 3), 15)
    dust = np.exp(1.5 * lane + 0.85 * noise(place * 2.4, 164, 6, 0.72) - 1.2)
    sky.light *= np.exp(-tint(dust, "e4fcff"))
    sky.stars(200)
    sky.flare((-92, 14), 2.1)
    sky.flare((-48, -48), 1.2, "ffd8b0")
    sky.globe((62, -14), 54, molten_world, "906878")


def background(paint, size):
    sky = Sky(size, seed=size)
    paint(sky)
    return sky.develop()
