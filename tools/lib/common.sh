# Shared by ./play, ./check and tools/setup: the repository root, the build
# settings, and a stage runner that prints one line per stage with its time
# and, when a stage fails, one line saying what failed and what to do.
# Sourced, not run.

TAMARIND_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
TAMARIND_PRESET="${TAMARIND_PRESET:-release}"
TAMARIND_BUILD="$TAMARIND_ROOT/build/$TAMARIND_PRESET"
TAMARIND_JOBS="${TAMARIND_JOBS:-$(nproc 2>/dev/null || echo 4)}"

# ccache: one cache under the user's cache folder, shared by every clone. Paths
# under the clone are hashed relative to it, so a fresh clone (CI's, say) hits
# what another clone compiled. The sloppiness lets clang's precompiled headers
# be cached; the clone's fresh file times must not spoil the direct mode.
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
export CCACHE_BASEDIR="$TAMARIND_ROOT"
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"

# Plain output when nobody watches (CI, a pipe); a line per stage either way.
if [[ -t 1 && "${CI:-}" != "true" ]]; then
    TAMARIND_TTY=1
else
    TAMARIND_TTY=0
fi

_tamarind_program="tamarind"
_tamarind_stage_count=0
_tamarind_stage_index=0
_tamarind_start="$EPOCHREALTIME"

# tamarind_begin PROGRAM STAGES: names the program in messages and sets how
# many stages it will announce.
tamarind_begin()
{
    _tamarind_program="$1"
    _tamarind_stage_count="$2"
    _tamarind_stage_index=0
    _tamarind_start="$EPOCHREALTIME"
}

# Seconds since START, one decimal.
tamarind_elapsed()
{
    local start="$1" now="$EPOCHREALTIME"
    awk -v a="$start" -v b="$now" 'BEGIN { printf "%.1f s", b - a }'
}

# tamarind_stage NAME HINT COMMAND...: runs COMMAND as one numbered stage. On
# failure it prints what failed and HINT, and ends the program with the
# command's status.
tamarind_stage()
{
    local name="$1" hint="$2"
    shift 2
    _tamarind_stage_index=$((_tamarind_stage_index + 1))
    local tag="[$_tamarind_program $_tamarind_stage_index/$_tamarind_stage_count] $name"
    echo "$tag ..."
    local start="$EPOCHREALTIME" status=0
    "$@" || status=$?
    if [[ $status -ne 0 ]]; then
        echo "$tag: FAILED after $(tamarind_elapsed "$start") (exit $status)"
        tamarind_fail "$name failed: $hint"
        exit "$status"
    fi
    echo "$tag: ok, $(tamarind_elapsed "$start")"
}

# tamarind_stage_deferred NAME COMMAND...: like tamarind_stage, but a failure
# only marks the stage as failed (see tamarind_deferred_failures) and the
# program goes on: a misformatted file should not hide a failing test.
_tamarind_deferred=()
tamarind_stage_deferred()
{
    local name="$1"
    shift
    _tamarind_stage_index=$((_tamarind_stage_index + 1))
    local tag="[$_tamarind_program $_tamarind_stage_index/$_tamarind_stage_count] $name"
    echo "$tag ..."
    local start="$EPOCHREALTIME" status=0
    "$@" || status=$?
    if [[ $status -ne 0 ]]; then
        echo "$tag: FAILED after $(tamarind_elapsed "$start"); going on, and failing at the end"
        _tamarind_deferred+=("$name")
    else
        echo "$tag: ok, $(tamarind_elapsed "$start")"
    fi
}

# True when a deferred stage failed.
tamarind_deferred_failures()
{
    [[ ${#_tamarind_deferred[@]} -gt 0 ]]
}

# tamarind_skip NAME WHY: announces a stage that has nothing to do.
tamarind_skip()
{
    _tamarind_stage_index=$((_tamarind_stage_index + 1))
    echo "[$_tamarind_program $_tamarind_stage_index/$_tamarind_stage_count] $1: skipped, $2"
}

# The one line that says what went wrong; kept last so it is what one sees.
tamarind_fail()
{
    echo "$_tamarind_program: $*" >&2
}

tamarind_done()
{
    echo "$_tamarind_program: $* in $(tamarind_elapsed "$_tamarind_start")"
}

# Configures the preset when it never was, when the presets changed since, or
# when a cache variable given as NAME=VALUE differs from what the cache holds.
# Ninja re-runs CMake by itself when a CMakeLists.txt changes.
tamarind_configure()
{
    local cache="$TAMARIND_BUILD/CMakeCache.txt" need=0 args=()
    if [[ ! -f "$cache" || ! -f "$TAMARIND_BUILD/build.ninja" || "$TAMARIND_ROOT/CMakePresets.json" -nt "$cache" ]]; then
        need=1
    fi
    local setting
    for setting in "$@"; do
        args+=("-D$setting")
        if [[ $need -eq 0 ]] && ! grep -q "^${setting%%=*}:[A-Z]*=${setting#*=}\$" "$cache"; then
            need=1
        fi
    done
    if [[ $need -eq 0 ]]; then
        echo "    already configured"
        return 0
    fi
    cmake --preset "$TAMARIND_PRESET" "${args[@]}" --log-level=WARNING
}

tamarind_build()
{
    cmake --build --preset "$TAMARIND_PRESET" -j "$TAMARIND_JOBS" "$@"
}

tamarind_content()
{
    python3 "$TAMARIND_ROOT/tools/content/build.py" --preset "$TAMARIND_PRESET"
}
