#!/bin/sh
# mono_reads_game_records.sh LINKYARD_SAVE SOURCE_DIR WORK_DIR
# The platform's serializer reads the game's records as our tool writes them, and our tool reads
# them as it writes them. Exits 77 (skipped) where Mono is not installed.
command -v mcs >/dev/null 2>&1 && command -v mono >/dev/null 2>&1 || { echo "mono is not installed: skipped"; exit 77; }
set -e
export TZ=UTC
rm -rf "$3" && mkdir -p "$3"
mcs -out:"$3/Linkyard.exe" "$2/crosscheck/GameRecords.cs"
"$1" write "$3/ours.dat" < "$2/testdata/pet_yard.json"
mono "$3/Linkyard.exe" verify "$3/ours.dat"
mono "$3/Linkyard.exe" write "$3/theirs.dat"
"$1" dump "$3/theirs.dat" > "$3/theirs.json"
cmp "$3/theirs.json" "$2/testdata/pet_yard.json"
