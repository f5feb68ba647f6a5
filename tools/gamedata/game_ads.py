"""The cross-promotion screen's data: the maker's product list "GameAds/Products.txt" and the
products' pictures "GameAds/<Name>1.jpg" (and "<Name>2.jpg" for a product shown with two).

The list has one product a line, 32 rows numbered 0 to 31, fields split by '|':
row|kind|title|title in capitals|line 1|line 2|line 3|picture 1|picture 2|width scale|height scale|
page|tell-a-friend code
Kinds: desktop, iphone, ipad, ios, android, blackberry, allinone. Lines starting with '#' are
comments. The game shows only desktop rows that have a web page."""
import numpy as np
from PIL import Image, ImageDraw

import drawing
from texture import rng, smooth_noise

SEED = 7106

# (row, kind, title, line 1, line 2, line 3, pictures, page, tell-a-friend code)
PRODUCTS = [
    (0, "desktop", "Tarvo Tarvo !!!", "Top-down racing on six tracks against seven computer drivers.",
     "Earn licences in four formula classes and race the world's best times.",
     "This game: it is never shown here.", 0, "tarvo", "Tarvo"),
    (1, "desktop", "Glider Pond", "Steer a paper glider over a pond full of lily pads and dragonflies.",
     "Ride the warm air, dodge the reeds and land on the jetty.",
     "Forty calm levels and a wind editor.", 2, "glider", "Glider"),
    (2, "desktop", "Mosswick Golf", "Nine holes of crazy golf in an old castle garden.",
     "Windmills, moats and a grumpy groundskeeper stand in your way.",
     "Play alone or pass the mouse to up to four friends.", 2, "mosswick", "Mosswick"),
    (3, "desktop", "Orbit Sweeper", "Clear the space junk around a busy little planet.",
     "Every piece you catch changes the orbit of the others.",
     "Sixty levels, three ships and a relaxed mode.", 1, "orbit", "Orbit"),
    (4, "desktop", "Tumble Tiles", "Slide, drop and match the tiles before the tower tips over.",
     "A puzzle game that is easy to learn and hard to put down.",
     "Daily puzzles and an endless mode.", 2, "tumble", "Tumble"),
    (5, "desktop", "Harbour Haul", "Run a small harbour: load the boats, pay the crews, grow the town.",
     "Trade fish, timber and wool along a rocky coast.",
     "A gentle strategy game for long evenings.", 2, "harbour", "Harbour"),
    (6, "desktop", "Kestrel Run", "Fly a kestrel through valleys, forests and over the sea.",
     "Catch the thermals and race the clock on twelve courses.",
     "Smooth controls for keyboard, mouse or game pad.", 1, "kestrel", "Kestrel"),
    (7, "desktop", "Pebble Drop", "Drop pebbles into the stream and send the paper boats home.",
     "A physics puzzle for all ages.",
     "One hundred levels in four seasons.", 2, "pebble", "Pebble"),
    (8, "desktop", "Frostline Rally", "Slide a rally car along icy mountain stages.",
     "Tune the tyres, read the pace notes and beat the stage times.",
     "Coming soon: no page yet.", 1, "", "Frostline"),
    (9, "desktop", "Lantern Maze", "Guide a lantern through the dark halls of an old library.",
     "Light the candles, find the keys and keep the shadows away.",
     "Thirty mazes and a maze maker.", 2, "lantern", "Lantern"),
    (10, "desktop", "Copper Kettle Cafe", "Serve tea and cakes in a busy seaside cafe.",
     "Keep the customers happy and the kettle boiling.",
     "Decorate the cafe as it grows.", 1, "kettle", "Kettle"),
]

HANDHELD_KINDS = ["iphone", "ipad", "ios", "android", "blackberry"]


def handheld_rows():
    rows = []
    for row in range(11, 30):
        kind = HANDHELD_KINDS[(row - 11) % len(HANDHELD_KINDS)]
        title = "Pocket Puzzle %d" % (row - 10)
        rows.append((row, kind, title, "A small puzzle game for phones and tablets.",
                     "Short levels for the bus or the queue.", "Only in the phone and tablet stores.",
                     0, "pocket%d" % (row - 10), "Pocket"))
    return rows


def all_rows():
    rows = PRODUCTS + handheld_rows()
    rows.append((30, "desktop", "Spare Row", "Kept empty.", "", "", 0, "", "All"))
    rows.append((31, "allinone", "Brindlecot Collection", "Every Brindlecot game in one box.",
                 "Desktop and handheld versions together.", "", 0, "", "All"))
    return rows


def picture_name(title, which):
    return "GameAds/%s%d.jpg" % ("".join(c for c in title if c.isalnum()), which)


def product_picture(title, which, seed, size=256):
    """A title card: a soft coloured field, a few shapes and the product's name."""
    gen = rng(seed)
    hue = gen.random(3)
    noise = smooth_noise((size, size), 48, gen)
    ys = np.linspace(0.0, 1.0, size)[:, None, None]
    base = (0.15 + 0.55 * hue)[None, None, :]
    field = base * (0.55 + 0.45 * (1.0 - ys)) + 0.12 * noise[..., None]
    rgb = np.clip(field * 255.0, 0, 255).astype(np.uint8)
    img = Image.fromarray(rgb, "RGB")
    draw = ImageDraw.Draw(img)
    for _ in range(6):
        x, y = gen.integers(0, size, 2)
        r = int(gen.integers(12, 48))
        shade = tuple(int(v) for v in np.clip((0.4 + 0.6 * gen.random(3)) * 255, 0, 255))
        draw.ellipse((int(x) - r, int(y) - r, int(x) + r, int(y) + r), outline=shade, width=3)
    text = title.upper() if which == 1 else "SCREENSHOT"
    f = drawing.font(22 if len(text) < 14 else 16)
    box = draw.textbbox((0, 0), text, font=f)
    tx = (size - (box[2] - box[0])) // 2
    ty = size // 2 - (box[3] - box[1]) // 2
    draw.text((tx + 2, ty + 2), text, font=f, fill=(0, 0, 0))
    draw.text((tx, ty), text, font=f, fill=(255, 250, 235))
    return img


def product_list(rows):
    lines = ["# The maker's products: row|kind|title|TITLE|line 1|line 2|line 3|picture 1|picture 2|"
             "width scale|height scale|page|tell-a-friend code"]
    for row, kind, title, d1, d2, d3, pictures, page, taf in rows:
        pic1 = picture_name(title, 1) if pictures >= 1 else ""
        pic2 = picture_name(title, 2) if pictures >= 2 else ""
        # One picture shows large in the middle: a little shorter, so that it clears the third line.
        height = "1" if pictures != 1 else "0.95"
        lines.append("|".join([str(row), kind, title, title.upper(), d1, d2, d3, pic1, pic2, "1", height, page, taf]))
    return ("\n".join(lines) + "\n").encode("latin-1")


def generate(ctx):
    rows = all_rows()
    ctx.write("GameAds/Products.txt", product_list(rows))
    for row, kind, title, _d1, _d2, _d3, pictures, _page, _taf in rows:
        for which in range(1, pictures + 1):
            ctx.write_jpeg(picture_name(title, which), product_picture(title, which, SEED + row * 10 + which),
                           quality=90)
