"""Platform icons "Platform.png": 4 x 4 cells of 64 pixels, one small drawn device per platform
code (Mac, PC, iPhone, iPad / Android, Linux, Windows RT, unknown / Kindle, Windows Phone,
BlackBerry, PlayBook). The game samples each cell 1% inside its edges."""
import numpy as np
from PIL import Image, ImageDraw

import drawing

CELL = 64
SS = 4

# (column, row): (device shape, screen colour, letters)
ICONS = {
    (0, 0): ("monitor", (120, 160, 210), "M"),
    (1, 0): ("monitor", (70, 130, 220), "PC"),
    (2, 0): ("phone", (90, 150, 220), "i"),
    (3, 0): ("tablet", (90, 150, 220), "i"),
    (0, 1): ("phone", (130, 200, 60), "A"),
    (1, 1): ("monitor", (235, 185, 40), "L"),
    (2, 1): ("tablet", (60, 120, 220), "RT"),
    (3, 1): ("badge", (150, 150, 150), "?"),
    (0, 2): ("tablet", (200, 200, 190), "K"),
    (1, 2): ("phone", (60, 120, 220), "W"),
    (2, 2): ("phone", (70, 70, 80), "B"),
    (3, 2): ("tablet", (70, 70, 80), "PB"),
}


def icon(shape, screen, letters, font):
    n = CELL * SS
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    frame = (235, 235, 240, 255)
    dark = (40, 42, 48, 255)
    s = SS
    if shape == "monitor":
        d.rounded_rectangle([6 * s, 8 * s, 58 * s, 44 * s], radius=4 * s, fill=frame)
        d.rectangle([10 * s, 12 * s, 54 * s, 40 * s], fill=screen + (255,))
        d.polygon([(26 * s, 44 * s), (38 * s, 44 * s), (41 * s, 54 * s), (23 * s, 54 * s)], fill=frame)
        d.rounded_rectangle([16 * s, 53 * s, 48 * s, 57 * s], radius=2 * s, fill=frame)
        box = (10, 12, 54, 40)
    elif shape == "phone":
        d.rounded_rectangle([20 * s, 5 * s, 44 * s, 59 * s], radius=6 * s, fill=dark, outline=frame, width=2 * s)
        d.rectangle([23 * s, 12 * s, 41 * s, 50 * s], fill=screen + (255,))
        d.ellipse([30 * s, 52 * s, 34 * s, 56 * s], fill=frame)
        box = (23, 12, 41, 50)
    elif shape == "tablet":
        d.rounded_rectangle([9 * s, 6 * s, 55 * s, 58 * s], radius=6 * s, fill=dark, outline=frame, width=2 * s)
        d.rectangle([13 * s, 11 * s, 51 * s, 51 * s], fill=screen + (255,))
        d.ellipse([30 * s, 52 * s, 34 * s, 56 * s], fill=frame)
        box = (13, 11, 51, 51)
    else:
        d.ellipse([8 * s, 8 * s, 56 * s, 56 * s], fill=screen + (255,), outline=frame, width=3 * s)
        box = (8, 8, 56, 56)
    x0, y0, x1, y1 = [v * s for v in box]
    l, t, r, b = d.textbbox((0, 0), letters, font=font)
    scale = min((x1 - x0) * 0.8 / (r - l), (y1 - y0) * 0.75 / (b - t), 1.0)
    if scale < 1.0:
        f2 = drawing.font(int(font.size * scale))
    else:
        f2 = font
    l, t, r, b = d.textbbox((0, 0), letters, font=f2)
    tx = (x0 + x1) / 2 - (l + r) / 2
    ty = (y0 + y1) / 2 - (t + b) / 2
    d.text((tx + s, ty + s), letters, font=f2, fill=(0, 0, 0, 110))
    d.text((tx, ty), letters, font=f2, fill=(255, 255, 255, 255))
    return img


def platform_atlas():
    font = drawing.font(30 * SS)
    out = Image.new("RGBA", (4 * CELL, 4 * CELL), (0, 0, 0, 0))
    for (c, r), (shape, screen, letters) in sorted(ICONS.items()):
        big = icon(shape, screen, letters, font)
        # premultiplied shrink keeps the transparent surroundings clean
        arr = np.asarray(big, dtype=np.float64) / 255.0
        a = arr[..., 3:4]
        pre = Image.fromarray(np.clip(np.concatenate([arr[..., :3] * a, a], axis=-1) * 255 + 0.5, 0, 255)
                              .astype(np.uint8), "RGBA").resize((CELL, CELL), Image.BOX)
        p = np.asarray(pre, dtype=np.float64) / 255.0
        alpha = p[..., 3:4]
        rgb = np.where(alpha > 0, p[..., :3] / np.where(alpha > 0, alpha, 1), 0)
        tile = Image.fromarray(np.clip(np.concatenate([rgb, alpha], axis=-1) * 255 + 0.5, 0, 255).astype(np.uint8), "RGBA")
        out.paste(tile, (c * CELL, r * CELL))
    return out


def generate(ctx):
    img = platform_atlas()
    ctx.write_image("Platform.png", img, "PNG", optimize=False)
    if ctx.preview_dir:
        import drawing
        ctx.preview("Platform.png", drawing.checker_preview(img, 8, 2))
