#!/usr/bin/env python3
"""Draws the program's splash picture and window icon.

Run from anywhere with Debian's python3-pil and fonts-dejavu-core:
    python3 resources/draw_artwork.py
It rewrites resources/splash.png (948 x 640), resources/talvo_tools_icon_g.ico
(16, 32, 48 and 256 px) and resources/icons/N.png for the desktop's icon theme. The motif: an objective's front lens seen head-on, with the
thin, evenly spaced focal planes of a focus stack crossing a specimen.
"""
import math
import pathlib

from PIL import Image, ImageDraw, ImageFilter, ImageFont

HERE = pathlib.Path(__file__).resolve().parent
FONT_DIR = pathlib.Path("/usr/share/fonts/truetype/dejavu")
INK = (232, 238, 242)
ACCENT = (94, 196, 182)
WARM = (240, 176, 92)


def vertical_gradient(size, top, bottom):
    w, h = size
    img = Image.new("RGB", size)
    px = img.load()
    for y in range(h):
        t = y / (h - 1)
        colour = tuple(round(a + (b - a) * t) for a, b in zip(top, bottom))
        for x in range(w):
            px[x, y] = colour
    return img


def lens(draw, cx, cy, r, rings=5, width=2):
    """Concentric rims of an objective's front, brightest at the glass."""
    for i in range(rings):
        rr = r * (1.0 - i * 0.13)
        shade = 70 + i * 30
        draw.ellipse([cx - rr, cy - rr, cx + rr, cy + rr],
                     outline=(shade, shade + 10, shade + 18), width=width)
    glass = r * 0.42
    draw.ellipse([cx - glass, cy - glass, cx + glass, cy + glass], fill=(20, 46, 60),
                 outline=ACCENT, width=max(1, width))


def splash():
    w, h = 948, 640
    img = vertical_gradient((w, h), (14, 22, 32), (28, 44, 58))
    glow = Image.new("RGB", (w, h), (0, 0, 0))
    gd = ImageDraw.Draw(glow)
    gd.ellipse([520, 120, 900, 500], fill=(24, 70, 78))
    img = Image.blend(img, glow.filter(ImageFilter.GaussianBlur(60)), 0.35)
    d = ImageDraw.Draw(img)

    cx, cy, r = 710, 310, 170
    lens(d, cx, cy, r, rings=6, width=3)
    # A specimen (a small curved body) and the focal planes of a stack through it.
    d.ellipse([cx - 52, cy - 30, cx + 52, cy + 30], fill=(150, 110, 60))
    d.ellipse([cx - 40, cy - 22, cx + 30, cy + 14], fill=(196, 150, 84))
    for i in range(-5, 6):
        y = cy + i * 11
        half = math.sqrt(max(0.0, (r * 0.42) ** 2 - (y - cy) ** 2))
        d.line([cx - half, y, cx + half, y], fill=ACCENT if i % 5 else WARM, width=1)

    title = ImageFont.truetype(str(FONT_DIR / "DejaVuSans-Bold.ttf"), 84)
    body = ImageFont.truetype(str(FONT_DIR / "DejaVuSans.ttf"), 24)
    small = ImageFont.truetype(str(FONT_DIR / "DejaVuSans.ttf"), 18)
    d.text((70, 200), "Ocravel", font=title, fill=INK)
    d.line([74, 304, 430, 304], fill=ACCENT, width=3)
    d.text((72, 326), "Close-up & microscope magnification", font=body, fill=INK)
    d.text((72, 362), "Depth of field \u00b7 focus-stacking plans", font=body, fill=(190, 204, 212))
    d.text((72, 560), "talvo_tools", font=small, fill=(140, 160, 172))
    # 256 colours: the picture looks the same, and a palette PNG decodes about four times
    # faster than RGB, which is time the person waits for the splash at every start.
    img.quantize(256).save(HERE / "splash.png", optimize=True)


def icon():
    big = 256
    img = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([8, 8, big - 8, big - 8], radius=52, fill=(20, 34, 46, 255))
    lens(d, big / 2, big / 2, 100, rings=4, width=10)
    for i in range(-2, 3):
        y = big / 2 + i * 14
        half = math.sqrt(max(0.0, 42 ** 2 - (y - big / 2) ** 2))
        d.line([big / 2 - half, y, big / 2 + half, y], fill=WARM if i == 0 else ACCENT, width=5)
    img.save(HERE / "talvo_tools_icon_g.ico", sizes=[(16, 16), (32, 32), (48, 48), (256, 256)])
    # The same picture for the freedesktop icon theme.
    for size in (16, 32, 48, 64, 128, 256):
        img.resize((size, size), Image.LANCZOS).save(HERE / "icons" / f"{size}.png", optimize=True)


if __name__ == "__main__":
    splash()
    icon()
