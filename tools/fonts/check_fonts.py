#!/usr/bin/python3
"""Checks the fonts of resources/fonts/ against their sources in tools/fonts/:

- regenerating every description gives the committed files byte for byte;
- each font survives a ttx round trip (XML and back) with every table unchanged;
- each font names its family, the style "Regular", the project's copyright and licence.

Exits non-zero and names the font and the check at fault.
"""

import io
import json
import pathlib
import subprocess
import sys
import tempfile

from fontTools.ttLib import TTFont

HERE = pathlib.Path(__file__).resolve().parent
FONTS = HERE.parent.parent / "resources" / "fonts"
sys.path.insert(0, str(HERE))
from generate_fonts import COPYRIGHT, LICENCE  # noqa: E402

NAME_IDS = {"copyright": 0, "family": 1, "style": 2, "licence": 13}


def table_bytes(font):
    return {tag: font.getTableData(tag) for tag in sorted(font.keys()) if tag != "GlyphOrder"}


def round_trip(path):
    original = TTFont(path)
    xml = io.StringIO()
    original.saveXML(xml)
    rebuilt = TTFont(recalcTimestamp=False) # the dates are part of the design: fixed
    rebuilt.importXML(io.StringIO(xml.getvalue()))
    binary = io.BytesIO()
    rebuilt.save(binary)
    binary.seek(0)
    return table_bytes(TTFont(path)), table_bytes(TTFont(binary))


def main():
    failures = []
    descriptions = sorted(HERE.glob("*.json"))
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([sys.executable, str(HERE / "generate_fonts.py"), "--output", folder],
                       check=True, stdout=subprocess.DEVNULL)
        for description in descriptions:
            file = json.loads(description.read_text(encoding="utf-8"))["file"]
            if (pathlib.Path(folder) / file).read_bytes() != (FONTS / file).read_bytes():
                failures.append(f"{file}: regenerating {description.name} gives other bytes")
    for description in descriptions:
        spec = json.loads(description.read_text(encoding="utf-8"))
        path = FONTS / spec["file"]
        before, after = round_trip(path)
        for tag in sorted(set(before) | set(after)):
            if before.get(tag) != after.get(tag):
                failures.append(f"{spec['file']}: table {tag} changes in a ttx round trip")
        names = TTFont(path)["name"]
        expected = {"copyright": COPYRIGHT, "family": spec["family"], "style": "Regular", "licence": LICENCE}
        for field, name_id in NAME_IDS.items():
            if names.getDebugName(name_id) != expected[field]:
                failures.append(f"{spec['file']}: name {name_id} ({field}) is {names.getDebugName(name_id)!r}")
    for failure in failures:
        print(failure)
    print(f"{len(descriptions)} fonts checked, {len(failures)} faults")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
