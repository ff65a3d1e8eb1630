#!/usr/bin/python3
"""Checks the generated sounds: format (Vorbis, 22050 Hz, mono), peak level,
length limits and, for the music, that the loop point is continuous.
Prints one line per file and exits non-zero on any failure."""

import glob
import os
import subprocess
import sys

import numpy as np

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from soundlib import RATE, decode_ogg

EFFECT_IDS = (1, 3, 4, 6, 7, 9, 10, 11, 12, 13, 14, 15)
VOICE_CLIPS = ("1", "2", "3", "4", "6", "7", "8", "boss")
# name, peak in dBFS, shortest and longest length in seconds
ENEMY_SOUNDS = (("roar", -6.0, 0.8, 1.05), ("steps", -9.0, 1.1, 1.3),
                ("breath", -9.0, 0.6, 0.8))


def soxi(path, flag):
    return subprocess.run(["soxi", flag, path], check=True,
                          capture_output=True, text=True).stdout.strip()


def db(v):
    return 20.0 * np.log10(max(v, 1e-12))


def main():
    root = sys.argv[1]
    failures = []

    def check(path, peak_db, tol, max_len=None, min_len=None, loop=False):
        if not os.path.exists(path):
            failures.append(path + ": missing")
            return
        kind, rate, chans = soxi(path, "-t"), int(soxi(path, "-r")), int(soxi(path, "-c"))
        x = decode_ogg(path)
        length = len(x) / RATE
        peak = db(np.max(np.abs(x)))
        line = "%-34s %s %d Hz %d ch %7.3f s peak %6.2f dBFS" % (
            os.path.relpath(path, root), kind, rate, chans, length, peak)
        problems = []
        if kind != "vorbis" or rate != RATE or chans != 1:
            problems.append("format")
        if abs(peak - peak_db) > tol:
            problems.append("peak")
        if max_len is not None and length > max_len:
            problems.append("too long")
        if min_len is not None and length < min_len:
            problems.append("too short")
        if loop:
            # The jump across the seam should look like any other step
            # between neighbouring samples of the tune.
            steps = np.abs(np.diff(x))
            seam = abs(x[0] - x[-1])
            line += "  seam step %.4f (median step %.4f, p99 %.4f)" % (
                seam, np.median(steps), np.percentile(steps, 99))
            if seam > np.percentile(steps, 99):
                problems.append("seam")
        else:
            edge = max(abs(x[0]), abs(x[-1]))
            line += "  edge %.4f" % edge
            if edge > 0.005:
                problems.append("edge")
        if problems:
            line += "  FAIL " + ",".join(problems)
            failures.append(path + ": " + ",".join(problems))
        print(line)

    for n in EFFECT_IDS:
        max_len = 0.25 if n == 12 else 1.6
        check(os.path.join(root, "effects", "%d.ogg" % n), -3.0, 0.5, max_len=max_len)
    for name, peak_db, min_len, max_len in ENEMY_SOUNDS:
        check(os.path.join(root, "enemies", name + ".ogg"), peak_db, 0.5,
              max_len=max_len, min_len=min_len)
    for name in ("menu", "battle"):
        check(os.path.join(root, "music", name + ".ogg"), -6.0, 0.5, min_len=30.0, loop=True)
    for lang in range(26):
        for clip in VOICE_CLIPS:
            check(os.path.join(root, "voices", str(lang), clip + ".ogg"), -3.0, 0.5,
                  max_len=4.0, min_len=0.3)

    total = sum(os.path.getsize(p) for p in glob.glob(os.path.join(root, "**", "*"),
                                                      recursive=True) if os.path.isfile(p))
    print("total size %.2f MB" % (total / 1e6))
    if total > 6e6:
        failures.append("total size over 6 MB")
    if failures:
        print("%d problem(s)" % len(failures))
        sys.exit(1)
    print("all sounds ok")


if __name__ == "__main__":
    main()
