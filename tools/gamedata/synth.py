"""Deterministic sound synthesis helpers for the sound and music generators.

Waveforms come from tables filled once with Python's math (the same libm everywhere) and are
read with integer phase arithmetic and linear interpolation, so the samples do not depend on
which vector instructions numpy picks on a given processor. Envelopes use repeated products.
"""
import io
import math
import wave

import numpy as np

TABLE_BITS = 13
TABLE_SIZE = 1 << TABLE_BITS
_SINE = np.array([math.sin(2.0 * math.pi * i / TABLE_SIZE) for i in range(TABLE_SIZE + 1)])


def table_read(table, phase):
    """table (TABLE_SIZE + 1 entries) at phase in cycles (any float array); linear interpolation."""
    pos = (phase - np.floor(phase)) * TABLE_SIZE
    i = pos.astype(np.int64)
    i = np.minimum(i, TABLE_SIZE - 1)
    frac = pos - i
    return table[i] * (1.0 - frac) + table[i + 1] * frac


def sine_at(phase):
    return table_read(_SINE, phase)


def periodic_sine(cycles, length):
    """A sine that makes exactly `cycles` (an integer) cycles over `length` samples, so it loops."""
    n = np.arange(length, dtype=np.int64)
    phase = ((n * int(cycles)) % length).astype(np.float64) / length
    return sine_at(phase)


def phase_from_freq(freq, rate):
    """Running phase in cycles of a signal whose frequency (Hz, array) changes per sample."""
    return np.cumsum(np.asarray(freq, dtype=np.float64) / rate)


def decay(length, seconds_to_silence, rate):
    """Envelope falling by 60 dB over the given time, made by repeated products."""
    factor = math.pow(10.0, -3.0 / (seconds_to_silence * rate))
    env = np.full(length, factor)
    env[0] = 1.0
    return np.cumprod(env)


def attack_release(length, attack, release, rate):
    """Linear rise over `attack` seconds and linear fall over the last `release` seconds."""
    env = np.ones(length)
    a = min(length, max(1, int(attack * rate)))
    r = min(length, max(1, int(release * rate)))
    env[:a] *= np.arange(a) / a
    env[length - r:] *= np.arange(r, 0, -1) / r
    return env


def lowpass(x, amount):
    """One-pole low-pass (amount 0..1, larger is brighter), sample by sample."""
    out = np.empty_like(x)
    y = 0.0
    a = float(amount)
    for i, v in enumerate(x.tolist()):
        y += a * (v - y)
        out[i] = y
    return out


def circular_smooth(x, width):
    """Moving average that wraps around, so a looping signal stays seamless."""
    acc = np.zeros_like(x)
    for k in range(width):
        acc += np.roll(x, k)
    return acc / width


def noise(length, gen):
    return gen.random(length) * 2.0 - 1.0


def normalise(x, peak=0.9):
    top = float(np.max(np.abs(x)))
    return x * (peak / top) if top > 0 else x


def to_pcm16(x):
    """Float samples in [-1, 1] (shape (n,) or (n, channels)) to little-endian 16-bit bytes."""
    return np.round(np.clip(x, -1.0, 1.0) * 32767.0).astype("<i2").tobytes()


def wav_bytes(x, rate):
    """A 16-bit PCM WAV file in memory."""
    channels = 1 if x.ndim == 1 else x.shape[1]
    buf = io.BytesIO()
    with wave.open(buf, "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(to_pcm16(x))
    return buf.getvalue()


def read_wav(data):
    """(samples as floats, rate, channels) from WAV bytes, for checks."""
    with wave.open(io.BytesIO(data), "rb") as w:
        frames = w.readframes(w.getnframes())
        ch, width, rate = w.getnchannels(), w.getsampwidth(), w.getframerate()
    assert width == 2
    x = np.frombuffer(frames, dtype="<i2").astype(np.float64) / 32767.0
    return (x if ch == 1 else x.reshape(-1, ch)), rate, ch


