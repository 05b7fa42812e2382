// Preloaded into an SDL program, times its frames from outside, so the game needs no hooks.
//
// Each frame is a line of the file that FRAME_PROBE names: the wall-clock second at which it was
// shown, the milliseconds from its first look at the events until then, the shapes it drew, and
// the process's resident memory in KiB, now and at its peak so far.
#include <SDL.h>
#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

double frameStart = 0;
int shapes = 0;

double Now() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

long ResidentKib() {
  long mapped = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> mapped >> resident;
  return resident * sysconf(_SC_PAGESIZE) / 1024;
}

template <class Function>
Function* Original(Function*, const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

int SDL_PollEvent(SDL_Event* event) {
  static auto* const original = Original(SDL_PollEvent, __func__);
  if (frameStart == 0) frameStart = Now();
  return original(event);
}

int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                       int vertexCount, const int* indices, int indexCount) {
  static auto* const original = Original(SDL_RenderGeometry, __func__);
  ++shapes;
  return original(renderer, texture, vertices, vertexCount, indices, indexCount);
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static auto* const original = Original(SDL_RenderPresent, __func__);
  static std::FILE* const log = std::fopen(std::getenv("FRAME_PROBE"), "w");
  original(renderer);
  const double now = Now();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::fprintf(log, "%.4f %.3f %d %ld %ld\n", now, (now - frameStart) * 1000, shapes, ResidentKib(),
               usage.ru_maxrss);
  std::fflush(log);
  frameStart = 0;
  shapes = 0;
}
