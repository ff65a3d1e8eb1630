#!/usr/bin/python3
"""Places zero-width spaces (U+200B) between the words of the Thai language files, so the game
can break Thai lines at word boundaries: Thai writes no spaces between words, and a line
breaker that breaks only at spaces shrinks a whole description onto one line.

Words are found with libthai's dictionary (Debian's libthai0 and libthai-data), called through
ctypes. Only runs of more than LONG_RUN code points are broken: short labels stay whole. The
heroes' and bosses' names (the description file's second half) and the loanwords in KEEP are
never broken inside. Running it again gives the same files; the text checker
(tools/texts/check_texts.cpp) refuses a long Thai run without break points.

    tools/texts/thai_breaks.py            rewrites the Thai files in place
    tools/texts/thai_breaks.py --check    exits 1 if a file would change
"""

import ctypes
import ctypes.util
import os
import re
import sys

BREAK = "\u200b"
LONG_RUN = 12
FILES = ("Lokalizacija/Interfejs/TajlandskiInterfejs.xml",
         "Lokalizacija/OpisLikova/TajlandskiInfo.xml")
NAMES_FROM = 14  # the description file's positions 14 on are the names
# Loanwords the dictionary does not know and would split at a wrong syllable, and words it
# would split so that a line could end in the middle of their meaning.
KEEP = ("ไทรเซอราทอปส์", "แองคิโลซอรัส", "สเตโกซอรัส", "แร็พเตอร์", "ไดโนเสาร์", "แมมมอธ",
        "อินเทอร์เน็ต", "คณิตศาสตร์", "ใจร้าย", "ขนนก", "ผจญภัย")

TEXT = re.compile(r"(<Tekst>)(.*?)(</Tekst>)")


def thai(c):
    return "\u0e00" <= c <= "\u0e7f"


class Breaker:
    def __init__(self):
        name = ctypes.util.find_library("thai") or "libthai.so.0"
        try:
            lib = ctypes.CDLL(name)
        except OSError:
            sys.exit("libthai is missing: apt-get install libthai0 libthai-data")
        lib.th_brk_new.restype = ctypes.c_void_p
        lib.th_brk_new.argtypes = [ctypes.c_char_p]
        lib.th_brk_delete.argtypes = [ctypes.c_void_p]
        lib.th_brk_wc_find_breaks.restype = ctypes.c_int
        lib.th_brk_wc_find_breaks.argtypes = [ctypes.c_void_p, ctypes.c_wchar_p,
                                              ctypes.POINTER(ctypes.c_int), ctypes.c_size_t]
        self.lib = lib
        self.brk = lib.th_brk_new(None)
        if not self.brk:
            sys.exit("libthai found no dictionary: apt-get install libthai-data")

    def breaks(self, s):
        """Positions inside `s` where libthai puts a word boundary."""
        pos = (ctypes.c_int * (len(s) + 1))()
        n = self.lib.th_brk_wc_find_breaks(self.brk, s, pos, len(s) + 1)
        return {pos[i] for i in range(n) if 0 < pos[i] < len(s)}


def kept_spans(run, keep):
    """Spans of `run` covered by kept words, longest first, not overlapping."""
    spans = []
    for word in sorted(keep, key=len, reverse=True):
        start = run.find(word)
        while start >= 0:
            end = start + len(word)
            if all(end <= a or start >= b for a, b in spans):
                spans.append((start, end))
            start = run.find(word, end)
    return sorted(spans)


def break_run(run, breaker, keep):
    """`run` with break points between its words: kept words are single words."""
    points = set()
    pos = 0
    for start, end in kept_spans(run, keep) + [(len(run), len(run))]:
        piece = run[pos:start]
        points |= {pos + p for p in breaker.breaks(piece)}
        points |= {start, end}
        pos = end
    points = {p for p in points if 0 < p < len(run) and thai(run[p - 1]) and thai(run[p])}
    # No break before a repetition mark or a combining mark.
    points = {p for p in points if run[p] != "\u0e46" and not ("\u0e31" <= run[p] <= "\u0e3a")
              and not ("\u0e47" <= run[p] <= "\u0e4e")}
    return "".join((BREAK if i in points else "") + c for i, c in enumerate(run))


def break_text(text, breaker, keep):
    text = text.replace(BREAK, "")
    out, i = [], 0
    while i < len(text):
        if not thai(text[i]):
            out.append(text[i])
            i += 1
            continue
        j = i
        while j < len(text) and thai(text[j]):
            j += 1
        run = text[i:j]
        out.append(break_run(run, breaker, keep) if len(run) > LONG_RUN else run)
        i = j
    return "".join(out)


def names(path):
    with open(path, encoding="utf-8") as f:
        texts = [m.group(2).replace(BREAK, "") for m in TEXT.finditer(f.read())]
    return [t for t in texts[NAMES_FROM:] if t]


def main():
    check = "--check" in sys.argv[1:]
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources")
    breaker = Breaker()
    keep = set(KEEP) | set(names(os.path.join(root, FILES[1])))
    changed = []
    for rel in FILES:
        path = os.path.join(root, rel)
        with open(path, encoding="utf-8", newline="") as f:
            old = f.read()
        new = TEXT.sub(lambda m: m.group(1) + break_text(m.group(2), breaker, keep) + m.group(3), old)
        if new != old:
            changed.append(rel)
            if not check:
                with open(path, "w", encoding="utf-8", newline="") as f:
                    f.write(new)
    for rel in changed:
        print(("would change " if check else "broke lines in ") + rel)
    breaker.lib.th_brk_delete(breaker.brk)
    sys.exit(1 if check and changed else 0)


if __name__ == "__main__":
    main()
