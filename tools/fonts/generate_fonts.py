#!/usr/bin/python3
"""Builds the fonts of resources/fonts/ from the stroke descriptions beside this file.

    tools/fonts/generate_fonts.py            # writes every font
    tools/fonts/generate_fonts.py asura_script.json
    tools/fonts/generate_fonts.py --output /tmp/fonts   # elsewhere, to compare
"""

import argparse
import json
import pathlib
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

from stroker import DesignError, Pen, outline_glyph

HERE = pathlib.Path(__file__).resolve().parent
OUTPUT = HERE.parent.parent / "resources" / "fonts"
UNITS_PER_EM = 1000
ASCENT, DESCENT = 900, -250
CAP_HEIGHT = 700
# Fixed dates keep the files byte-identical from one run to the next (2024-01-01).
TIMESTAMP = 3786825600
OVERLAP_SIMPLE = 0x40
DIGIT_NAMES = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"]
COPYRIGHT = "Copyright 2026 the Kettlewick authors"
LICENCE = "Made for Kettlewick and shipped with it under the application's licence."


def glyph_name(character):
    if character.isascii() and character.isdigit():
        return DIGIT_NAMES[int(character)]
    if character.isascii() and character.isupper():
        return character
    return f"uni{ord(character):04X}"


def rounded_contours(contours, shift):
    """Integer contours moved right by shift, without repeated points."""
    result = []
    for contour in contours:
        points = []
        for x, y in contour:
            point = (round(x + shift), round(y))
            if not points or points[-1] != point:
                points.append(point)
        while len(points) > 1 and points[0] == points[-1]:
            points.pop()
        if len(points) >= 3:
            result.append(points)
    return result


def truetype_glyph(contours):
    pen = TTGlyphPen(None)
    for contour in contours:
        pen.moveTo(contour[0])
        for point in contour[1:]:
            pen.lineTo(point)
        pen.closePath()
    glyph = pen.glyph()
    if contours:
        # Strokes overlap on purpose; the flag tells rasterisers to expect it.
        glyph.flags[0] |= OVERLAP_SIMPLE
    return glyph


def notdef_contours(description):
    width = description["space"]
    inset = 60
    outer = [(0, 0), (0, CAP_HEIGHT), (width, CAP_HEIGHT), (width, 0)]
    inner = [(inset, inset), (width - inset, inset), (width - inset, CAP_HEIGHT - inset), (inset, CAP_HEIGHT - inset)]
    return [outer, inner]


def build_font(description):
    pen = Pen.from_description(description["pen"])
    side_bearing = description["side_bearing"]
    glyphs = {".notdef": truetype_glyph(notdef_contours(description)), "space": truetype_glyph([])}
    metrics = {".notdef": (description["space"], 0), "space": (description["space"], 0)}
    character_map = {ord(" "): "space"}
    seen_outlines = {}
    for character, strokes in description["glyphs"].items():
        if len(character) != 1 or character.isspace() or (character.isascii() and character.islower()):
            raise DesignError(f"{description['family']}: glyphs are named by one upper-case letter, digit or symbol, not {character!r}")
        try:
            contours = outline_glyph(strokes, description["unit"], pen)
        except DesignError as error:
            raise DesignError(f"{description['family']} {character}: {error}") from None
        left = min(x for contour in contours for x, _ in contour)
        right = max(x for contour in contours for x, _ in contour)
        outline = rounded_contours(contours, side_bearing - left)
        key = repr(outline)
        if key in seen_outlines:
            raise DesignError(f"{description['family']}: {character} has the outline of {seen_outlines[key]}")
        seen_outlines[key] = character
        name = glyph_name(character)
        glyphs[name] = truetype_glyph(outline)
        metrics[name] = (round(right - left) + 2 * side_bearing, side_bearing)
        character_map[ord(character)] = name
        if character.isascii() and character.isalpha():
            # Lower case is the same script letter: the cell above it shows the case.
            character_map[ord(character.lower())] = name

    family = description["family"]
    postscript_name = "".join(word.capitalize() for word in family.split()) + "-Regular"
    builder = FontBuilder(UNITS_PER_EM, isTTF=True)
    builder.setupHead(unitsPerEm=UNITS_PER_EM, created=TIMESTAMP, modified=TIMESTAMP)
    builder.font.recalcTimestamp = False
    builder.setupGlyphOrder(list(glyphs))
    builder.setupCharacterMap(character_map)
    builder.setupGlyf(glyphs)
    builder.setupHorizontalMetrics(metrics)
    # A font that lends symbols to a text face takes that face's line metrics, so lines
    # keep their height whichever font a character comes from.
    metrics_of = description.get("line_metrics", {"ascent": ASCENT, "descent": DESCENT, "line_gap": 0})
    ascent, descent, line_gap = metrics_of["ascent"], metrics_of["descent"], metrics_of["line_gap"]
    builder.setupHorizontalHeader(ascent=ascent, descent=descent, lineGap=line_gap)
    builder.setupNameTable({
        "copyright": COPYRIGHT,
        "familyName": family,
        "styleName": "Regular",
        "uniqueFontIdentifier": f"Kettlewick: {family} {description['version']}",
        "fullName": f"{family} Regular",
        "psName": postscript_name,
        "version": f"Version {description['version']}",
        "manufacturer": "Kettlewick",
        "description": description["about"],
        "licenseDescription": LICENCE,
    })
    builder.setupOS2(sTypoAscender=ascent, sTypoDescender=descent, sTypoLineGap=line_gap,
                     usWinAscent=ascent, usWinDescent=-descent, sCapHeight=CAP_HEIGHT,
                     sxHeight=CAP_HEIGHT, achVendID="KTWK", fsType=0)
    builder.setupPost()
    return builder.font


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("descriptions", nargs="*", help="stroke descriptions (default: every *.json here)")
    parser.add_argument("--output", type=pathlib.Path, default=OUTPUT, help="where the fonts go (resources/fonts)")
    arguments = parser.parse_args()
    paths = [pathlib.Path(path) for path in arguments.descriptions] or sorted(HERE.glob("*.json"))
    for path in paths:
        description = json.loads(path.read_text(encoding="utf-8"))
        try:
            font = build_font(description)
        except DesignError as error:
            sys.exit(f"{path.name}: {error}")
        target = arguments.output / description["file"]
        font.save(target)
        print(f"{target}: {description['family']}, {len(description['glyphs'])} glyphs")


if __name__ == "__main__":
    main()
