#!/usr/bin/env python3
"""Draws every obstacle template alone (throttle-yard --show-template NAME --screenshot) and
composes the 64 pictures into one contact sheet, each labelled with its kind's name.

Usage: python3 scripts/template_sheet.py BUILD_DIR OUT.png
Needs only the standard library (a small PNG reader and writer live below)."""
import os
import re
import struct
import subprocess
import sys
import tempfile
import zlib

TILE_W, TILE_H, COLS = 320, 200, 8
LABEL_H = 14

def read_png(path):
    data = open(path, 'rb').read()
    assert data[:8] == b'\x89PNG\r\n\x1a\n', path
    pos, idat, w = 8, b'', 0
    while pos < len(data):
        n, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b'IHDR':
            w, h, depth, ctype = struct.unpack('>IIBB', body[:10])
            assert depth == 8 and ctype in (2, 6), 'only 8-bit RGB/RGBA'
            bpp = 3 if ctype == 2 else 4
        elif kind == b'IDAT':
            idat += body
        pos += 12 + n
    raw = zlib.decompress(idat)
    stride = w * bpp
    rows, prev = [], bytearray(stride)
    for y in range(h):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1: line[i] = (line[i] + a) & 255
            elif f == 2: line[i] = (line[i] + b) & 255
            elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pr = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pr) & 255
        rgb = bytearray()
        for x in range(w):
            rgb += line[x * bpp:x * bpp + 3]
        rows.append(rgb)
        prev = line
    return w, h, rows

def write_png(path, w, h, rows):
    raw = b''.join(b'\x00' + bytes(r) for r in rows)
    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n')
        f.write(chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0)))
        f.write(chunk(b'IDAT', zlib.compress(raw, 9)))
        f.write(chunk(b'IEND', b''))

# A 3x5 pixel font, enough for the kinds' names.
FONT = {
    'A': '010101111101101', 'B': '110101110101110', 'C': '011100100100011', 'D': '110101101101110',
    'E': '111100110100111', 'F': '111100110100100', 'G': '011100101101011', 'H': '101101111101101',
    'I': '111010010010111', 'J': '001001001101010', 'K': '101101110101101', 'L': '100100100100111',
    'M': '101111111101101', 'N': '110101101101101', 'O': '010101101101010', 'P': '110101110100100',
    'Q': '010101101110011', 'R': '110101110101101', 'S': '011100010001110', 'T': '111010010010010',
    'U': '101101101101111', 'V': '101101101101010', 'W': '101101111111101', 'X': '101101010101101',
    'Y': '101101010010010', 'Z': '111001010100111', '0': '111101101101111', '1': '010110010010111',
    '2': '110001010100111', '3': '110001010001110', '4': '101101111001001', '5': '111100110001110',
    '6': '011100111101111', '7': '111001010010010', '8': '111101111101111', '9': '111101111001110',
    '_': '000000000000111',
}

def draw_text(rows, x0, y0, text, scale=2):
    for ch in text.upper():
        glyph = FONT.get(ch)
        if glyph:
            for gy in range(5):
                for gx in range(3):
                    if glyph[gy * 3 + gx] == '1':
                        for sy in range(scale):
                            for sx in range(scale):
                                x, y = x0 + gx * scale + sx, y0 + gy * scale + sy
                                if 0 <= y < len(rows) and 0 <= x * 3 < len(rows[y]):
                                    rows[y][x * 3:x * 3 + 3] = b'\xff\xff\xff'
        x0 += 4 * scale

def kind_names(root):
    text = open(os.path.join(root, 'game', 'Obstacles.h')).read()
    block = text[text.index('kObstacleNames'):]
    return re.findall(r'"([A-Za-z0-9_]+)"', block[:block.index('};')])

def main():
    build, out = sys.argv[1], sys.argv[2]
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    names = kind_names(root)
    exe = os.path.join(build, 'app', 'throttle-yard')
    env = dict(os.environ, SDL_VIDEODRIVER='offscreen', SDL_AUDIODRIVER='dummy')
    rows_out = (len(names) + COLS - 1) // COLS
    W, H = COLS * TILE_W, rows_out * (TILE_H + LABEL_H)
    sheet = [bytearray(b'\x20\x22\x26' * W) for _ in range(H)]
    with tempfile.TemporaryDirectory() as tmp:
        env['THROTTLE_YARD_DATA_DIR'] = os.path.join(tmp, 'data')
        for i, name in enumerate(names):
            shot = os.path.join(tmp, name + '.png')
            subprocess.run([exe, '--show-template', name, '--screenshot', shot, '--frames', '3',
                            '--size', '%dx%d' % (TILE_W, TILE_H)], env=env, check=True)
            w, h, rows = read_png(shot)
            ox, oy = (i % COLS) * TILE_W, (i // COLS) * (TILE_H + LABEL_H)
            for y in range(min(h, TILE_H)):
                sheet[oy + LABEL_H + y][ox * 3:(ox + min(w, TILE_W)) * 3] = rows[y][:min(w, TILE_W) * 3]
            draw_text(sheet, ox + 4, oy + 2, '%d %s' % (i, name))
    write_png(out, W, H, sheet)

if __name__ == '__main__':
    main()
