#!/usr/bin/python3
"""Checks the built fonts in resources/fonts/ and draws samples to look at.

  verify_fonts.py [--fonts DIR] [--png DIR] [--texts DIR] [--no-render]

- every output loads with fontTools, all glyphs decompile, component
  references resolve, line metrics equal the base font's, and the names
  avoid the originals' Reserved Font Names;
- the cmap covers a sample in each of the 26 interface languages (Thai with
  the Thai font, Arabic after FriBidi shaping), every presentation form that
  FriBidi produces for the Arabic letters, and all KS X 1001 Hangul;
- with --texts, every character of the language files under DIR is covered
  by the font its language uses;
- unless --no-render, the samples are drawn with SDL_ttf (render_check.c,
  built here with cc) and with ImageMagick into PNGs under --png.

Exits non-zero when a check fails.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

from fontTools.ttLib import TTFont

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
sys.dont_write_bytecode = True  # keep the tools folder clean
sys.path.insert(0, HERE)
import build_fonts  # noqa: E402

SIGNS = "0123456789 + − × ÷ = ? < > ! . , : ; % ( ) / - – « » “ ” ' \""

# One line per interface language, keyed by its internal name. The names
# shown for Russian and Greek start with a Latin P and E on purpose.
SAMPLES = {
    "Engleski": "English: Level 12. Play again? Well done!",
    "Francuski": "Français : Niveau 3. Réessayer ? Élève, garçon, cœur, « à bientôt », où, naïf, Noël, ŒÆŸÙÛ",
    "Spanski": "Español: Nivel 5. ¿Jugar otra vez? ¡Muy bien! niño, año, corazón, pingüino, Ñ",
    "Ruski": "Pусский: Уровень 7. Начать снова? Ёжик съел щавель. ЁЖЩЪЫЭЮЯ",
    "Nemacki": "Deutsch: Stufe 4. Nochmal spielen? Größe, Übung, Ärger, Öl, süß, ẞ",
    "Portugalski": "Português: Nível 2. Jogar de novo? ação, coração, você, à, Ã, Õ, Ç",
    "Arapski": "العربية: المستوى ٣، ابدأ من جديد؟ أحسنت! لا إله ٠١٢٣٤٥٦٧٨٩ 12",
    "Holandski": "Nederlands: Niveau 6. Opnieuw spelen? ijsje, één, geïnteresseerd, café",
    "Srpski": "Srpski: Nivo 8. Igraj ponovo? Čačak, ćuprija, đak, žaba, šuma, ĐŽŠČĆ",
    "Hrvatski": "Hrvatski: Razina 9. Igraj ponovno? čćđšž ČĆĐŠŽ dž",
    "Malezijski": "Melayu: Tahap 10. Main semula? Syabas! Betul, salah.",
    "Turski": "Türk: Seviye 11. Tekrar oyna? Işık, şeker, çocuk, göz, üzüm, İĞŞÇÖÜ ğı",
    "Italijanski": "Italiano: Livello 12. Gioca ancora? perché, città, più, così, È",
    "Indonezanski": "Indonesia: Tingkat 13. Main lagi? Hebat! Benar, salah.",
    "Vijetnamski": "Việt: Việt Nam, Cấp độ 14. Chơi lại? Tiếng Việt, ỨNG DỤNG ĐƠN GIẢN, Ặ Ẫ Ỗ Ữ Ự Ỹ Ẩ ẫ ỷ",
    "Grcki": "Eλληνικά: Επίπεδο 15. Παίξε ξανά; ΑΒΓΔΖΗΘΛΞΠΣΦΨΩ άέήίόύώϊϋΐΰς ;",
    "Danski": "Danske: Niveau 16. Spil igen? Æble, øl, år, ÆØÅ",
    "Bugarski": "Български: Ниво 17. Играй отново? Щастие, ъгъл, ЮЯ, ѝ",
    "Ceski": "Čeština: Úroveň 18. Hrát znovu? Příliš žluťoučký kůň úpěl ďábelské ódy. ĚŠČŘŽÝŮŇŤĎ",
    "Finski": "Suomi: Taso 19. Pelaa uudelleen? Hyvä, äiti, öljy, ÄÖÅ",
    "Korejski": "한국어: 레벨 다시 시작, 잘했어요! 정답 오답 설정 음악 소리 언어 보스 일시 정지 계속하기 쉬움 보통 어려움 ㄱㅎㅏ",
    "Norveski": "Norsk: Nivå 21. Spill igjen? Blåbær, ØÆÅ",
    "Rumunski": "Română: Nivelul 22. Joacă din nou? ș ț Ș Ț ă â î Ă Â Î ş ţ",
    "Svedski": "Svenska: Nivå 23. Spela igen? Räksmörgås, ÅÄÖ",
    "Poljski": "Polski: Poziom 24. Zagraj ponownie? Zażółć gęślą jaźń. ĄĆĘŁŃÓŚŹŻ",
    "Tajlandski": "ภาษาไทย: ระดับ 25 เล่นอีกครั้ง? เริ่มใหม่ ถูกต้อง น้ำ ที่ ปู่ กิ๊ก ฤๅษี",
}
THAI_SIGNS = "0123456789 + − × x ÷ = ? < > ! . , : % ( ) / -"

# Letters FriBidi shapes: the basic Arabic letters and the common extra ones.
ARABIC_LETTERS = (list(range(0x0621, 0x063B)) + list(range(0x0641, 0x064B)) +
                  [0x0671, 0x067E, 0x0686, 0x0698, 0x06A4, 0x06A9, 0x06AF,
                   0x06CC])
BEH = "\u0628"

failures = []


def fail(msg):
    failures.append(msg)
    print("FAIL:", msg)


def shape(text):
    import pyfribidi
    return pyfribidi.log2vis(text, pyfribidi.RTL).replace("\ufeff", "")


def covered(font, text, label):
    cmap = font.getBestCmap()
    missing = sorted({c for c in text if ord(c) not in cmap and c not in "\n\t"})
    if missing:
        fail("%s: missing %s" % (label, " ".join("U+%04X" % ord(c) for c in missing)))
    return not missing


def check_structure(path, base_path):
    font = TTFont(path)
    base = TTFont(base_path, lazy=True)
    glyf = font["glyf"]
    order = set(font.getGlyphOrder())
    for name in font.getGlyphOrder():
        g = glyf[name]
        if g.isComposite():
            for c in g.components:
                if c.glyphName not in order:
                    fail("%s: %s uses missing %s" % (path, name, c.glyphName))
    if build_fonts.line_metrics(font) != build_fonts.line_metrics(base):
        fail("%s: line metrics differ from %s" % (path, base_path))
    n = font["name"]
    for nid in (1, 4, 6, 16):
        text = n.getDebugName(nid) or ""
        for rfn in build_fonts.RESERVED_NAMES:
            if rfn.lower() in text.lower():
                fail("%s: name %d %r uses %s" % (path, nid, text, rfn))
    h, o = font["hhea"], font["OS/2"]
    print("%s: %d bytes, %d glyphs, %d characters, upem %d" % (
        os.path.basename(path), os.path.getsize(path), font["maxp"].numGlyphs,
        len(font.getBestCmap()), font["head"].unitsPerEm))
    print("  names: %r / %r / %r" % (n.getDebugName(1), n.getDebugName(4), n.getDebugName(6)))
    print("  description: %s" % n.getDebugName(10))
    print("  line metrics hhea %d/%d/%d typo %d/%d/%d win %d/%d (as %s)" % (
        h.ascent, h.descent, h.lineGap, o.sTypoAscender, o.sTypoDescender,
        o.sTypoLineGap, o.usWinAscent, o.usWinDescent, os.path.basename(base_path)))
    print("  tables: %s" % " ".join(sorted(font.keys())))
    return font


def check_arabic_forms(font):
    produced = set()
    for cp in ARABIC_LETTERS:
        ch = chr(cp)
        for text in (ch, ch + BEH, BEH + ch, BEH + ch + BEH, "\u0644" + ch):
            produced.update(shape(text))
    produced.discard(" ")
    ok = covered(font, "".join(sorted(produced)), "FriBidi's Arabic forms")
    print("FriBidi forms of %d Arabic letters: %d characters, %s" % (
        len(ARABIC_LETTERS), len(produced), "all covered" if ok else "NOT covered"))


def language_texts(root):
    """(internal name, text) for each language file under root."""
    names = sorted(SAMPLES, key=len, reverse=True)
    for dirpath, _, files in os.walk(root):
        for f in sorted(files):
            lang = next((n for n in names if f.startswith(n)), None)
            if lang is None:
                continue
            path = os.path.join(dirpath, f)
            with open(path, encoding="utf-8-sig") as fh:
                raw = fh.read()
            try:
                text = "".join(ET.fromstring(raw).itertext())
            except ET.ParseError:
                text = raw
            yield lang, path, text


def render(fonts, png_dir):
    if shutil.which("cc") is None:
        fail("no C compiler for the SDL_ttf render check")
        return
    os.makedirs(png_dir, exist_ok=True)
    tmp = tempfile.mkdtemp()
    exe = os.path.join(tmp, "render_check")
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "SDL2_ttf", "fribidi"],
                           capture_output=True, text=True, check=True).stdout.split()
    subprocess.run(["cc", "-O1", "-o", exe, os.path.join(HERE, "render_check.c")] + flags,
                   check=True)
    sans, thai = fonts["Regular"], fonts["Thai"]
    latin = [SAMPLES[k] for k in SAMPLES if k not in ("Arapski", "Korejski", "Tajlandski")]
    jobs = [
        ("sans-latin", sans, [], latin[:13]),
        ("sans-latin2", sans, [], latin[13:] + [SIGNS]),
        ("sans-mixed", sans, [], ["Level 3 레벨 다시 시작 Việt Cấp độ ẪỖ",
                                  "Hxg 한국어 Eλληνικά Pусский 7 × 8 = 56"]),
        ("sans-korean", sans, [], [SAMPLES["Korejski"], "레벨 다시 시작 123 Abc"]),
        ("sans-arabic", sans, ["--arabic"], [SAMPLES["Arapski"], "العربية",
                                             "مرحبا Hxg ١٢٣", "يَلْعَبُ الأَطْفَالُ"]),
        ("thai", thai, ["--script", "Thai"], [SAMPLES["Tajlandski"], THAI_SIGNS]),
        ("thai-default-script", thai, [], [SAMPLES["Tajlandski"]]),
    ]
    if "Bold" in fonts:
        jobs.append(("sans-bold", fonts["Bold"], [], ["Bold: Việt Cấp độ 레벨 다시 시작 7 × 8"]))
        jobs.append(("sans-bold-arabic", fonts["Bold"], ["--arabic"], [SAMPLES["Arapski"]]))
    for name, font, opts, lines in jobs:
        bmp = os.path.join(tmp, name + ".bmp")
        png = os.path.join(png_dir, name + ".png")
        r = subprocess.run([exe, font, "40", bmp] + opts + lines, capture_output=True, text=True)
        sys.stdout.write(r.stdout)
        if r.returncode != 0:
            fail("render %s: %s" % (name, r.stderr.strip()))
            continue
        subprocess.run(["convert", bmp, png], check=True)
        print("  ->", png)
    if shutil.which("convert"):
        for name, font, text in (("im-sans", sans, "Việt Cấp độ 레벨 다시 시작 7×8÷2"),
                                 ("im-arabic", sans, shape(SAMPLES["Arapski"])),
                                 ("im-thai", thai, SAMPLES["Tajlandski"])):
            png = os.path.join(png_dir, name + ".png")
            subprocess.run(["convert", "-background", "white", "-font", font,
                            "-pointsize", "40", "label:" + text, png], check=True)
            print("  ->", png)
    shutil.rmtree(tmp)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--fonts", default=build_fonts.DEFAULT_OUT)
    ap.add_argument("--png", default=os.path.join(tempfile.gettempdir(), "zbirko-font-check"))
    ap.add_argument("--texts", help="folder of language files to check")
    ap.add_argument("--no-render", action="store_true")
    args = ap.parse_args()

    paths = {"Regular": os.path.join(args.fonts, "ZbirkoSans-Regular.ttf"),
             "Bold": os.path.join(args.fonts, "ZbirkoSans-Bold.ttf"),
             "Thai": os.path.join(args.fonts, "ZbirkoThai-Regular.ttf")}
    bases = {"Regular": build_fonts.SOURCES["Regular"]["andika"],
             "Bold": build_fonts.SOURCES["Bold"]["andika"],
             "Thai": build_fonts.THAI_SOURCE}
    if not os.path.exists(paths["Bold"]):
        del paths["Bold"]
    fonts = {k: check_structure(p, bases[k]) for k, p in paths.items()}
    for lic in ("OFL-Andika.txt", "OFL-NotoSans.txt", "OFL-NotoSansArabic.txt", "OFL-Nanum.txt",
                "OFL-NotoLoopedThai.txt", "README.md"):
        if not os.path.exists(os.path.join(args.fonts, lic)):
            fail("missing " + lic)

    for style in [s for s in ("Regular", "Bold") if s in fonts]:
        font = fonts[style]
        n_ok = 0
        for lang, text in SAMPLES.items():
            if lang == "Tajlandski":
                continue
            if lang == "Arapski":
                text = shape(text)
            n_ok += covered(font, text + SIGNS, "%s %s" % (style, lang))
        print("%s: %d of 25 language samples covered" % (style, n_ok))
        check_arabic_forms(font)
        hangul = build_fonts.ks_x_1001_hangul()
        ok = covered(font, "".join(map(chr, hangul)), style + " KS X 1001 Hangul")
        print("%s: %d KS X 1001 syllables %s" % (style, len(hangul), "covered" if ok else "NOT covered"))
    ok = covered(fonts["Thai"], SAMPLES["Tajlandski"] + THAI_SIGNS, "Thai")
    print("Thai: sample and signs %s" % ("covered" if ok else "NOT covered"))

    if args.texts:
        count = 0
        for lang, path, text in language_texts(args.texts):
            count += 1
            if lang == "Tajlandski":
                covered(fonts["Thai"], text, path)
            else:
                covered(fonts["Regular"], shape(text) if lang == "Arapski" else text, path)
        print("%d language files checked under %s" % (count, args.texts))

    if not args.no_render:
        render(paths, args.png)

    print("all checks passed" if not failures else "%d checks failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
