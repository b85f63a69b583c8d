# Shell helpers for driving the real program on a virtual display; sourced by
# the end-to-end tests and the screenshot script.

# Prints the id of the visible window with exactly this title, waiting up to
# SECONDS (default 10); fails if none shows.
wait_for_window() { # title [seconds]
    local id
    for _ in $(seq $((${2:-10} * 10))); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# Waits up to ten seconds for the process to end and returns its status; a
# process still running then is killed and the status is 124.
wait_for_exit() { # pid
    for _ in $(seq 100); do
        kill -0 "$1" 2>/dev/null || { wait "$1"; return $?; }
        sleep 0.1
    done
    kill "$1"
    return 124
}

is_dialog() { # window id
    xprop -id "$1" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG
}

# Prints the value of a key of a launcher (.desktop file), in its main group
# or in the group named (such as "Desktop Action reference").
launcher_key() { # file key [group]
    awk -v group="[${3:-Desktop Entry}]" -v key="$2=" '
        /^\[/ { inside = ($0 == group); next }
        inside && index($0, key) == 1 { print substr($0, length(key) + 1) }' "$1"
}

# Starts a launcher's command in the background in the launcher's folder
# (Path=), as a desktop menu does; $! is the program. ROOT, when given, goes
# before both paths: the launcher of an unpacked package names where it will be
# installed, not where it was unpacked.
start_launcher() { # file [root]
    local command
    # The command is one quoted path, as our launchers write it.
    command=$(launcher_key "$1" Exec)
    command=${command#\"}
    command=${command%\"}
    (cd "${2:-}$(launcher_key "$1" Path)" && exec "${2:-}$command") &
}

# Starts a launcher's action in the background, as a desktop menu does: its
# command split into words as the launcher quotes them; ROOT, when given, goes
# before each absolute path, as for start_launcher. $! is the program.
start_action() { # file action [root]
    local word words=()
    while IFS= read -r word; do
        [[ $word == /* ]] && word=${3:-}$word
        words+=("$word")
    done < <(launcher_key "$1" Exec "Desktop Action $2" | xargs printf '%s\n')
    "${words[@]}" &
}

# Starts a program in a new empty folder, as a user would in a terminal: it
# must say in a message box that there are no verbs, leave an empty
# esp_verb.dat there and, once the message is dismissed, end with a failure
# status, which it prints. Otherwise it ends the program, says on stderr what
# went wrong, and returns 1.
start_without_table() { # program folder
    local pid box status=0
    mkdir "$2"
    (cd "$2" && exec "$1") >/dev/null 2>&1 &
    pid=$!
    box=$(wait_for_window "ラパルタ" 10) || { kill $pid; echo "no message in a folder without a table" >&2; return 1; }
    is_dialog "$box" || { kill $pid; echo "a folder without a table showed the menu" >&2; return 1; }
    [ -f "$2/esp_verb.dat" ] && [ ! -s "$2/esp_verb.dat" ] ||
        { kill $pid; echo "no empty esp_verb.dat left" >&2; return 1; }
    xdotool windowactivate --sync "$box" key Return
    wait_for_exit $pid || status=$?
    [ "$status" -ne 0 ] && [ "$status" -ne 124 ] || { echo "status $status after the message" >&2; return 1; }
    echo "$status"
}

# Finds controls by the names a screen reader hears (see controls.py).
controls="$(dirname "${BASH_SOURCE[0]}")/controls.py"
# Clicks a control of the window titled $title, or an item of a list, by name.
click() { "$controls" click "$title" "$@"; sleep 0.3; }
