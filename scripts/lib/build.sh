# shellcheck shell=bash
# The project's folders, and building with CMake.

source "$(dirname "${BASH_SOURCE[0]}")/packages.sh"

ROOT=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../..")
# shellcheck disable=SC2034 # For the scripts that source this one.
PRODUCT="$ROOT/build/win32/Vortanis Screen Saver.scr"

# configure PRESET
configure() {
    case $1 in
        win32) need_packages cmake ninja-build g++-mingw-w64-i686-win32 ;;
        win64) need_packages cmake ninja-build g++-mingw-w64-x86-64-win32 ;;
        linux) need_packages cmake ninja-build g++ libgtest-dev libgmock-dev ;;
    esac
    [[ -f $ROOT/build/$1/build.ninja ]] || cmake -S "$ROOT" --preset "$1" >/dev/null
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    configure "$preset"
    say "Building $preset${*:+: $*}"
    cmake --build "$ROOT/build/$preset" --target "${@:-all}"
}
