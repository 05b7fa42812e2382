#pragma once

#include <CLI/CLI.hpp>
#include <cstdio>
#include <functional>

namespace zerrow {

// Parses the options and then calls `run`, whose result it returns. A bad option, or anything that
// `run` throws, becomes one line on standard error and a non-zero result.
inline int RunProgram(CLI::App& options, int argc, char** argv, const std::function<int()>& run) {
  try {
    options.parse(argc, argv);
    return run();
  } catch (const CLI::Success& help) {
    return options.exit(help);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", options.get_name().c_str(), error.what());
    return 2;
  }
}

}  // namespace zerrow
