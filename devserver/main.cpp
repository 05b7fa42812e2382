/*
 * Runs the server from the command line until a signal ends it. The options go straight into
 * ServerOptions, and ServeUntilStopped holds the server for as long as it waits.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <random>

#include "devserver/https/https_server.h"

namespace {

// An empty XDG_DATA_HOME counts as unset. Without HOME either, the folder lands under the current
// directory.
std::string DefaultDataDir() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && *dataHome) return std::string(dataHome) + "/zerrow-devserver";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.local/share/zerrow-devserver";
}

void ServeUntilStopped(const devserver::ServerOptions& options) {
  // Blocked before the server's threads start, so that only the wait below takes them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, signal);
  // New threads inherit this mask, so the order matters: a thread started earlier could still be
  // ended by the signal's default action.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  const devserver::HttpsServer server(options);
  fmt::print("Listening on https://localhost:{}\nThe game's configuration is {}\n", server.port(),
             server.clientConfigFile());
  // Output to a pipe is buffered, and a program waiting for these lines would otherwise not see
  // them while the server runs.
  std::fflush(stdout);

  int received = 0;
  // Returning destroys the server, which stops listening and joins its thread.
  sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
  // The seed is random unless --seed replaces it.
  devserver::ServerOptions options = {.dataDir = DefaultDataDir(), .seed = std::random_device{}()};
  CLI::App app("A stand-in for Zerrow's backend, challenge service and hub, on this machine only.");
  app.add_option("--port", options.port, "0, the default, picks a free one")
      ->check(CLI::Range(0, 65535));
  app.add_option("--data-dir", options.dataDir, "Where the players and credentials are kept")
      ->capture_default_str();
  app.add_option("--seed", options.seed, "Makes the draws repeat");
  app.add_flag("--cross-selling", options.settings.crossSelling,
               "Offers the sibling game, with a store page served here");
  app.add_option("--gift", options.settings.gift,
                 "Leaves a notification of that many coins for each player, once a run")
      ->check(CLI::PositiveNumber);
  // Returns from main by itself after --help or a bad argument.
  CLI11_PARSE(app, argc, argv);

  try {
    ServeUntilStopped(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "devserver: {}\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
