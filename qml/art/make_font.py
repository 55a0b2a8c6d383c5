#!/usr/bin/python3
"""Cuts the panel's fonts out of Debian's fonts.

The main font comes from Noto Sans CJK SC (the design of Source Han Sans CN): every character of
the given source files (screen texts, module messages, translations, default data) plus the
Latin, Polish and symbol ranges and the common Chinese characters (GB 2312 level 1), so that file
and material names outside the program's own texts still show.

The Latin font (--latin) comes from Lato, whose letters are about as wide as those of the main
font: the Latin and punctuation ranges and every character of the sources it has. The screens
of the Latin-script languages use it first, so their punctuation is Latin (the main font draws
quotes and apostrophes full width), and it has the letters the main font lacks (ą ć ę ł ś ź ż).

    make_font.py [--latin] OUT.ttf SOURCE...    (@LISTFILE names a file listing sources)
"""
import re
import sys

NOTO = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
FAMILY = "Noto Sans CJK SC"
# The cut is named as the panel knows it. Under its source's name it would share a family with
# Noto Sans CJK on a development machine, which then takes bold texts from the system's 19 MB
# bold collection (opened at every start) instead of emboldening this font as the panel does.
OWN_FAMILY = "Source Han Sans CN"
OWN_POSTSCRIPT = "SourceHanSansCN-Regular"

LATO = "/usr/share/fonts/truetype/lato/Lato-Regular.ttf"
# Renamed as the font licence asks of a modified font, and so that it is the panel's own family
# beside an installed Lato.
LATIN_FAMILY = "Tavrio Latin"
LATIN_POSTSCRIPT = "TavrioLatin-Regular"
LATIN_RANGES = [
    (0x0020, 0x007E),  # ASCII
    (0x00A0, 0x024F),  # Latin-1, Latin Extended-A and B
    (0x2000, 0x206F),  # general punctuation
    (0x20A0, 0x20CF),  # currency
    (0x2100, 0x214F),  # letter-like symbols
]

RANGES = [
    (0x0020, 0x007E),  # ASCII
    (0x00A0, 0x017F),  # Latin-1 and Latin Extended-A (Polish, German, French ...)
    (0x0180, 0x024F),  # Latin Extended-B
    (0x2000, 0x206F),  # general punctuation
    (0x2100, 0x214F),  # letter-like symbols (℃ ℉)
    (0x2190, 0x21FF),  # arrows
    (0x2460, 0x24FF),  # enclosed numbers
    (0x25A0, 0x25FF),  # geometric shapes
    (0x3000, 0x303F),  # CJK punctuation
    (0xFF00, 0xFFEF),  # full-width forms
]


def gb2312_level1():
    chars = set()
    for hi in range(0xB0, 0xD8):
        for lo in range(0xA1, 0xFF):
            try:
                chars.add(bytes([hi, lo]).decode("gb2312"))
            except UnicodeDecodeError:
                pass
    return chars


def expand(args):
    paths = []
    for arg in args:
        if arg.startswith("@"):
            with open(arg[1:], encoding="utf-8") as f:
                paths += [line.strip() for line in f if line.strip()]
        else:
            paths.append(arg)
    return paths


def collect(paths, ranges=RANGES, common_chinese=True):
    chars = set()
    for lo, hi in ranges:
        chars.update(chr(c) for c in range(lo, hi + 1))
    if common_chinese:
        chars.update(gb2312_level1())
    for path in paths:
        try:
            with open(path, encoding="utf-8", errors="ignore") as f:
                text = f.read()
        except OSError:
            continue
        chars.update(text)
        # Characters the sources spell as escapes ("\u26a0") are shown too.
        chars.update(chr(int(code, 16)) for code in re.findall(r"\\u([0-9a-fA-F]{4})", text))
    return {c for c in chars if ord(c) >= 0x20}


def rename(font, family=OWN_FAMILY, postscript=OWN_POSTSCRIPT):
    names = {1: family, 3: postscript, 4: family, 6: postscript, 16: family, 17: "Regular"}
    table = font["name"]
    for name_id, text in names.items():
        table.removeNames(nameID=name_id)
        table.setName(text, name_id, 3, 1, 0x409)
        table.setName(text, name_id, 1, 0, 0)
    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = [postscript]
        top = cff.topDictIndex[0]
        top.FullName = family
        top.FamilyName = family


def cut_latin(out, sources):
    from fontTools import subset

    options = subset.Options()
    options.layout_features = ["ccmp", "kern", "liga", "calt", "mark", "mkmk"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.hinting = False
    font = subset.load_font(LATO, options)
    subsetter = subset.Subsetter(options)
    cmap = font.getBestCmap()
    wanted = collect(sources, LATIN_RANGES, common_chinese=False)
    subsetter.populate(unicodes=[ord(c) for c in wanted if ord(c) in cmap])
    subsetter.subset(font)
    rename(font, LATIN_FAMILY, LATIN_POSTSCRIPT)
    subset.save_font(font, out, options)
    return 0


def main(argv):
    if len(argv) >= 2 and argv[1] == "--latin":
        if len(argv) < 3:
            print(__doc__, file=sys.stderr)
            return 2
        return cut_latin(argv[2], expand(argv[3:]))
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    from fontTools import subset
    from fontTools.ttLib import TTCollection

    collection = TTCollection(NOTO)
    index = next(i for i, font in enumerate(collection.fonts)
                 if font["name"].getDebugName(1) == FAMILY)
    options = subset.Options()
    options.font_number = index
    # Only the features horizontal Chinese and Latin text uses. The source's other features
    # (locale forms for Japanese, Korean and traditional Chinese, vertical forms, width
    # variants) would pull in some 3,600 alternate glyphs and nearly double the file, which
    # every start reads and parses.
    options.layout_features = ["ccmp", "kern", "liga", "calt", "mark", "mkmk", "palt"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.hinting = False
    options.desubroutinize = False
    font = subset.load_font(NOTO, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in collect(expand(argv[2:]))])
    subsetter.subset(font)
    rename(font)
    subset.save_font(font, argv[1], options)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
