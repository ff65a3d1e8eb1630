#!/usr/bin/python3
"""Synthesises the dinosaur enemies' sounds into resources/sounds/enemies/.

They play often during a fight, so they sit below the main effects and are
kept soft and friendly: a cartoon "rawr", padded footsteps and a little huff."""

import os
import sys

import numpy as np

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from soundlib import (RATE, encode_ogg, fade_edges, fft_filter, normalise,
                      seconds, sweep_phase, time_axis)
from effects import attack, decay, noise, place

QUALITY = 4


def glide_points(n, points):
    """Smooth path through (position 0..1, value) points, interpolated on a
    log scale so pitch and formant moves sound even."""
    pos = np.linspace(0.0, 1.0, n)
    xs, ys = zip(*points)
    path = np.interp(pos, xs, np.log(ys))
    # A short moving average rounds off the corners between the points.
    k = seconds(0.04) | 1
    padded = np.concatenate([np.full(k // 2, path[0]), path, np.full(k // 2, path[-1])])
    path = np.convolve(padded, np.ones(k) / k, mode="valid")
    return np.exp(path)


def roar():
    # A small cartoon "rawr": a sawtooth voice shaped by moving vowel formants
    # (r -> aa -> w), pitch up then down, a light growl and a breath of noise.
    n = seconds(0.9)
    t = time_axis(n)
    f0 = glide_points(n, ((0.0, 175.0), (0.32, 255.0), (0.6, 225.0), (1.0, 150.0)))
    vib_depth = 0.025 * np.clip((t - 0.12) / 0.2, 0.0, 1.0)
    f0 = f0 * (1.0 + vib_depth * np.sin(2 * np.pi * 6.5 * t))
    phase = sweep_phase(f0)
    # Formants a little above an adult's so the creature sounds small.
    keys = (0.0, 0.22, 0.62, 1.0)
    formants = (
        (np.interp(np.linspace(0, 1, n), keys, (450.0, 820.0, 800.0, 420.0)), 1.0, 130.0),
        (np.interp(np.linspace(0, 1, n), keys, (1150.0, 1350.0, 1250.0, 850.0)), 0.6, 170.0),
        (np.interp(np.linspace(0, 1, n), keys, (1700.0, 2600.0, 2500.0, 1800.0)), 0.25, 250.0),
    )
    voice = np.zeros(n)
    for k in range(1, 60):
        fk = k * f0
        if np.min(fk) >= RATE * 0.45:
            break
        shape = 0.06 + sum(a / (1.0 + ((fk - fc) / bw) ** 2) for fc, a, bw in formants)
        voice += (shape / k) * np.sin(k * phase) * (fk < RATE * 0.45)
    # The growl is a slow amplitude flutter, strongest in the middle of the call.
    growl = np.sin(np.pi * np.linspace(0.0, 1.0, n)) ** 2
    voice *= 1.0 - 0.28 * growl * (0.5 + 0.5 * np.sin(2 * np.pi * 31.0 * t))
    breath = fft_filter(noise(n, 401), lo=500, hi=2800) * 0.05
    breath *= 0.5 + 0.5 * np.exp(-t / 0.12)
    x = fft_filter(voice + breath, lo=90, hi=4200)
    # Swell into the open "aa", then relax: a call, not a bark.
    swell = np.interp(np.linspace(0.0, 1.0, n), (0.0, 0.3, 0.7, 1.0), (0.5, 1.0, 0.85, 0.6))
    x *= attack(n, 0.06) * swell
    return fade_edges(x, 0.005, 0.32)


def steps():
    # Two soft padded footfalls, evenly spaced so back-to-back plays keep
    # the same walking pace. A low body for weight plus a little mid "pat"
    # so small speakers still carry it.
    def thud(freq, seed):
        n = seconds(0.34)
        phase = sweep_phase(np.linspace(freq, freq * 0.6, n))
        body = np.sin(phase) + 0.5 * np.sin(2.0 * phase) + 0.25 * np.sin(3.0 * phase)
        body *= decay(n, 0.07)
        pat = fft_filter(noise(n, seed), lo=150, hi=900) * decay(n, 0.022) * 0.9
        return fade_edges((body + pat) * attack(n, 0.006), 0.002, 0.08)
    return place(1.2, [(0.02, thud(115.0, 402)), (0.62, thud(104.0, 403) * 0.9)])


def breath():
    # A soft nose huff: band of noise that swells in and fades, with a quick
    # nostril flutter at the start for the snort.
    n = seconds(0.7)
    t = time_axis(n)
    body = fft_filter(noise(n, 406), lo=220, hi=1300)
    air = fft_filter(noise(n, 506), lo=1200, hi=3500) * 0.25
    x = body + air
    flutter = 1.0 + 0.4 * np.sin(2 * np.pi * 26.0 * t) * np.exp(-t / 0.15)
    swell = np.clip(t / 0.16, 0.0, 1.0) ** 2 * np.exp(-np.maximum(t - 0.16, 0.0) / 0.17)
    return fade_edges(x * flutter * swell, 0.005, 0.1)


# name, builder, peak in dBFS, stream serial
ENEMY_SOUNDS = (
    ("roar", roar, -6.0, 4001),
    ("steps", steps, -9.0, 4002),
    ("breath", breath, -9.0, 4003),
)


def main():
    out_dir = sys.argv[1]
    for name, build, peak_db, serial in ENEMY_SOUNDS:
        x = fade_edges(build(), fade_in=0.002, fade_out=0.012)
        # A few milliseconds of silence on each side keep the codec's
        # pre-echo and ringing from leaving the edge samples off zero.
        pad = np.zeros(seconds(0.008))
        x = np.concatenate([pad, normalise(x, peak_db), pad])
        path = os.path.join(out_dir, name + ".ogg")
        encode_ogg(x, path, QUALITY, serial=serial, peak_db=peak_db)
        print("enemy %-6s  %.3f s  %s" % (name, len(x) / RATE, path))


if __name__ == "__main__":
    main()
