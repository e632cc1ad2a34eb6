#include <cstdio>

#include "engine/core/errors.h"

int main() {
  std::fputs("kalp: the case loop is not built yet.\n", stderr);
  return kalp::exit_fatal_stop;
}
