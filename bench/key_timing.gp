# Key timing at the game client, one line per wait: above, each interval's difference from the
# wait; below, the cumulative drift of each key from where its count puts it.
#   gnuplot -e "data='DIR'; out='FILE.png'; limit=GRANULARITY_MS" bench/key_timing.gp
# DIR holds keys-WAIT.dat files: key index, seconds since the first key, interval - wait (ms,
# "?" for the first key), drift (ms).

set terminal pngcairo size 1000,760 font "DejaVu Sans,10"
set output out
set datafile missing "?"
set key outside right top vertical
set grid
set multiplot layout 2,1 title sprintf("Morvek Yandor key timing at the client (timer granularity %.2f ms)", limit)

waits = "10 50 500"
file(w) = sprintf("%s/keys-%s.dat", data, w)
label(w) = sprintf("wait %s ms", w)

set ylabel "interval − wait (ms)"
set xlabel "time since the first key (s)"
set autoscale y
plot for [w in waits] file(w) using 2:3 with linespoints pt 7 ps 0.4 title label(w), \
     limit with lines dt 2 lc "gray40" title "± one granularity", \
     -limit with lines dt 2 lc "gray40" notitle

set ylabel "cumulative drift (ms)"
plot for [w in waits] file(w) using 2:4 with linespoints pt 7 ps 0.4 title label(w), \
     limit with lines dt 2 lc "gray40" title "± one granularity", \
     -limit with lines dt 2 lc "gray40" notitle

unset multiplot
