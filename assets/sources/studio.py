"""Poses a ship, has POV-Ray trace it, and cuts it out for a black colour key."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np
from PIL import Image
from scipy import ndimage

from imaging import SOURCES, SUN, blur, expose, rgb, shrink

OVERSAMPLE = 5
HEADROOM = 4
HIGHLIGHT = 0.84
DARKEST_HULL = rgb("0c0f16")
DIMMEST_GLOW = 0.09  # Anything fainter would be a dark blot in front of a planet.


def attitude(heading, approach, roll):
    """Ship axes in view space, from angles in degrees.

    `heading` is the nose's direction on screen, anticlockwise from the right, `approach` turns
    the nose towards the viewer, and `roll` runs from a side view (0) to a plan view (90).
    """
    heading, approach, roll = np.radians((heading, approach, roll))
    course, viewer = np.array((np.cos(heading), np.sin(heading), 0)), np.array((0, 0, 1))
    nose = course * np.cos(approach) + viewer * np.sin(approach)
    near = viewer * np.cos(approach) - course * np.sin(approach)
    up = np.cross(viewer, course) * np.sign(course[0]) * np.cos(roll) + near * np.sin(roll)
    return np.array([nose, up, np.cross(nose, up)])


def vector(values):
    return "<" + ",".join(f"{value:.5g}" for value in values) + ">"


def mesh(grids):
    faces, first = [], 0
    for grid in grids:
        index = first + np.arange(grid.size // 3).reshape(grid.shape[:2])
        a, b, c, d = index[:-1, :-1], index[1:, :-1], index[1:, 1:], index[:-1, 1:]
        faces += np.stack([a, b, c, a, c, d], -1).reshape(-1, 3).tolist()
        first += index.size
    vertices = np.concatenate([grid.reshape(-1, 3) for grid in grids]).tolist()
    vertices = ",\n".join(map(vector, vertices))
    triangles = ",\n".join(f"<{a},{b},{c}>" for a, b, c in faces)
    return f"vertex_vectors {{{first}, {vertices}}} face_indices {{{len(faces)}, {triangles}}}"


def scene(ship, size, margins):
    """POV-Ray text that shows the ship as large as the (left, top, right, bottom) margins let."""
    axes = attitude(*ship.pose)
    points = [grid.reshape(-1, 3) for grids in ship.grids.values() for grid in grids]
    points += [[np.subtract(nozzle, (0.84 * length, 0, 0))] for nozzle, _, length in ship.plumes]
    points = (np.concatenate(points) @ axes)[:, :2]
    left, top, right, bottom = np.add(margins, 1.5)
    scale = (np.subtract(size, (left + right, top + bottom)) / np.ptp(points, axis=0)).min()
    shift = (np.array((left - right, bottom - top)) - scale * (points.min(0) + points.max(0))) / 2
    placing = f"matrix {vector([*(axes * scale).flat, *shift, 0])}"

    lines = [f"#version 3.7; #declare Sun = {vector(SUN)}; #declare Frame = {vector(size)};",
             '#include "studio.inc"']
    for (finish, colour), grids in ship.grids.items():
        texture = f"texture {{ {finish}({vector(colour)}) }}"
        lines.append(f"mesh2 {{ {mesh(grids)} {texture} {placing} }}")
    for nozzle, radius, length in ship.plumes:
        lines.append(f"#if (Glowing) object {{ Plume({vector(rgb(ship.drive))}, {radius * scale})"
                     f" scale <{-length}, {radius}, {radius}> translate {vector(nozzle)}"
                     f" {placing} }} #end")
    return "\n".join(lines)


def trace(text, size, glowing):
    width, height = np.multiply(size, OVERSAMPLE)
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "ship.pov").write_text(text)
        run = subprocess.run(
            ["povray", "ship.pov", f"+L{SOURCES}", f"+W{width}", f"+H{height}", "-D", "-A", "+WT1",
             "+FP16", "File_Gamma=1", f"Declare=Glowing={glowing}", f"Declare=Headroom={HEADROOM}"],
            cwd=folder, capture_output=True, text=True)
        if run.returncode:
            raise RuntimeError(run.stderr)
        samples = Path(folder, "ship.ppm").read_bytes()[-width * height * 6:]
    return np.frombuffer(samples, ">u2").reshape(height, width, 3) / 65535 * HEADROOM


def photograph(ship, size, margins=(0, 0, 0, 0)):
    """The hull's light, its coverage of each pixel, and the light of lamps and exhausts."""
    text = scene(ship, size, margins)
    lit, glow = trace(text, size, 0), trace(text, size, 1)
    # Each ship is metered, because those that turn their backs on the sun would be dull.
    lit *= HIGHLIGHT / np.percentile(lit[lit.any(-1)].mean(-1), 92)
    glow = glow + 0.4 * blur(glow, 1.2 * OVERSAMPLE)
    cover = shrink(lit.any(-1), size, Image.BOX)
    return shrink(expose(lit + glow), size), cover, shrink(expose(glow), size)


def sprite(ship, size, margins=(0, 0, 0, 0)):
    picture, cover, glow = photograph(ship, size, margins)
    # A little sharpening gives back the panel lines that shrinking softened.
    picture = picture * ((picture + 0.02) / (blur(picture, 0.8) + 0.02)) ** 0.3
    shown = (cover > 0.3) | (glow.max(-1) > DIMMEST_GLOW)
    # Gaps of a pixel or two would twinkle like faults as the background passed behind them.
    gaps, _ = ndimage.label(~shown)
    shown |= np.bincount(gaps.ravel())[gaps] < 4
    # The rim of an exhaust is brightened, or it would be a sooty outline on a bright ground.
    brightness = np.maximum(picture.max(-1), DIMMEST_GLOW)
    picture *= np.where(cover > 0.3, 1, brightness**-0.4)[..., None]
    return np.maximum(picture, DARKEST_HULL) * shown[..., None]
