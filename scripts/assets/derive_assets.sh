#!/usr/bin/env bash
# Derives every file under assets/ again: emoji pictures from the npm package, the font from Debian's
# fonts-dejavu-core, and the drawn pictures and synthesised sounds from the scripts beside this one.
# Run from anywhere: scripts/assets/derive_assets.sh
set -euo pipefail

emoji_package=emoji-datasource-google@16.0.0
here=$(cd "$(dirname "$0")" && pwd)
assets=$(cd "$here/../.." && pwd)/assets
fonts_dir=/usr/share/fonts/truetype/dejavu

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "installing $emoji_package into a temporary folder"
npm install --prefix "$work" --no-save --no-audit --no-fund --silent "$emoji_package"
package="$work/node_modules/emoji-datasource-google"

pictures="$assets/pictures"
rm -rf "$pictures"
mkdir -p "$pictures"
python3 "$here/copy_emoji.py" "$package" "$here/emoji_selection.txt" "$pictures"
"$here/make_pictures.sh" "$pictures"
"$here/make_puzzle_pictures.sh" "$pictures"
cp "$here/notes/pictures.md" "$pictures/LICENSE.md"
cp "$package/LICENSE" "$pictures/LICENSE-emoji-datasource.txt"
cp /usr/share/common-licenses/Apache-2.0 "$pictures/LICENSE-Apache-2.0.txt"

if ! dpkg -s fonts-dejavu-core >/dev/null 2>&1; then
    echo "fonts-dejavu-core is not installed: apt-get install fonts-dejavu-core" >&2
    exit 1
fi
rm -rf "$assets/fonts"
mkdir -p "$assets/fonts"
cp "$fonts_dir/DejaVuSans.ttf" "$fonts_dir/DejaVuSans-Bold.ttf" "$assets/fonts/"
cp /usr/share/doc/fonts-dejavu-core/copyright "$assets/fonts/LICENSE"
cp "$here/notes/fonts.md" "$assets/fonts/README.md"

rm -rf "$assets/sounds"
python3 "$here/make_sounds.py" "$assets/sounds"
cp "$here/notes/sounds.md" "$assets/sounds/LICENSE.md"

echo "assets derived: $(find "$assets" -type f | wc -l) files, $(du -sh "$assets" | cut -f1)"
