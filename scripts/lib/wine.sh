# shellcheck shell=bash
# Private Wine desktops. All their files are under build/wine; the user's own prefix is not touched.

source "$(dirname "${BASH_SOURCE[0]}")/build.sh"

WINE_EXEC=$ROOT/scripts/lib/wine-exec
TEMPLATE=$ROOT/build/wine/template

# No questions about Mono and Gecko, and no menu entries in the user's home.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
export WINESERVER=/usr/lib/wine/wineserver64
export WINEDEBUG=-all
unset WINEARCH WINELOADER

# Installs Wine and, once, makes the prefix that every desktop is cloned from.
prepare_wine() {
    need_packages wine wine64 wine32:i386 fonts-wine fonts-liberation qemu-user xvfb
    [[ ! -d $TEMPLATE ]] || return 0
    say "Making a Wine prefix (about half a minute, once)"
    (
        new_desktop
        start_screen 640x480
        # Only the 64-bit wineboot works everywhere, so the 32-bit half is added by hand.
        "$WINE_EXEC" wineboot -i 2>"$DESKTOP/log" || die "wineboot: $(<"$DESKTOP/log")"
        ln -sf /usr/lib/i386-linux-gnu/wine/i386-windows/* "$WINEPREFIX/drive_c/windows/syswow64/"
        # The font of the close box, which Debian's Wine does not find by itself.
        ln -sf /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
        # Without this a 32-bit program can decode no JPEG.
        "$WINE_EXEC" "$WINEPREFIX/drive_c/windows/syswow64/regsvr32.exe" /s windowscodecs.dll
        "$WINESERVER" -w
        mv -T "$WINEPREFIX" "$TEMPLATE"
    )
}

# start_desktop WIDTHxHEIGHT [DISPLAY [DPI]]: a fresh Wine desktop that lasts until this shell exits.
# It is a window on DISPLAY, or else fills a virtual screen whose pixels are in the file $FRAMEBUFFER.
# A DPI above 96 enlarges the stock fonts and the window frames, and scales nothing else.
start_desktop() {
    new_desktop
    if [[ -n ${2-} ]]; then export DISPLAY=$2; else start_screen "$1"; fi
    cp -al "$TEMPLATE" "$WINEPREFIX"
    # Files that change must be the clone's own, not links into the template.
    cp --remove-destination "$TEMPLATE"/*.reg "$WINEPREFIX"
    rm -f "$WINEPREFIX/wineserver"
    # Wine's virtual desktop gives windows their title bars and the keyboard, with any window
    # manager or none.
    cat >>"$WINEPREFIX/user.reg" <<END

[Software\\\\Wine\\\\Explorer]
"Desktop"="Default"

[Software\\\\Wine\\\\Explorer\\\\Desktops]
"Default"="$1"

[Control Panel\\\\Desktop]
"LogPixels"=dword:$(printf %08x "${3-96}")
END
    "$WINESERVER" -p
    "$WINE_EXEC" wineboot
}

new_desktop() {
    mkdir -p "$ROOT/build/wine"
    DESKTOP=$(mktemp -d "$ROOT/build/wine/desktop.XXXXXX")
    # Wine leaves its server's folder behind in TMPDIR.
    export WINEPREFIX=$DESKTOP/prefix TMPDIR=$DESKTOP
    trap stop_desktop EXIT
}

start_screen() {
    local number
    mkfifo "$DESKTOP/display"
    Xvfb -screen 0 "${1}x24" -fbdir "$DESKTOP" -displayfd 3 -nolisten tcp -noreset -nocursor \
        3>"$DESKTOP/display" &>"$DESKTOP/xvfb.log" &
    XVFB_PID=$!
    read -r number <"$DESKTOP/display" || die "Xvfb did not start: $(<"$DESKTOP/xvfb.log")"
    export DISPLAY=:$number FRAMEBUFFER=$DESKTOP/Xvfb_screen0
}

stop_desktop() {
    if [[ -d $WINEPREFIX ]]; then
        "$WINESERVER" -k || true
        "$WINESERVER" -w
    fi
    if [[ -n ${XVFB_PID-} ]]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" || true
    fi
    rm -rf "$DESKTOP"
}
