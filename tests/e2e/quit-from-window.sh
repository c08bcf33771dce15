#!/usr/bin/env bash
# Starts the real program in a private X server, waits for its main window,
# checks title and size, saves a screenshot, checks that the diagram was
# drawn, opens the About window through the menu bar and closes it by its
# close box, clicks "Quit" with the real mouse and expects exit code 0. Start
# arguments, if given, go to the program and must change none of that.
#
# Usage: quit-from-window.sh PROGRAM SCREENSHOT [ARGUMENT...]
# SARVIK_PRESS_CLOSE_BOX names the tool that presses a window's close box.
set -uo pipefail

program=${1:?program path}
screenshot=${2:?screenshot path}
arguments=("${@:3}")

title="Sarvik Diagram"
content_width=894
content_height=781
# Qt puts the menu bar above the content area.
max_height=830
# "Quit" sits at (809, 735) in the content area, 65 x 26 pixels.
quit_x=$((809 + 65 / 2))
quit_y=$((735 + 26 / 2))

# The other tests run offscreen; this one needs the real X server.
unset QT_QPA_PLATFORM

work_dir=$(mktemp -d)
program_log=$work_dir/program.log
xvfb_pid=
program_pid=
cleanup() {
    if [[ -n $program_pid ]] && kill -0 "$program_pid" 2>/dev/null; then
        kill "$program_pid" 2>/dev/null
        sleep 0.5
        kill -9 "$program_pid" 2>/dev/null
    fi
    if [[ -n $xvfb_pid ]] && kill -0 "$xvfb_pid" 2>/dev/null; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    rm -rf "$work_dir"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [[ -s $program_log ]]; then
        echo "--- program output ---" >&2
        cat "$program_log" >&2
    fi
    exit 1
}

for tool in Xvfb xdotool xwininfo import; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps installs it)"
done
[[ -x $program ]] || fail "no program at $program"

# Xvfb picks a free display itself and tells its number, so parallel runs
# and other X servers on this machine never collide.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work_dir/display" >"$work_dir/xvfb.log" 2>&1 &
xvfb_pid=$!
display=
for _ in $(seq 100); do
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb ended at start: $(cat "$work_dir/xvfb.log")"
    number=$(head -n 1 "$work_dir/display" 2>/dev/null)
    if [[ $number =~ ^[0-9]+$ ]]; then
        display=":$number"
        break
    fi
    sleep 0.1
done
[[ -n $display ]] || fail "Xvfb did not report a display within 10 seconds"
export DISPLAY=$display
echo "X server on $DISPLAY"

echo "starting $program ${arguments[*]}"
"$program" "${arguments[@]}" >"$program_log" 2>&1 &
program_pid=$!

window=
for _ in $(seq 200); do
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended before its window appeared"
    window=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1)
    [[ -n $window ]] && break
    sleep 0.1
done
if [[ -z $window ]]; then
    shown=$(xdotool search --onlyvisible --name . 2>/dev/null | while read -r w; do xdotool getwindowname "$w"; done)
    fail "no visible window titled \"$title\" within 20 seconds; visible windows: ${shown:-none}"
fi

name=$(xdotool getwindowname "$window")
[[ $name == "$title" ]] || fail "window title is \"$name\", expected \"$title\""

info=$(xwininfo -id "$window")
width=$(awk '/^  Width:/ {print $2}' <<<"$info")
height=$(awk '/^  Height:/ {print $2}' <<<"$info")
echo "window $window: ${width} x ${height}"
[[ $width == "$content_width" ]] || fail "window width is $width, expected $content_width"
((height >= content_height && height <= max_height)) ||
    fail "window height is $height, expected $content_height plus a menu bar (at most $max_height)"
menu_bar=$((height - content_height))
echo "menu bar height: $menu_bar"

# Let the first paint finish before the picture is taken.
sleep 0.5
import -window "$window" "$screenshot" || fail "could not save the screenshot"
echo "screenshot: $screenshot"

# The diagram must be on the canvas (content (33, 35), 636 x 553): white
# ground, light grey circles (smoothed, so shades of grey), black and red axes.
canvas_left=33
canvas_top=$((35 + menu_bar))
read -r white grey black red < <(
    import -window "$window" -crop "636x553+${canvas_left}+${canvas_top}" -depth 8 txt:- 2>/dev/null |
        awk -F'[(),]' '/^[0-9]/ {
            r = $3; g = $4; b = $5
            if (r == 255 && g == 255 && b == 255) white++
            else if (r == g && g == b && r >= 192) grey++
            else if (r == 0 && g == 0 && b == 0) black++
            else if (r == 255 && g == 0 && b == 0) red++
        }
        END { print white + 0, grey + 0, black + 0, red + 0 }'
)
echo "canvas pixels: white ${white:-0}, light grey ${grey:-0}, black ${black:-0}, red ${red:-0}"
((${white:-0} > 200000)) || fail "the canvas is not white"
((${grey:-0} > 2000)) || fail "no circles on the canvas"
((${black:-0} > 500)) || fail "no black axes on the canvas"
((${red:-0} > 500)) || fail "no red axes on the canvas"

# The About window: "About ..." chosen on the real menu bar shows exactly one
# window "about Sarvik" with a 545 x 328 content area under the same menu
# bar, showing its picture and its link; its close box closes it and the
# program keeps running. Its screenshot goes beside the main window's.
about_window_steps() {
    local about_title="about Sarvik" about_width=545 about_height=328
    local about_screenshot=${screenshot%.png}-about.png
    local close_box=${SARVIK_PRESS_CLOSE_BOX:-}
    [[ -x $close_box ]] || fail "no close-box tool (SARVIK_PRESS_CLOSE_BOX=$close_box)"

    # "About ..." is the first command on the bar, at its left end. Chosen
    # twice: the second time shows the open window again and makes no other.
    # (A --sync move to where the pointer already is would wait for nothing.)
    xdotool mousemove --sync --window "$window" 24 $((menu_bar / 2)) || fail "could not move to the menu bar"
    local found=() round
    for round in 1 2; do
        sleep 0.2
        xdotool click 1 || fail "could not click \"About ...\""
        for _ in $(seq 100); do
            mapfile -t found < <(xdotool search --onlyvisible --name "^${about_title}\$" 2>/dev/null)
            ((${#found[@]})) && break
            sleep 0.1
        done
        sleep 0.3
        mapfile -t found < <(xdotool search --onlyvisible --name "^${about_title}\$" 2>/dev/null)
        ((${#found[@]} == 1)) ||
            fail "after \"About ...\" ($round): ${#found[@]} visible windows titled \"$about_title\", expected 1"
    done
    local about=${found[0]}

    local info about_w about_h
    info=$(xwininfo -id "$about")
    about_w=$(awk '/^  Width:/ {print $2}' <<<"$info")
    about_h=$(awk '/^  Height:/ {print $2}' <<<"$info")
    echo "About window $about: ${about_w} x ${about_h}"
    [[ $about_w == "$about_width" ]] || fail "About window width is $about_w, expected $about_width"
    (( about_h - menu_bar == about_height )) ||
        fail "About window height is $about_h, expected $about_height under a $menu_bar-pixel menu bar"

    sleep 0.3
    import -window "$about" "$about_screenshot" || fail "could not save the About screenshot"
    echo "About screenshot: $about_screenshot"

    # The picture on the canvas (content (304, 36), 194 x 251): the world lines
    # in black and red; the link's dark blue text at (55, 228), 107 x 27.
    local black red link
    read -r black red < <(
        import -window "$about" -crop "194x251+304+$((36 + menu_bar))" -depth 8 txt:- 2>/dev/null |
            awk -F'[(),]' '/^[0-9]/ {
                r = $3; g = $4; b = $5
                if (r < 60 && g < 60 && b < 60) black++
                else if (r > 200 && g < 60 && b < 60) red++
            }
            END { print black + 0, red + 0 }'
    )
    link=$(import -window "$about" -crop "107x27+55+$((228 + menu_bar))" -depth 8 txt:- 2>/dev/null |
        awk -F'[(),]' '/^[0-9]/ { if ($3 < 60 && $4 > 30 && $4 < 110 && $5 > 90 && $5 < 170) n++ } END { print n + 0 }')
    echo "About pixels: picture black ${black:-0}, red ${red:-0}; link blue ${link:-0}"
    ((${black:-0} > 200 && ${red:-0} > 200)) || fail "the About picture is not shown"
    ((${link:-0} > 50)) || fail "the link text is not shown"

    "$close_box" "$about" || fail "could not press the About window's close box"
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "^${about_title}\$" >/dev/null 2>&1 || break
        sleep 0.1
    done
    ! xdotool search --onlyvisible --name "^${about_title}\$" >/dev/null 2>&1 ||
        fail "the About window is still open after its close box"
    sleep 0.3
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended when the About window closed"
    xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1 ||
        fail "the main window went with the About window"
    echo "the About window closed; the program keeps running"
}
about_window_steps

# A real click on "Quit": move there first so the button sees the pointer arrive.
xdotool mousemove --sync --window "$window" "$quit_x" $((quit_y + menu_bar)) || fail "could not move the mouse"
sleep 0.3
xdotool click 1 || fail "could not click"

exit_code=
for _ in $(seq 100); do
    if ! kill -0 "$program_pid" 2>/dev/null; then
        wait "$program_pid"
        exit_code=$?
        break
    fi
    sleep 0.1
done
[[ -n $exit_code ]] || fail "the program was still running 10 seconds after the click on Quit"
program_pid=
[[ $exit_code == 0 ]] || fail "the program ended with exit code $exit_code, expected 0"
echo "the program ended with exit code 0"
