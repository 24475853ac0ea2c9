"""What the build's cut-down IPA faces share: the characters they keep and
the family name they take. The faces' licence lets a changed face be passed
on only under a name of its own."""
from pathlib import Path

# Names that carry the family: family, unique id, full name, PostScript
# name, typographic family and full names.
FAMILY_NAME_IDS = {1, 3, 4, 6, 16, 18}


def characters(files):
    """Printable ASCII and every character of the files but line breaks and
    tabs. FreeType's hinting measures a face's Latin glyphs against reference
    letters (O, H, x and others), so a face without them draws "O" and the
    digits a pixel off."""
    text = "".join(chr(c) for c in range(0x20, 0x7F))
    for file in files:
        text += Path(file).read_text(encoding="utf-8")
    return "".join(sorted(set(text) - {"\n", "\r", "\t"}))


def rename(font, family):
    """Gives the face the family's own names; copyright and licence records
    stay."""
    for record in list(font["name"].names):
        if record.nameID in FAMILY_NAME_IDS:
            font["name"].removeNames(nameID=record.nameID)
    postscript = family.replace(" ", "")
    for name_id, value in ((1, family), (3, postscript), (4, family), (6, postscript)):
        font["name"].setName(value, name_id, 3, 1, 0x409)
        font["name"].setName(value, name_id, 1, 0, 0)
