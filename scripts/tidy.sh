#!/usr/bin/env bash
# Runs clang-tidy over the sources that differ from main, or over every source with --all. A header
# is checked through the source of the same name.
set -euo pipefail
cd "$(dirname "$(dirname "$(realpath "$0")")")"

# The compile commands without the precompiled headers, which clang cannot read.
cmake --preset default -B build/tidy -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
base=$(git rev-parse -q --verify main || git rev-parse -q --verify origin/main || true)
if [[ ${1:-} == --all || -z $base ]]; then
  mapfile -t files < <(find src tests -name '*.cpp' -not -path 'tests/fuzz/*')
else
  base=$(git merge-base HEAD "$base")
  mapfile -t files < <(
    { git diff --name-only --diff-filter=d "$base" -- src tests
      git ls-files --others --exclude-standard -- src tests; } |
      grep -v '^tests/fuzz/' | sed -n 's/\.h$/.cpp/; /\.cpp$/p' | sort -u |
      while read -r file; do [[ ! -f $file ]] || echo "$file"; done)
fi
((${#files[@]})) || exit 0
printf '%s\0' "${files[@]}" | xargs -0 -n 4 -P "${TIDY_JOBS:-$(nproc)}" clang-tidy -p build/tidy --quiet
