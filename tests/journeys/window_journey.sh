#!/usr/bin/env bash
# The real window against the real backend over HTTPS: a new player claims the daily reward, opens
# the slot and spins, all by mouse. Usage: window_journey.sh BIN_DIR
set -euo pipefail
bin=$(realpath "$1")
self=$(realpath "$0")
cd "$(dirname "$self")/../.."
source scripts/lib.sh
on_virtual_display "$self" "$bin"

work=$bin/../window-journey
rm -rf "$work"
start_backend "$bin" "$work/backend" --seed 1
# The graphics driver keeps memory that it never frees.
ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy \
  "$bin/zerrow" --config "$work/backend/client.json" --data-dir "$work/game" 2>"$work/log" &
game=$!

# It wears the game's badge in the window manager's lists and task bars.
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Zerrow$' | head -n 1)
icon=$(xprop -id "$window" _NET_WM_ICON)
if [[ $icon != *"Icon (128 x 128)"* ]]; then
  echo "The window has no icon" >&2
  exit 1
fi

# A click that comes too early hits nothing, so they are simply repeated until a spin has been
# played out, which is when the game stores its grid.
until grep -qs ultimaTiradaBottom "$work/game/preferences.json"; do
  if ((SECONDS > 240)) || ! kill -0 "$game" 2>/dev/null; then
    tail -n 30 "$work/log" | cut -c 1-200
    echo "No spin was played" >&2
    exit 1
  fi
  click_claim
  click_home_play
  click_slot_play
  sleep 0.5
done

kill -TERM "$game"
wait "$game"
