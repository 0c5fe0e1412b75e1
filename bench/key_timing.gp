# Key timing at the game client against the waitable-timer probe, one row of panels per wait:
# left, each interval's difference from the wait; right, the cumulative drift of each key from
# where its count puts it. The last row is the busy wait, with every core kept busy.
#   gnuplot -e "data='DIR'; out='FILE.png'; waits='1 2 5'; busy_wait='50'" bench/key_timing.gp
# DIR holds keys-SERIES-WAIT.dat files (SERIES probe, shown, hidden, and busy_ before each):
# index, seconds since the first event, interval - wait (ms, "?" for the first), drift (ms).

goal = 2
rows = words(waits) + 1
set terminal pngcairo size 1400,(300 * rows + 60) font "DejaVu Sans,9"
set output out
set datafile missing "?"
set key inside right top vertical opaque
set grid
set xlabel "time since the first key (s)" offset 0,0.5

# The probe last, on top: it is the line the others are judged against.
series = "shown hidden probe"
file(prefix, s, w) = sprintf("%s/keys-%s%s-%s.dat", data, prefix, s, w)
colour(s) = s eq "probe" ? "black" : (s eq "shown" ? "#1f77b4" : "#e6550d")
label(s) = s eq "probe" ? "probe" : (s eq "shown" ? "program, shown" : "program, in the tray")

set multiplot layout rows,2 title \
  "Morvek Yandor key timing at the client against a bare waitable timer (dashed: ± 2 ms goal)"

do for [i = 1:rows] {
  prefix = i < rows ? "" : "busy_"
  w = i < rows ? word(waits, i) : busy_wait
  heading = i < rows ? sprintf("wait %s ms", w) : sprintf("wait %s ms, every core busy", w)

  set title heading . ": interval − wait"
  set ylabel "ms"
  plot for [s in series] file(prefix, s, w) using 2:3 with linespoints pt 7 ps 0.3 \
         lc rgb colour(s) title label(s), \
       goal with lines dt 2 lc "gray40" notitle, \
       -goal with lines dt 2 lc "gray40" notitle

  set title heading . ": cumulative drift"
  plot for [s in series] file(prefix, s, w) using 2:4 with linespoints pt 7 ps 0.3 \
         lc rgb colour(s) title label(s), \
       goal with lines dt 2 lc "gray40" notitle, \
       -goal with lines dt 2 lc "gray40" notitle
}

unset multiplot
