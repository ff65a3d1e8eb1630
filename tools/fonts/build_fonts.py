#!/usr/bin/python3
"""Builds the game's two fonts and their licence files into resources/fonts/.

ZbirkoSans-Regular.ttf, ZbirkoSans-Bold.ttf
    Andika (Latin, Cyrillic, Vietnamese) with the Greek letters of Noto Sans,
    the Arabic presentation forms of Noto Sans Arabic and the 2,350 KS X 1001
    Hangul syllables (plus compatibility jamo) of NanumSquareRound added.
ZbirkoThai-Regular.ttf
    Noto Looped Thai with the ASCII characters and math signs it lacks taken
    from Andika.

SDL_ttf has no font fallback, so each label's font must cover its whole text.
The game shapes Arabic itself (FriBidi) into presentation forms drawn left to
right, so the added Arabic needs no substitutions; its mark attachment
(harakat over their letters) is carried over into the 'mark' and 'mkmk'
features, which HarfBuzz applies in either direction. Andika keeps its own
GSUB/GPOS; Noto Looped Thai keeps its Thai shaping tables.

Sources are Debian packages (fonts-sil-andika, fonts-noto-core,
fonts-noto-extra, fonts-nanum, fonts-nanum-extra);
run with /usr/bin/python3 so Debian's python3-fonttools is used. The output
is byte-for-byte the same for the same package versions.
"""

import argparse
import copy
import io
import os
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables import otBase, otTables

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
DEFAULT_OUT = os.path.join(REPO, "resources", "fonts")

ANDIKA_DIR = "/usr/share/fonts/truetype/andika"
NOTO_DIR = "/usr/share/fonts/truetype/noto"
NANUM_DIR = "/usr/share/fonts/truetype/nanum"

# Stems: Andika Regular 0.110 em, Bold 0.156. Noto Sans Medium (0.106) and
# Bold (0.149) match them. NanumSquareRound Regular (0.072) is lighter, as
# dense Hangul is best; its Bold (0.099) would look regular next to Andika
# Bold, so the bold face takes ExtraBold (0.126).
SOURCES = {
    "Regular": {
        "andika": os.path.join(ANDIKA_DIR, "Andika-Regular.ttf"),
        "greek": os.path.join(NOTO_DIR, "NotoSans-Medium.ttf"),
        "arabic": os.path.join(NOTO_DIR, "NotoSansArabic-Regular.ttf"),
        "hangul": os.path.join(NANUM_DIR, "NanumSquareRoundR.ttf"),
    },
    "Bold": {
        "andika": os.path.join(ANDIKA_DIR, "Andika-Bold.ttf"),
        "greek": os.path.join(NOTO_DIR, "NotoSans-Bold.ttf"),
        "arabic": os.path.join(NOTO_DIR, "NotoSansArabic-Bold.ttf"),
        "hangul": os.path.join(NANUM_DIR, "NanumSquareRoundEB.ttf"),
    },
}
THAI_SOURCE = os.path.join(NOTO_DIR, "NotoLoopedThai-Regular.ttf")

PACKAGES = ("fonts-sil-andika fonts-noto-core fonts-noto-extra fonts-nanum "
            "fonts-nanum-extra python3-fonttools")
NOTO_COPYRIGHT = "/usr/share/doc/fonts-noto-core/copyright"
LICENCES = [
    # (output file, Debian copyright file, font files whose notices head it)
    ("OFL-Andika.txt", "/usr/share/doc/fonts-sil-andika/copyright",
     [SOURCES["Regular"]["andika"], SOURCES["Bold"]["andika"]]),
    ("OFL-NotoSans.txt", NOTO_COPYRIGHT,
     [SOURCES["Regular"]["greek"], SOURCES["Bold"]["greek"]]),
    ("OFL-NotoSansArabic.txt", NOTO_COPYRIGHT,
     [SOURCES["Regular"]["arabic"], SOURCES["Bold"]["arabic"]]),
    ("OFL-Nanum.txt", "/usr/share/doc/fonts-nanum/copyright",
     [SOURCES["Regular"]["hangul"], SOURCES["Bold"]["hangul"]]),
    ("OFL-NotoLoopedThai.txt", NOTO_COPYRIGHT, [THAI_SOURCE]),
]

# Reserved Font Names of the originals (from their licence texts: "Andika",
# "SIL"; "Nanum" and its family names) and their trademarks ("Noto"); none
# may appear in the names of the modified fonts.
RESERVED_NAMES = ["Andika", "SIL", "Nanum", "Naver", "Noto"]

VERSION = "1.000"
VENDOR = "NONE"

# Scale on top of the em ratio. Noto Sans, Noto Sans Arabic and
# NanumSquareRound put capitals and digits at 0.714-0.719 em, Andika at
# 0.713 em, so the em ratio alone matches capitals. Noto Sans' x-height
# (0.54 em) is above Andika's (0.50), so Greek comes down a little; Arabic's
# letter bodies are short next to Andika's lower case, so they go up.
GREEK_SIZE = 0.96
ARABIC_SIZE = 1.10
HANGUL_SIZE = 1.00
# Andika's cap height (1460/2048) onto Noto Looped Thai's (714/1000).
THAI_LATIN_SIZE = (714 / 1000) / (1460 / 2048)

GREEK = list(range(0x0370, 0x0400))
ARABIC = (list(range(0x0600, 0x0700)) + list(range(0xFB50, 0xFE00)) +
          list(range(0xFE70, 0xFF00)))
HANGUL_JAMO = list(range(0x3131, 0x318F))
# What the Thai font borrows from Andika when it lacks it.
THAI_LATIN = list(range(0x21, 0x7F)) + [
    0x00A0, 0x00B0, 0x00B1, 0x00B7, 0x00D7, 0x00F7, 0x2013, 0x2014, 0x2018,
    0x2019, 0x201C, 0x201D, 0x2026, 0x2212, 0x2260, 0x2264, 0x2265]

# Andika's layout features that HarfBuzz applies by default; its stylistic
# sets and character variants need a request the game never makes.
DEFAULT_FEATURES = ["ccmp", "locl", "liga", "clig", "calt", "rlig", "kern",
                    "mark", "mkmk", "rvrn"]


def ks_x_1001_hangul():
    """The 2,350 Hangul syllables of KS X 1001, from the euc-kr codec."""
    out = set()
    for lead in range(0xB0, 0xC9):
        for trail in range(0xA1, 0xFF):
            try:
                ch = bytes([lead, trail]).decode("euc-kr")
            except UnicodeDecodeError:
                continue
            if len(ch) == 1 and 0xAC00 <= ord(ch) <= 0xD7A3:
                out.add(ord(ch))
    return sorted(out)


def load(file):
    font = TTFont(file, lazy=False, recalcTimestamp=False)
    for tag in font.keys():
        font[tag]  # decompile every table before the glyph order changes
    return font


def reload(font):
    buf = io.BytesIO()
    font.save(buf)
    buf.seek(0)
    return load(buf)


def subset_font(path, unicodes, features, keep_hinting):
    """path's font cut down to unicodes and the glyphs and lookups that
    features reach from them."""
    font = TTFont(path, recalcTimestamp=False)
    opts = subset.Options()
    opts.layout_features = features
    opts.name_IDs = ["*"]
    opts.name_languages = ["*"]
    opts.notdef_outline = True
    opts.glyph_names = True
    opts.hinting = keep_hinting
    opts.recalc_timestamp = False
    opts.prune_unicode_ranges = False
    opts.drop_tables += ["Silt", "DSIG"]
    sub = subset.Subsetter(opts)
    sub.populate(unicodes=unicodes)
    sub.subset(font)
    return reload(font)


def glyph_closure(font, names):
    """names plus every glyph they use as a component."""
    glyf = font["glyf"]
    seen = set()
    todo = list(names)
    while todo:
        name = todo.pop()
        if name not in seen:
            seen.add(name)
            g = glyf[name]
            if g.isComposite():
                todo.extend(c.glyphName for c in g.components)
    return seen


def walk(obj, visit):
    """Calls visit on every OpenType table object under obj."""
    if isinstance(obj, list):
        for item in obj:
            walk(item, visit)
    elif isinstance(obj, (otBase.BaseTable, otBase.FormatSwitchingBaseTable)):
        visit(obj)
        for value in list(vars(obj).values()):
            walk(value, visit)


class Importer:
    """Copies glyphs from other fonts into one font, scaled.

    Copied glyphs lose their TrueType instructions: those call functions of
    their own font's fpgm, which the target does not have. They are appended
    in their source order, so the source's coverage tables stay sorted by
    glyph id when they are carried over."""

    def __init__(self, dst):
        self.dst = dst
        self.order = list(dst.getGlyphOrder())
        self.names = set(self.order)
        gdef = dst["GDEF"].table if "GDEF" in dst else None
        self.classes = (gdef.GlyphClassDef.classDefs
                        if gdef is not None and gdef.GlyphClassDef else None)

    def add(self, src, codepoints, scale, suffix):
        """Maps the codepoints that src has to copies of its glyphs.

        Returns (codepoints added, source name -> new name)."""
        src_cmap = src.getBestCmap()
        wanted = {cp: src_cmap[cp] for cp in codepoints if cp in src_cmap}
        closure = glyph_closure(src, set(wanted.values()))
        closure = [n for n in src.getGlyphOrder() if n in closure]
        rename = {}
        for name in closure:
            new = name
            while new in self.names:
                new = new + "." + suffix
            rename[name] = new
            self.names.add(new)

        sglyf, shmtx = src["glyf"], src["hmtx"]
        dglyf, dhmtx = self.dst["glyf"], self.dst["hmtx"]
        src_classes = None
        if "GDEF" in src and src["GDEF"].table.GlyphClassDef:
            src_classes = src["GDEF"].table.GlyphClassDef.classDefs
        reached = set(wanted.values())
        for name in closure:
            g = copy.deepcopy(sglyf[name])
            if g.isComposite():
                for c in g.components:
                    c.glyphName = rename[c.glyphName]
                    c.x = round(c.x * scale)
                    c.y = round(c.y * scale)
            elif g.numberOfContours > 0:
                g.coordinates.scale((scale, scale))
                g.coordinates.toInt()
            g.removeHinting()
            new = rename[name]
            dglyf.glyphs[new] = g
            self.order.append(new)
            dhmtx.metrics[new] = (round(shmtx[name][0] * scale), 0)
            if self.classes is not None:
                if src_classes is not None and name in src_classes:
                    self.classes[new] = src_classes[name]
                elif name in reached:
                    self.classes[new] = 1  # base glyph

        self.dst.setGlyphOrder(self.order)
        dglyf.glyphOrder = self.order
        for name in closure:
            new = rename[name]
            g = dglyf[new]
            g.recalcBounds(dglyf)
            dhmtx.metrics[new] = (dhmtx.metrics[new][0], getattr(g, "xMin", 0))

        for table in self.dst["cmap"].tables:
            if table.isUnicode():
                for cp, name in wanted.items():
                    if table.format != 4 or cp <= 0xFFFF:
                        table.cmap[cp] = rename[name]
        return sorted(wanted), rename


def merge_marks(dst, src, rename, scale):
    """Appends src's 'mark' and 'mkmk' lookups to dst's features of the same
    tags, in every script of dst, with glyphs renamed and anchors scaled."""
    sgpos, dgpos = src["GPOS"].table, dst["GPOS"].table
    sgdef, dgdef = src["GDEF"].table, dst["GDEF"].table

    set_base = 0
    if sgdef.MarkGlyphSetsDef:
        if dgdef.MarkGlyphSetsDef is None:
            dgdef.MarkGlyphSetsDef = otTables.MarkGlyphSetsDef()
            dgdef.MarkGlyphSetsDef.MarkSetTableFormat = 1
            dgdef.MarkGlyphSetsDef.Coverage = []
            dgdef.Version = 0x00010002
        sets = dgdef.MarkGlyphSetsDef
        set_base = len(sets.Coverage)
        for cov in sgdef.MarkGlyphSetsDef.Coverage:
            new = otTables.Coverage()
            new.glyphs = [rename[g] for g in cov.glyphs]
            sets.Coverage.append(new)
        sets.MarkSetCount = len(sets.Coverage)

    def adapt(obj):
        if isinstance(obj, otTables.Coverage):
            obj.glyphs = [rename[g] for g in obj.glyphs]
        elif isinstance(obj, otTables.Anchor):
            obj.XCoordinate = round(obj.XCoordinate * scale)
            obj.YCoordinate = round(obj.YCoordinate * scale)
            if obj.Format == 3:  # device deltas belong to the old size
                obj.Format = 1
                for attr in ("XDeviceTable", "YDeviceTable"):
                    if hasattr(obj, attr):
                        delattr(obj, attr)

    lookups = dgpos.LookupList.Lookup
    moved = {}
    for i, lookup in enumerate(sgpos.LookupList.Lookup):
        if lookup.LookupFlag & 0xFF00:
            raise SystemExit("mark attachment classes are not merged")
        new = copy.deepcopy(lookup)
        walk(new, adapt)
        if new.LookupFlag & 0x0010:
            new.MarkFilteringSet += set_base
        moved[i] = len(lookups)
        lookups.append(new)
    dgpos.LookupList.LookupCount = len(lookups)

    for tag in ("mark", "mkmk"):
        indices = sorted({moved[i] for rec in sgpos.FeatureList.FeatureRecord
                          if rec.FeatureTag == tag
                          for i in rec.Feature.LookupListIndex})
        if not indices:
            continue
        targets = [r for r in dgpos.FeatureList.FeatureRecord if r.FeatureTag == tag]
        if not targets:
            raise SystemExit("target font has no %r feature to extend" % tag)
        for rec in targets:
            rec.Feature.LookupListIndex = sorted(
                set(rec.Feature.LookupListIndex) | set(indices))
            rec.Feature.LookupCount = len(rec.Feature.LookupListIndex)


def win_name(font, nid):
    """A name record, from the Windows table where there is one (the Mac
    records of some sources mangle non-ASCII signs)."""
    rec = font["name"].getName(nid, 3, 1, 0x409)
    return (rec.toUnicode() if rec else font["name"].getDebugName(nid)).strip()


def describe(path):
    font = TTFont(path, lazy=True)
    return win_name(font, 4), win_name(font, 5).split(";")[0], win_name(font, 0)


def feature_name_ids(font):
    """Name ids that the layout features' parameters refer to."""
    ids = set()

    def visit(obj):
        if isinstance(obj, otTables.FeatureParams):
            for attr, value in vars(obj).items():
                if "NameID" in attr and isinstance(value, int):
                    ids.update(range(value, value + getattr(obj, "NumNamedParameters", 0) + 1)
                               if attr == "FirstParamUILabelNameID" else [value])
    for tag in ("GSUB", "GPOS"):
        if tag in font:
            walk(font[tag].table.FeatureList, visit)
    return ids


def set_names(font, family, style, copyright_text, description, designers,
              licence_text):
    ps = family.replace(" ", "") + "-" + style
    name = font["name"]
    # Only the feature UI names still referenced survive; the rest is new.
    used = feature_name_ids(font)
    name.names = [n for n in name.names if n.nameID >= 256 and n.nameID in used]
    records = {
        0: copyright_text,
        1: family,
        2: style,
        3: "%s;%s;%s" % (VERSION, VENDOR, ps),
        4: family + ("" if style == "Regular" else " " + style),
        5: "Version " + VERSION,
        6: ps,
        9: designers,
        10: description,
        13: licence_text,
        14: "https://openfontlicense.org",
    }
    for nid, text in sorted(records.items()):
        name.setName(text, nid, 3, 1, 0x409)
        if 1 <= nid <= 6:  # ASCII, so the Mac Roman records are exact
            name.setName(text, nid, 1, 0, 0)
    for n in name.names:
        if n.nameID in (1, 3, 4, 6):
            for rfn in RESERVED_NAMES:
                if rfn.lower() in n.toUnicode().lower():
                    raise SystemExit("reserved name %r in name %d" % (rfn, n.nameID))


def finish(font, sources):
    """Marks the font as ours and recalculates what the added glyphs change;
    the base font's line metrics stay as they are."""
    head = font["head"]
    head.fontRevision = float(VERSION)
    head.modified = max(TTFont(p, lazy=True)["head"].modified for p in sources)
    os2 = font["OS/2"]
    os2.achVendID = VENDOR
    os2.recalcUnicodeRanges(font)
    os2.recalcAvgCharWidth(font)
    if hasattr(os2, "recalcCodePageRanges"):
        os2.recalcCodePageRanges(font)
    for tag in ("DSIG", "Silt"):
        if tag in font:
            del font[tag]


def line_metrics(font):
    h, o = font["hhea"], font["OS/2"]
    return (h.ascent, h.descent, h.lineGap, o.sTypoAscender,
            o.sTypoDescender, o.sTypoLineGap, o.usWinAscent, o.usWinDescent)


def debian_licence(path):
    """The first OFL paragraph with a body in a Debian copyright file,
    unfolded from its one-space indentation."""
    with open(path, encoding="utf-8") as f:
        content = f.read()
    for para in re.split(r"\n\s*\n", content):
        lines = para.split("\n")
        for i, line in enumerate(lines):
            if line.startswith("License:") and "OFL" in line:
                body = []
                for cont in lines[i + 1:]:
                    if not cont.startswith(" "):
                        break
                    cont = cont[1:]
                    body.append("" if cont.strip() == "." else cont.rstrip())
                if len(body) > 20:
                    return "\n".join(body).strip() + "\n"
    raise SystemExit("no OFL text in " + path)


def ofl_text():
    """The OFL 1.1 itself, as Debian ships it with Andika."""
    text = debian_licence("/usr/share/doc/fonts-sil-andika/copyright")
    return text[text.index("-----"):].strip() + "\n"


def andika_notice(path):
    return (describe(path)[2] +
            ' (http://www.sil.org/), with Reserved Font Names "Andika" and "SIL".')


def build_sans(style, out_dir):
    src = SOURCES[style]
    # Andika's own Greek is a handful of letters; Noto Sans brings them all.
    andika_cps = [cp for cp in TTFont(src["andika"], lazy=True).getBestCmap()
                  if not (0xE000 <= cp <= 0xF8FF or cp >= 0xF0000 or
                          0x0370 <= cp <= 0x03FF)]
    font = subset_font(src["andika"], andika_cps, DEFAULT_FEATURES, True)
    metrics = line_metrics(font)
    upem = font["head"].unitsPerEm
    have = set(font.getBestCmap())
    imp = Importer(font)

    greek = load(src["greek"])
    g_added, _ = imp.add(greek, GREEK, upem / greek["head"].unitsPerEm * GREEK_SIZE, "el")

    # Only what HarfBuzz needs for the presentation forms: outlines and the
    # mark attachment; substitutions and kerning assume logical order.
    arabic = subset_font(src["arabic"], [c for c in ARABIC if c not in have],
                         ["mark", "mkmk"], False)
    del arabic["GSUB"]
    a_scale = upem / arabic["head"].unitsPerEm * ARABIC_SIZE
    a_added, rename = imp.add(arabic, ARABIC, a_scale, "ar")
    merge_marks(font, arabic, rename, a_scale)

    hangul = load(src["hangul"])
    syllables = ks_x_1001_hangul()
    h_added, _ = imp.add(hangul, syllables + HANGUL_JAMO,
                         upem / hangul["head"].unitsPerEm * HANGUL_SIZE, "ko")
    if not set(syllables) <= set(h_added):
        raise SystemExit("Hangul source lacks KS X 1001 syllables")

    finish(font, src.values())
    names = {k: describe(p) for k, p in src.items()}
    notices = [andika_notice(src["andika"]), names["greek"][2],
               names["arabic"][2],
               names["hangul"][2] + " Copyright (c) 2010, NAVER Corporation,"
               " with Reserved Font Name Nanum and the other names in OFL-Nanum.txt."]
    description = (
        "Zbirko Sans is a Modified Version, under the SIL Open Font License"
        " 1.1, of Andika (%s, SIL International) for Latin, Cyrillic and"
        " Vietnamese, with the Greek of Noto Sans (%s), the Arabic"
        " presentation forms and Arabic-Indic digits of Noto Sans Arabic (%s),"
        " both Google LLC, and the KS X 1001 Hangul syllables of"
        " NanumSquareRound (%s, NAVER Corporation). It does not use the"
        " Reserved Font Names of the original fonts."
        % (names["andika"][1], names["greek"][1], names["arabic"][1],
           names["hangul"][1]))
    designers = "; ".join(win_name(TTFont(p, lazy=True), 9) for p in src.values())
    set_names(font, "Zbirko Sans", style, " ".join(notices), description,
              designers, "\n".join(notices) + "\n\n" + ofl_text())
    assert line_metrics(font) == metrics
    path = os.path.join(out_dir, "ZbirkoSans-%s.ttf" % style)
    font.save(path)
    return path, {"Greek": len(g_added), "Arabic": len(a_added),
                  "Hangul": len(h_added)}


def fix_small_mark_anchors(font):
    """Noto Looped Thai draws its '.small' marks (tone marks over an upper
    vowel, lower vowels under a descender) already moved up or down, but
    their mark-to-base anchors were moved with the outlines, so attaching
    them to the consonant cancels the move: tone marks land on the upper
    vowel and vanish into it. Anchored like their plain forms, they stay
    where they are drawn. Returns the number of anchors changed."""
    changed = 0
    for lookup in font["GPOS"].table.LookupList.Lookup:
        for st in lookup.SubTable:
            if lookup.LookupType == 9:
                st = st.ExtSubTable
            if not isinstance(st, (otTables.MarkBasePos, otTables.MarkLigPos)):
                continue
            marks = st.MarkCoverage.glyphs
            records = st.MarkArray.MarkRecord
            anchor_of = {g: r for g, r in zip(marks, records)}
            for g, rec in zip(marks, records):
                plain = anchor_of.get(g[:-len(".small")]) if g.endswith(".small") else None
                if plain is not None and plain.Class == rec.Class and \
                        rec.MarkAnchor.YCoordinate != plain.MarkAnchor.YCoordinate:
                    rec.MarkAnchor.YCoordinate = plain.MarkAnchor.YCoordinate
                    changed += 1
    return changed


def build_thai(out_dir):
    andika_path = SOURCES["Regular"]["andika"]
    font = load(THAI_SOURCE)
    metrics = line_metrics(font)
    fixed = fix_small_mark_anchors(font)
    have = set(font.getBestCmap())
    andika = load(andika_path)
    scale = font["head"].unitsPerEm / andika["head"].unitsPerEm * THAI_LATIN_SIZE
    added, _ = Importer(font).add(andika, [c for c in THAI_LATIN if c not in have],
                                  scale, "lat")
    finish(font, [THAI_SOURCE, andika_path])
    thai_name = describe(THAI_SOURCE)
    notices = [thai_name[2] + ".", andika_notice(andika_path)]
    description = (
        "Zbirko Thai is a Modified Version, under the SIL Open Font License"
        " 1.1, of Noto Looped Thai (%s, Google LLC), with the Latin digits,"
        " letters and math signs it lacks taken from Andika (SIL"
        " International). It does not use the Reserved Font Names of the"
        " original fonts." % thai_name[1])
    designers = "; ".join(win_name(TTFont(p, lazy=True), 9)
                          for p in (THAI_SOURCE, andika_path))
    set_names(font, "Zbirko Thai", "Regular", " ".join(notices), description,
              designers, "\n".join(notices) + "\n\n" + ofl_text())
    assert line_metrics(font) == metrics
    path = os.path.join(out_dir, "ZbirkoThai-Regular.ttf")
    font.save(path)
    return path, {"Latin": len(added), "re-anchored marks": fixed}


def write_licences(out_dir):
    paths = []
    for out_name, copyright_file, fonts in LICENCES:
        lines = []
        for p in fonts:
            full, version, notice = describe(p)
            lines += ["%s (%s), %s" % (full, os.path.basename(p), version), notice]
        lines += ["",
                  "This Font Software is licensed under the SIL Open Font"
                  " License, Version 1.1.",
                  "Licence as shipped in %s:" % copyright_file,
                  ""]
        path = os.path.join(out_dir, out_name)
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n" + debian_licence(copyright_file))
        paths.append(path)
    return paths


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--out", default=DEFAULT_OUT,
                    help="output folder (default: resources/fonts)")
    args = ap.parse_args()
    needed = [THAI_SOURCE] + [p for s in SOURCES.values() for p in s.values()]
    missing = [p for p in needed if not os.path.exists(p)]
    if missing:
        sys.exit("missing %s\n(apt-get install %s)" % (" ".join(missing), PACKAGES))
    os.makedirs(args.out, exist_ok=True)
    built = [build_sans("Regular", args.out), build_sans("Bold", args.out),
             build_thai(args.out)]
    for path, counts in built:
        print("%s: %d bytes; added %s" % (
            path, os.path.getsize(path),
            ", ".join("%d %s" % (n, k) for k, n in counts.items())))
    for path in write_licences(args.out):
        print(path)


if __name__ == "__main__":
    main()
