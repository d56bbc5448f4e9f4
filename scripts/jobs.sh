# Sourced by the scripts: the build's parallel jobs from -j N (or -jN) at the
# front of the arguments, else CMAKE_BUILD_PARALLEL_LEVEL, else every core.
# Leaves the other arguments in "${args[@]}".
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
args=("$@")
case "${args[0]:-}" in
  -j) jobs="${args[1]:?-j needs a number}"; args=("${args[@]:2}") ;;
  -j[0-9]*) jobs="${args[0]#-j}"; args=("${args[@]:1}") ;;
esac
case "$jobs" in
  ''|*[!0-9]*|0) echo "$(basename "$0"): bad jobs setting '$jobs' (a whole number from 1)" >&2; exit 2 ;;
esac
export CMAKE_BUILD_PARALLEL_LEVEL="$jobs"
