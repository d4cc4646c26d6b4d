#!/usr/bin/python3
"""Cuts one interface font from a system font collection down to the code
points of the coverage table, and fails when the result does not hold exactly
those code points.

usage: cut-ui-font.py SOURCE.ttc FACE_INDEX COVERAGE.cpp OUTPUT.otf
"""
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont


def coverage(path):
    text = open(path, encoding="utf-8").read()
    start = text.index("{", text.index("kFontCoverage"))
    body = text[start:text.index("};", start)]
    points = [int(h, 16) for h in re.findall(r"0x([0-9A-Fa-f]+)", body)]
    if points != sorted(set(points)):
        sys.exit(f"{path}: coverage table is not ascending without duplicates")
    return points


def main():
    source, face, table, output = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
    points = coverage(table)
    options = subset.Options()
    options.font_number = face
    options.layout_features = []
    options.hinting = False
    options.desubroutinize = True
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=points)
    subsetter.subset(font)
    subset.save_font(font, output, options)

    cut = set(TTFont(output).getBestCmap().keys())
    missing = sorted(set(points) - cut)
    extra = sorted(cut - set(points))
    if missing or extra:
        sys.exit(f"{output}: font and coverage table disagree; missing "
                 f"{[hex(p) for p in missing]}, extra {[hex(p) for p in extra]}")


if __name__ == "__main__":
    main()
