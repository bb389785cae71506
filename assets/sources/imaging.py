"""Light, colour and resampling shared by all pictures.

Pictures are float arrays (rows, columns, RGB) in linear light until `encode` turns them into
sRGB bytes. View space has x to the right, y up and z towards the viewer.
"""

import io
import subprocess
from pathlib import Path

import numpy as np
from PIL import Image
from scipy import ndimage
from scipy.spatial import KDTree

SOURCES = Path(__file__).parent


def unit(vectors):
    vectors = np.asarray(vectors, float)
    return vectors / (np.linalg.norm(vectors, axis=-1, keepdims=True) + 1e-12)


# One sun lights the whole set, from the upper left.
SUN = unit((-0.62, 0.62, 0.48))


def rgb(code):
    """Linear colour from six hexadecimal sRGB digits."""
    return (np.array(list(bytes.fromhex(code))) / 255) ** 2.2


def ramp(values, codes):
    """Maps 0..1 onto evenly spaced colours, given as one string of codes."""
    colours = np.array([rgb(code) for code in codes.split()]) ** (1 / 2.2)
    stops = np.linspace(0, 1, len(colours))
    return np.stack([np.interp(values, stops, channel) for channel in colours.T], -1) ** 2.2


def tint(amount, code):
    return amount[..., None] * rgb(code)


def mix(under, over, amount):
    return under + (over - under) * amount[..., None]


def step(start, end, values):
    """Rises smoothly from 0 at `start` to 1 at `end`, whichever of the two is greater."""
    t = np.clip((values - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def bell(values, width):
    return np.exp(-((values / width) ** 2))


def blur(picture, radius):
    return ndimage.gaussian_filter(picture, (radius, radius, 0)[: picture.ndim], mode="constant")


def expose(light):
    """Rolls highlights off like film: what is too bright for one channel turns white."""
    light = np.maximum(light, 0)
    light = light + 0.12 * np.maximum(light.max(-1, keepdims=True) - 1, 0)
    return np.where(light < 0.6, light, 1 - 0.4 * np.exp((0.6 - light) / 0.4))


def shrink(picture, size, kernel=Image.HAMMING):
    if picture.ndim == 3:
        return np.dstack([shrink(picture[..., i], size, kernel) for i in range(3)])
    return np.asarray(Image.fromarray(picture.astype(np.float32)).resize(size, kernel)).clip(0, 1)


def encode(picture):
    return np.rint(255 * picture.clip(0, 1) ** (1 / 2.2)).astype(np.uint8)


def rasterise(svg, zoom=1):
    """RGBA in 0..1 from the text of an SVG drawing."""
    png = subprocess.check_output(["rsvg-convert", f"--zoom={zoom}"], input=svg.encode())
    return np.asarray(Image.open(io.BytesIO(png)).convert("RGBA")) / 255


def palettise(pixels, count=256):
    """An image of `count` colours, of which the first is black and kept for black pixels.

    The colours come from k-means, seeded with the most distant ones so that a handful of lamps
    keep their hue. Dithering would only add speckle at these sizes.
    """
    shown = pixels.any(-1)
    samples = pixels[shown].astype(float)
    colours, distance = [], np.full(len(samples), np.inf)
    for _ in range(count - 1):
        colours.append(samples[distance.argmax()])
        distance = np.minimum(distance, ((samples - colours[-1]) ** 2).sum(-1))
    colours = np.array(colours)
    for _ in range(24):
        nearest = KDTree(colours).query(samples)[1]
        for index in np.unique(nearest):
            colours[index] = samples[nearest == index].mean(0).round()
    indices = np.zeros(shown.shape, np.uint8)
    indices[shown] = nearest + 1
    image = Image.fromarray(indices, "P")
    image.putpalette(bytes(3) + colours.astype(np.uint8).tobytes())
    return image
