"""Renders the pictures and icons named as arguments, or all of them."""

import io
import os
import struct
import sys
from functools import partial
from multiprocessing import Pool

import numpy as np
from PIL import Image

import fleet
import icons
import scenery
import studio
import titles
from imaging import SOURCES, encode, palettise

TITLE_SIZE, PREVIEW_SIZE = titles.TITLE_SIZE, (152, 112)
WORKERS = 5


def image_file(picture, size, bits=24, margins=(1, 1, 1, 1), format="BMP", **options):
    """The file for a picture, which must be of this size and black within the margins."""
    pixels = encode(picture)
    if pixels.shape[1::-1] != size:
        raise ValueError(f"size is {pixels.shape[1::-1]} in place of {size}")
    left, top, right, bottom = margins
    inner = pixels[top:size[1] - bottom, left:size[0] - right]
    if np.count_nonzero(inner) != np.count_nonzero(pixels):
        raise ValueError("the margins are not black")
    file = io.BytesIO()
    (palettise(pixels) if bits == 8 else Image.fromarray(pixels)).save(file, format, **options)
    return file.getvalue()


def icon_file(draw, sizes, bits, cursor=False):
    file = icons.pack([draw(size) for size in sizes], bits, cursor)
    for index, size in enumerate(sizes):
        (start,) = struct.unpack_from("<I", file, 18 + 16 * index)
        # An entry's height counts the picture and its mask.
        if struct.unpack_from("<4xii2xH", file, start) != (size, 2 * size, bits):
            raise ValueError(f"no {size}x{size} image of {bits} bits")
    return file


def ship(build, size, bits, left=1, right=1, bottom=1):
    margins = (left, 1, right, bottom)
    return lambda: image_file(studio.sprite(build(), size, margins), size, bits, margins)


def background(paint, size):
    return lambda: image_file(scenery.background(paint, size), size)


FILES = {
    "quellon.bmp": ship(fleet.quellon, (135, 104), 24, left=12),
    "drask1.bmp": ship(fleet.drask, (187, 146), 8),
    "cruiser.bmp": ship(fleet.cruiser, (160, 120), 8, right=12),
    "frigate.bmp": ship(fleet.frigate, (167, 128), 24, right=17),
    "morvane.bmp": ship(fleet.morvane, (160, 120), 8),
    "gondrel.bmp": ship(fleet.gondrel, (160, 120), 8, right=12),
    "tessil.bmp": ship(fleet.tessil, (160, 120), 8, left=12),
    "kalvex.bmp": ship(fleet.kalvex, (160, 120), 8),
    "destroyer.bmp": ship(fleet.destroyer, (160, 120), 8, bottom=12),
    "star01.bmp": background(scenery.veil, (139, 361)),
    "star02.bmp": background(scenery.ringed_planet, (434, 135)),
    "star03.bmp": background(scenery.galaxy, (290, 171)),
    "star04.bmp": background(scenery.nursery, (211, 375)),
    "star05.bmp": background(scenery.comet, (324, 140)),
    "star06.bmp": background(scenery.home_world, (177, 161)),
    "star07.bmp": background(scenery.cratered_moon, (98, 104)),
    "star08.bmp": background(scenery.ice_moons, (75, 109)),
    "star09.bmp": background(scenery.horizon, (731, 151)),
    "star10.bmp": background(scenery.forge, (375, 211)),
    "vortanis.bmp": lambda: image_file(titles.logo(), TITLE_SIZE, 8),
    "along.bmp": lambda: image_file(titles.caption(), TITLE_SIZE, 8),
    "setup.bmp": lambda: image_file(titles.options_scene(), TITLE_SIZE, margins=(0, 0, 0, 0)),
    "preview.jpg": lambda: image_file(titles.preview_scene(PREVIEW_SIZE), PREVIEW_SIZE,
                                      format="JPEG", quality=100, subsampling="4:4:4"),
    "saver.ico": lambda: icon_file(icons.emblem, [48], 8),
    "setup.ico": lambda: icon_file(partial(icons.drawing, "setup"), [32, 16], 4),
    "version.ico": lambda: icon_file(partial(icons.drawing, "version"), [32, 16], 4),
    "pointer.cur": lambda: icon_file(partial(icons.drawing, "pointer"), [32], 4, cursor=True),
}


def render(name):
    print(f"Rendering {name}", flush=True)
    try:
        content = FILES[name]()
    except ValueError as error:
        raise ValueError(f"{name}: {error}") from error
    path = SOURCES.parent / ("icons" if name.endswith((".ico", ".cur")) else "pictures") / name
    # Renamed into place, so that a build running meanwhile never reads half a file.
    draft = path.with_name(f".{name}")
    draft.write_bytes(content)
    draft.replace(path)


def main(arguments):
    wanted = set() if arguments else set(FILES)
    for argument in arguments:
        matches = {name for name in FILES if argument in (name, name.partition(".")[0])}
        if not matches:
            sys.exit(f"error: no picture {argument}; there are {' '.join(FILES)}")
        wanted |= matches
    with Pool(min(WORKERS, os.cpu_count())) as pool:
        pool.map(render, sorted(wanted), chunksize=1)


if __name__ == "__main__":
    main(sys.argv[1:])
