/*
 * Turns the command line into one headless game and feeds it the lines of standard input, printing
 * an answer to each that is not empty. The exit code is 0 at the end of input, and 1 as soon as a
 * command leaves the game stalled.
 */
#include <iostream>

#include "app/command_line.h"
#include "tools/playtest/commands.h"

namespace zerrow {
namespace {

constexpr int kLargestSide = 8192;

Vec2 ParseSize(const std::string& text) {
  int width = 0;
  int height = 0;
  char cross = 0;
  std::istringstream words(text);
  // The number must end the text, so "1080x1920" passes, while "1080x1920 " and "1080x1920px" do
  // not.
  if (!(words >> width >> cross >> height) || cross != 'x' || !words.eof() ||
      std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
    throw std::invalid_argument("--size wants WIDTHxHEIGHT in pixels");
  }
  return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace
}  // namespace zerrow

int main(int argc, char** argv) {
  using namespace zerrow;
  HeadlessOptions headless;
  std::string configFile;
  bool faults = false;
  std::string size = "1080x1920";
  CLI::App options("Runs the game without a window, by commands on standard input.", "playtest");
  auto* config =
      options.add_option("--config", configFile, "Use this backend, not one in this process");
  options.add_option("--data-dir", headless.dataDir, "Keep the installation's data here");
  options.add_option("--seed", headless.seed, "Of every random source");
  options.add_option("--size", size, "Of the screen")->capture_default_str();
  options.add_option("--locale", headless.locale, "Of the device")->capture_default_str();
  // Faults enter through the in-process transport, which a run with --config does not have.
  options.add_flag("--faults", faults, "Let things go wrong during autoplay")->excludes(config);

  return RunProgram(options, argc, argv, [&] {
    headless.size = ParseSize(size);
    headless.realNetwork = !configFile.empty();
    if (headless.realNetwork) headless.config = AppConfig::Load(configFile);

    HeadlessGame game(headless);
    Commands commands(game, {.seed = headless.seed, .faults = faults});
    for (std::string line; std::getline(std::cin, line);) {
      // Flushed line by line, so that a program at the other end of a pipe can read each answer
      // before it sends the next command.
      if (!line.empty()) std::cout << commands.Answer(line) << std::endl;
      if (commands.hasStalled()) return 1;
    }
    return 0;
  });
}
