#!/usr/bin/env bash
# The pre-commit hook of scripts/install-hooks.sh ($1 is the source tree), in a scratch repository:
# it refuses a commit whose staged C++ text is not formatted and lets every other commit through.
set -euo pipefail
source "$(dirname "$0")/needs.sh"
needs git:git clang-format:clang-format
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
git init -q .
git config user.name tester
git config user.email tester@example.invalid
mkdir scripts
cp "$1/scripts/install-hooks.sh" scripts/
cp "$1/.clang-format" .
bash scripts/install-hooks.sh >/dev/null
git add .clang-format scripts
git commit -qm base

declare -A text=([formatted]=$'int Twice(int x) { return 2 * x; }\n'
                 [unformatted]=$'int   Twice( int x ){return 2*x;}\n')
fail() { echo "FAIL: $*"; exit 1; }
commits() { git commit -qm "$1" >/dev/null 2>"$scratch/err"; }

# name | staged text | working text afterwards (empty: as staged) | commit goes through
while IFS='|' read -r name staged working allowed; do
  printf '%s' "${text[$staged]}" >"$name"
  git add "$name"
  [[ -n $working ]] && printf '%s' "${text[$working]}" >"$name"
  if commits "$name"; then
    [[ $allowed == yes ]] || fail "$name: unformatted staged text was committed"
  else
    [[ $allowed == no ]] || fail "$name: refused: $(cat "$scratch/err")"
    grep -qx "not formatted: $name" "$scratch/err" || fail "$name: refusal does not name it"
    git reset -q
    rm "$name"
  fi
done <<'CASES'
good.cpp|formatted||yes
bad.cpp|unformatted||no
bad.h|unformatted||no
staged_good_working_bad.cpp|formatted|unformatted|yes
staged_bad_working_good.cpp|unformatted|formatted|no
notes.txt|unformatted||yes
CASES
# A second run replaces its own hook; a hook of someone else's is left alone.
bash scripts/install-hooks.sh >/dev/null || fail "a second install was refused"
hook=$(git rev-parse --git-path hooks)/pre-commit
echo 'exit 0' >"$hook"
if bash scripts/install-hooks.sh 2>/dev/null; then fail "another hook was overwritten"; fi
[[ $(cat "$hook") == 'exit 0' ]] || fail "another hook was changed"
echo "the hook refuses unformatted staged C++ text and nothing else"
