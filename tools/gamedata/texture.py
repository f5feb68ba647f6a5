"""Small deterministic picture helpers shared by the data generators: noise, blending, discs.

Only plain arithmetic runs on the big arrays (no transcendental array functions), so the
pictures come out byte for byte the same on every processor.
"""
import math

import numpy as np
from PIL import Image


def rng(seed):
    return np.random.default_rng(seed)


def smooth_noise(shape, scale, gen):
    """Value noise in [0, 1] with features about `scale` pixels across: a coarse random lattice
    enlarged with bicubic resampling."""
    h, w = shape
    ch = max(2, int(h / scale) + 3)
    cw = max(2, int(w / scale) + 3)
    small = gen.random((ch, cw)).astype(np.float32)
    img = Image.fromarray(small, mode="F")
    big = img.resize((int(cw * scale), int(ch * scale)), Image.BICUBIC)
    a = np.asarray(big, dtype=np.float64)[:h, :w]
    return np.clip(a, 0.0, 1.0)


def fbm(shape, gen, scales=(64, 32, 16, 8, 4), gains=None):
    """Sum of noise octaves, normalised to [0, 1]."""
    if gains is None:
        gains = [0.5 ** i for i in range(len(scales))]
    total = np.zeros(shape)
    for s, g in zip(scales, gains):
        total += smooth_noise(shape, s, gen) * g
    total -= total.min()
    top = total.max()
    return total / top if top > 0 else total


def colour_field(base, variation, noise):
    """RGB field: base colour (0..255) plus noise (0..1, centred) times a per-channel spread."""
    base = np.asarray(base, float)
    variation = np.asarray(variation, float)
    return base[None, None, :] + (noise[..., None] - 0.5) * variation[None, None, :]


def blend(dst, src, alpha):
    """dst = dst * (1 - alpha) + src * alpha, alpha a 2-D field or a number."""
    if np.ndim(alpha) == 2:
        alpha = alpha[..., None]
    return dst * (1.0 - alpha) + src * alpha


def soft_disc(img, cx, cy, radius, colour, opacity=1.0, softness=1.0, squash=1.0):
    """Paints a filled disc with an antialiased edge into an RGB float image, in place."""
    h, w, _ = img.shape
    r = radius + softness + 1
    x0, x1 = max(int(cx - r), 0), min(int(cx + r) + 2, w)
    y0, y1 = max(int(cy - r * squash), 0), min(int(cy + r * squash) + 2, h)
    if x0 >= x1 or y0 >= y1:
        return
    ys, xs = np.mgrid[y0:y1, x0:x1]
    dx = xs + 0.5 - cx
    dy = (ys + 0.5 - cy) / squash
    d = np.sqrt(dx * dx + dy * dy)
    a = np.clip((radius - d) / softness + 0.5, 0.0, 1.0) * opacity
    img[y0:y1, x0:x1] = blend(img[y0:y1, x0:x1], np.asarray(colour, float), a)


def soft_ellipse(img, cx, cy, rx, ry, angle, colour, opacity=1.0, softness=1.0):
    """Paints a filled ellipse turned by angle (radians) with an antialiased edge, in place."""
    h, w, _ = img.shape
    r = max(rx, ry) + softness + 1
    x0, x1 = max(int(cx - r), 0), min(int(cx + r) + 2, w)
    y0, y1 = max(int(cy - r), 0), min(int(cy + r) + 2, h)
    if x0 >= x1 or y0 >= y1:
        return
    ys, xs = np.mgrid[y0:y1, x0:x1]
    c, s = math.cos(angle), math.sin(angle)
    dx = xs + 0.5 - cx
    dy = ys + 0.5 - cy
    u = (dx * c + dy * s) / rx
    v = (-dx * s + dy * c) / ry
    d = (np.sqrt(u * u + v * v) - 1.0) * min(rx, ry)
    a = np.clip(0.5 - d / softness, 0.0, 1.0) * opacity
    img[y0:y1, x0:x1] = blend(img[y0:y1, x0:x1], np.asarray(colour, float), a)


def to_image(rgb):
    return Image.fromarray(np.clip(rgb + 0.5, 0, 255).astype(np.uint8), mode="RGB")
