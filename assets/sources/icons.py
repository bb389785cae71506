"""The icons and the cursor, packed by icotool."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np
from PIL import Image

import scenery
from imaging import SOURCES, encode, expose, mix, palettise, rasterise, rgb, shrink, step
from titles import backdrop, emboss_logo

# The drawings' colours and a few tones between them. The last of the 16 is the mask's black.
INKS = ("0c1024 182450 284080 5878b0 3884c0 48c8f0 a8b8d8 ffffff"
        " fff0c8 f8b848 d87830 a87848 704830 484058 a0e0f8")


def drawing(name, size):
    """RGBA bytes of an SVG drawing in the fixed inks, with the hard edge that a mask needs."""
    pixels = rasterise((SOURCES / f"{name}.svg").read_text(), size / 32) * 255
    inks = np.frombuffer(bytes.fromhex(INKS), np.uint8).reshape(-1, 3)
    nearest = np.linalg.norm(pixels[..., None, :3] - inks, axis=-1).argmin(-1)
    return masked(inks[nearest], pixels[..., 3] > 127)


def masked(pixels, shown):
    return np.dstack([pixels, np.full(shown.shape, 255, np.uint8)]) * shown[..., None]


def emblem(size):
    """The logo's initial above a planet, on a tile of night sky."""
    sky = backdrop((size, size))
    sky.light *= 0.6
    sky.globe((8, -50), 42, scenery.ocean_world, "589cff", haze=0.05)
    emboss_logo(sky, 0.52, (3, -4), style="path:not(#V) { display: none }")
    outside = np.hypot(*[np.maximum(abs(axis) - (size / 2 - 7), 0) for axis in (sky.x, sky.y)]) - 7
    sky.light = mix(sky.light, rgb("7890c0"), step(-1.3, -0.9, outside))
    tile = palettise(encode(shrink(expose(sky.light), sky.size)))
    return masked(np.asarray(tile.convert("RGB")), shrink(outside < 0, sky.size, Image.BOX) > 0.5)


def pack(images, bits, cursor=False):
    with tempfile.TemporaryDirectory() as folder:
        files = [Path(folder, f"{len(image)}.png") for image in images]
        for image, file in zip(images, files):
            Image.fromarray(image).save(file)
        kind = "--cursor" if cursor else "--icon"
        return subprocess.check_output(["icotool", "-c", kind, f"--bit-depth={bits}", *files])
