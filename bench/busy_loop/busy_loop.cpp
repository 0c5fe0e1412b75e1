// Keeps one core busy until it is ended, as a game beside the program does: the benchmark
// starts one per core to measure key timing under load.

int main() {
  // volatile: without a side effect the compiler may drop the loop, or the program.
  volatile unsigned long long spins = 0;
  for (;;) spins = spins + 1;
}
