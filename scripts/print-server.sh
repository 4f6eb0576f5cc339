#!/usr/bin/env bash
# The print server the end-to-end print test needs: "start" starts the CUPS scheduler when none
# runs and adds a PDF queue (cups-pdf) as the default printer; "stop" undoes what start did.
# State lives in build/print-server so that stop knows what start changed.
set -euo pipefail
cd "$(dirname "$0")/.."
state=build/print-server
queue=CorvantaPDF
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

running() { lpstat -r 2>/dev/null | grep -q "is running"; }

start() {
  mkdir -p "$state"
  if ! running; then
    /usr/sbin/cupsd -f >"$state/cupsd.log" 2>&1 &
    echo $! >"$state/cupsd.pid"
    for _ in $(seq 50); do running && break; sleep 0.1; done
    running || { echo "print-server: the CUPS scheduler did not start" >&2; return 1; }
  fi
  if ! lpstat -p "$queue" >/dev/null 2>&1; then
    lpadmin -p "$queue" -E -v cups-pdf:/ -P "$ppd" 2>/dev/null
    touch "$state/queue-added"
  fi
  lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p' >"$state/previous-default"
  lpadmin -d "$queue"
}

stop() {
  [ -d "$state" ] || return 0
  if [ -s "$state/previous-default" ]; then
    lpadmin -d "$(cat "$state/previous-default")" || true
  fi
  if [ -f "$state/queue-added" ]; then
    lpadmin -x "$queue" || true
  fi
  if [ -f "$state/cupsd.pid" ]; then
    pid=$(cat "$state/cupsd.pid")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  fi
  rm -rf "$state"
}

case "${1:-}" in
  start) start ;;
  stop) stop ;;
  *) echo "usage: $0 start|stop" >&2; exit 2 ;;
esac
