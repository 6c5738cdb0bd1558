#!/bin/sh
# Runs the print-service tests of TEST_UI against a PDF queue of the system's print service:
# starts the scheduler when it is not running (and stops it again afterwards), adds the
# queue when it is missing, and tells the tests the queue and the folder its PDFs land in.
# Ends with 77 (skipped) when there is no print service to start.
#   print-service.sh TEST_UI
set -u
test_ui=$1
queue=LumoraPDF
for tool in cupsd lpadmin lpstat pdftotext; do
  command -v "$tool" >/dev/null 2>&1 || { echo "no $tool"; exit 77; }
done
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
conf=/etc/cups/cups-pdf.conf
[ -f "$ppd" ] && [ -f "$conf" ] && [ -x /usr/lib/cups/backend/cups-pdf ] ||
  { echo "no PDF printer (cups-pdf)"; exit 77; }

started=""
if ! lpstat -r 2>/dev/null | grep -q "is running"; then
  [ "$(id -u)" -eq 0 ] || { echo "the scheduler is not running and cannot be started"; exit 77; }
  # In the foreground of a background job, so that its id is ours to stop.
  cupsd -f >/dev/null 2>&1 &
  started=$!
  i=0
  until lpstat -r 2>/dev/null | grep -q "is running"; do
    i=$((i + 1))
    [ $i -gt 50 ] && { echo "the scheduler did not come up"; stop; exit 77; }
    sleep 0.2
  done
fi
stop() {
  [ -n "$started" ] && kill "$started" 2>/dev/null
}
trap stop EXIT

if ! lpstat -p "$queue" >/dev/null 2>&1; then
  lpadmin -p "$queue" -E -v cups-pdf:/ -P "$ppd" 2>/dev/null ||
    { echo "the queue $queue could not be added"; exit 77; }
fi
# Ghostscript's PostScript turns the fonts into pictures of glyphs; cairo's keeps the
# text readable in the PDF the queue writes.
lpadmin -p "$queue" -o pdftops-renderer-default=pdftocairo 2>/dev/null
# Jobs left over from an earlier run would come out first.
cancel -a "$queue" 2>/dev/null

# Where cups-pdf writes the jobs of this user ("Out", ${HOME} is the user's home).
home=$(getent passwd "$(id -un)" | cut -d: -f6)
out=$(sed -n 's/^Out[[:space:]]\{1,\}//p' "$conf" | tail -n 1)
[ -n "$out" ] || out='${HOME}/PDF'
out=$(printf '%s' "$out" | sed "s|\${HOME}|$home|")
mkdir -p "$out"

LUMORA_PRINT_QUEUE=$queue LUMORA_PRINT_OUT=$out QT_QPA_PLATFORM=offscreen \
  "$test_ui" --gtest_filter='PrintService*'
