#!/usr/bin/env bash
# Draws the sliding puzzle's pictures: six square scenes with large shapes of clear colours, so that
# every piece shows where it belongs. Needs ImageMagick; CONVERT may name its convert program.
set -euo pipefail

out=${1:?usage: make_puzzle_pictures.sh <assets/pictures folder>}/puzzles
convert=${CONVERT:-convert}
mkdir -p "$out"

draw() {
    "$convert" "${@:1:$#-1}" -define png:exclude-chunks=date,time -define png:compression-level=9 "${@: -1}"
}

# Sunset over the sea with a sailing boat.
draw -size 512x512 'gradient:#ffcf6b-#c2457a' \
    -fill '#fff1a8' -draw 'circle 256,300 256,230' \
    -fill '#2c5d8f' -draw 'rectangle 0,320 512,512' \
    -fill '#3f78ad' -draw 'rectangle 0,350 512,362' -draw 'rectangle 0,400 512,410' -draw 'rectangle 0,450 512,458' \
    -fill '#fce29a' -draw 'rectangle 200,326 312,332' -draw 'rectangle 226,370 286,375' \
    -fill '#5a3520' -draw 'polygon 60,360 180,360 160,390 80,390' \
    -fill '#ffffff' -draw 'polygon 118,355 118,250 170,355' -fill '#f0e0d0' -draw 'polygon 112,355 112,270 70,355' \
    "$out/sunset.png"

# Snowy mountains over green hills and pine trees.
draw -size 512x512 'gradient:#8fd0ff-#e6f6ff' \
    -fill '#7a86a8' -draw 'polygon 0,380 150,120 300,380' -fill '#68739a' -draw 'polygon 180,380 360,90 512,330 512,380' \
    -fill '#ffffff' -draw 'polygon 150,120 118,180 140,170 160,188 182,178' \
    -draw 'polygon 360,90 322,152 348,142 368,160 396,148' \
    -fill '#6cbf4f' -draw 'ellipse 120,470 260,120 180,360' -fill '#4fa63a' -draw 'ellipse 420,490 260,130 180,360' \
    -fill '#2f6b2a' -draw 'polygon 60,440 90,360 120,440' -draw 'polygon 380,430 410,340 440,430' \
    -draw 'polygon 440,460 465,390 490,460' \
    -fill '#6b4226' -draw 'rectangle 84,440 96,470' -draw 'rectangle 404,430 416,460' \
    "$out/mountains.png"

# A meadow of flowers under a bright sky.
flower() {  # x y petal-colour
    echo "-fill $3 -draw 'circle $(($1-18)),$2 $(($1-18)),$(($2-14))' -draw 'circle $(($1+18)),$2 $(($1+18)),$(($2-14))'" \
         "-draw 'circle $1,$(($2-18)) $1,$(($2-32))' -draw 'circle $1,$(($2+18)) $1,$(($2+4))'" \
         "-fill '#ffd23f' -draw 'circle $1,$2 $1,$(($2-11))'"
}
eval draw -size 512x512 "'gradient:#bfe9ff-#fff6d8'" \
    -fill "'#78c850'" -draw "'rectangle 0,250 512,512'" -fill "'#8fd65f'" -draw "'ellipse 256,250 320,40 180,360'" \
    -fill "'#3f8f3a'" -draw "'rectangle 94,330 100,420'" -draw "'rectangle 254,300 260,400'" \
    -draw "'rectangle 404,350 410,450'" -draw "'rectangle 174,410 180,490'" -draw "'rectangle 334,420 340,500'" \
    "$(flower 97 320 "'#ff5d8f'")" "$(flower 257 290 "'#9b5de5'")" "$(flower 407 340 "'#f15bb5'")" \
    "$(flower 177 400 "'#00bbf9'")" "$(flower 337 410 "'#fb5607'")" \
    -fill "'#fff3a0'" -draw "'circle 430,90 430,40'" \
    "'$out/flowers.png'"

# A little house with a tree, a path and the sun.
draw -size 512x512 'gradient:#a9ddff-#e9f7ff' \
    -fill '#7ccf5a' -draw 'rectangle 0,360 512,512' \
    -fill '#ffd54f' -draw 'circle 80,80 80,40' \
    -fill '#f4e1c1' -draw 'rectangle 150,230 370,380' \
    -fill '#d9483b' -draw 'polygon 130,235 260,120 390,235' \
    -fill '#8d5a3b' -draw 'rectangle 235,290 285,380' \
    -fill '#7fc8f8' -draw 'rectangle 170,260 220,305' -draw 'rectangle 300,260 350,305' \
    -fill '#d8c3a0' -draw 'polygon 240,380 280,380 330,512 190,512' \
    -fill '#6b4226' -draw 'rectangle 430,270 446,380' -fill '#3e9b3a' -draw 'circle 438,240 438,180' \
    "$out/house.png"

# Three hot-air balloons among clouds.
balloon() {  # x y radius colour stripe
    echo "-fill $4 -draw 'circle $1,$2 $1,$(($2-$3))' -fill $5 -draw 'ellipse $1,$2 $(($3/3)),$3 0,360'" \
         "-fill '#6b4226' -draw 'rectangle $(($1-10)),$(($2+$3+14)) $(($1+10)),$(($2+$3+30))'" \
         "-stroke '#6b4226' -strokewidth 2 -draw 'line $(($1-$3/2)),$(($2+$3-10)) $(($1-9)),$(($2+$3+14))'" \
         "-draw 'line $(($1+$3/2)),$(($2+$3-10)) $(($1+9)),$(($2+$3+14))' -stroke none"
}
eval draw -size 512x512 "'gradient:#5fb4ff-#d6efff'" \
    -fill "'#ffffff'" -draw "'ellipse 120,420 90,30 0,360'" -draw "'ellipse 380,110 80,26 0,360'" \
    -draw "'ellipse 330,460 110,34 0,360'" \
    "$(balloon 130 170 70 "'#ff595e'" "'#ffca3a'")" "$(balloon 350 250 90 "'#1982c4'" "'#8ac926'")" \
    "$(balloon 230 380 45 "'#6a4c93'" "'#ff924c'")" \
    "'$out/balloons.png'"

# Fish, weed and bubbles under the sea.
draw -size 512x512 'gradient:#3fc1d9-#0b3d6b' \
    -fill '#e9d8a6' -draw 'ellipse 256,520 330,70 180,360' \
    -fill '#2a9d3f' -draw 'polygon 60,470 80,330 100,470' -draw 'polygon 420,480 445,300 470,480' \
    -draw 'polygon 110,480 125,390 140,480' \
    -fill '#ff8c1a' -draw 'ellipse 200,200 70,40 0,360' -draw 'polygon 260,200 310,160 310,240' \
    -fill '#ffffff' -draw 'circle 160,190 160,180' -fill '#000000' -draw 'circle 158,190 158,185' \
    -fill '#ffd23f' -draw 'ellipse 340,340 55,32 0,360' -draw 'polygon 290,340 250,310 250,370' \
    -fill '#ffffff' -draw 'circle 375,332 375,324' -fill '#000000' -draw 'circle 377,332 377,328' \
    -fill 'rgba(255,255,255,0.6)' -draw 'circle 420,120 420,108' -draw 'circle 440,80 440,72' \
    -draw 'circle 410,50 410,44' -draw 'circle 100,110 100,102' \
    "$out/ocean.png"

# The overlay over every piece: a light upper-left edge, a shaded lower-right edge and a soft gloss,
# so that the pieces read as raised tiles over the picture.
draw -size 256x256 xc:none \
    -fill 'rgba(255,255,255,0.45)' -draw 'polygon 0,0 256,0 242,14 14,14 14,242 0,256' \
    -fill 'rgba(0,0,0,0.30)' -draw 'polygon 256,256 0,256 14,242 242,242 242,14 256,0' \
    -fill 'rgba(255,255,255,0.16)' -draw 'ellipse 128,44 104,30 0,360' \
    "$out/piece_overlay.png"
