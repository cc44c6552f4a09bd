# Sourced by the measuring scripts after they set `here` and `default_counts`: the build folder (first
# argument, default build/ in the source tree) and the keyboard counts to measure (the other arguments).
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
shift || true
counts=("$@")
[[ ${#counts[@]} -gt 0 ]] || counts=("${default_counts[@]}")
