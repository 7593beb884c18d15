#!/usr/bin/env bash
# Fails when a translation under translations/ is not complete: lupdate is run over the
# sources into copies of the .ts files (so a text added to the code without a translation
# shows up as unfinished), then every entry must be finished, none obsolete, and each
# translation must carry the same placeholders (%1, {name}) as its source.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v /usr/lib/qt6/bin/lupdate || command -v lupdate) ||
    { echo "lupdate is missing: run scripts/install_deps.sh test" >&2; exit 2; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp translations/*.ts "$scratch/"
# -I .: the sources include headers by their path from the top of the tree; without it lupdate
# misses the class declarations ("Qualifying with unknown namespace/class").
for ts in "$scratch"/*.ts; do
    "$lupdate" -silent -I . -locations none app settings common compression upload -ts "$ts" >/dev/null 2>>"$scratch/lupdate.log" ||
        { cat "$scratch/lupdate.log" >&2; exit 1; }
done
python3 - "$scratch"/*.ts <<'PY'
import re, sys
import xml.etree.ElementTree as ET
def placeholders(text):
    return sorted(re.findall(r"%L?\d+|\{[^{}]*\}", text or ""))
bad = 0
for path in sys.argv[1:]:
    name = path.rsplit("/", 1)[-1]
    for context in ET.parse(path).getroot().iter("context"):
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            tr = message.find("translation")
            kind = tr.get("type") if tr is not None else "unfinished"
            text = tr.text if tr is not None else ""
            where = f"{name}: {context.findtext('name')}: {source!r}"
            if kind in ("unfinished", "obsolete", "vanished") or not text:
                print(f"{where}: {kind or 'empty'}"); bad += 1
            elif placeholders(source) != placeholders(text):
                print(f"{where}: placeholders {placeholders(text)} differ from {placeholders(source)}"); bad += 1
if bad:
    sys.exit(f"translations: {bad} entries to fix (run lupdate, then translate them)")
print("translations complete")
PY
