# Runs one step of a script and prints how long it took: wall seconds, and the CPU seconds (user +
# system) of every process it ran and waited for, read from this shell's children totals.
# Sourced by the test scripts:  timed_phase NAME COMMAND [ARGS...]
children_cpu_ticks() {
  local stat
  stat=$(</proc/$$/stat)
  # Fields after the command name, which sits in parentheses: cutime and cstime are 14th and 15th.
  local fields=(${stat##*) })
  echo $((fields[13] + fields[14]))
}

timed_phase() {
  local name=$1 start=$SECONDS before
  shift
  before=$(children_cpu_ticks)
  "$@"
  local ticks=$(($(children_cpu_ticks) - before)) hz
  hz=$(getconf CLK_TCK)
  echo "[time] $name: $((SECONDS - start)) s wall, $((ticks / hz)).$((ticks * 10 / hz % 10)) s CPU"
}
