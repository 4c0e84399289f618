#!/usr/bin/env bash
# Regenerates the bundled puzzle collections in resources/puzzles with tts-forge, then checks them all.
# Needs the Debian packages mythes-id and hunspell-id. Usage: tools/forge/regenerate.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
forge=${1:-$root/build}/bin/tts-forge
out=$root/resources/puzzles
[ -x "$forge" ] || { echo "no $forge: build the tts-forge target first" >&2; exit 1; }

# file | magazine name | puzzle title | tag prefix | count | sizes | seed
magazines=(
  "santai-1.xml|Majalah TTS Santai 1|Santai Pagi|M1P|30|9-11|101"
  "santai-2.xml|Majalah TTS Santai 2|Santai Sore|M2P|20|11-13|202"
  "nusantara-sumatra.xml|TTS Nusantara: Sumatra|Sumatra|SMT|8|11-13|301"
  "nusantara-jawa.xml|TTS Nusantara: Jawa|Jawa|JAW|8|12-13|302"
  "nusantara-kalimantan.xml|TTS Nusantara: Kalimantan|Kalimantan|KAL|8|13-14|303"
  "nusantara-sulawesi.xml|TTS Nusantara: Sulawesi|Sulawesi|SUL|8|13-15|304"
  "deluxe.xml|TTS Deluxe Istimewa|Istimewa|DLX|35|13-15|401"
)

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
pids=()
for line in "${magazines[@]}"; do
  IFS='|' read -r file name title prefix count sizes seed <<<"$line"
  "$forge" fill --out "$out/$file" --name "$name" --title "$title" --tag-prefix "$prefix" \
    --count "$count" --sizes "$sizes" --seed "$seed" --time-limit 120 2>"$logs/$file.log" &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do
  wait "$pid" || status=1
done
if [ $status -ne 0 ]; then
  cat "$logs"/*.log >&2
  echo "a magazine could not be made" >&2
  exit 1
fi
"$forge" check "$out"/*.xml
