# Shared by the scripts that run the real programs. Source it from the repository's root.

# Starts the development backend on a data folder, and returns once it listens and has written
# client.json there. Whatever the script has left running is stopped when it exits.
start_backend() {
  local bin=$1 folder=$2
  shift 2
  # Each start writes the file anew, with another port.
  rm -f "$folder/client.json"
  trap 'kill $(jobs -p) 2>/dev/null || true; wait' EXIT
  "$bin/devserver" --data-dir "$folder" "$@" &
  local server=$!
  until [[ -f $folder/client.json ]]; do
    if ! kill -0 "$server" 2>/dev/null; then
      echo "The development backend did not start" >&2
      exit 1
    fi
    sleep 0.05
  done
}

# Runs the script again on a virtual display, on which the game's window is 540x960.
on_virtual_display() {
  [[ -z ${ZERROW_ON_XVFB:-} ]] || return 0
  ZERROW_ON_XVFB=1 exec xvfb-run --auto-servernum --server-args='-screen 0 640x1067x24' "$@"
}

# Clicks a pixel of the game's window.
click() {
  timeout 60 xdotool search --sync --onlyvisible --name '^Zerrow$' \
    mousemove --window %1 "$1" "$2" mousedown 1 sleep 0.05 mouseup 1
}

# Where the controls are in that window.
click_claim() { click 270 825; }
click_home_play() { click 270 705; }
click_slot_play() { click 270 900; }
