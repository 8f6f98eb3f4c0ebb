# Stage points of the layouts in force on the real window, for scripts that drive it: source
# it (bash), then call load_stage_points once the screen's size is known.
#   load_stage_points PROBE ASSETS_DIR WIDTH HEIGHT [FAMILY]   asks layout-probe what that
#                            window shows (in that family, for a screen laid out before a resize)
#   on LAYOUT NAME [FX FY]   the stage point at that fraction of an object's bounds (its centre
#                            by default), e.g. on page Red, on title buttonColorStart 0.5 0.9
#   bounds LAYOUT NAME       an object's bounds: X Y W H in stage units
#   screen_point X Y         a stage point in window pixels
#   stage_w, stage_h         the stage of the family in force
#   bar_point                a window pixel in a letterbox bar, or nothing when there is none

load_stage_points() {
  stage_points=$("$1" "$2" "$3" "$4" ${5:+"$5"}) || { echo "layout-probe failed" >&2; exit 1; }
  read -r _ stage_w stage_h < <(grep '^stage ' <<<"$stage_points")
  read -r _ fit_scale fit_x fit_y < <(grep '^fit ' <<<"$stage_points")
  window_w=$3
  window_h=$4
}

on() {
  awk -v l="$1" -v n="$2" -v fx="${3:-0.5}" -v fy="${4:-0.5}" '
    $1 == "object" && $2 == l && $3 == n { printf "%d %d\n", $4 + fx * $6, $5 + fy * $7; found = 1 }
    END { exit !found }' <<<"$stage_points" || { echo "no object $2 on $1" >&2; exit 1; }
}

bounds() {
  awk -v l="$1" -v n="$2" '$1 == "object" && $2 == l && $3 == n { print $4, $5, $6, $7; found = 1 }
    END { exit !found }' <<<"$stage_points" || { echo "no object $2 on $1" >&2; exit 1; }
}

screen_point() {
  awk -v s="$fit_scale" -v ox="$fit_x" -v oy="$fit_y" -v x="$1" -v y="$2" \
    'BEGIN { printf "%d %d\n", x * s + ox + 0.5, y * s + oy + 0.5 }'
}

bar_point() {
  awk -v ox="$fit_x" -v oy="$fit_y" -v w="$window_w" -v h="$window_h" 'BEGIN {
    if (oy >= 4) printf "%d %d\n", w / 2, oy / 2
    else if (ox >= 4) printf "%d %d\n", ox / 2, h / 2 }'
}
