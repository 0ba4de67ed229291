#!/usr/bin/python3
# Writes the C++ tables of the lesson's page text (lesson/page_text_tables.h): the fixed
# character set that names and texts are printed in, the advance widths of its characters
# and the ascent and descent of DejaVu Sans and DejaVu Sans Bold, read from the font files
# (hmtx, cmap, hhea), with a checksum of each file; and, from Python's Unicode database, the
# base letter in the set of each character outside it whose canonical decomposition starts
# with one, and the character of the set that a letter and a combining mark make.
# usage: page_text_tables.py REGULAR.ttf BOLD.ttf OUT.cpp
import sys
import unicodedata

from fontTools.ttLib import TTFont

# Latin-1, Latin Extended-A, and the signs and punctuation the sheets and names use.
CHARACTERS = sorted(set(range(0x20, 0x7F)) | set(range(0xA0, 0x180)) |
                    {0x394, 0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2026, 0x2212})


def checksum(path):
    # FNV-1a, 64 bits, of the whole file: the font the program loads is the one measured.
    value = 0xCBF29CE484222325
    with open(path, 'rb') as f:
        for byte in f.read():
            value = ((value ^ byte) * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
    return value


def font_table(name, path):
    font = TTFont(path)
    cmap, metrics = font.getBestCmap(), font['hmtx']
    missing = [c for c in CHARACTERS if c not in cmap]
    if missing:
        sys.exit('page_text_tables.py: %s has no glyph for %s' % (path, ', '.join('U+%04X' % c for c in missing)))
    advances = ', '.join(str(metrics[cmap[c]][0]) for c in CHARACTERS)
    return ('namespace {\nconstexpr std::uint16_t %s_advances[] = {%s};\n}  // namespace\n'
            'const PageFont %s{"%s", 0x%016XULL, %d, %d, %d, %d, %s_advances};\n\n' %
            (name, advances, name, path, checksum(path), font['head'].unitsPerEm, font['hhea'].ascent,
             -font['hhea'].descent, metrics[font.getGlyphOrder()[0]][0], name))


def base_letters():
    inside = set(CHARACTERS)
    pairs = []
    for c in range(0xA0, sys.maxunicode + 1):
        if c in inside or 0xD800 <= c < 0xE000:
            continue
        decomposed = unicodedata.normalize('NFD', chr(c))
        base = ord(decomposed[0])
        if len(decomposed) > 1 and base in inside and all(unicodedata.combining(m) for m in decomposed[1:]):
            pairs.append((c, base))
    return pairs


def composed():
    triples = []
    for c in CHARACTERS:
        decomposed = unicodedata.decomposition(chr(c)).split()
        if len(decomposed) == 2 and not decomposed[0].startswith('<'):
            triples.append((int(decomposed[0], 16), int(decomposed[1], 16), c))
    return sorted(triples)


def main():
    regular, bold, out = sys.argv[1:4]
    with open(out, 'w') as f:
        f.write('// Made by cmake/page_text_tables.py from the font files and Python %s\'s Unicode %s.\n'
                % (sys.version.split()[0], unicodedata.unidata_version))
        f.write('#include "lesson/page_text_tables.h"\n\nnamespace kolmera {\n\n')
        f.write('namespace {\nconstexpr char32_t characters[] = {%s};\n}  // namespace\n'
                'const std::span<const char32_t> page_characters{characters};\n\n'
                % ', '.join('0x%X' % c for c in CHARACTERS))
        f.write(font_table('page_font_regular', regular))
        f.write(font_table('page_font_bold', bold))
        letters = base_letters()
        f.write('namespace {\nconstexpr BaseLetter letters[] = {%s};\n}  // namespace\n'
                'const std::span<const BaseLetter> base_letters{letters};\n\n'
                % ', '.join('{0x%X, 0x%X}' % p for p in letters))
        pairs = composed()
        f.write('namespace {\nconstexpr ComposedLetter pairs[] = {%s};\n}  // namespace\n'
                'const std::span<const ComposedLetter> composed_letters{pairs};\n'
                % ', '.join('{0x%X, 0x%X, 0x%X}' % t for t in pairs))
        f.write('\n}  // namespace kolmera\n')


main()
