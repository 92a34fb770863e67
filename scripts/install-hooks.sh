#!/usr/bin/env bash
# Installs a git pre-commit hook in this clone that refuses a commit whose staged C++ files are not
# formatted as .clang-format says, naming them. It checks the staged text, not the working copy,
# and changes nothing: run `clang-format -i FILE`, stage again and commit.
set -euo pipefail
cd "$(dirname "$0")/.."
hooks=$(git rev-parse --git-path hooks)
hook=$hooks/pre-commit
marker='# verbamesh: staged C++ files formatted'
if [[ -e $hook ]] && ! grep -qF "$marker" "$hook"; then
  echo "$hook exists and is not ours; move it away first" >&2
  exit 1
fi
mkdir -p "$hooks"
cat >"$hook" <<HOOK
#!/usr/bin/env bash
$marker (installed by scripts/install-hooks.sh)
set -euo pipefail
command -v clang-format >/dev/null || { echo "pre-commit: clang-format is not installed" >&2; exit 1; }
cd "\$(git rev-parse --show-toplevel)"
bad=()
while IFS= read -r -d '' file; do
  git show ":\$file" | clang-format --dry-run --Werror --style=file --assume-filename="\$file" \\
    >/dev/null 2>&1 || bad+=("\$file")
done < <(git diff --cached --name-only --diff-filter=ACMR -z -- '*.cpp' '*.h')
if ((\${#bad[@]})); then
  printf 'not formatted: %s\n' "\${bad[@]}" >&2
  echo "run: clang-format -i FILE, stage it and commit again" >&2
  exit 1
fi
HOOK
chmod +x "$hook"
echo "installed $hook"
