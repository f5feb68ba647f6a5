#!/usr/bin/python3
"""Checks the generated sprites, pictures, interface atlas, flags, icons, font, sounds, music and
language files in the resources folder: every file present and well formed, and the properties
the game relies on (sizes, 32-bit straight alpha, loops that join, a dark menu background,
every language token the game looks up)."""
import ctypes
import io
import os
import re
import struct
import sys
import unittest
import wave

import numpy as np
from PIL import Image

SOURCE = os.environ.get("TARVO_SOURCE_DIR",
                        os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
RESOURCES = os.environ.get("TARVO_RESOURCES_DIR", "")
sys.path.insert(0, os.path.join(SOURCE, "tools", "gamedata"))
sys.dont_write_bytecode = True

import atlas        # noqa: E402
import countries    # noqa: E402
import sprites      # noqa: E402

# Tokens the game and its engine modules look up, and how many sub-texts each needs.
TOKENS = {
    "Popup_OK": 1, "Popup_Yes": 1, "Popup_Cancel": 1, "Popup_No": 1,
    "Common_Error": 1, "Common_Sorry": 1, "Common_InternalError": 1, "Common_ButtonExit": 1,
    "Common_OffOnList": 2, "Country_PleaseSelectACountryFirst": 1,
    "Misc_GoOnline": 1, "Misc_ExitProgramAndGoOnline": 1, "Misc_NoInternetConnection": 1,
    "Score_SubmittingScore": 1, "Score_InternetProblemCommunicating": 1, "Score_SubmittedScore": 1,
    "Score_InternetScoreTooLowMinIs": 1, "Score_BetterScoreExists": 1,
    "Scores_Congratulations": 1, "Scores_OldVersionNormal": 1,
    "Updater_CheckingForUpdates": 1, "Updater_CheckFailed": 1, "Updater_NoNewVersionExists": 1,
    "GameAds_Download": 1, "GameAds_AppStore": 1, "GameAds_PlayStore": 1, "GameAds_BlackBerryWorld": 1,
    "Startup_HomePage": 1, "Startup_Version": 1, "Startup_AAList": 4, "Startup_Antialiasing": 1,
    "Startup_AntialiasingMessage": 1, "Startup_TableTextureList": 3, "Startup_CardTextureList": 4,
    "WorldTimes_NewHighScoreSubmit": 1,
}


def path(name):
    return os.path.join(RESOURCES, name)


def read(name):
    with open(path(name), "rb") as f:
        return f.read()


def tga(name):
    """Header fields and the RGBA pixels (top row first) of an uncompressed 32-bit TGA."""
    data = read(name)
    id_len, cmap_type, img_type = data[0], data[1], data[2]
    w, h, bpp, desc = struct.unpack("<HHBB", data[12:18])
    pixels = np.frombuffer(data, dtype=np.uint8, count=w * h * 4, offset=18 + id_len).reshape(h, w, 4)
    bgra = pixels if desc & 0x20 else pixels[::-1]
    rgba = bgra[..., [2, 1, 0, 3]].astype(np.float64) / 255.0
    return dict(type=img_type, cmap=cmap_type, w=w, h=h, bpp=bpp, alpha_bits=desc & 0x0F), rgba


def parse_language(data):
    """The engine's language-file rules: token=text lines, '#' splits sub-texts ('##' does not)."""
    entries = {}
    for raw in data.decode("latin-1").splitlines():
        if not raw or len(raw) > 4095 or raw[0] in ";[" or "=" not in raw or raw[0] == "=":
            continue
        eq = raw.index("=")
        if eq > 63:
            continue
        token, text = raw[:eq], raw[eq + 1:]
        subs, cur, i = [], "", 0
        while i < len(text):
            if text[i] == "#" and (i + 1 >= len(text) or text[i + 1] != "#") and (i == 0 or text[i - 1] != "#"):
                subs.append(cur)
                cur = ""
            else:
                cur += text[i]
            i += 1
        subs.append(cur)
        entries.setdefault(token, subs)
    return entries


def alut_load(name):
    """(OpenAL format, bytes, rate) of a WAV file through ALUT's loader, as the game loads it
    (OpenAL Soft's null output gives the loader its context)."""
    os.environ.setdefault("ALSOFT_DRIVERS", "null")
    alut = ctypes.CDLL("libalut.so.0")
    alut.alutLoadMemoryFromFile.restype = ctypes.c_void_p
    if not alut.alutInit(None, None):
        raise RuntimeError("alutInit failed")
    try:
        fmt, size, freq = ctypes.c_int(), ctypes.c_int(), ctypes.c_float()
        data = alut.alutLoadMemoryFromFile(path(name).encode(), ctypes.byref(fmt), ctypes.byref(size),
                                           ctypes.byref(freq))
        if not data:
            return None
        ctypes.CDLL(None).free(ctypes.c_void_p(data))
        return fmt.value, size.value, freq.value
    finally:
        alut.alutExit()


def mpg123_decode(name):
    """(samples as floats (n, channels), rate) of an mp3 through libmpg123, the game's decoder."""
    lib = ctypes.CDLL("libmpg123.so.0")
    lib.mpg123_new.restype = ctypes.c_void_p
    lib.mpg123_init()
    err = ctypes.c_int()
    handle = ctypes.c_void_p(lib.mpg123_new(None, ctypes.byref(err)))
    if not handle or lib.mpg123_open(handle, path(name).encode()) != 0:
        raise RuntimeError("mpg123 could not open " + name)
    rate, channels, encoding = ctypes.c_long(), ctypes.c_int(), ctypes.c_int()
    lib.mpg123_getformat(handle, ctypes.byref(rate), ctypes.byref(channels), ctypes.byref(encoding))
    chunks, buf, done = [], ctypes.create_string_buffer(1 << 16), ctypes.c_size_t()
    while True:
        result = lib.mpg123_read(handle, buf, len(buf), ctypes.byref(done))
        chunks.append(buf.raw[:done.value])
        if result != 0:
            break
    lib.mpg123_close(handle)
    lib.mpg123_delete(handle)
    if result != -12:                       # MPG123_DONE
        raise RuntimeError("mpg123 stopped with %d" % result)
    x = np.frombuffer(b"".join(chunks), dtype="<i2").astype(np.float64) / 32767.0
    return x.reshape(-1, channels.value), rate.value


def wav(name):
    with wave.open(path(name), "rb") as w:
        params = (w.getnchannels(), w.getsampwidth(), w.getframerate(), w.getcomptype())
        x = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").astype(np.float64) / 32767.0
    return params, x


class Sprites(unittest.TestCase):
    def check_tga(self, name, w, h):
        head, rgba = tga(name)
        self.assertEqual((head["type"], head["cmap"], head["bpp"], head["alpha_bits"]), (2, 0, 32, 8), name)
        self.assertEqual((head["w"], head["h"]), (w, h), name)
        a = rgba[..., 3]
        self.assertGreater((a > 0.99).mean() + (a > 0.3).mean(), 0.02, name + " has nothing opaque")
        self.assertGreater((a < 0.01).mean(), 0.02, name + " has no transparent surroundings")
        return rgba

    def test_car_sprites_in_every_colour_and_frame(self):
        for colour, expected in enumerate(sprites.CAR_COLOURS):
            frames = []
            for frame in range(4):
                rgba = self.check_tga("Car%d%d.tga" % (colour, frame), sprites.CAR, sprites.CAR)
                frames.append(rgba)
                # The body's middle (between the wheels) shows the car colour.
                body = rgba[30:40, 20:23]
                mean = body[..., :3].mean(axis=(0, 1))
                rel = mean / max(mean.max(), 1e-6)
                want = np.array(expected) / max(expected)
                self.assertLess(np.abs(rel - want).max(), 0.25, "Car%d%d colour %s" % (colour, frame, mean))
            # The rear wheels turn from frame to frame; the body stays.
            self.assertGreater(np.abs(frames[0] - frames[1]).max(), 0.05)
            self.assertLess(np.abs(frames[0][20:45, 24:40] - frames[1][20:45, 24:40]).max(), 0.01)

    def test_front_wheel_places_are_left_free_by_the_body(self):
        rgba = tga("Car00.tga")[1]
        # the front wheels are drawn by the game at (+-0.35 s, -0.32 s) from the centre
        for x in (int(0.15 * 64), int(0.85 * 64)):
            self.assertLess(rgba[int(0.18 * 64), x, 3], 0.9)

    def test_shadows_wheels_flags_and_corner(self):
        shadow = self.check_tga("CarShadow.tga", sprites.CAR, sprites.CAR)
        self.assertLess(shadow[..., :3].max(), 0.05)
        self.assertLess(shadow[..., 3].max(), 0.75)
        for frame in range(4):
            self.check_tga("Wheel%d.tga" % frame, *sprites.WHEEL)
        self.assertFalse(np.array_equal(tga("Wheel0.tga")[1], tga("Wheel1.tga")[1]))
        self.check_tga("WheelShadow.tga", *sprites.WHEEL)
        previous = None
        for frame in range(10):
            rgba = self.check_tga("Flag%d.tga" % frame, sprites.FLAG, sprites.FLAG)
            # the pole stands on the bottom-left corner
            self.assertGreater(rgba[-2, 3:6, 3].max(), 0.9)
            if previous is not None:
                self.assertFalse(np.array_equal(rgba, previous), "flag frames %d and %d" % (frame - 1, frame))
            previous = rgba
        self.check_tga("WinCorner.tga", 32, 32)


class Pictures(unittest.TestCase):
    def jpeg(self, name, size=None):
        data = read(name)
        self.assertEqual(data[:3], b"\xff\xd8\xff", name)
        img = Image.open(io.BytesIO(data))
        self.assertEqual(img.format, "JPEG", name)
        self.assertEqual(img.mode, "RGB", name)
        if size:
            self.assertEqual(img.size, size, name)
        return np.asarray(img, dtype=np.float64) / 255.0

    def test_menu_background_is_dark_enough_for_white_text(self):
        rgb = self.jpeg("MenuBg.jpg", (1024, 768))
        lum = rgb @ np.array([0.299, 0.587, 0.114])
        self.assertLess(lum.mean(), 0.2)
        self.assertLess(np.percentile(lum, 99), 0.55)
        self.assertGreater(rgb.std(), 0.02)     # not a flat colour

    def test_winner_title_and_splash_pictures(self):
        for i in range(4):
            self.jpeg("Winner%d.jpg" % i, (256, 192))
        self.jpeg("Title.jpg", (480, 120))
        quarters = [self.jpeg("Splash%d.jpg" % i) for i in range(1, 5)]
        for q in quarters:
            self.assertEqual(q.shape[0], q.shape[1])
            self.assertEqual(q.shape, quarters[0].shape)
        # the quarters join into one picture: neighbouring edges match
        self.assertLess(np.abs(quarters[0][:, -1] - quarters[1][:, 0]).mean(), 0.08)
        self.assertLess(np.abs(quarters[0][-1, :] - quarters[2][0, :]).mean(), 0.08)

    def test_normal_effect_is_a_soft_glow(self):
        data = read("NormalEffect.bmp")
        self.assertEqual(data[:2], b"BM")
        img = np.asarray(Image.open(io.BytesIO(data)).convert("L"), dtype=np.float64) / 255.0
        self.assertEqual(img.shape, (64, 64))
        self.assertGreater(img[32, 32], 0.9)
        self.assertEqual(img[0, 0], 0.0)


class Atlas(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.head, cls.rgba = tga("TarvoButtons.tga")

    def region(self, rect):
        l, t, r, b = rect
        l, r = min(l, r), max(l, r)
        return self.rgba[int(round(t * 512)):int(round(b * 512)), int(round(l * 512)):int(round(r * 512))]

    def test_format(self):
        self.assertEqual((self.head["type"], self.head["bpp"], self.head["alpha_bits"]), (2, 32, 8))
        self.assertEqual((self.head["w"], self.head["h"]), (atlas.SIZE, atlas.SIZE))

    def test_every_face_the_game_shows_is_painted(self):
        faces = [r for r, _ in atlas.MAIN + atlas.START + atlas.PANEL] + [
            (0, 0.001, 0.25, 0.249), (0.252, 0.25, 0.377, 0.375), (0.378, 0.25, 0.501, 0.375),
            (0.5, 0.05, 1, 0.107), (0.5, 0, 1, 0.038), (0.5, 0.159, 1, 0.187),
            (0.252, 0, 0.314, 0.124), (0.318, 0.001, 0.374, 0.249), (0, 0.375, 0.187, 0.437),
            (0.189, 0.392, 0.25, 0.421)]
        for rect in faces:
            self.assertGreater(self.region(rect)[..., 3].mean(), 0.5, str(rect))
        for rect in [(0.001, 0.255, 0.124, 0.37), (0.126, 0.255, 0.249, 0.37),
                     (0.755, 0.879, 0.871, 0.999), (0.879, 0.875, 0.996, 0.999)]:
            a = self.region(rect)[..., 3]
            self.assertGreater(a.mean(), 0.1, str(rect))
            self.assertLess(a.mean(), 0.8, str(rect))       # arrows stand on transparency

    def test_the_popup_body_hides_what_lies_behind_it(self):
        # A text behind a popup must not read through its body; the screens' framed box stays
        # see-through, for what lies under it (the licence's cups).
        body = self.region((0.375, 0.001, 0.5, 0.249))[16:-16, 8:-8, 3]
        self.assertGreaterEqual(body.min(), 0.99)
        box = self.region((0, 0.001, 0.25, 0.249))[16:-16, 16:-16, 3]
        self.assertLess(box.max(), 0.9)

    def test_button_states_differ(self):
        for group in (atlas.MAIN, atlas.START, atlas.PANEL):
            faces = [self.region(r) for r, _ in group]
            for i in range(1, 4):
                self.assertGreater(np.abs(faces[0][:faces[i].shape[0], :faces[i].shape[1]] -
                                          faces[i][:faces[0].shape[0], :faces[0].shape[1]]).mean(), 0.01)

    def test_table_rows_cut_from_the_buttons_are_plain_across(self):
        for rect in [(0.295, 0.563, 0.463, 0.695), (0.07, 0.6, 0.221, 0.674)]:
            row = self.region(rect)
            inner = row[:, int(row.shape[1] * 0.1):int(row.shape[1] * 0.9)]
            self.assertGreater(inner[..., 3].min(), 0.9)
            self.assertLess(inner.std(axis=1).max(), 0.02)


class FlagsAndIcons(unittest.TestCase):
    def test_flag_atlases(self):
        for size in (1024, 512):
            img = Image.open(path("CountryFlags%d.png" % size))
            self.assertEqual(img.size, (size, size))
            a = np.asarray(img.convert("RGBA"), dtype=np.float64)[..., 3] / 255.0
            cell = size // 16
            for c in range(256):
                mean = a[(c // 16) * cell:(c // 16 + 1) * cell, (c % 16) * cell:(c % 16 + 1) * cell].mean()
                if c < len(countries.rows()) or c == countries.UNITED_KINGDOM_CELL:
                    self.assertGreater(mean, 0.6, "flag cell %d" % c)
                else:
                    self.assertEqual(mean, 0.0, "cell %d should be empty" % c)

    def test_platform_icons(self):
        img = Image.open(path("Platform.png"))
        self.assertEqual(img.size, (256, 256))
        a = np.asarray(img.convert("RGBA"), dtype=np.float64)[..., 3] / 255.0
        for c, r in [(0, 0), (1, 0), (2, 0), (3, 0), (0, 1), (1, 1), (2, 1), (3, 1), (0, 2), (1, 2), (2, 2), (3, 2)]:
            self.assertGreater(a[r * 64 + 1:r * 64 + 63, c * 64 + 1:c * 64 + 63].mean(), 0.15, (c, r))


class Texts(unittest.TestCase):
    def test_language_files_parse_and_hold_every_token(self):
        found = {}
        for folder in ("Languages", "CommonTexts"):
            data = read(folder + "/English.txt")
            data.decode("ascii")
            entries = parse_language(data)
            self.assertEqual(entries.get("Language"), ["English"], folder)
            self.assertEqual(entries.get("FlagCountryCode"), ["GB"], folder)
            for k, v in entries.items():
                found.setdefault(k, v)
        for token, subs in TOKENS.items():
            self.assertIn(token, found)
            self.assertGreaterEqual(len(found[token]), subs, token)
            self.assertTrue(all(s.strip() for s in found[token][:subs]), token)
        text = found["WorldTimes_NewHighScoreSubmit"][0]
        for arg in ("%1", "%2", "%3"):
            self.assertIn(arg, text)

    def test_every_token_named_in_the_code_is_in_the_files(self):
        # Sources that look texts up name their tokens as "Group_Name" literals; platform
        # function names ("..._LNX") and the toolkit's own ids ("MWIN_TEXBUT_NONE", "STD_HIDE")
        # in them are no tokens.
        found = {}
        for folder in ("Languages", "CommonTexts"):
            found.update(parse_language(read(folder + "/English.txt")))
        used = set()
        for top in ("Engine", "ALL", "Multi_Engine"):
            for root, _dirs, files in os.walk(os.path.join(SOURCE, top)):
                for name in files:
                    if not name.endswith((".cpp", ".h")) or name.startswith("EngLanguages"):
                        continue
                    with open(os.path.join(root, name), encoding="latin-1") as f:
                        text = f.read()
                    if "EngLanguages.h" not in text and "LanguageToken(" not in text:
                        continue
                    used.update(t for t in re.findall(r'"([A-Z][A-Za-z0-9]*_[A-Za-z0-9_]+)"', text)
                                if not t.endswith(("_LNX", "_MAC"))
                                and not t.startswith(("MWIN_", "STD_")))
        self.assertIn("Startup_AAList", used)       # the scan finds the settings dialog's texts
        self.assertEqual(sorted(used - set(found)), [])

    def test_licence_font_and_credits(self):
        lic = read("License.txt")
        lic.decode("ascii")
        self.assertTrue(50 < len(lic) < 4000)
        font = read("sandsped.ttf")
        self.assertEqual(font[:4], b"\x00\x01\x00\x00")
        self.assertIn(b"SIL OPEN FONT LICENSE", read("sandsped-License.txt"))
        credits = read("Credits.txt").decode("ascii")
        self.assertIn("PLAY", credits)
        self.assertIn("ZEPHTUNE", credits)


class Sounds(unittest.TestCase):
    NAMES = ["CarIdle1.wav", "CarIdle2.wav", "CarIdle3.wav", "CarIdle4.wav", "Rumble.wav", "HitWall.wav",
             "HitCar.wav", "RaceWin.wav", "Press_.wav", "Short_.wav", "On_.wav", "Click_.wav"]

    def test_every_sound_is_16_bit_pcm_mono(self):
        for name in self.NAMES:
            data = read(name)
            self.assertEqual(data[:4], b"RIFF")
            self.assertEqual(data[8:12], b"WAVE")
            fmt_tag, = struct.unpack("<H", data[20:22])
            self.assertEqual(fmt_tag, 1, name)
            (ch, width, rate, comp), x = wav(name)
            self.assertEqual((ch, width, comp), (1, 2, "NONE"), name)
            self.assertGreater(len(x), rate * 0.02, name)
            self.assertGreater(np.abs(x).max(), 0.3, name)
            self.assertLess(np.abs(x).max(), 1.0, name)

    def test_openal_loader_takes_every_sound_as_mono_16_bit(self):
        for name in self.NAMES:
            loaded = alut_load(name)
            self.assertIsNotNone(loaded, name)
            fmt, size, rate = loaded
            self.assertEqual(fmt, 0x1101, name)          # AL_FORMAT_MONO16
            (_, _, wav_rate, _), x = wav(name)
            self.assertEqual((size, rate), (2 * len(x), wav_rate), name)

    def test_loops_join_without_a_click(self):
        for name in ["CarIdle1.wav", "CarIdle2.wav", "CarIdle3.wav", "CarIdle4.wav", "Rumble.wav"]:
            _, x = wav(name)
            steps = np.abs(np.diff(x))
            join = abs(x[0] - x[-1])
            self.assertLessEqual(join, np.percentile(steps, 99.5) + 1e-3, name)

    def test_engine_idles_have_a_low_fundamental(self):
        for name in ["CarIdle1.wav", "CarIdle2.wav", "CarIdle3.wav", "CarIdle4.wav"]:
            (_, _, rate, _), x = wav(name)
            spectrum = np.abs(np.fft.rfft(x - x.mean()))
            freqs = np.fft.rfftfreq(len(x), 1.0 / rate)
            peak = freqs[np.argmax(spectrum)]
            self.assertLess(peak, 80.0, name)        # five times higher is still an engine
            self.assertGreater(peak, 20.0, name)

    def test_one_shots_fade_out(self):
        for name in ["HitWall.wav", "HitCar.wav", "RaceWin.wav", "Press_.wav", "Short_.wav", "On_.wav", "Click_.wav"]:
            _, x = wav(name)
            tail = x[-max(8, len(x) // 50):]
            self.assertLess(np.abs(tail).max(), 0.05, name)


class Music(unittest.TestCase):
    def test_song_decodes_to_a_clean_loop_of_one_to_two_minutes(self):
        data = read("zephtune_red.mp3")
        self.assertTrue(data[:3] == b"ID3" or (data[0] == 0xFF and data[1] & 0xE0 == 0xE0))
        x, rate = mpg123_decode("zephtune_red.mp3")
        self.assertEqual(x.shape[1], 2)
        seconds = len(x) / rate
        self.assertTrue(60.0 <= seconds <= 120.0, seconds)
        # gapless: the decoder drops the encoder's padding, so the loop keeps the song's beat
        self.assertAlmostEqual(seconds, round(seconds), delta=0.03)
        # the level at the end carries on into the start: no fade out or silence at the seam
        mono = x.mean(axis=1)
        block = rate // 4
        end_rms = np.sqrt((mono[-block:] ** 2).mean())
        start_rms = np.sqrt((mono[:block] ** 2).mean())
        self.assertGreater(end_rms, 0.02)
        self.assertGreater(start_rms, 0.02)
        self.assertLess(max(end_rms, start_rms) / min(end_rms, start_rms), 3.0)
        self.assertLess(np.abs(mono[-1] - mono[0]), 0.1)


if __name__ == "__main__":
    if not RESOURCES:
        sys.exit("TARVO_RESOURCES_DIR not set")
    unittest.main()
