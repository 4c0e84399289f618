#!/usr/bin/env bash
# Regenerates the bundled puzzle collections in resources/puzzles with tts-forge, then checks and reports
# on them all. Usage: tools/forge/regenerate.sh [BUILD_DIR]
#
# Needs the Debian packages mythes-id and hunspell-id (the thesaurus and dictionary the clues and answers
# come from) and tesseract-ocr, tesseract-ocr-ind and dict-freedict-eng-ind (the two commonness word
# lists). Run as root, it installs the missing ones with apt-get. The game and its tests need none of them.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
forge=$build/bin/tts-forge
data=$root/tools/forge/data
out=$root/resources/puzzles
words=$build/forge-words
[ -x "$forge" ] || { echo "no $forge: build the tts-forge target first" >&2; exit 1; }

packages=(mythes-id hunspell-id tesseract-ocr tesseract-ocr-ind dict-freedict-eng-ind)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    apt-get install -y "${missing[@]}"
  else
    echo "missing Debian packages: ${missing[*]} (apt-get install ${missing[*]})" >&2
    exit 1
  fi
fi

# The commonness word lists, as plain files of lower-case words.
mkdir -p "$words"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# 1. The word list of tesseract's Indonesian model: forms seen in a large text corpus.
traineddata=$(find /usr/share/tesseract-ocr -name ind.traineddata | head -n 1)
[ -n "$traineddata" ] || { echo "ind.traineddata not found (package tesseract-ocr-ind)" >&2; exit 1; }
combine_tessdata -u "$traineddata" "$scratch/ind." >/dev/null 2>&1
dawg2wordlist "$scratch/ind.lstm-unicharset" "$scratch/ind.lstm-word-dawg" "$scratch/ocr.txt" >/dev/null 2>&1
tr 'A-Z' 'a-z' <"$scratch/ocr.txt" | grep -x '[a-z]*' | sort -u >"$words/corpus-words.txt"
# 2. The Indonesian side of the English-Indonesian FreeDict dictionary: in each entry, the line after the
#    headword ("word /sound/ <kind>") and the numbered lines ("2. ...") are translations, the rest glosses.
zcat /usr/share/dictd/freedict-eng-ind.dict.dz | awk '
  / <[A-Za-z]+>$/ { expect = 1; next }
  {
    line = $0
    if (expect) { expect = 0 } else if (line !~ /^[0-9]+\. /) { next }
    sub(/^[0-9]+\. /, "", line); sub(/ [0-9]+\.$/, "", line); gsub(/\[\[|\]\]/, "", line)
    n = split(line, parts, /[ ,;()-]+/)
    for (i = 1; i <= n; i++) { w = tolower(parts[i]); if (w ~ /^[a-z]+$/) print w }
  }' | sort -u >"$words/glossary-words.txt"
# 3. The same dictionary's translation groups: the Indonesian words and phrases that translate one English
#    headword (of one kind), one group a line after a tab, separated by "|"; the forge takes a word's main
#    sense from them, and refuses a sense whose words translate other English words only.
zcat /usr/share/dictd/freedict-eng-ind.dict.dz | awk '
  function flush() { if (head != "" && count >= 1) print head "\t" group; group = ""; count = 0; split("", seen) }
  / <[A-Za-z]+>$/ { flush(); head = $0; sub(/ \/.*$/, "", head); expect = 1; next }
  {
    line = $0
    if (expect) { expect = 0 } else if (line !~ /^[0-9]+\. /) { next }
    sub(/^[0-9]+\. /, "", line); sub(/ [0-9]+\.$/, "", line); gsub(/\[\[|\]\]/, "", line)
    n = split(line, parts, /[,;()]+/)
    for (i = 1; i <= n; i++) {
      w = tolower(parts[i]); gsub(/^ +| +$/, "", w)
      if (w ~ /^[a-z]+( [a-z]+)*$/ && !((head, w) in seen)) { seen[head, w] = 1; group = group (count ? "|" : "") w; count++ }
    }
  }
  END { flush() }' >"$words/translation-groups.txt"
echo "commonness lists: $(wc -l <"$words/corpus-words.txt") corpus words, $(wc -l <"$words/glossary-words.txt") glossary words, $(wc -l <"$words/translation-groups.txt") translation groups"
lists=(--corpus-words "$words/corpus-words.txt" --glossary-words "$words/glossary-words.txt")
senses=(--translation-groups "$words/translation-groups.txt")

# file | magazine name | puzzle title | tag prefix | count | sizes | seed | least commonness | theme
# One after another: each magazine leaves out the answers the ones before it use up (three magazines
# each). The regional stack goes first, so that its theme words are still free; the two Santai magazines
# are the easy ones (answers in both lists).
magazines=(
  "nusantara-sumatra.xml|TTS Nusantara: Sumatra|Sumatra|SMT|8|11-13|301|one|theme-sumatra.txt"
  "nusantara-jawa.xml|TTS Nusantara: Jawa|Jawa|JAW|8|11-13|302|one|theme-jawa.txt"
  "nusantara-kalimantan.xml|TTS Nusantara: Kalimantan|Kalimantan|KAL|8|13-13|303|one|theme-kalimantan.txt"
  "nusantara-sulawesi.xml|TTS Nusantara: Sulawesi|Sulawesi|SUL|8|13-15|304|one|theme-sulawesi.txt"
  "santai-1.xml|Majalah TTS Santai 1|Santai Pagi|M1P|30|9-11|101|both|"
  "santai-2.xml|Majalah TTS Santai 2|Santai Sore|M2P|20|11-13|202|both|"
  "deluxe.xml|TTS Deluxe Istimewa|Istimewa|DLX|35|13-15|401|one|"
)

earlier=""
made=()
for line in "${magazines[@]}"; do
  IFS='|' read -r file name title prefix count sizes seed band theme <<<"$line"
  themed=()
  [ -z "$theme" ] || themed=(--theme "$data/$theme" --theme-per-puzzle 3)
  "$forge" fill --out "$out/$file" --name "$name" --title "$title" --tag-prefix "$prefix" \
    --count "$count" --sizes "$sizes" --seed "$seed" --min-band "$band" --time-limit 60 \
    ${earlier:+--earlier "$earlier"} "${themed[@]}" "${lists[@]}" "${senses[@]}" 2>"$scratch/$file.log" ||
    { cat "$scratch/$file.log" >&2; echo "$file could not be made" >&2; exit 1; }
  grep -E '^theme:|written' "$scratch/$file.log" || true
  earlier=${earlier:+$earlier,}$out/$file
  made+=("$out/$file")
done
"$forge" check "${made[@]}"
"$forge" report "${made[@]}" "${lists[@]}" | grep -v '^  ' || true
"$forge" report "${made[@]}" "${lists[@]}" >/dev/null
