#!/bin/sh
# mono_reads_ours.sh REWRITE_STORE SOURCE_DIR WORK_DIR [SAVE_TOOL]
# Builds the reference program, checks that the committed fixtures are what it writes, and has it
# read our writer's output of the every-kind store and of the store of the kinds the game never
# writes itself, both as the store rewrites them and as linkyard-save dumps and writes them back.
# Exits 77 (skipped) where Mono is not installed.
command -v mcs >/dev/null 2>&1 && command -v mono >/dev/null 2>&1 || { echo "mono is not installed: skipped"; exit 77; }
set -e
rm -rf "$3" && mkdir -p "$3/fresh"
mcs -out:"$3/Linkyard.exe" "$2/ReferenceStreams.cs"
mono "$3/Linkyard.exe" write "$3/fresh"
for stream in every_kind other_kinds one_entry never_used; do
  cmp "$3/fresh/$stream.bin" "$2/fixtures/$stream.bin"
done
"$1" "$2/fixtures/every_kind.bin" "$3/ours.bin"
mono "$3/Linkyard.exe" verify "$3/ours.bin"
"$1" "$2/fixtures/other_kinds.bin" "$3/ours_other.bin"
mono "$3/Linkyard.exe" verify "$3/ours_other.bin" other_kinds
if [ -n "$4" ]; then
  for stream in every_kind other_kinds; do
    "$4" dump "$2/fixtures/$stream.bin" > "$3/$stream.json"
    "$4" write "$3/tool_$stream.bin" < "$3/$stream.json"
  done
  mono "$3/Linkyard.exe" verify "$3/tool_every_kind.bin"
  mono "$3/Linkyard.exe" verify "$3/tool_other_kinds.bin" other_kinds
fi
