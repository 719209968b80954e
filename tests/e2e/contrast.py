"""Contrast of text against what is behind it, as WCAG measures it.

contrast.py IMAGE NAME=WxH+X+Y:MINIMUM...: for each region of the image, the
background is its commonest colour, and the text the colour that stands out
from it in the fiftieth of the other pixels that stand out most. Prints each ratio; fails if one is below its minimum.
"""
import collections
import subprocess
import sys


def luminance(rgb):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def ratio(a, b):
    high, low = sorted((luminance(a), luminance(b)), reverse=True)
    return (high + 0.05) / (low + 0.05)


def pixels(image, region):
    ppm = subprocess.run(["convert", image, "-crop", region, "+repage", "-depth", "8", "ppm:-"],
                         check=True, capture_output=True).stdout
    # P6, width, height, maxval, then the samples.
    fields = ppm.split(maxsplit=4)
    data = fields[4]
    return [tuple(data[i:i + 3]) for i in range(0, len(data) - 2, 3)]


failed = False
image = sys.argv[1]
for spec in sys.argv[2:]:
    name, rest = spec.split("=", 1)
    region, minimum = rest.rsplit(":", 1)
    colours = pixels(image, region)
    counts = collections.Counter(colours)
    background = counts.most_common(1)[0][0]
    # The text is what stands out from the background in the fiftieth of
    # the other pixels that stand out most: a few stray dark pixels at an
    # edge are no text.
    others = sorted((c for c in colours if c != background), key=lambda c: ratio(c, background), reverse=True)
    rank = max(5, len(others) // 50)
    text = others[rank] if len(others) > rank else background
    measured = ratio(text, background)
    ok = measured >= float(minimum)
    failed |= not ok
    print(f"{name}: {'#%02x%02x%02x' % text} on {'#%02x%02x%02x' % background}, "
          f"{measured:.2f}:1 (at least {minimum}:1){'' if ok else ' TOO LOW'}")
sys.exit(1 if failed else 0)
