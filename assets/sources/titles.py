"""The logo, the caption, and the two scenes that carry the logo."""

import numpy as np
from scipy import ndimage

import fleet
import scenery
import studio
from imaging import SOURCES, SUN, bell, blur, expose, mix, ramp, rasterise, shrink, step, tint, unit
from sky import OVERSAMPLE, Sky, noise, swirl

TITLE_SIZE = (282, 120)

# The caption's alphabet: each letter's width and its centre line, on a height of 10.
LETTERS = {
    " ": (2, ""),
    "C": (8, "M8 0H5A5 5 0 0 0 5 10H8"),
    "E": (7, "M7 0H0V10H7M0 5H5.5"),
    "G": (8.5, "M8 0H5A5 5 0 0 0 5 10H8.5V5.4H5.5"),
    "H": (8, "M0 0V10M8 0V10M0 5H8"),
    "I": (0, "M0 0V10"),
    "L": (6.3, "M0 0V10H6.5"),
    "N": (8, "M0 10V0H0.4L7.6 10H8V0"),
    "O": (10, "M0 5A5 5 0 0 0 10 5A5 5 0 0 0 0 5Z"),
    "P": (7.3, "M0 10V0H4.5A3 3 0 0 1 4.5 6H0"),
    "R": (7.5, "M0 10V0H4.5A2.9 2.9 0 0 1 4.5 5.8H0M4 5.8L7.5 10"),
    "S": (7.5, "M6.8 0H2.5A2.5 2.5 0 0 0 2.5 5H5A2.5 2.5 0 0 1 5 10H0.3"),
}


def lettering(text, top, height, weight, gap):
    """Coverage of one centred line of text; `weight` and `gap` are in tenths of its height."""
    paths, pen = "", 0
    for letter in text:
        width, path = LETTERS[letter]
        paths += f'<path transform="translate({pen})" d="{path}"/>'
        pen += width + gap
    left = (TITLE_SIZE[0] - (pen - gap) * height / 10) / 2
    return rasterise(
        f'<svg width="{TITLE_SIZE[0]}" height="{TITLE_SIZE[1]}">'
        f'<g transform="translate({left} {top}) scale({height / 10}) skewX(-7) translate(0.6)"'
        f' fill="none" stroke="white" stroke-width="{weight}" stroke-linecap="square"'
        f' stroke-linejoin="round">{paths}</g></svg>', OVERSAMPLE)[..., 3]


def cast(sky, cover, face, bevel):
    """Paints a shape as a bevelled metal casting whose flat top has the colour `face`."""
    depth = ndimage.distance_transform_edt(cover > 0.5)
    south, east = np.gradient(blur(np.minimum(depth, bevel * OVERSAMPLE), 1))
    normal = unit(np.dstack([-east, south, np.ones_like(east)]))
    slope = step(0.15, 0.6, np.hypot(east, south))
    edge = ramp(0.3 + 0.75 * normal @ SUN, "241c3c 383860 8090b0 fff0d8 ffffff") * 1.25
    edge += tint(step(0.45, 0.75, normal @ unit((0.8, -0.6, 0))), "3898d8")
    brushed = 1 + 0.04 * noise(sky.points / (40, 0.9, 1), 7, 2)
    for drop in range(OVERSAMPLE * int(bevel + 0.5), 0, -1):
        side = ndimage.shift(cover, (drop, drop / 2), order=1)
        sky.light = mix(sky.light, ramp(drop / 8, "101428 243868"), side)
    sky.light = mix(sky.light, mix(face * brushed[..., None], edge, slope), cover)


def course(sky, level, sag, reach):
    """A trail of light that carries nine sparks, one for each ship."""
    away = sky.y - level - sag * (sky.x / reach) ** 2
    taper = step(reach, 0.2 * reach, abs(sky.x))
    sky.light += tint((0.9 * bell(away, 0.55) + 0.1 * bell(away, 2)) * taper, "48a8ff")
    for along in np.linspace(-0.62, 0.62, 9):
        spark = np.hypot(sky.x - along * reach, away) / (1.15 + 0.5 * along)
        sky.light += tint(4 * bell(spark, 1) + 0.3 * bell(spark, 2.4), "ffc078")


def emboss_logo(sky, zoom=1, corner=(0, 0), style=""):
    """Paints the logo with the top left of its drawing at the pixel `corner`, and CSS applied."""
    svg = (SOURCES / "logo.svg").read_text().replace("<g ", f"<style>{style}</style><g ")
    drawing = rasterise(svg, zoom * OVERSAMPLE)[..., 3]
    cover = ndimage.affine_transform(drawing, np.eye(2), -OVERSAMPLE * np.array(corner[::-1]),
                                     sky.x.shape, order=0)
    left, top = corner[0] - sky.size[0] / 2, sky.size[1] / 2 - corner[1]
    x, y = sky.frame((left, top))
    x, y = x / zoom, -y / zoom
    # The face mirrors a planet's dawn: blue sky above a curved horizon, copper below it.
    face = ramp((y - 27 - ((x - 150) / 62) ** 2) / 54,
                "6890d0 88b4e8 b8dcf8 f0f8ff fff4d8 ffc878 e88440 b04838 e08850")
    sky.light *= 1 - 0.8 * step(0, 0.5, blur(cover, 3 * OVERSAMPLE))[..., None]
    cast(sky, cover, face, 1.7 * zoom)
    sky.flare((left + 77.8 * zoom, top - 57 * zoom), 2 * zoom, "ffc890")  # a sun inside the O


def logo():
    sky = Sky(TITLE_SIZE, 1)
    course(sky, -44, 11, 138)
    emboss_logo(sky)
    return sky.develop()


def caption():
    sky = Sky(TITLE_SIZE, 1)
    face = ramp((34 - sky.y) / 30, "a8d0f8 f0f8ff fff0d0 f0a050")
    cast(sky, lettering("NINE SHIPS", 30, 21, 2, 4.8), face, 1)
    sky.light += tint(bell(sky.y + 4.5, 0.5) * step(125, 10, abs(sky.x)), "48a8ff")
    sky.flare((0, -4.5), 1.1, "ffc078")
    sky.light += tint(lettering("ONE LONG CROSSING", 77.5, 11, 1.45, 5), "b8dcff")
    return sky.develop()


def backdrop(size):
    """Gas and stars for the scenes."""
    sky = Sky(size, 5)
    gas = noise(swirl(sky.points / 70, 200, 0.18), 203, 7, 0.62)
    colour = ramp(0.5 + sky.x / size[0] + 0.1 * gas, "702c60 482c70 203c80 186080")
    sky.light += colour * 0.3 * np.exp(0.6 * gas)[..., None]
    sky.stars(size[0], np.ones_like(gas), 0.6)
    return sky


def with_ship(scene, ship, size, corner):
    """Lays a ship over a scene, with true transparency in place of the colour key."""
    picture, cover, _ = studio.photograph(ship, size)
    window = scene[corner[1]:corner[1] + size[1], corner[0]:corner[0] + size[0]]
    window[:] = picture + window * (1 - cover[..., None])
    return scene


def options_scene():
    sky = backdrop(TITLE_SIZE)
    sky.globe((176, -160), 165, scenery.ocean_world, "589cff", 40, unit((-0.5, 0.8, 0.1)), 0.02)
    sky.globe((-68, -34), 14, scenery.moon)
    emboss_logo(sky, 0.84, (8, -9))
    scene = shrink(expose(sky.light), TITLE_SIZE)
    return with_ship(scene, fleet.cruiser(), (116, 60), (118, 58))


def preview_scene(size):
    sky = backdrop(size)
    sky.light *= sky.cloud(4)[..., None] * 2.4
    sky.globe((40, -12), 26, scenery.ocean_world, "589cff", tilt=20)
    emboss_logo(sky, 0.51, (4, -1))
    return with_ship(sky.develop(), fleet.drask(), (96, 64), (5, 45))
