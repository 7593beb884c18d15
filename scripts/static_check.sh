#!/usr/bin/env bash
# Static analysis of the project's own sources: clazy (Qt-specific checks, levels 0 and 1)
# on every file, tests and benchmarks too, and clang-tidy (the bugprone and concurrency
# families, configured in .clang-tidy) on the program's own.
# Exits non-zero on any warning. Moc output and system headers are not checked.
# Usage: scripts/static_check.sh   (STATIC_JOBS sets how many files are checked at once)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=${STATIC_JOBS:-$(nproc)}
build=build/static
for tool in clang++ clang-tidy clazy-standalone; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/install_deps.sh test" >&2; exit 2; }
done

# A clang tree only for its compile_commands.json; the tests include their moc files, so
# those (and only those) are generated, with the precompiled Qt headers they build on: the
# tools load clang's PCH as the compiler would, which halves clazy's time on a file. It is a
# Qt 5 tree: on Qt 6 every int taken from a size() or indexOf() (qsizetype there) would
# count as a narrowing conversion.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
    -DCMAKE_GLOBAL_AUTOGEN_TARGET=ON -DVANTOR_FUZZ=ON -DVANTOR_QT_MAJOR=5 -DVANTOR_PCH=ON >/dev/null
cmake --build "$build" --target autogen -j"$jobs" >/dev/null

folders='app|common|compression|settings|upload|tests|bench'
escaped_root=$(sed 's/[][\.*^$+?(){}|/]/\\&/g' <<<"$root")
own="^$escaped_root/($folders)/"
mapfile -t sources < <(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$build/compile_commands.json" |
    grep -E "$own" | sort -u)
[ ${#sources[@]} -gt 0 ] || { echo "no sources found in $build/compile_commands.json" >&2; exit 2; }

# A clazy check that does not fit this code would be turned off here ("no-<name>"), with its reason.
clazy_checks=level0,level1

logs=$build/logs
rm -rf "$logs"
mkdir -p "$logs"
export build logs own root clazy_checks
# A tool that fails (a file that does not compile) counts as a finding too.
check_one() {
    local source=$1 log status
    log=$logs/$(tr / _ <<<"${source#"$root"/}")
    status=0
    # clang-tidy reads the product's sources; on a test (QtTest pulls in all of QtCore) it
    # takes three to four times clazy's time, which would double the whole check.
    case ${source#"$root"/} in
        tests/* | bench/*) : >"$log.tidy" ;;
        *)
            clang-tidy -p "$build" --quiet --header-filter="$own" "$source" >"$log.tidy" 2>&1 || status=$?
            [ "$status" -eq 0 ] || echo "$source:1:1: error: clang-tidy failed (exit $status)" >>"$log.tidy"
            ;;
    esac
    status=0
    clazy-standalone -p "$build" --checks="$clazy_checks" --header-filter="$own" --ignore-dirs="^$root/build/" \
        "$source" >"$log.clazy" 2>&1 || status=$?
    [ "$status" -eq 0 ] || echo "$source:1:1: error: clazy failed (exit $status)" >>"$log.clazy"
}
export -f check_one
echo "Checking ${#sources[@]} files with clang-tidy and clazy ($jobs at a time)"
printf '%s\0' "${sources[@]}" | xargs -0 -n1 -P"$jobs" bash -c 'check_one "$1"' _

# A header seen by several files is reported once.
findings=$(cat "$logs"/*.tidy "$logs"/*.clazy | grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' | sort -u || true)
if [ -n "$findings" ]; then
    echo "$findings"
    echo "Static analysis: $(wc -l <<<"$findings") findings (full output in $logs/)" >&2
    exit 1
fi
echo "Static analysis found nothing."
