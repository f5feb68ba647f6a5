"""Menu and title pictures: the menu background "MenuBg.jpg" (dark, for white text), the award
pictures "Winner0.jpg" to "Winner3.jpg" (gold, silver and bronze cups, and a laurel for the
fourth), the settings dialog's banner "Title.jpg", the four square splash quarters
"Splash1.jpg" to "Splash4.jpg" and the splash's particle glow "NormalEffect.bmp"."""
import math

import numpy as np
from PIL import Image, ImageDraw

import drawing
import sprites
from drawing import Canvas, Layer, bevel
from texture import fbm, rng

SEED = 4123


def font(size):
    return drawing.font(size)


def night(w, h, gen, top=(0.05, 0.08, 0.15), bottom=(0.02, 0.03, 0.07)):
    """Dark blue ground with a faint asphalt grain and a vignette, as an RGB float field."""
    v = (np.arange(h) + 0.5)[:, None] / h
    col = np.array(top)[None, None, :] * (1 - v[..., None]) + np.array(bottom)[None, None, :] * v[..., None]
    col = col * np.ones((1, w, 1))
    grain = fbm((h, w), gen, scales=(48, 12, 3), gains=(0.5, 0.3, 0.25))
    col += (grain[..., None] - 0.5) * 0.05
    ys, xs = np.mgrid[0:h, 0:w]
    dx = (xs + 0.5) / w - 0.5
    dy = (ys + 0.5) / h - 0.45
    vign = np.clip(1.0 - (dx * dx + dy * dy) * 1.3, 0.35, 1.0)
    return col * vign[..., None]


def to_rgb_image(field):
    return Image.fromarray(np.clip(field * 255.0 + 0.5, 0, 255).astype(np.uint8), "RGB")


def road_band(w, h, points, width, kerb):
    """Masks of a road along a polyline, with kerb stripes along both edges."""
    dist = drawing.polyline_distance(w, h, points)
    road = drawing.band(dist, width / 2.0)
    kerb_mask = np.clip(drawing.band(dist, width / 2.0 + kerb) - road, 0, 1)
    ys, xs = np.mgrid[0:h, 0:w]
    stripes = np.clip(((xs + ys) % 28.0 - 14.0) * 0.5 + 0.5, 0, 1) * np.clip((28.0 - (xs + ys) % 28.0) * 0.5, 0, 1)
    return road, kerb_mask, stripes


def menu_background():
    w, h = 1024, 768
    gen = rng(SEED)
    c = Canvas(w, h)
    c.over(night(w, h, gen), np.ones((h, w)))
    # A sweeping corner of race track, kept dim so the menus read over it.
    pts = []
    for i in range(41):
        t = i / 40.0
        ang = math.pi * (0.95 + 0.55 * t)
        pts.append((1180 + 760 * math.cos(ang), 980 + 620 * math.sin(ang)))
    road, kerb, stripes = road_band(w, h, pts, 150, 12)
    asphalt = fbm((h, w), gen, scales=(24, 6, 2), gains=(0.4, 0.4, 0.3))
    c.over(np.stack([0.12 + asphalt * 0.05] * 3, axis=-1) * np.array([0.9, 0.95, 1.1]), road * 0.55)
    kerb_col = np.array([0.85, 0.85, 0.85]) + stripes[..., None] * (np.array([0.75, 0.12, 0.1]) - 0.85)
    c.over(kerb_col, kerb * 0.35)
    # Chequered band fading out to the right along the top.
    ys, xs = np.mgrid[0:h, 0:w]
    sq = 32
    cheq = (((xs // sq) + (ys // sq)) % 2).astype(np.float64)
    fade = np.clip(1.0 - xs / 700.0, 0, 1) * (ys < 2 * sq)
    c.over((0.9, 0.9, 0.95), cheq * fade * 0.10)
    # Speed streaks.
    streaks = Layer(w, h, 1, unit=(w, h))
    g = rng(SEED + 1)
    for _ in range(26):
        y = float(g.uniform(90, 700))
        x = float(g.uniform(-200, 900))
        L = float(g.uniform(120, 420))
        streaks.line([(x, y), (x + L, y - L * 0.18)], float(g.uniform(1.0, 3.0)))
    s = drawing.blur(streaks.array(), 1.5)
    c.over((0.45, 0.65, 1.0), s * 0.18)
    # Soft glow behind the middle of the screen where the menus sit.
    dx = (xs + 0.5) / w - 0.5
    dy = (ys + 0.5) / h - 0.4
    glow = np.clip(1.0 - (dx * dx * 2.2 + dy * dy * 3.0) * 3.0, 0, 1) ** 2
    c.over((0.15, 0.28, 0.5), glow * 0.25)
    return Image.fromarray(np.asarray(c.image())[..., :3], "RGB")


def cup(metal, w=256, h=192, ss=3, place_text=""):
    """A racing cup on a dark stand, lit from the upper left, over the menu's dark blue."""
    W, H = w * ss, h * ss
    gen = rng(SEED + 7)
    c = Canvas(W, H)
    ground = night(W, H, gen, top=(0.07, 0.1, 0.18), bottom=(0.02, 0.03, 0.06))
    c.over(ground, np.ones((H, W)))
    unit = (1.0, 1.0)
    ys, xs = np.mgrid[0:H, 0:W]
    dx = (xs + 0.5) / W - 0.5
    dy = (ys + 0.5) / H - 0.42
    halo = np.clip(1.0 - (dx * dx * 4.0 + dy * dy * 5.0) * 2.5, 0, 1) ** 2
    c.over(np.array(metal) * 0.8, halo * 0.35)
    bowl = Layer(W, H, 1, unit=unit).poly([(0.36, 0.14), (0.64, 0.14), (0.62, 0.36), (0.56, 0.50), (0.44, 0.50),
                                             (0.38, 0.36)]).ellipse(0.5, 0.14, 0.14, 0.035)
    handles = Layer(W, H, 1, unit=unit).line([(0.37, 0.2), (0.29, 0.22), (0.30, 0.33), (0.40, 0.40)], 0.022) \
        .line([(0.63, 0.2), (0.71, 0.22), (0.70, 0.33), (0.60, 0.40)], 0.022)
    stem = Layer(W, H, 1, unit=unit).poly([(0.47, 0.5), (0.53, 0.5), (0.55, 0.66), (0.45, 0.66)])
    base = Layer(W, H, 1, unit=unit).rect(0.38, 0.66, 0.62, 0.72, radius=0.01)
    stand = Layer(W, H, 1, unit=unit).rect(0.33, 0.72, 0.67, 0.86, radius=0.015)
    metal = np.array(metal)
    for layer, strength in ((handles, 1.2), (bowl, 1.3), (stem, 1.0), (base, 1.0)):
        m = layer.array()
        shade = bevel(m, 6.0 * ss, strength)
        col = metal[None, None, :] * (0.45 + 0.55 * shade[..., None])
        col += 0.35 * np.clip(shade - 1.15, 0, 1)[..., None]
        c.over(col, m)
    m = stand.array()
    shade = bevel(m, 4.0 * ss, 0.8)
    c.over(np.array([0.12, 0.1, 0.1])[None, None, :] * shade[..., None], m)
    img = c.image((w, h)).convert("RGB")
    if place_text:
        d = ImageDraw.Draw(img)
        f = font(22)
        l, t, r, b = d.textbbox((0, 0), place_text, font=f)
        x, y = w / 2 - (l + r) / 2, h * 0.79 - (t + b) / 2
        d.text((x + 1, y + 1), place_text, font=f, fill=(0, 0, 0))
        d.text((x, y), place_text, font=f, fill=tuple(int(v * 255) for v in np.clip(metal * 1.1, 0, 1)))
    return img


def laurel(w=256, h=192, ss=3):
    W, H = w * ss, h * ss
    gen = rng(SEED + 9)
    c = Canvas(W, H)
    c.over(night(W, H, gen, top=(0.07, 0.1, 0.18), bottom=(0.02, 0.03, 0.06)), np.ones((H, W)))
    leaves = Layer(W, H, 1, unit=(W, H))
    stems = Layer(W, H, 1, unit=(W, H))
    cx, cy, rx, ry = 0.5 * W, 0.47 * H, 0.19 * W, 0.36 * H
    for side in (-1, 1):
        arc = []
        for i in range(12):
            th = math.radians(-70 + 14 * i)              # from the bottom up round the side
            arc.append((cx + side * rx * math.cos(th), cy - ry * math.sin(th)))
        stems.line(arc, 0.012 * W)
        for i in range(1, 12):
            th = math.radians(-70 + 14 * i)
            px, py = cx + side * rx * math.cos(th), cy - ry * math.sin(th)
            tx, ty = -side * rx * math.sin(th), -ry * math.cos(th)
            n = math.hypot(tx, ty)
            tx, ty = tx / n, ty / n
            nx, ny = ty, -tx
            for off in (-1, 1):
                dx, dy = tx * 0.75 + off * nx * 0.66, ty * 0.75 + off * ny * 0.66
                d = math.hypot(dx, dy)
                dx, dy = dx / d, dy / d
                length, width = 0.075 * W * (0.7 + 0.03 * i), 0.02 * W
                bx, by = px + dx * length * 0.1, py + dy * length * 0.1
                leaves.poly([(bx, by), (bx + dx * length * 0.5 - dy * width, by + dy * length * 0.5 + dx * width),
                             (bx + dx * length, by + dy * length),
                             (bx + dx * length * 0.5 + dy * width, by + dy * length * 0.5 - dx * width)])
    m = np.clip(leaves.array() + stems.array(), 0, 1)
    shade = bevel(m, 2.0 * ss, 1.2)
    c.over(np.array([0.95, 0.78, 0.25])[None, None, :] * (0.5 + 0.5 * shade[..., None]), m)
    flag = Layer(W, H, 1, unit=(1.0, 1.0)).rect(0.41, 0.32, 0.59, 0.56).array()
    ys, xs = np.mgrid[0:H, 0:W]
    cheq = ((((xs * 1.0 / W - 0.41) // 0.03) + ((ys * 1.0 / H - 0.32) // 0.04)) % 2)
    col = np.where(cheq[..., None] > 0, np.array([0.05, 0.05, 0.06]), np.array([0.95, 0.95, 0.95]))
    c.over(col, flag)
    return c.image((w, h)).convert("RGB")


def logo_layer(w, h, text, size, y_centre, ss=2, colour=(1.0, 0.85, 0.2)):
    """Big italic-looking title text with a dark outline and a warm glow, as a Canvas."""
    W, H = w * ss, h * ss
    img = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(img)
    f = font(size * ss)
    l, t, r, b = d.textbbox((0, 0), text, font=f)
    d.text((W / 2 - (l + r) / 2, y_centre * ss - (t + b) / 2), text, font=f, fill=255)
    img = img.transform(img.size, Image.AFFINE, (1, 0.18, -0.18 * y_centre * ss, 0, 1, 0), Image.BICUBIC)
    m = np.asarray(img, dtype=np.float64) / 255.0
    c = Canvas(W, H)
    c.over((1.0, 0.45, 0.1), np.clip(drawing.blur(m, 6 * ss) * 1.6, 0, 1) * 0.7)
    c.over((0.05, 0.02, 0.02), np.clip(drawing.blur(m, 1.2 * ss) * 2.5, 0, 1))
    v = (np.arange(H) + 0.5)[:, None] / H
    grad = np.array(colour)[None, None, :] * (1.15 - 0.5 * np.abs(v - y_centre / h)[..., None] * 4)
    c.over(np.clip(grad * np.ones((1, W, 1)), 0, 1), m)
    return c


def splash_square(size=512):
    """The title art split into the splash's four quarters."""
    gen = rng(SEED + 11)
    ss = 2
    W = size * ss
    c = Canvas(W, W)
    c.over(night(W, W, gen, top=(0.06, 0.1, 0.2), bottom=(0.01, 0.02, 0.05)), np.ones((W, W)))
    # Road curving through the picture.
    pts = []
    for i in range(41):
        t = i / 40.0
        pts.append((W * (-0.1 + 1.2 * t), W * (0.82 - 0.35 * math.sin(math.pi * t))))
    road, kerb, stripes = road_band(W, W, pts, 0.2 * W, 0.02 * W)
    asphalt = fbm((W, W), gen, scales=(24, 6), gains=(0.5, 0.5))
    c.over(np.stack([0.18 + asphalt * 0.07] * 3, axis=-1), road)
    kerb_col = np.array([0.92, 0.92, 0.92]) + stripes[..., None] * (np.array([0.85, 0.12, 0.1]) - 0.92)
    c.over(kerb_col, kerb)
    layers = sprites.body_layers()
    for colour, x, y, scale in ((7, 0.28, 0.63, 0.22), (0, 0.62, 0.52, 0.3)):
        n = int(W * scale)
        car = sprites.assembled_car(colour, layers, n).rotate(-75, Image.BICUBIC, expand=True)
        a = np.asarray(car)[..., 3].astype(np.float64) / 255.0
        sh = drawing.blur(a, n * 0.04) * 0.6
        sc = Canvas(car.size[0], car.size[1])
        sc.over((0, 0, 0), sh)
        shadow = sc.image()
        base = Image.fromarray(np.clip(np.concatenate([c.rgb, c.a[..., None]], axis=-1) * 255 + 0.5, 0, 255)
                               .astype(np.uint8), "RGBA")
        px = int(W * x - car.size[0] / 2)
        py = int(W * y - car.size[1] / 2)
        base.alpha_composite(shadow, (px + n // 20, py + n // 14))
        base.alpha_composite(car, (px, py))
        arr = np.asarray(base, dtype=np.float64) / 255.0
        c.rgb, c.a = arr[..., :3], arr[..., 3]
    title = logo_layer(W // ss, W // ss, "TARVO", 118, 0.2 * W / ss, ss)
    c.over(title.rgb, title.a)
    title2 = logo_layer(W // ss, W // ss, "TARVO !!!", 92, 0.37 * W / ss, ss, colour=(1.0, 0.95, 0.8))
    c.over(title2.rgb, title2.a)
    img = Image.fromarray(np.asarray(c.image((size, size)))[..., :3], "RGB")
    half = size // 2
    return img, [img.crop((x, y, x + half, y + half)) for y in (0, half) for x in (0, half)]


def title_banner():
    w, h = 480, 120
    gen = rng(SEED + 13)
    ss = 2
    c = Canvas(w * ss, h * ss)
    c.over(night(w * ss, h * ss, gen, top=(0.08, 0.12, 0.22), bottom=(0.02, 0.03, 0.07)), np.ones((h * ss, w * ss)))
    ys, xs = np.mgrid[0:h * ss, 0:w * ss]
    sq = 10 * ss
    cheq = (((xs // sq) + (ys // sq)) % 2).astype(np.float64)
    band = (ys >= (h - 20) * ss)
    c.over((0.9, 0.9, 0.92), cheq * band * 0.5)
    t = logo_layer(w, h, "TARVO TARVO !!!", 54, 50, ss)
    c.over(t.rgb, t.a)
    return Image.fromarray(np.asarray(c.image((w, h)))[..., :3], "RGB")


def normal_effect(size=64):
    """Soft round glow on black, added onto the screen by the splash's particles."""
    ys, xs = np.mgrid[0:size, 0:size]
    dx = (xs + 0.5) / size - 0.5
    dy = (ys + 0.5) / size - 0.5
    d2 = (dx * dx + dy * dy) * 4.0
    core = np.clip(1.0 - d2, 0.0, 1.0)
    glow = core * core * core
    v = np.clip(glow * 255.0 + 0.5, 0, 255).astype(np.uint8)
    return Image.fromarray(np.stack([v, v, v], axis=-1), "RGB")


def generate(ctx):
    menu = menu_background()
    ctx.write_jpeg("MenuBg.jpg", menu, quality=92)
    winners = [cup((1.0, 0.8, 0.25), place_text="1ST"), cup((0.82, 0.84, 0.9), place_text="2ND"),
               cup((0.85, 0.5, 0.25), place_text="3RD"), laurel()]
    for i, img in enumerate(winners):
        ctx.write_jpeg("Winner%d.jpg" % i, img, quality=92)
    full, quarters = splash_square()
    for i, q in enumerate(quarters):
        ctx.write_jpeg("Splash%d.jpg" % (i + 1), q, quality=92)
    ctx.write_jpeg("Title.jpg", title_banner(), quality=92)
    ctx.write_image("NormalEffect.bmp", normal_effect(), "BMP")
    if ctx.preview_dir:
        ctx.preview("MenuBg.png", menu)
        sheet = Image.new("RGB", (4 * 256, 192), (0, 0, 0))
        for i, img in enumerate(winners):
            sheet.paste(img, (i * 256, 0))
        ctx.preview("Winners.png", sheet)
        ctx.preview("Splash.png", full)
        ctx.preview("Title.png", title_banner())
        import os
        atlas_file = os.path.join(ctx.out_dir, "TarvoButtons.tga")
        if os.path.exists(atlas_file):
            ctx.preview("MenuMock.png", menu_mock(menu, Image.open(atlas_file).convert("RGBA")))


def menu_mock(menu_bg, atlas_img):
    """The main menu's buttons over the background at twice 640 x 480, to judge contrast."""
    import atlas
    bg = menu_bg.resize((1280, 960), Image.LANCZOS).convert("RGBA")
    d = ImageDraw.Draw(bg)
    f = font(22)
    main = atlas.MAIN[0][0]
    buttons = [("LICENSE", 454.9, 127, 180.1, 34), ("WORLD TIMES", 415.2, 79, 219.8, 34),
               ("QUICK RACE", 5, 127, 179.63, 34), ("CHAMPIONSHIP", 5, 79, 219.33, 34),
               ("EXIT", 5, 433, 114.52, 27), ("DRIVER", 133.87, 433.53, 114.52, 27),
               ("GAMES", 262.74, 433, 114.52, 27), ("CREDITS", 391.61, 433, 114.52, 27),
               ("OPTIONS", 520.48, 433, 114.52, 27), ("HOME PAGE", 5, 375, 125, 27), ("FORUMS", 510, 375, 124.52, 27)]
    for text, x, y, w, h in buttons:
        atlas.draw_texbut(bg, atlas_img, main, x, y, w, h, (2, 0.11, 11), (1, 0.16, 4))
        l, t, r, b = d.textbbox((0, 0), text, font=f)
        d.text(((x + w / 2) * 2 - (l + r) / 2, (y + h / 2) * 2 - (t + b) / 2), text, font=f,
               fill=(255, 255, 255, 180))
    atlas.draw_texbut(bg, atlas_img, (0, 0.001, 0.25, 0.249), 250, 75, 140, 45, (2, 0.12, 10), (2, 0.12, 12))
    big = font(40)
    for text, y, col in (("DRIVER  NAME", 180, (255, 255, 255, 220)), ("FORMULA 3  -  AMATEUR", 230, (255, 255, 80, 255))):
        l, t, r, b = d.textbbox((0, 0), text, font=big)
        d.text((640 - (l + r) / 2, y * 2 - (t + b) / 2), text, font=big, fill=col)
    return bg.convert("RGB")
