#!/usr/bin/env bash
# Runs clang-tidy over every source with --all. Otherwise what it checks depends on where it runs:
# - on main itself (nothing differs from it, as in a fresh clone), every source, so that main is
#   known to be clean as a whole, whatever its branches brought in together;
# - on a branch, the sources that differ from main, the source of the same name as each header
#   that differs, and every source that the last build recorded as including such a header.
# The whole tree takes several minutes of every core, which a branch need not spend on files it
# did not touch; main spends them.
set -euo pipefail
cd "$(dirname "$(dirname "$(realpath "$0")")")"

# clang's own compile commands and precompiled headers: it cannot read those of the build, and
# with its own it reads each source about a sixth quicker.
cmake --preset default -B build/clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
mapfile -t precompiled < <(ninja -C build/clang -t targets all | sed -n 's/^\(.*\.pch\): .*/\1/p')
ninja -C build/clang "${precompiled[@]}" >/dev/null
base=$(git rev-parse -q --verify main || git rev-parse -q --verify origin/main || true)
[[ -z $base ]] || base=$(git merge-base HEAD "$base")
if [[ ${1:-} == --all || -z $base || $base == "$(git rev-parse HEAD)" ]]; then
  mapfile -t files < <(find src tests -name '*.cpp' -not -path 'tests/fuzz/*')
else
  mapfile -t changed < <(
    { git diff --name-only --diff-filter=d "$base" -- src tests
      git ls-files --others --exclude-standard -- src tests; } | grep -v '^tests/fuzz/' | sort -u)
  # The build's dependency records list each object's source first, then what it includes.
  includers() {
    [[ -f build/.ninja_deps ]] || return 0
    ninja -C build -t deps | awk -v headers="$(printf '%s\n' "$@")" '
      BEGIN { split(headers, list, "\n"); for (i in list) wanted["../" list[i]] = 1 }
      /^[^ ]/ { source = ""; next }
      /^    / { path = substr($0, 5); if (source == "") source = path; else if (path in wanted) print substr(source, 4) }'
  }
  mapfile -t headers < <(printf '%s\n' "${changed[@]}" | grep '\.h$' || true)
  mapfile -t files < <(
    { printf '%s\n' "${changed[@]}" | sed -n 's/\.h$/.cpp/; /\.cpp$/p'
      ((${#headers[@]} == 0)) || includers "${headers[@]}"; } |
      grep -E '^(src|tests)/' | grep -v '^tests/fuzz/' | sort -u |
      while read -r file; do [[ ! -f $file ]] || echo "$file"; done)
fi
((${#files[@]})) || exit 0
printf '%s\0' "${files[@]}" | xargs -0 -n 4 -P "${TIDY_JOBS:-$(nproc)}" clang-tidy -p build/clang --quiet
