#!/usr/bin/env bash
# Regenerates the bundled puzzle collections in resources/puzzles with tts-forge from the clue book
# (tools/forge/data/cluebook), then checks and reports on them all. Usage: tools/forge/regenerate.sh [BUILD_DIR]
# Needs nothing but the built tool: the book is the project's own.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
forge=$build/bin/tts-forge
out=$root/resources/puzzles
[ -x "$forge" ] || { echo "no $forge: build the tts-forge target first" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# file | magazine name | puzzle title | tag prefix | count | sizes | seed | difficulty | tiers | theme
# One after another: each magazine leaves out what the ones before it used up (an answer of five letters
# or more is in two magazines at most), so the first have the most to choose from. The deluxe collection
# goes first, its grids the largest, taking the harder words first so that the everyday ones stay for
# the two easy Santai magazines (tiers 1 and 2) after it; the regional books last, each taking its
# region's entries first.
magazines=(
  "deluxe.xml|TTS Deluxe Istimewa|Istimewa|DLX|35|13-15|401|||"
  "santai-1.xml|Majalah TTS Santai 1|Santai Pagi|M1P|30|10-10|101|mudah|1-2|"
  "santai-2.xml|Majalah TTS Santai 2|Santai Sore|M2P|20|10-10|202|mudah|1-2|"
  "nusantara-sumatra.xml|TTS Nusantara: Sumatra|Sumatra|SMT|8|12-12|301|||sumatra"
  "nusantara-jawa.xml|TTS Nusantara: Jawa|Jawa|JAW|8|12-12|302|||jawa"
  "nusantara-kalimantan.xml|TTS Nusantara: Kalimantan|Kalimantan|KAL|8|12-12|303|||kalimantan"
  "nusantara-sulawesi.xml|TTS Nusantara: Sulawesi|Sulawesi|SUL|8|12-12|304|||sulawesi"
)

earlier=""
made=()
for line in "${magazines[@]}"; do
  IFS='|' read -r file name title prefix count sizes seed difficulty tiers theme <<<"$line"
  extra=()
  [ -z "$difficulty" ] || extra+=(--difficulty "$difficulty")
  [ -z "$tiers" ] || extra+=(--tiers "$tiers")
  [ -z "$theme" ] || extra+=(--theme "$theme")
  "$forge" fill --out "$out/$file" --name "$name" --title "$title" --tag-prefix "$prefix" \
    --count "$count" --sizes "$sizes" --seed "$seed" --time-limit 45 \
    ${earlier:+--earlier "$earlier"} "${extra[@]}" ${TTS_FORGE_BOOK:+--book "$TTS_FORGE_BOOK"} \
    2>"$scratch/$file.log" || { cat "$scratch/$file.log" >&2; echo "$file could not be made" >&2; exit 1; }
  grep -E 'written' "$scratch/$file.log" || true
  earlier=${earlier:+$earlier,}$out/$file
  made+=("$out/$file")
done
"$forge" check "${made[@]}" ${TTS_FORGE_BOOK:+--book "$TTS_FORGE_BOOK"}
"$forge" report "${made[@]}" ${TTS_FORGE_BOOK:+--book "$TTS_FORGE_BOOK"} | grep -v '^/' || true
