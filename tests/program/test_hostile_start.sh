#!/usr/bin/env bash
# The built game in working folders whose nouns.dic or charset.nor is no regular file, on Qt's
# offscreen platform with the driver loaded into it: it must show the boxes it should, build on
# New, and end with exit code 0 when its window closes. An open that waits on a FIFO would hang
# the game; each start is given 20 seconds.
# Usage: test_hostile_start.sh GAME DRIVER DATA_DIR
set -uo pipefail
game=$(realpath "$1") driver=$(realpath "$2") data=$(realpath "$3")

preload=$driver
# A sanitizer build's runtime must come first of the preloaded libraries.
asan=$(ldd "$game" | awk '/libasan/ {print $3}')
[[ -n $asan ]] && preload="$asan $driver"

no_nouns=$'box: File error | nouns.dic\nwords: 0 words\nbox: Verbamesh | Not enough words!\nclues: 0'
# Every line of a dictionary is a pair, the last one too when no line feed ends it.
sound="words: $(grep -c '' "$data/nouns.dic") words"$'\nclues: 10'

# Each case: its name, what it puts in the folder (which holds the shipped nouns.dic and
# charset.nor before), and the driver's lines.
cases=(
  "a sound folder" ":" "$sound"
  "a FIFO as nouns.dic" "rm nouns.dic && mkfifo nouns.dic" "$no_nouns"
  "a FIFO as charset.nor" "rm charset.nor && mkfifo charset.nor" "$sound"
  "a link to /dev/zero as nouns.dic" "ln -sf /dev/zero nouns.dic" "$no_nouns"
  "a link to /dev/urandom as charset.nor" "ln -sf /dev/urandom charset.nor" "$sound"
  "a link to a FIFO as nouns.dic" "mkfifo pipe && ln -sf pipe nouns.dic" "$no_nouns"
  "a dangling link as nouns.dic" "ln -sf gone nouns.dic" "$no_nouns"
  "a link loop as charset.nor" "rm charset.nor && ln -s charset.nor charset.nor" "$sound"
  "a directory as charset.nor" "rm charset.nor && mkdir charset.nor" "$sound"
)

failed=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for ((i = 0; i < ${#cases[@]}; i += 3)); do
  name=${cases[i]} setup=${cases[i + 1]} expected=${cases[i + 2]}
  folder="$scratch/$((i / 3))"
  mkdir "$folder"
  cp "$data/nouns.dic" "$data/charset.nor" "$folder/"
  (cd "$folder" && eval "$setup") || { echo "FAIL $name: set-up"; failed=1; continue; }
  # Only the game gets the driver, not timeout.
  output=$(cd "$folder" && timeout 20 env QT_QPA_PLATFORM=offscreen LD_PRELOAD="$preload" "$game" \
    2>"$folder.err")
  code=$?
  if ((code != 0)); then
    echo "FAIL $name: exit code $code (124: still running after 20 s)"
    cat "$folder.err"
    failed=1
  elif [[ $output != "$expected" ]]; then
    echo "FAIL $name: the game said"
    echo "$output"
    echo "instead of"
    echo "$expected"
    failed=1
  else
    echo "ok   $name"
  fi
done
exit $failed
