"""Country flag atlases "CountryFlags1024.png" and "CountryFlags512.png": 16 x 16 cells, cell c
in column c mod 16 and row c div 16, each flag stretched over its whole cell (the game squeezes
it back into a flag-shaped rectangle). Pictures from Debian's public-domain famfamfam flags;
simple drawn stand-ins where the set has none."""
import os

from PIL import Image, ImageDraw

import countries

FLAG_DIR = "/usr/share/flags/countries/16x11"

# Codes of the table that are not ISO codes, and the set's file for them.
SPECIAL_FILES = {"GB": "england", "G3": "scotland", "G4": "wales"}


def drawn_flag(code):
    """Stand-ins at 64 x 44 for the flags the set lacks."""
    w, h = 64, 44
    img = Image.new("RGBA", (w, h), (255, 255, 255, 255))
    d = ImageDraw.Draw(img)
    if code == "AQ":        # Antarctica: a white continent on blue
        d.rectangle([0, 0, w, h], fill=(50, 110, 190, 255))
        d.polygon([(18, 12), (30, 8), (44, 11), (48, 20), (44, 31), (32, 35), (20, 32), (14, 22)],
                  fill=(250, 250, 250, 255))
    elif code == "IM":      # Isle of Man: red with a white three-legged sign
        d.rectangle([0, 0, w, h], fill=(205, 30, 40, 255))
        cx, cy = w // 2, h // 2
        for (ax, ay), (fx, fy) in (((0, -12), (6, -14)), ((10, 7), (8, 14)), ((-10, 7), (-14, 2))):
            d.line([(cx, cy), (cx + ax, cy + ay), (cx + fx, cy + fy)], fill=(255, 255, 255, 255), width=4)
        d.ellipse([cx - 3, cy - 3, cx + 3, cy + 3], fill=(240, 200, 60, 255))
    elif code == "G2":      # Northern Ireland: white, red cross, a red six-pointed star
        d.rectangle([0, 0, w, h], fill=(255, 255, 255, 255))
        d.rectangle([0, h // 2 - 4, w, h // 2 + 4], fill=(200, 16, 46, 255))
        d.rectangle([w // 2 - 4, 0, w // 2 + 4, h], fill=(200, 16, 46, 255))
        cx, cy, r = w // 2, h // 2, 9
        d.polygon([(cx, cy - r), (cx + r * 0.87, cy + r * 0.5), (cx - r * 0.87, cy + r * 0.5)], fill=(255, 255, 255, 255))
        d.polygon([(cx, cy + r), (cx + r * 0.87, cy - r * 0.5), (cx - r * 0.87, cy - r * 0.5)], fill=(255, 255, 255, 255))
        d.ellipse([cx - 3, cy - 3, cx + 3, cy + 3], fill=(200, 16, 46, 255))
    else:
        raise KeyError(code)
    d.rectangle([0, 0, w - 1, h - 1], outline=(0, 0, 0, 60))
    return img


def flag_picture(code):
    name = SPECIAL_FILES.get(code, code.lower())
    path = os.path.join(FLAG_DIR, name + ".png")
    if os.path.exists(path):
        small = Image.open(path).convert("RGBA")
        return small.resize((small.width * 4, small.height * 4), Image.NEAREST)
    return drawn_flag(code)


def cells():
    """Flag pictures by cell number (0 to 223)."""
    out = {}
    for row, (_name, code) in enumerate(countries.rows()):
        out[row] = flag_picture(code)
    out[countries.UNITED_KINGDOM_CELL] = _uk()
    return out


def _uk():
    return Image.open(os.path.join(FLAG_DIR, "gb.png")).convert("RGBA").resize((64, 44), Image.NEAREST)


def atlas(cell_px, flags):
    img = Image.new("RGBA", (cell_px * 16, cell_px * 16), (0, 0, 0, 0))
    for c, pic in sorted(flags.items()):
        tile = pic.resize((cell_px, cell_px), Image.LANCZOS)
        img.paste(tile, ((c % 16) * cell_px, (c // 16) * cell_px))
    return img


def generate(ctx):
    flags = cells()
    for size in (1024, 512):
        ctx.write_image("CountryFlags%d.png" % size, atlas(size // 16, flags), "PNG", optimize=False)
    if ctx.preview_dir:
        prev = Image.new("RGBA", (16 * 50, 14 * 36), (60, 60, 60, 255))
        for c, pic in sorted(flags.items()):
            prev.alpha_composite(pic.resize((44, 30), Image.LANCZOS), ((c % 16) * 50 + 3, (c // 16) * 36 + 3))
        ctx.preview("CountryFlags.png", prev.convert("RGB"))
