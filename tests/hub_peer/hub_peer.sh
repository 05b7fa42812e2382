#!/usr/bin/env bash
# The protocol's reference client against the real hub over HTTPS: it connects, hears a completed
# challenge and a finished mission, polls on, reconnects after a lost poll and stops.
# Usage: hub_peer.sh BIN_DIR
set -euo pipefail
bin=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
cd "$here/../.."
source scripts/lib.sh

work=$bin/../hub-peer
modules=$work/packages
# Installed once, and again whenever the pinned versions change.
if [[ ! -d $modules/node_modules ]] || ! cmp -s {"$here","$modules"}/package-lock.json; then
  rm -rf "$modules"
  mkdir -p "$modules"
  cp "$here/package.json" "$here/package-lock.json" "$modules/"
  (cd "$modules" && npm ci --no-audit --no-fund --loglevel=error </dev/null)
fi

# The players, written while no server runs: two are one spin short of a challenge, and one has a
# mission that ended yesterday. Goal 0 counts spins, goal 5 those of the top games.
rm -rf "$work/backend"
mkdir -p "$work/backend"
now=$(date +%s)
cat >"$work/backend/players.json" <<PLAYERS
[{"code": "AGENTE1", "pushId": "peer-1", "joined": $now,
  "mission": {"start": $now, "challenges": [{"goal": 0, "progress": 24}, {"goal": 5}]}},
 {"code": "AGENTE2", "pushId": "peer-2", "joined": $((now - 3 * 86400)),
  "mission": {"start": $((now - 2 * 86400)), "challenges": [{"goal": 0}]}},
 {"code": "AGENTE3", "pushId": "peer-3", "joined": $now,
  "mission": {"start": $now, "challenges": [{"goal": 0, "progress": 24}, {"goal": 5}]}}]
PLAYERS
start_backend "$bin" "$work/backend" --seed 1

NODE_EXTRA_CA_CERTS=$work/backend/certificate.pem timeout 60 \
  node "$here/hub_peer.js" "$modules" "$work/backend" </dev/null
