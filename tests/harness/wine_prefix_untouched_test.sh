#!/usr/bin/env bash
# A new prefix as a player has one: a wineboot that stops early is tried once more in a new
# folder, and what it said reaches the log; one that fails twice fails the setup.
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# Stand-ins for Wine's tools: wineboot fails its first $FAILING calls, leaving half a prefix.
mkdir "$work/bin"
cat >"$work/bin/wineboot" <<'STUB'
#!/usr/bin/env bash
calls=$(($(cat "$STUB_CALLS" 2>/dev/null || echo 0) + 1))
echo "$calls" >"$STUB_CALLS"
if ((calls <= FAILING)); then
  touch "$WINEPREFIX/half-made"
  echo "wineboot: the server went away"
  exit 1
fi
touch "$WINEPREFIX/system.reg"
STUB
printf '#!/usr/bin/env bash\nexit 0\n' >"$work/bin/wineserver"
chmod +x "$work/bin/wineboot" "$work/bin/wineserver"
export PATH="$work/bin:$PATH"
# shellcheck source=scripts/wine-session.sh
source "$(dirname "$0")/../../scripts/wine-session.sh"

check() {
  local name=$1 failing=$2 want_status=$3 want_calls=$4 status calls
  export FAILING=$failing STUB_CALLS="$work/calls-$failing"
  local prefix="$work/prefix-$failing"
  wine_prefix_untouched "$prefix" 2>"$work/log-$failing"
  status=$?
  calls=$(<"$STUB_CALLS")
  if ((status != want_status || calls != want_calls)); then
    echo "FAILED $name: returned $status after $calls tries, not $want_status after $want_calls"
    failures=$((failures + 1))
  fi
  if ((status == 0)) && [[ ! -e $prefix/system.reg || -e $prefix/half-made ]]; then
    echo "FAILED $name: the prefix is not the whole one of the last try"
    failures=$((failures + 1))
  fi
  if ((failing > 0)) && ! grep -q "try 1 of 2): wineboot: the server went away" "$work/log-$failing"; then
    echo "FAILED $name: the log lacks what wineboot said: $(<"$work/log-$failing")"
    failures=$((failures + 1))
  fi
}

check "a wineboot that works" 0 0 1
check "a wineboot that stops early once" 1 0 2
check "a wineboot that fails twice" 2 1 2
((failures == 0)) && echo "a new prefix is made whole or the setup fails, saying why"
exit $((failures > 0))
