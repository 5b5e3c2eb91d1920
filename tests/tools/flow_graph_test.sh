#!/usr/bin/env bash
# The graph under assets/flow is what its generator writes, and the generator's check tells when it is not: a copy
# of the tree with one state edited, one removed and one added by hand is refused, each file by name.
set -euo pipefail
root=$1
python=$2
"$python" "$root/tools/flow-graph/make_flow_graph.py" --check

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tools" "$work/assets"
cp -r "$root/tools/flow-graph" "$work/tools/"
cp -r "$root/assets/flow" "$work/assets/"
sed -i 's/"ToHandle"/"ToInput"/' "$work/assets/flow/PlayerOrder.json"
rm "$work/assets/flow/Research/HandOverSave.json"
echo '{}' >"$work/assets/flow/HandEdited.json"
if "$python" "$work/tools/flow-graph/make_flow_graph.py" --check 2>"$work/out"; then
    echo "the check took a graph edited by hand"
    exit 1
fi
for line in "differs flow/PlayerOrder.json" "missing flow/Research/HandOverSave.json" \
    "not written by the script flow/HandEdited.json"; do
    grep -qxF "$line" "$work/out" || { echo "no line: $line"; cat "$work/out"; exit 1; }
done
