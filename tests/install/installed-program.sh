#!/usr/bin/env bash
# Installs the build into a temporary prefix, starts the installed virtual keyboard and the installed
# program (offscreen, in an account of its own) and checks that the program opened the keyboard with the
# translations, keyboard pictures and model table of the prefix.
set -euo pipefail
build=${1:?usage: installed-program.sh BUILD_DIR SOURCE_DIR}
source=${2:?usage: installed-program.sh BUILD_DIR SOURCE_DIR}

work=$(mktemp -d "${TMPDIR:-/tmp}/tovrel-install.XXXXXX")
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; [[ -f "$log" ]] && { echo "--- program log"; cat "$log"; } >&2; exit 1; }

# Waits up to $1 seconds for the command that follows to succeed.
wait_for() {
  local limit=$1; shift
  local deadline=$((SECONDS + limit))
  until "$@"; do
    (( SECONDS < deadline )) || return 1
    sleep 0.1
  done
}

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
data="$prefix/share/tovrel-keyboard"
helper="$prefix/lib/tovrel-keyboard/tovrel-upgrade-tool"
for file in bin/tovrel-keyboard bin/tovrel-virtual-keyboard lib/tovrel-keyboard/tovrel-upgrade-tool \
            share/tovrel-keyboard/keys/tovrel-release-ed25519.pem \
            share/polkit-1/actions/example.tovrel.Keyboard.policy \
            share/tovrel-keyboard/models/models.json share/tovrel-keyboard/translation/English.qm \
            share/tovrel-keyboard/translation/German.qm share/tovrel-keyboard/keylayouts/KeyInfo_TK75HE.config \
            share/tovrel-keyboard/images/hidImages/Keyboard_TK75HE.png \
            lib/udev/rules.d/60-tovrel-keyboard.rules share/applications/tovrel-keyboard.desktop \
            share/metainfo/example.tovrel.Keyboard.metainfo.xml \
            share/icons/hicolor/scalable/apps/tovrel-keyboard.svg \
            share/icons/hicolor/48x48/apps/tovrel-keyboard.png \
            share/icons/hicolor/256x256/apps/tovrel-keyboard.png; do
  [[ -e "$prefix/$file" ]] || fail "not installed: $file"
done
# The installed binaries must not reach back into the build tree for their libraries.
if readelf -d "$prefix/bin/tovrel-keyboard" | grep -E 'R(UN)?PATH' | grep -q "$build"; then
  fail "the installed program's run path names the build tree"
fi

# The updater is a private helper: not on the users' path, and the prompts name it where it is.
[[ ! -e "$prefix/bin/tovrel-upgrade-tool" ]] || fail "the updater is installed among the users' programs"
policy="$prefix/share/polkit-1/actions/example.tovrel.Keyboard.policy"
if command -v xmllint >/dev/null; then
  xmllint --noout "$policy" || fail "the polkit policy is not well-formed"
fi
paths=$(sed -n 's|.*"org.freedesktop.policykit.exec.path">\(.*\)</annotate>.*|\1|p' "$policy" | sort -u)
[[ "$paths" == "$helper" ]] || fail "the polkit policy names \"$paths\", the updater is at $helper"

# An update cut off half-way through its swap: one file replaced, one added. The program's start undoes it.
cp "$data/translation/German.qm" "$work/German.qm"
mkdir -p "$data/.tovrel-upgrade-old/translation" "$data/.tovrel-upgrade-new"
mv "$data/translation/German.qm" "$data/.tovrel-upgrade-old/translation/German.qm"
printf 'half-way' >"$data/translation/German.qm"
printf 'added' >"$data/images/added.png"
printf 'R translation/German.qm\nA images/added.png\n' >"$data/.tovrel-upgrade-journal"

home="$work/home"
mkdir -p "$home/data" "$home/config" "$home/cache" "$home/runtime" "$work/keyboards"
chmod 700 "$home/runtime"
log_dir="$home/data/tovrel-keyboard/logDir"
log="$log_dir/$(date +%Y-%m-%d).log"

"$prefix/bin/tovrel-virtual-keyboard" --model TK75HE --serial "" --state "$work/keyboard.json" \
  --dir "$work/keyboards" --errors "$work/keyboard-errors.txt" >"$work/keyboard.out" 2>&1 &
pids+=($!)
wait_for 20 compgen -G "$work/keyboards/*.sock" >/dev/null || fail "the installed virtual keyboard did not start"

# The variables that exist for the tests of a build tree do nothing to an installed program: it neither
# crashes on request nor reads another model table (an empty one would hide the keyboard).
printf '{"models": []}\n' >"$work/no-models.json"

# A sanitized build's program needs its sanitizer settings (the suppression list of the libraries that are
# not ours) even in a clean environment; they point it at nothing of the build.
kept=()
for variable in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
  [[ -n "${!variable:-}" ]] && kept+=("$variable=${!variable}")
done

# Starts the installed program in a clean environment (nothing may point it at the build or source tree),
# with the variables given, and waits until it shows the keyboard's picture from the prefix.
photo_line="keyboard photo: \"$data/images/hidImages/Keyboard_TK75HE"
photos() { local n; n=$(grep -c "$photo_line" "$log" 2>/dev/null); echo "${n:-0}"; }
more_photos_than() { (( $(photos) > $1 )); }
start_installed() {
  local before
  before=$(photos)
  env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 LANGUAGE=en \
    XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" \
    XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen \
    TOVREL_VIRTUAL_KEYBOARD_DIR="$work/keyboards" ${kept[@]+"${kept[@]}"} "$@" \
    "$prefix/bin/tovrel-keyboard" >>"$work/program.out" 2>&1 &
  program=$!
  pids+=("$program")
  wait_for 60 more_photos_than "$before" ||
    fail "the installed program did not show the keyboard's picture from the prefix"
}
stop_installed() {
  kill -TERM "$program"
  wait_for 20 bash -c "! kill -0 $program 2>/dev/null" || fail "the installed program did not end on SIGTERM"
  wait "$program" || fail "the installed program did not end cleanly on SIGTERM (status $?)"
}

start_installed TOVREL_TEST_CRASH=segv TOVREL_MODELS_FILE="$work/no-models.json"
grep -q "Language file loaded: \"$data/translation/" "$log" || fail "translations not loaded from the prefix"
# One version everywhere: the package's number, as the program shows it ("2.6.3" is "V_2.06.03").
package_version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
IFS=. read -r major minor patch <<<"$package_version"
shown=$(printf 'V_%d.%02d.%02d' "$major" "$minor" "$patch")
grep -q "Current App Version: \"$shown\"" "$log" || fail "the program does not call itself $shown (package $package_version)"
zcat "$prefix/share/doc/tovrel-keyboard/changelog.Debian.gz" | sed -n 1p | grep -qF "($package_version-" ||
  fail "the Debian changelog does not name version $package_version"
grep -qF "<release version=\"$package_version\"" "$prefix/share/metainfo/example.tovrel.Keyboard.metainfo.xml" ||
  fail "the AppStream metadata does not name version $package_version"
zcat "$prefix/share/man/man1/tovrel-keyboard.1.gz" | sed -n 1p | grep -qF "tovrel-keyboard $package_version" ||
  fail "the manual page does not name version $package_version"
cmp -s "$data/translation/German.qm" "$work/German.qm" || fail "the interrupted update was not rolled back"
[[ ! -e "$data/images/added.png" && ! -e "$data/.tovrel-upgrade-journal" && ! -e "$data/.tovrel-upgrade-old" ]] ||
  fail "the interrupted update left files behind"
grep -q "cut off half-way" "$log" || fail "the program did not log the roll-back of the interrupted update"
if grep -q -e "$source" -e "$build" "$log"; then
  fail "the installed program used a file of the build or source tree"
fi

grep -q "TOVREL_TEST_CRASH is set but ignored" "$log" || fail "the installed program did not say it ignores TOVREL_TEST_CRASH"
grep -q "no-models.json" "$log" && fail "the installed program read the model table TOVREL_MODELS_FILE names"
kill -0 "$program" 2>/dev/null || fail "the installed program ended before it was asked to"
# Its first start turns starting with the session on (a program in a build tree leaves it unchosen).
entry="$home/config/autostart/tovrel-keyboard.desktop"
grep -qxF "Exec=\"$prefix/bin/tovrel-keyboard\" --AutoUp" "$entry" 2>/dev/null ||
  fail "the installed program's first start did not start it with the session: $(cat "$entry" 2>&1)"
grep -qx 'isAutoStart=true' "$home/data/tovrel-keyboard/UserConfig/TovrelConfig.ini" ||
  fail "the installed program's first start did not store that it starts with the session"

stop_installed

# A journal that cannot be rolled back (it names a change no updater writes) is told once, in the user's
# language, with what to do; the next start says nothing more about it.
printf 'X translation/German.qm\n' >"$data/.tovrel-upgrade-journal"
sed -i 's/^selectLanguageIndex=.*/selectLanguageIndex=10/' "$home/data/tovrel-keyboard/UserConfig/TovrelConfig.ini"
told() { grep -c "Update notice shown: Ein früheres Update des Programms wurde abgebrochen" "$log" || true; }
told_once() { [[ $(told) == 1 ]]; }
start_installed
wait_for 20 told_once || fail "the journal that cannot be rolled back was not told in German ($(told) times)"
stop_installed
# The notice comes before the window's keyboard is opened, which start_installed waits for.
start_installed
told_once || fail "the journal that cannot be rolled back was told again ($(told) times)"
stop_installed
# Every report the program sent is one the keyboard takes.
[[ ! -s "$work/keyboard-errors.txt" ]] ||
  fail "the virtual keyboard refused reports of the installed program: $(cat "$work/keyboard-errors.txt")"
echo "installed program ran from $prefix"
