/*
 * Turns the command line into options and hands them to app::run, whose result becomes the exit
 * code; a bad option exits with 2.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/runner.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = app::parseOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "cricket: %s\n%s", error.c_str(), app::usage());
    return 2;
  }
  if (options->help) {
    std::fputs(app::usage(), stdout);
    return 0;
  }
  return app::run(*options);
}
