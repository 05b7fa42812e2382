/*
 * Turns JSON text into a tree of nlohmann values and back, one value at a time, for the templates
 * that walk records. Parse builds and checks the tree, then hands its root to a reader, which
 * steps down through FindMember, ForEachElement and ForEachMember to a ReadValue for each plain
 * type. A false from a reader ends the walk and travels back up as Parse's result. Writing needs
 * no tree of the whole: each WriteValue appends to one growing string, whose last character tells
 * Separate whether a comma is due.
 */
#include "platform/services/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/services/dates.h"

namespace zerrow::json::detail {
namespace {

// Writing a raw value back recurses, so depth is bounded far below what the stack can take.
constexpr int kMaxDepth = 64;

// Doubles hold every whole number up to here exactly.
constexpr double kMaxExactDouble = 9'007'199'254'740'992.0;

// Plain values add no depth. The root counts as 0, so 64 nested arrays pass and a 65th is refused
// before its children are visited, which bounds this recursion too.
bool IsTooDeep(const Value& value, int depth = 0) {
  if (!value.is_structured()) return false;
  return depth == kMaxDepth || std::any_of(value.begin(), value.end(), [&](const Value& child) {
           return IsTooDeep(child, depth + 1);
         });
}

template <class Number>
bool ParseNumber(const std::string& text, Number& out) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, out);
  // Without the second test "12px" would read as 12. Empty text, leading spaces and a plus sign
  // fail as well.
  return error == std::errc() && stop == end;
}

template <class Integer, class Wide>
bool Narrow(Wide wide, Integer& out) {
  if (!std::in_range<Integer>(wide)) return false;
  out = static_cast<Integer>(wide);
  return true;
}

template <class Integer>
bool ReadInteger(const Value& value, Integer& out) {
  if (value.is_string()) return ParseNumber(value.get_ref<const std::string&>(), out);
  // Must come before the signed test, which also accepts unsigned values: from 2^63 up they would
  // turn negative there.
  if (value.is_number_unsigned()) return Narrow(value.get<std::uint64_t>(), out);
  if (value.is_number_integer()) return Narrow(value.get<std::int64_t>(), out);
  if (!value.is_number_float()) return false;
  const double number = value.get<double>();
  // 2.0 reads as 2, while 2.5 is refused. The size test has to precede the cast, which is
  // undefined for a double such as 1e300.
  return number == std::trunc(number) && std::abs(number) <= kMaxExactDouble &&
         Narrow(static_cast<std::int64_t>(number), out);
}

std::string Dump(const Value& value) {
  // Invalid UTF-8 becomes the replacement character; the default handler would throw.
  return value.dump(-1, ' ', false, Value::error_handler_t::replace);
}

}  // namespace

std::string_view NextName(std::string_view& names) {
  // The list must still hold a name. From "a, b" the first call takes "a" and leaves ", b", whose
  // separators the next call skips here.
  names.remove_prefix(names.find_first_not_of(", "));
  const std::string_view name = names.substr(0, names.find_first_of(", "));
  names.remove_prefix(name.size());
  return name;
}

bool Parse(std::string_view text, const ValueReader& read) {
  const Value value = Value::parse(text, nullptr, /*allow_exceptions=*/false);
  return !value.is_discarded() && !IsTooDeep(value) && read(value);
}

bool IsNull(const Value& value) { return value.is_null(); }

bool IsObject(const Value& value) { return value.is_object(); }

const Value* FindMember(const Value& object, std::string_view name) {
  const auto member = object.find(name);
  return member == object.end() ? nullptr : &*member;
}

bool ForEachElement(const Value& array, const ValueReader& read) {
  // The algorithm takes its predicate by value, so the reference spares copying the std::function.
  // An empty array succeeds.
  return array.is_array() && std::all_of(array.begin(), array.end(), std::cref(read));
}

bool ForEachMember(const Value& object, const MemberReader& read) {
  if (!object.is_object()) return false;
  for (const auto& [name, member] : object.get_ref<const Value::object_t&>()) {
    if (!read(name, member)) return false;
  }
  return true;
}

bool ReadKey(const std::string& key, std::string& out) {
  out = key;
  return true;
}

bool ReadKey(const std::string& key, int& out) { return ParseNumber(key, out); }

bool ReadValue(const Value& value, bool& out) {
  if (value.is_boolean()) out = value.get<bool>();
  return value.is_boolean();
}

bool ReadValue(const Value& value, int& out) { return ReadInteger(value, out); }

bool ReadValue(const Value& value, std::int64_t& out) { return ReadInteger(value, out); }

bool ReadValue(const Value& value, double& out) {
  if (value.is_string()) {
    // from_chars accepts "inf" and "nan", which JSON could not write back.
    return ParseNumber(value.get_ref<const std::string&>(), out) && std::isfinite(out);
  }
  if (value.is_number()) out = value.get<double>();
  return value.is_number();
}

bool ReadValue(const Value& value, std::string& out) {
  if (value.is_structured()) return false;
  // Dumping a string would keep its quotes and escapes; a number such as 5 becomes "5".
  out = value.is_string() ? value.get<std::string>() : Dump(value);
  return true;
}

bool ReadValue(const Value& value, DateTime& out) {
  if (!value.is_string()) return false;
  const auto time = ParseDateTime(value.get_ref<const std::string&>(), Zone::Utc);
  if (time) out = *time;
  return time.has_value();
}

bool ReadValue(const Value& value, RawJson& out) {
  out.text = Dump(value);
  return true;
}

void WriteValue(std::string& out, bool value) { out += value ? "true" : "false"; }

void WriteValue(std::string& out, int value) { out += std::to_string(value); }

void WriteValue(std::string& out, std::int64_t value) { out += std::to_string(value); }

// An infinity or NaN comes out as null.
void WriteValue(std::string& out, double value) { out += Dump(value); }

void WriteValue(std::string& out, const std::string& value) { out += Dump(value); }

void WriteValue(std::string& out, DateTime value) { out += Dump(FormatIsoDateTime(value)); }

void WriteValue(std::string& out, const RawJson& value) {
  // The text goes in verbatim, so it must be valid JSON. Empty text would leave a key without a
  // value.
  out += value.text.empty() ? "null" : value.text;
}

void Separate(std::string& out) {
  // Needs a non-empty string. A finished element never ends in an opening bracket, since even the
  // text "[" closes with a quote.
  if (out.back() != '[' && out.back() != '{') out += ',';
}

}  // namespace zerrow::json::detail
