#pragma once

#include <string>

// Makes a struct a JSON record (see json.h). The names listed are its keys, in written order.
#define JSON_FIELDS(...)                    \
  template <class Visitor>                  \
  void VisitFields(Visitor&& visit) {       \
    visit(#__VA_ARGS__, __VA_ARGS__);       \
  }                                         \
  template <class Visitor>                  \
  void VisitFields(Visitor&& visit) const { \
    visit(#__VA_ARGS__, __VA_ARGS__);       \
  }

// The same for a record that adds fields to those of `Base`, which come first.
#define JSON_FIELDS_AFTER(Base, ...)        \
  template <class Visitor>                  \
  void VisitFields(Visitor&& visit) {       \
    Base::VisitFields(visit);               \
    visit(#__VA_ARGS__, __VA_ARGS__);       \
  }                                         \
  template <class Visitor>                  \
  void VisitFields(Visitor&& visit) const { \
    Base::VisitFields(visit);               \
    visit(#__VA_ARGS__, __VA_ARGS__);       \
  }

namespace zerrow {

// A value of unknown shape, kept as JSON text for whoever knows it. Empty when absent.
struct RawJson {
  std::string text;
};

}  // namespace zerrow
