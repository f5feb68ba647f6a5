"""Shared picture helpers of the sprite, interface and picture generators: supersampled masks
drawn with PIL, straight-alpha RGBA composition in float arrays, bevel shading and careful
downsampling (premultiplied, so transparent edges keep their colour)."""
import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

import texts


def font(size):
    """The game font at a pixel size, laid out by PIL's own basic engine: the complex-script
    engine (libraqm) is optional in PIL and kerns differently, which would change the bytes."""
    return ImageFont.truetype(texts.FONT_SOURCE, size, layout_engine=ImageFont.Layout.BASIC)


class Layer:
    """A supersampled 'L' mask in unit coordinates (0..1 across both axes by default)."""

    def __init__(self, width, height, ss=4, unit=None):
        self.w, self.h, self.ss = width * ss, height * ss, ss
        self.sx, self.sy = (unit or (width, height))
        self.sx, self.sy = self.w / self.sx, self.h / self.sy
        self.img = Image.new("L", (self.w, self.h), 0)
        self.draw = ImageDraw.Draw(self.img)

    def _p(self, x, y):
        return (x * self.sx, y * self.sy)

    def poly(self, points, fill=255):
        self.draw.polygon([self._p(x, y) for x, y in points], fill=fill)
        return self

    def rect(self, x0, y0, x1, y1, fill=255, radius=0.0):
        a, b = self._p(x0, y0), self._p(x1, y1)
        if radius > 0:
            self.draw.rounded_rectangle([a, (b[0] - 1, b[1] - 1)], radius=radius * self.sx, fill=fill)
        else:
            self.draw.rectangle([a, (b[0] - 1, b[1] - 1)], fill=fill)
        return self

    def ellipse(self, cx, cy, rx, ry, fill=255):
        self.draw.ellipse([self._p(cx - rx, cy - ry), self._p(cx + rx, cy + ry)], fill=fill)
        return self

    def line(self, points, width, fill=255):
        self.draw.line([self._p(x, y) for x, y in points], fill=fill, width=max(1, int(round(width * self.sx))),
                       joint="curve")
        return self

    def array(self):
        return np.asarray(self.img, dtype=np.float64) / 255.0


def blur(a, radius):
    """Gaussian blur of a 0..1 float field (through PIL's exact integer code)."""
    img = Image.fromarray(np.clip(a * 255.0 + 0.5, 0, 255).astype(np.uint8), "L")
    return np.asarray(img.filter(ImageFilter.GaussianBlur(radius)), dtype=np.float64) / 255.0


def bevel(mask, radius, strength=1.0, light=(-0.6, -0.8)):
    """Lighting factor (about 1 on flat parts) of a shape that bulges where `mask` is 1."""
    h = blur(mask, radius)
    gy, gx = np.gradient(h)
    shade = (gx * light[0] + gy * light[1]) * (radius * 2.2) * strength
    return 1.0 + shade


class Canvas:
    """Straight-alpha RGBA picture in floats (0..1), composed with 'over'."""

    def __init__(self, width, height):
        self.rgb = np.zeros((height, width, 3))
        self.a = np.zeros((height, width))

    def over(self, colour, alpha):
        """Paints colour (an RGB triple or an (h, w, 3) field) with coverage alpha (h, w)."""
        colour = np.asarray(colour, dtype=np.float64)
        if colour.ndim == 1:
            colour = colour[None, None, :]
        alpha = np.clip(alpha, 0.0, 1.0)
        out_a = alpha + self.a * (1.0 - alpha)
        num = colour * alpha[..., None] + self.rgb * (self.a * (1.0 - alpha))[..., None]
        safe = np.where(out_a > 1e-9, out_a, 1.0)
        self.rgb = num / safe[..., None]
        self.a = out_a
        return self

    def image(self, size=None):
        """The picture as a PIL RGBA image, optionally downsampled (premultiplied box filter)."""
        rgb, a = self.rgb, self.a
        if size is not None and size != (a.shape[1], a.shape[0]):
            pre = [shrink(rgb[..., c] * a, size) for c in range(3)]
            a = shrink(a, size)
            safe = np.where(a > 1e-6, a, 1.0)
            rgb = np.stack([p / safe for p in pre], axis=-1)
        out = np.zeros(a.shape + (4,), dtype=np.uint8)
        out[..., :3] = np.clip(rgb * 255.0 + 0.5, 0, 255).astype(np.uint8)
        out[..., 3] = np.clip(a * 255.0 + 0.5, 0, 255).astype(np.uint8)
        out[..., :3][out[..., 3] == 0] = 0
        return Image.fromarray(out, "RGBA")


def shrink(field, size):
    """Downsamples a float field to size (w, h) with PIL's box filter (exact averaging)."""
    img = Image.fromarray(field.astype(np.float32), "F")
    return np.asarray(img.resize(size, Image.BOX), dtype=np.float64)


def checker_preview(image, cell=8, scale=4):
    """An RGBA picture over a grey checkerboard, enlarged, for a person to look at."""
    w, h = image.size
    big = image.resize((w * scale, h * scale), Image.NEAREST)
    ys, xs = np.mgrid[0:h * scale, 0:w * scale]
    chk = (((xs // cell) + (ys // cell)) % 2) * 40 + 90
    bg = Image.fromarray(np.stack([chk] * 3, axis=-1).astype(np.uint8), "RGB").convert("RGBA")
    bg.alpha_composite(big)
    return bg.convert("RGB")


def tga_bytes(image):
    """32-bit uncompressed TGA with straight alpha, rows from the top."""
    import io
    buf = io.BytesIO()
    image.convert("RGBA").save(buf, format="TGA", compression=None, orientation=1)
    return buf.getvalue()


def polyline_distance(width, height, points):
    """Distance (pixels) from every pixel centre to a polyline, for soft-edged roads and lines."""
    ys, xs = np.mgrid[0:height, 0:width]
    px = xs + 0.5
    py = ys + 0.5
    best = np.full((height, width), np.inf)
    for (x0, y0), (x1, y1) in zip(points[:-1], points[1:]):
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy
        if length2 == 0:
            continue
        t = np.clip(((px - x0) * dx + (py - y0) * dy) / length2, 0.0, 1.0)
        ex = px - (x0 + t * dx)
        ey = py - (y0 + t * dy)
        best = np.minimum(best, ex * ex + ey * ey)
    return np.sqrt(best)


def band(distance, half_width, soft=0.7):
    """Coverage of everything within half_width of a line, with an antialiased edge."""
    return np.clip((half_width - distance) / soft + 0.5, 0.0, 1.0)
