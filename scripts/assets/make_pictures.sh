#!/usr/bin/env bash
# Draws the interface pictures (backgrounds, buttons, panels, tile faces) and tints the egg picture
# once per rarity. Needs ImageMagick; CONVERT may name its convert program.
set -euo pipefail

pictures=${1:?usage: make_pictures.sh <assets/pictures folder>}
convert=${CONVERT:-convert}

# Runs convert with the output file last, writing no time stamps, so that deriving again changes nothing.
draw() {
    "$convert" "${@:1:$#-1}" -define png:exclude-chunks=date,time "${@: -1}"
}
mkdir -p "$pictures/backgrounds" "$pictures/ui" "$pictures/eggs"

# Soft portrait background: a vertical gradient with a few pale bubbles. One per level group.
background() {  # name top bottom
    draw -size 540x960 "gradient:$2-$3" \
        -fill 'rgba(255,255,255,0.16)' -draw 'circle 90,140 90,230' -draw 'circle 470,330 470,390' \
        -draw 'circle 400,780 400,900' -draw 'circle 120,620 120,660' -draw 'circle 300,470 300,490' \
        -fill 'rgba(255,255,255,0.10)' -draw 'circle 250,60 250,100' -draw 'circle 520,620 520,700' \
        -draw 'circle 40,900 40,980' \
        -define png:compression-level=9 "$pictures/backgrounds/$1.png"
}
background meadow '#c8f0c0' '#7cc97a'
background sky '#d4ecff' '#7fb8ee'
background sunset '#ffe1c4' '#f49b8a'
background lavender '#ece0ff' '#a996e0'
background lagoon '#c9f5ee' '#5fbfb5'
background candy '#fff3c0' '#f7b267'

# The pet yard: grass with lighter stripes under a band of sky. The yard's camera fits its width, so
# it is taller than a 720 x 1280 screen shows: tall phones see more sky and grass, not the board.
draw -size 540x460 'gradient:#bfe6ff-#e8f7ff' -background '#8fd16f' -extent 540x1280 \
    -fill '#9edb7e' -draw 'rectangle 0,540 540,600' -draw 'rectangle 0,680 540,740' \
    -draw 'rectangle 0,820 540,880' -draw 'rectangle 0,960 540,1020' -draw 'rectangle 0,1100 540,1160' \
    -draw 'rectangle 0,1240 540,1280' \
    -fill 'rgba(255,255,255,0.7)' -draw 'roundrectangle 60,250 220,290 20,20' -draw 'roundrectangle 330,320 480,356 18,18' \
    -define png:compression-level=9 "$pictures/backgrounds/yard.png"

# A raised button: darker lip below, face above, a light band on top.
button() {  # name face lip
    draw -size 240x84 xc:none \
        -fill "$3" -draw 'roundrectangle 2,8 237,81 26,26' \
        -fill "$2" -draw 'roundrectangle 2,2 237,73 26,26' \
        -fill 'rgba(255,255,255,0.28)' -draw 'roundrectangle 14,8 225,32 14,14' \
        "$pictures/ui/button_$1.png"
}
button green '#5ccf5a' '#3a9a3a'
button orange '#ffae3b' '#d17f12'
button blue '#4fa8f0' '#2d77bf'
button red '#f0625a' '#b83a33'
button gray '#c4c4c4' '#8f8f8f'

# Round close button with a white cross.
draw -size 72x72 xc:none -fill '#b83a33' -draw 'circle 36,39 36,5' -fill '#f0625a' -draw 'circle 36,35 36,3' \
    -stroke white -strokewidth 8 -draw 'line 24,23 48,47' -draw 'line 48,23 24,47' \
    "$pictures/ui/button_close.png"

# Popup panel: white card on a soft shadow; header ribbon; toast strip; notice dot.
draw -size 500x580 xc:none -fill 'rgba(0,0,0,0.18)' -draw 'roundrectangle 10,18 489,569 36,36' -blur 0x6 \
    -fill '#fffdf7' -draw 'roundrectangle 10,10 489,559 36,36' \
    -fill '#f3ead7' -draw 'roundrectangle 26,110 473,543 24,24' \
    "$pictures/ui/panel.png"
draw -size 420x84 xc:none -fill '#d9822b' -draw 'polygon 0,20 40,20 40,76 0,76 20,48' \
    -draw 'polygon 420,20 380,20 380,76 420,76 400,48' \
    -fill '#ffa93a' -draw 'roundrectangle 30,6 389,66 16,16' \
    -fill 'rgba(255,255,255,0.25)' -draw 'roundrectangle 42,12 377,30 10,10' \
    "$pictures/ui/panel_header.png"
draw -size 480x72 xc:none -fill 'rgba(40,40,60,0.82)' -draw 'roundrectangle 0,0 479,71 36,36' \
    "$pictures/ui/toast.png"
draw -size 28x28 xc:none -fill '#ffffff' -draw 'circle 14,14 14,1' -fill '#f0443a' -draw 'circle 14,14 14,4' \
    "$pictures/ui/red_dot.png"
# The soft shadow a yard egg sits on.
draw -size 120x36 xc:none -fill 'rgba(40,60,20,0.28)' -draw 'ellipse 60,18 54,12 0,360' -blur 0x3 \
    "$pictures/ui/shadow.png"

# Tile face behind each picture, and the two markers drawn over a tile.
draw -size 80x80 xc:none -fill '#d8cbb0' -draw 'roundrectangle 2,5 77,77 14,14' \
    -fill '#fffaf0' -draw 'roundrectangle 2,2 77,72 14,14' \
    -fill 'rgba(255,255,255,0.9)' -draw 'roundrectangle 8,6 71,16 6,6' \
    "$pictures/ui/tile.png"
draw -size 80x80 xc:none -fill none -stroke '#2ec4ff' -strokewidth 6 -draw 'roundrectangle 4,4 75,75 14,14' \
    "$pictures/ui/tile_hint.png"
draw -size 80x80 xc:none -fill none -stroke '#ffc400' -strokewidth 6 -draw 'roundrectangle 4,4 75,75 14,14' \
    -stroke none -fill '#ffc400' -draw 'circle 68,12 68,2' -fill white -draw 'circle 68,12 68,7' \
    "$pictures/ui/tile_special.png"

# Progress bar (loading, time challenge): a track and its fill.
draw -size 420x32 xc:none -fill 'rgba(0,0,0,0.25)' -draw 'roundrectangle 0,0 419,31 16,16' \
    "$pictures/ui/progress_track.png"
draw -size 420x32 xc:none -fill '#ffb53b' -draw 'roundrectangle 0,0 419,31 16,16' \
    -fill 'rgba(255,255,255,0.35)' -draw 'roundrectangle 8,4 411,12 4,4' \
    "$pictures/ui/progress_fill.png"

# The emoji set has fewer plain fruits than a skin has pictures: the rest are other colours of
# them, as other kinds of the same fruit grow (name, source, brightness,saturation,hue).
fruits="$pictures/skins/fruits"
while read -r name source modulate; do
    draw "$fruits/$source.png" -modulate "$modulate" "$fruits/$name.png"
done <<'RECOLOURS'
    plum peach 85,110,40
    green_grapes grapes 105,100,0
    black_olives olive 45,40,100
    cantaloupe melon 100,110,62
    golden_apple apple 105,100,128
    golden_cherries cherries 110,100,130
    green_mango mango 100,100,135
    red_pear pear 95,110,61
    yellow_watermelon watermelon 105,100,130
    golden_kiwi kiwi 110,120,88
    green_banana banana 100,100,125
    grapefruit lime 100,100,60
    cranberries blueberries 100,110,172
    yellow_tomato tomato 110,100,130
RECOLOURS

# Eggs of the four rarities: the plain egg, then grey copies tinted in the rarity's colour.
egg="$pictures/eggs/egg.png"
cp "$egg" "$pictures/eggs/egg_common.png"
egg_tint() {  # rarity colour
    draw "$egg" -modulate 115,0 -fill "$2" -tint 100 "$pictures/eggs/egg_$1.png"
}
egg_tint rare '#3d8ef0'
egg_tint epic '#a453e8'
egg_tint legendary '#f5b400'
rm "$egg"

# The prize wheel: a white disc that each sector tints and cuts to its share, a golden rim with
# lamps, the pointer, the hub, and the ring and glow of the hub's timer.
draw -size 512x512 xc:none -fill white -draw 'circle 256,256 256,2' "$pictures/ui/wheel_disc.png"
lamps=$(awk 'BEGIN { for (a = 0; a < 360; a += 22.5) {
    x = 280 + 246 * sin(a * 3.14159265 / 180); y = 280 - 246 * cos(a * 3.14159265 / 180)
    printf "circle %.1f,%.1f %.1f,%.1f ", x, y, x, y - 6 } }')
draw -size 560x560 xc:none -fill none -stroke '#b7791f' -strokewidth 30 -draw 'circle 280,280 280,32' \
    -stroke '#f6c244' -strokewidth 18 -draw 'circle 280,280 280,34' -stroke none -fill '#fff6c9' -draw "$lamps" \
    "$pictures/ui/wheel_rim.png"
draw -size 96x120 xc:none -fill 'rgba(0,0,0,0.25)' -draw 'polygon 10,14 86,14 48,116' \
    -fill '#d6332b' -stroke '#8f1d17' -strokewidth 4 -draw 'polygon 8,8 88,8 48,110' \
    -stroke none -fill 'rgba(255,255,255,0.45)' -draw 'polygon 20,14 48,14 44,60' \
    "$pictures/ui/wheel_pointer.png"
draw -size 160x160 xc:none -fill '#b7791f' -draw 'circle 80,84 80,6' -fill '#f6c244' -draw 'circle 80,80 80,6' \
    -fill '#fff1b0' -draw 'circle 80,80 80,26' "$pictures/ui/wheel_hub.png"
draw -size 160x160 xc:none -fill none -stroke '#ffffff' -strokewidth 12 -draw 'circle 80,80 80,10' \
    "$pictures/ui/ring.png"
draw -size 64x64 xc:none -fill 'rgba(255,255,255,0.9)' -draw 'circle 32,32 32,20' -blur 0x6 \
    "$pictures/ui/glow.png"

# The gold coin of counters, prices and rewards: a rim, a raised face and a dollar sign, so that it
# reads as money at any size.
mkdir -p "$pictures/icons"
draw -size 128x128 xc:none \
    -fill '#b87708' -draw 'circle 64,64 64,3' \
    -fill '#f4c430' -draw 'circle 64,64 64,11' \
    -fill '#ffdb5c' -draw 'circle 64,62 64,21' \
    -font "$(dirname "$pictures")/fonts/DejaVuSans-Bold.ttf" -pointsize 66 -fill '#c4860f' -gravity center \
    -annotate +0+1 '$' -define png:compression-level=9 "$pictures/icons/coin.png"
# The score table's avatar frames: a plain white ring and the golden ring a VIP wears.
draw -size 120x120 xc:none -fill none -stroke 'rgba(0,0,0,0.18)' -strokewidth 8 -draw 'circle 60,62 60,10' \
    -stroke '#ffffff' -strokewidth 7 -draw 'circle 60,60 60,10' "$pictures/ui/avatar_frame.png"
draw -size 120x120 xc:none -fill none -stroke '#b7791f' -strokewidth 12 -draw 'circle 60,62 60,9' \
    -stroke '#f6c244' -strokewidth 9 -draw 'circle 60,60 60,9' \
    -stroke '#fff1b0' -strokewidth 2 -draw 'circle 60,60 60,7' "$pictures/ui/avatar_frame_vip.png"
# A plain white rounded square that the mini-games tint: 2048 tiles and board squares, stones' cells.
draw -size 128x128 xc:none -fill white -draw 'roundrectangle 2,2 125,125 18,18' "$pictures/ui/rounded_square.png"
# A round stone of five-in-a-row, white to be tinted, with a soft highlight.
draw -size 128x128 xc:none -fill white -draw 'circle 64,64 64,6' \
    -fill 'rgba(255,255,255,0.55)' -draw 'circle 48,46 48,30' "$pictures/ui/stone.png"

# The window icon: two matching tiles joined by a link, on a green square.
tile="$pictures/ui/tile.png" melon="$pictures/skins/fruits/watermelon.png"
draw -size 128x128 xc:none -fill '#3a9a3a' -draw 'roundrectangle 4,10 123,123 26,26' \
    -fill '#5ccf5a' -draw 'roundrectangle 4,4 123,117 26,26' \
    \( "$tile" -resize 54x54 \) -geometry +9+44 -composite \( "$tile" -resize 54x54 \) -geometry +65+44 -composite \
    \( "$melon" -resize 40x40 \) -geometry +16+48 -composite \( "$melon" -resize 40x40 \) -geometry +72+48 -composite \
    -fill '#2ec4ff' -draw 'rectangle 33,20 39,44' -draw 'rectangle 33,20 95,26' -draw 'rectangle 89,20 95,44' \
    "$pictures/ui/app_icon.png"
