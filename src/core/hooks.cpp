/*
 * Keeps the one shared set of hooks in a function-local static.
 */
#include "core/hooks.h"

#include "platform/runtime/run_scoped.h"

namespace zerrow {

Hooks& hooks() {
  static RunScoped<Hooks> current;
  return *current;
}

}  // namespace zerrow
