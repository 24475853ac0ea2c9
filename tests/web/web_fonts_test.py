#!/usr/bin/python3
"""The page's web fonts: every character of the page and of the texts the
window's logic shows on it (the letters, the panel's captions, the name
prompt) in both faces, names of their own (the licence forbids the original's
name on a changed font), and the licence and the note on restoring the
originals beside them.

usage: web_fonts_test.py SITE_DIR [TEXT_SOURCE...]
"""
import sys
import unittest
from pathlib import Path

from fontTools.ttLib import TTFont

SITE = Path(sys.argv.pop(1)) if len(sys.argv) > 1 else None
TEXT_SOURCES = [Path(sys.argv.pop(1)) for _ in sys.argv[1:]]
FACES = {"panel-gothic.woff": "Panel Gothic", "panel-mincho.woff": "Panel Mincho"}


class WebFontsTest(unittest.TestCase):
    def test_faces_hold_every_character_of_the_page(self):
        text = "".join(file.read_text(encoding="utf-8") for file in [SITE / "index.html", *TEXT_SOURCES])
        needed = {c for c in text if not c.isspace()}
        for file in FACES:
            cmap = TTFont(SITE / "fonts" / file).getBestCmap()
            missing = sorted(c for c in needed if ord(c) not in cmap)
            self.assertEqual(missing, [], file)

    def test_faces_carry_their_own_names_only(self):
        for file, family in FACES.items():
            names = TTFont(SITE / "fonts" / file)["name"]
            self.assertEqual(names.getDebugName(1), family)
            for record in names.names:
                if record.nameID in (1, 3, 4, 6, 16, 17, 18):
                    self.assertNotIn("IPA", record.toUnicode(), f"{file} name {record.nameID}")
            self.assertNotIn("ipa", file.lower())

    def test_licence_and_restoring_note_lie_beside_the_faces(self):
        licence = (SITE / "fonts" / "LICENSE.txt").read_text(encoding="utf-8")
        self.assertIn("IPA Font License Agreement v1.0", licence)
        note = (SITE / "fonts" / "README.txt").read_text(encoding="utf-8")
        self.assertIn("ipagp.ttf", note)
        self.assertIn("ipamp.ttf", note)


if __name__ == "__main__":
    unittest.main()
