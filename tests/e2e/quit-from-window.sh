#!/usr/bin/env bash
# Starts the real program in a private X server, waits for its main window,
# checks title and size and that the diagram was drawn; opens the About
# window through the menu bar, saves its screenshot, opens its File menu and
# saves a screenshot of that, and closes the window by its close box; selects
# the speed field's text, opens the File menu by Alt+F, moves to the Edit menu
# by Right and saves a screenshot of it with its items enabled; then,
# with the real mouse and keyboard, sets the largest unit step, shows both
# objects and holds the button down on the canvas far from the origin, and
# saves a screenshot of that marked event, in which every read-out must be
# whole; selects "0." of the speed field, gives the bar the keyboard by Alt,
# clicks the speed slider's thumb and comes back by Tab, which must select the
# field's whole text, so that typing 0.5 makes it read 0.5; finally clicks
# "Quit" and expects exit code 0.
# Start arguments, if given, go to the program and must change none of that.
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

for tool in Xvfb xdotool xwininfo import xclip; do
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

# Let the first paint finish before looking.
sleep 0.5

# Content-area points of the window on the screen.
click_at() { # x y in the content area
    xdotool mousemove --sync --window "$window" "$1" $(($2 + menu_bar)) || fail "could not move the mouse to $1,$2"
    sleep 0.1
    xdotool click 1 || fail "could not click at $1,$2"
    sleep 0.3
}

# Counts the canvas's pixels by kind (content (33, 35), 636 x 553): white
# ground, light grey circles (smoothed, so shades of grey), black and red
# axes, and the two objects' own colours, grey 100 and red 200 (give or take
# the smoothing).
canvas_left=33
canvas_top=$((35 + menu_bar))
count_canvas() {
    import -window "$window" -crop "636x553+${canvas_left}+${canvas_top}" -depth 8 txt:- 2>/dev/null |
        awk -F'[(),]' '/^[0-9]/ {
            r = $3; g = $4; b = $5
            if (r == 255 && g == 255 && b == 255) white++
            else if (r == g && g == b && r >= 192) grey++
            else if (r == 0 && g == 0 && b == 0) black++
            else if (r == 255 && g == 0 && b == 0) red++
            if (r == g && g == b && r >= 92 && r <= 108) rod_grey++
            if (r >= 185 && r <= 215 && g <= 30 && b <= 30) rod_red++
        }
        END { print white + 0, grey + 0, black + 0, red + 0, rod_grey + 0, rod_red + 0 }'
}

read -r white grey black red rod_grey_before rod_red_before < <(count_canvas)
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

    about_file_menu_steps "$about"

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

# The About window's own File menu, opened by Alt+F: the commands that only
# the main window handles are greyed there, "Exit" is not. A screenshot of the
# window with the open menu goes beside the others; Escape shuts the menu.
about_file_menu_steps() { # about-window
    local about=$1 menu_screenshot=${screenshot%.png}-about-menu.png
    local x y info
    info=$(xwininfo -id "$about")
    x=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
    local region="300x200+${x}+${y}"
    local before after
    before=$(import -window root -crop "$region" -depth 8 txt:- 2>/dev/null | md5sum)
    xdotool key --window "$about" alt+f || fail "could not press Alt+F in the About window"
    for _ in $(seq 25); do
        sleep 0.2
        after=$(import -window root -crop "$region" -depth 8 txt:- 2>/dev/null | md5sum)
        [[ $after != "$before" ]] && break
    done
    [[ $after != "$before" ]] || fail "Alt+F opened no menu in the About window"
    sleep 0.3
    import -window root -crop "$region" +repage "$menu_screenshot" || fail "could not save the About menu screenshot"
    echo "About menu screenshot: $menu_screenshot"
    xdotool key --window "$about" Escape || fail "could not press Escape"
    sleep 0.3
}

# The Edit menu follows the speed field, also when reached from the File
# menu by Right: with the field's text selected, Cut, Copy, Delete and
# Select All are enabled, so the open menu shows captions in black, where
# greyed ones have none. A screenshot of the window's corner with the open
# menu goes beside the others; Escape shuts the menu, and a second one takes
# the keyboard from the bar.
edit_menu_steps() {
    local menu_screenshot=${screenshot%.png}-edit-menu.png
    local x y info
    info=$(xwininfo -id "$window")
    x=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
    # The speed field, TextField1 at (763, 107), 80 x 22.
    click_at $((763 + 40)) $((107 + 11))
    xdotool key --window "$window" ctrl+a || fail "could not press Ctrl+A"
    sleep 0.3
    xdotool key --window "$window" alt+f || fail "could not press Alt+F"
    sleep 0.3
    xdotool key --window "$window" Right || fail "could not press Right"
    # The open menu is a window of the program's own beside the main window.
    local menu= id
    for _ in $(seq 25); do
        sleep 0.2
        while read -r id; do
            (($(printf '%d' "$id") != window)) && xwininfo -id "$id" | grep -q "IsViewable" && menu=$id
        done < <(xwininfo -root -children | grep -F "\"$title\": (" | awk '{print $1}')
        [[ -n $menu ]] && break
    done
    [[ -n $menu ]] || fail "Alt+F and Right opened no menu"
    sleep 0.3
    import -window root -crop "300x220+${x}+${y}" +repage "$menu_screenshot" || fail "could not save the Edit menu screenshot"
    echo "Edit menu screenshot: $menu_screenshot"
    local black
    black=$(import -window "$menu" -depth 8 txt:- 2>/dev/null |
        awk -F'[(),]' '/^[0-9]/ { if ($3 < 60 && $4 < 60 && $5 < 60) n++ } END { print n + 0 }')
    echo "black pixels in the open Edit menu: $black"
    ((black > 100)) || fail "the Edit menu reached by Right shows its items greyed"
    xdotool key --window "$window" Escape Escape || fail "could not press Escape"
    sleep 0.3
}

# The keyboard after the menu bar: a selection the speed field kept while
# the bar had the keyboard goes when the keyboard goes on to the speed
# slider, so Tab back into the field selects all of it and typed text
# replaces it. The field's text is read through the clipboard.
keyboard_after_the_bar_steps() {
    # The speed field, TextField1 at (763, 107), 80 x 22; the speed slider's
    # thumb, at 32 of 1 to 39, centred at (825, 148): a click there leaves the
    # speed, where one on the groove would move it a page.
    click_at $((763 + 40)) $((107 + 11))
    xdotool key --window "$window" Home shift+Right shift+Right || fail "could not select in the speed field"
    sleep 0.2
    xdotool key --window "$window" alt || fail "could not press Alt"
    sleep 0.3
    click_at 825 148
    xdotool key --window "$window" Tab || fail "could not press Tab"
    sleep 0.2
    xdotool type --window "$window" 0.5 || fail "could not type in the speed field"
    sleep 0.3
    xdotool key --window "$window" ctrl+a ctrl+c || fail "could not copy the speed field"
    local text=
    for _ in $(seq 25); do
        text=$(xclip -selection clipboard -o 2>/dev/null)
        [[ -n $text ]] && break
        sleep 0.2
    done
    echo "the speed field reads \"$text\""
    [[ $text == 0.5 ]] || fail "after Alt, a click on the speed slider, Tab and 0.5 typed, the speed field reads \"$text\", expected \"0.5\""
}

about_window_steps
edit_menu_steps

# The largest unit step: a click on the unit slider's groove right of its
# thumb (content (723, 209), 131 x 16) gives it the focus, End takes it to 9.
click_at $((723 + 125)) $((209 + 8))
xdotool key --window "$window" End || fail "could not press End"
sleep 0.3

# Both objects shown: "is visible" of the black object at (719, 338) and of
# the red one at (719, 523), clicked on their boxes.
click_at $((719 + 8)) $((338 + 10))
click_at $((719 + 8)) $((523 + 10))
# Paints follow clicks a little later: look again for a few seconds before failing.
for _ in $(seq 25); do
    read -r _ _ _ _ rod_grey rod_red < <(count_canvas)
    ((${rod_grey:-0} > ${rod_grey_before:-0} + 50 && ${rod_red:-0} > ${rod_red_before:-0} + 50)) && break
    sleep 0.2
done
echo "object pixels: grey ${rod_grey_before:-0} -> ${rod_grey:-0}, red ${rod_red_before:-0} -> ${rod_red:-0}"
((${rod_grey:-0} > ${rod_grey_before:-0} + 50)) || fail "the black object is not shown"
((${rod_red:-0} > ${rod_red_before:-0} + 50)) || fail "the red object is not shown"

# Every read-out is whole: it has ink, none of it touches the label's left,
# top or bottom edge (a right-aligned text cut by its label runs into its
# left edge), and it is tall enough to read. Read-out labels, content
# (left, top, width, height): Label2 to Label5, Label6 to Label9, Label1.
readouts=(
    "201 645 75 20" "211 674 65 20" "211 702 65 20" "211 730 65 20"
    "517 646 67 20" "517 673 67 20" "509 702 75 20" "509 730 75 20"
    "712 677 80 20"
)
# The dark pixels of one read-out box in a picture: their count, first
# column, first and last row.
readout_ink() { # "left top width height" picture
    local left top w h
    read -r left top w h <<<"$1"
    convert "$2" -crop "${w}x${h}+${left}+$((top + menu_bar))" +repage -depth 8 txt:- 2>/dev/null |
        awk -F'[(),:]' '/^[0-9]/ {
            x = $1; y = $2; r = $4; g = $5; b = $6
            if ((r + g + b) / 3 < 150) {
                n++
                if (minx == "" || x < minx) minx = x
                if (miny == "" || y < miny) miny = y
                if (maxy == "" || y > maxy) maxy = y
            }
        }
        END { print n + 0, minx + 0, miny + 0, maxy + 0 }'
}
# Prints what is wrong with the read-outs in the picture, or nothing.
readout_fault() {
    local box left top w h ink ink_left ink_top ink_bottom
    for box in "${readouts[@]}"; do
        read -r left top w h <<<"$box"
        read -r ink ink_left ink_top ink_bottom < <(readout_ink "$box" "$1")
        echo "read-out at $left,$top: ink $ink pixels, columns from $ink_left, rows $ink_top to $ink_bottom" >&2
        if ((ink <= 20)); then
            echo "the read-out at $left,$top is empty"
        elif ((ink_left == 0)); then
            echo "the read-out at $left,$top is cut at its left edge"
        elif ((ink_top == 0 || ink_bottom >= h - 1)); then
            echo "the read-out at $left,$top is cut at its top or bottom"
        elif ((ink_bottom - ink_top + 1 < 6)); then
            echo "the read-out at $left,$top is too small to read"
        else
            continue
        fi
        return
    done
}

# An event far down left of the origin, at canvas (15, 540), held while the
# picture is taken: its read-outs at unit step 9 have five whole digits and
# a minus sign, more than their labels hold at the normal font size.
xdotool mousemove --sync --window "$window" $((canvas_left + 15)) $((canvas_top + 540)) || fail "could not move to the canvas"
sleep 0.1
xdotool mousedown 1 || fail "could not press on the canvas"
for _ in $(seq 25); do
    sleep 0.2
    import -window "$window" "$screenshot" || fail "could not save the screenshot"
    fault=$(readout_fault "$screenshot" 2>"$work_dir/readouts.log")
    [[ -z $fault ]] && break
done
cat "$work_dir/readouts.log"
echo "screenshot: $screenshot"
[[ -z $fault ]] || fail "$fault"
# At unit step 9 the position "-11875.00 km" is too wide for its label at the
# normal size and is drawn smaller than the time "-39.31 ms" above it.
read -r _ _ time_top time_bottom < <(readout_ink "${readouts[0]}" "$screenshot")
read -r _ _ position_top position_bottom < <(readout_ink "${readouts[1]}" "$screenshot")
((position_bottom - position_top < time_bottom - time_top)) ||
    fail "the position read-out is not drawn smaller: is the unit step 9?"

xdotool mouseup 1 || fail "could not release the button"
sleep 0.3

keyboard_after_the_bar_steps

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
