#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on a desktop of its own, started here and stopped afterwards:
#   on_desktop.sh DESKTOP COMMAND [ARGUMENTS...]
# DESKTOP is one of bare, openbox, weston, mutter, sway, scaled-xft, scaled-env
# (DesktopTour.cpp says what each is), xfwm4 (ImposedStatesTour.cpp),
# accessible: bare with a session bus and the accessibility bus on, which the
# test reads as a screen reader would (ScenarioTour.cpp), or orca:
# openbox with the Orca screen reader listening, its speech written to the
# debug file named by QUERSOLT_ORCA_LOG (ScreenReaderTour.cpp). The command finds the desktop's name in QUERSOLT_DESKTOP.
set -euo pipefail
desktop="$1"
shift

pids=()
work="$(mktemp -d)"
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    end_what_runs_on
    unmount_under "$work"
    # Whatever a desktop's services left behind, the test's result stands.
    timeout 20 rm -rf "$work" || echo "on_desktop: could not remove $work" >&2
}

# Gives what this script started ten seconds to end as asked, then ends it
# outright: a desktop program that hangs on its way out must not hold the
# test until its time runs out.
end_what_runs_on() {
    local running
    for _ in $(seq 100); do
        running="$(jobs -pr)"
        [[ -z $running ]] && break
        sleep 0.1
    done
    running="$(jobs -pr)"
    if [[ -n $running ]]; then
        echo "on_desktop: ended outright: $(ps -o args= -p "${running//$'\n'/,}" | tr '\n' ';')" >&2
        kill -KILL $running 2>/dev/null || true
    fi
    wait 2>/dev/null || true
}

# What a session bus started on its own may have mounted in this desktop's
# runtime directory, and leaves mounted for a moment after the bus has ended:
# Debian 13's document portal, which the bus starts, its file system at
# runtime/doc. Unmounted lazily, as its owner would on its way out.
unmount_under() {
    local target
    while read -r target; do
        fusermount3 -u -z "$target" 2>/dev/null || fusermount -u -z "$target" 2>/dev/null ||
            umount -l "$target" 2>/dev/null || true
    done < <(findmnt -rn -o TARGET | grep -F "$1/" || true)
}
trap cleanup EXIT

# A session bus of the desktop's own, as a desktop session starts one.
start_session_bus() {
    dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1 >"$work/bus"
    DBUS_SESSION_BUS_ADDRESS="$(sed -n 1p "$work/bus")"
    export DBUS_SESSION_BUS_ADDRESS
    pids+=("$(sed -n 2p "$work/bus")")
}

# Only one Orca runs on a machine (`orca --replace` ends any other, another
# test's included, and a system beside this one shares its processes): the
# desktop with Orca waits for the machine's lock of screen-reader tests,
# /tmp/quersolt-orca.lock, and holds it until it ends, unless whoever started
# this script holds it already (flock ... ctest -R screen_reader).
hold_screen_reader_lock() {
    local lock=/tmp/quersolt-orca.lock
    exec {screen_reader_lock}>>"$lock"
    flock --nonblock "$screen_reader_lock" && return
    # The holder, from the kernel's table of locks (by device and inode).
    local device inode id holder
    read -r device inode < <(stat -L -c '%d %i' "$lock")
    id="$(printf '%02x:%02x:%s' $(((device >> 8) & 0xfff)) \
        $(((device & 0xff) | ((device >> 12) & 0xfff00))) "$inode")"
    holder="$(awk -v id="$id" '$2 == "FLOCK" && $6 == id { print $5; exit }' /proc/locks)"
    for ((pid = $$; pid > 1; pid = $(awk '/^PPid:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo 1))); do
        [[ $pid == "$holder" ]] && return
    done
    echo "Another screen-reader test holds $lock: waiting for it to end."
    flock "$screen_reader_lock"
}

# An X11 window manager is up once it has announced itself on the root window
# (_NET_SUPPORTING_WM_CHECK): the server is this desktop's own, and no other
# window manager ever ran on it. Up to a minute on a busy machine.
wait_for_window_manager() {
    for _ in $(seq 1200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return
        sleep 0.05
    done
    echo "the window manager never announced itself" >&2
    exit 1
}

# A nested compositor is ready for clients once its socket exists: up to a
# minute on a busy machine. The socket is named in the runtime directory, or
# by its whole path.
wait_for_wayland_socket() {
    export WAYLAND_DISPLAY="${1:-wayland-quersolt}"
    local socket="$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
    [[ $WAYLAND_DISPLAY == /* ]] && socket="$WAYLAND_DISPLAY"
    for _ in $(seq 1200); do
        [[ -S $socket ]] && return
        sleep 0.05
    done
    echo "the compositor never made its socket $socket" >&2
    exit 1
}

# weston's desktop shell is up once its client has handed weston the first
# frames of the panel and the background: the surfaces it names in set_panel
# and set_background, each committed.
wait_for_weston_shell() {
    local log="$work/weston.log" panel background
    for _ in $(seq 1200); do
        # Objects are named wl_surface@12 by libwayland 1.21 (Debian 12) and
        # wl_surface#12 by 1.23 (Debian 13).
        panel=$(sed -n 's/.*set_panel(wl_output[@#][0-9]*, \(wl_surface[@#][0-9]*\)).*/\1/p' "$log")
        background=$(sed -n \
            's/.*set_background(wl_output[@#][0-9]*, \(wl_surface[@#][0-9]*\)).*/\1/p' "$log")
        if [[ -n $panel && -n $background ]] && grep -qF -- "-> $panel.commit()" "$log" &&
            grep -qF -- "-> $background.commit()" "$log"; then
            return
        fi
        sleep 0.05
    done
    echo "weston's shell never showed its panel and background" >&2
    exit 1
}

# Tall enough for the window zoomed to twice its size (948 x 1400, 1448 with
# the program's own title strip), and on a desktop scaled by 2 to four times.
size=1280x1600
case "$desktop" in
scaled-*) size=2560x2880 ;;
esac
# The server picks a free display number itself and tells it (-displayfd), so
# that desktops started side by side never race for one. -noreset: the server
# keeps its resources (Xft.dpi) when a client leaves.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 "${size}x24" -noreset -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 200); do
    [[ -s "$work/display" ]] && break
    sleep 0.05
done
export DISPLAY=":$(head -1 "$work/display")"
for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.05
done

case "$desktop" in
bare | scaled-env) ;;
accessible)
    export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
    mkdir -p "$HOME"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    start_session_bus
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled '<true>' \
        >/dev/null
    ;;
scaled-xft)
    printf 'Xft.dpi: 192\n' | xrdb -nocpp -merge
    ;;
orca)
    hold_screen_reader_lock
    # A desktop session with accessibility on and Orca running, as a blind
    # user's desktop has it. Everything lives in this desktop's own home: its
    # session bus, and the speech service's settings, which send the voice to
    # ALSA's null device (no sound card here) so that speaking ends in time.
    export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
    mkdir -p "$HOME/.config/speech-dispatcher"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    printf '%s\n' 'AudioOutputMethod "alsa"' \
        'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"' 'DefaultModule espeak-ng' \
        >"$HOME/.config/speech-dispatcher/speechd.conf"
    printf 'pcm.!default { type null }\n' >"$HOME/.asoundrc"
    start_session_bus
    for property in IsEnabled ScreenReaderEnabled; do
        gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
            --method org.freedesktop.DBus.Properties.Set org.a11y.Status "$property" '<true>' \
            >/dev/null
    done
    export QUERSOLT_ORCA_LOG="$work/orca-debug.out"
    # No braille display here: without one, Orca waits for it. Orca writes its
    # debug output in blocks to a file, in lines to a terminal: it runs on the
    # terminal of `script`, which copies every line to the file at once.
    script --quiet --flush --command \
        "orca --replace --disable braille --debug-file=/dev/stdout" "$QUERSOLT_ORCA_LOG" \
        </dev/null >/dev/null 2>&1 &
    pids+=($!)
    # Orca has started when it says so.
    for _ in $(seq 1200); do
        grep -q "SPEECH OUTPUT: 'Screen reader on." "$QUERSOLT_ORCA_LOG" 2>/dev/null && break
        sleep 0.05
    done
    ;& # and a window manager, as for openbox
openbox)
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pids+=($!)
    # Wait until the window manager has announced itself.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done
    ;;
xfwm4)
    # Xfce's window manager, without its compositor (nothing fades in or out).
    # It reads its settings, and its keys, from Xfce's settings service, which
    # the session bus starts: both live in this desktop's own home and bus,
    # never in the user's.
    export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
        XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime"
    mkdir -p "$HOME"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    start_session_bus
    xfwm4 --compositor=off --sm-client-disable >"$work/xfwm4.log" 2>&1 &
    pids+=($!)
    wait_for_window_manager
    ;;
mutter)
    # GNOME's compositor, as a Wayland compositor in an X window of its own. It
    # wants a session bus, as on every GNOME desktop.
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    start_session_bus
    # No animations: a closed window shrinking away would still look like the
    # device to the next test looking for it. GNOME binds no key to full
    # screen; here Super+F toggles it. The settings live in a key file of this
    # desktop's own, not in the user's.
    mkdir -p "$work/config/glib-2.0/settings"
    printf '%s\n' '[org/gnome/desktop/interface]' 'enable-animations=false' \
        '[org/gnome/desktop/wm/keybindings]' "toggle-fullscreen=['<Super>f']" \
        >"$work/config/glib-2.0/settings/keyfile"
    XDG_CONFIG_HOME="$work/config" GSETTINGS_BACKEND=keyfile \
        MUTTER_DEBUG_DUMMY_MODE_SPECS=1200x1560 mutter --nested --wayland --no-x11 \
        --wayland-display=wayland-quersolt >"$work/mutter.log" 2>&1 &
    pids+=($!)
    wait_for_wayland_socket
    export QUERSOLT_COMPOSITOR_CLASS="mutter"
    ;;
weston)
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    # No animations: a closed window fading out would still look like the device
    # to the next test looking for it.
    printf '[shell]\nclose-animation=none\nstartup-animation=none\nfocus-animation=none\n' \
        >"$work/weston.ini"
    # The shell's client, which weston starts with its own environment, logs
    # its side of the protocol to weston's log: the sign that the shell is up.
    WAYLAND_DEBUG=client weston --config="$work/weston.ini" --backend=x11-backend.so \
        --width=1200 --height=1560 --use-pixman --socket=wayland-quersolt --idle-time=0 \
        >"$work/weston.log" 2>&1 &
    pids+=($!)
    wait_for_wayland_socket
    wait_for_weston_shell
    export QUERSOLT_COMPOSITOR_CLASS="Weston Compositor"
    ;;
sway)
    # A tiling compositor, in an X window of its own through wlroots' X11
    # backend. sway refuses to run as root: there it runs as the unprivileged
    # user nobody, with a runtime directory of nobody's own for its sockets.
    # The program and the tests keep theirs, and reach sway's sockets by their
    # whole paths (a root process may enter any directory).
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    sway_runtime="$work/sway-runtime"
    mkdir -m 700 "$sway_runtime"
    printf '%s\n' 'xwayland disable' 'output * mode 1200x1560' >"$work/sway.config"
    as_nobody=()
    if [[ $(id -u) -eq 0 ]]; then
        chmod 711 "$work"
        chmod 644 "$work/sway.config"
        chown nobody:nogroup "$sway_runtime"
        as_nobody=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    fi
    "${as_nobody[@]}" env HOME="$work" XDG_RUNTIME_DIR="$sway_runtime" WLR_BACKENDS=x11 \
        WLR_X11_OUTPUTS=1 WLR_RENDERER=pixman sway --config "$work/sway.config" \
        >"$work/sway.log" 2>&1 &
    pids+=($!)
    wait_for_wayland_socket "$sway_runtime/wayland-1"
    # sway makes its IPC socket after its Wayland socket: it is named once it
    # exists (in a runtime directory of this desktop's own).
    SWAYSOCK=""
    for _ in $(seq 1200); do
        SWAYSOCK="$(compgen -G "$sway_runtime/sway-ipc.*.sock" | head -1 || true)"
        [[ -n $SWAYSOCK && -S $SWAYSOCK ]] && break
        SWAYSOCK=""
        sleep 0.05
    done
    if [[ -z $SWAYSOCK ]]; then
        echo "sway never made its IPC socket" >&2
        tail -20 "$work/sway.log" >&2
        exit 1
    fi
    export SWAYSOCK
    # wlroots gives its X window neither a class nor a name: it is named
    # here, for the tests to find it.
    for _ in $(seq 200); do
        window="$(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*1200x1560+.*/\1/p')"
        [[ -n $window ]] && break
        sleep 0.05
    done
    if [[ -z $window ]]; then
        echo "sway's window never appeared" >&2
        tail -20 "$work/sway.log" >&2
        exit 1
    fi
    xprop -id "$window" -f _NET_WM_NAME 8u -set _NET_WM_NAME sway
    export QUERSOLT_COMPOSITOR_CLASS="sway"
    ;;
*)
    echo "unknown desktop: $desktop" >&2
    exit 2
    ;;
esac

export QUERSOLT_DESKTOP="$desktop"
status=0
"$@" || status=$?
if ((status != 0)); then
    for log in "$work"/weston.log "$work"/mutter.log "$work"/sway.log "$work"/xfwm4.log; do
        [[ -f $log ]] && tail -20 "$log"
    done
fi
exit "$status"
