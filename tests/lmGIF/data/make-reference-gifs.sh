#!/usr/bin/env bash
# Makes the reference GIFs of this folder with other tools (ImageMagick and Pillow from
# Debian), so the reader is checked against files it had no hand in. Run it here to remake
# them; CONVERT and PYTHON name the programs when the first ones on PATH are not the
# Debian ones.
set -euo pipefail
cd "$(dirname "$0")"
convert=${CONVERT:-convert}
python=${PYTHON:-python3}

# A 256-colour interlaced still.
"$convert" -seed 7 -size 160x120 plasma:orange-navy -colors 256 -interlace GIF im-interlaced.gif

# A two-colour still: the smallest LZW code size.
"$convert" -size 91x67 pattern:checkerboard -rotate 30 -crop 91x67+0+0 +repage \
    -monochrome im-bilevel.gif

# A still with a transparent colour.
"$convert" -size 100x80 gradient:yellow-teal -fill white -draw "circle 50,40 50,15" \
    -transparent white -colors 64 im-transparent.gif

# An animation that ImageMagick optimises into sub-rectangles with see-through pixels.
frames=()
for i in 0 1 2 3 4 5 6 7; do
    x=$((10 + i * 12))
    frames+=(\( mpr:bg -fill "hsl($((i * 45)),90%,45%)" -draw "circle $x,45 $((x + 14)),45" \))
done
"$convert" -seed 3 -size 120x90 plasma:white-skyblue +dither -colors 100 -write mpr:bg +delete \
    -delay 7 -dispose none "${frames[@]}" -loop 0 -layers Optimize \
    im-animated.gif

# Pillow: an animation with its own palette per frame, a transparent index,
# restore-to-background disposal and mixed delays, and an interlaced still.
"$python" - <<'PY'
from PIL import Image, ImageDraw

frames = []
for i in range(6):
    img = Image.new("RGB", (110, 70), (20 * i, 40, 200 - 25 * i))
    d = ImageDraw.Draw(img)
    for k in range(12):
        d.ellipse((k * 9 - i * 3, 8 + (k * 7 + i * 5) % 40, k * 9 + 14, 30 + (k * 11) % 35),
                  fill=((k * 40 + i * 30) % 256, (k * 17) % 256, (255 - k * 20) % 256))
    frames.append(img.quantize(colors=40 + i * 30, method=Image.Quantize.MEDIANCUT))
frames[0].save("pil-animated.gif", save_all=True, append_images=frames[1:],
               duration=[40, 0, 120, 70, 0, 250], loop=0, disposal=2, transparency=3,
               optimize=False)

img = Image.linear_gradient("L").resize((140, 95)).convert("RGB")
ImageDraw.Draw(img).rectangle((30, 20, 100, 70), fill=(200, 30, 90))
img.quantize(colors=200).save("pil-interlaced.gif")
PY
