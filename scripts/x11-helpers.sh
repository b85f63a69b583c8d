# Shell helpers for driving the real program on a virtual display; sourced by
# the end-to-end tests and the screenshot script.

# How long a helper waits for what the program shows before it gives up: long
# enough for a machine busy with other work, and spent only on a failure.
E2E_WAIT=${E2E_WAIT:-60}

# Runs a command until it succeeds, for up to E2E_WAIT seconds: what a busy
# machine shows late is looked at again instead of after a fixed pause.
within() { # command...
    local end=$((SECONDS + E2E_WAIT))
    until "$@"; do
        ((SECONDS < end)) || return 1
        sleep 0.1
    done
}

is_dialog() { # window id
    xprop -id "$1" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG
}

# Prints the id of a visible window with exactly this title; with "window" or
# "dialog", only one of that kind (the menu and its message boxes share a
# title).
visible_window() { # title [window|dialog]
    local id
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true); do
        case ${2:-any} in
        window) is_dialog "$id" && continue ;;
        dialog) is_dialog "$id" || continue ;;
        esac
        echo "$id"
        return 0
    done
    return 1
}

# Prints the id of the visible window with exactly this title, waiting up to
# SECONDS (default E2E_WAIT); fails if none shows. KIND as for visible_window.
wait_for_window() { # title [seconds] [window|dialog]
    local end=$((SECONDS + ${2:-$E2E_WAIT}))
    until visible_window "$1" "${3:-any}"; do
        ((SECONDS < end)) || return 1
        sleep 0.1
    done
}

# Waits up to E2E_WAIT seconds for the process to end and returns its status;
# a process still running then is killed and the status is 124.
wait_for_exit() { # pid
    if within has_ended "$1"; then
        wait "$1"
        return $?
    fi
    kill "$1"
    return 124
}

has_ended() { # pid
    ! kill -0 "$1" 2>/dev/null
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
    box=$(wait_for_window "ラパルタ") || { kill $pid; echo "no message in a folder without a table" >&2; return 1; }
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
