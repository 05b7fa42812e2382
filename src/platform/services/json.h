#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/clock.h"
#include "platform/services/json_fields.h"

// Reads and writes records (structs with JSON_FIELDS) made of bools, ints, 64-bit ints, doubles,
// strings, DateTimes, RawJson, and vectors, optionals and maps (string or int keys) of those.
//
// Reading never throws. Unknown keys are ignored; an absent or null value keeps its default; a
// number may come as text and a text as a number. Any other mismatch, or a number that its field
// cannot hold, gives no record at all, so that a wrong amount is never taken for a right one.
namespace zerrow::json {

template <class T>
std::optional<T> Read(std::string_view text);

// Compact, with the fields in the order listed. An empty optional is written as null.
template <class T>
std::string Write(const T& value);

namespace detail {

using Value = nlohmann::json;
using ValueReader = std::function<bool(const Value&)>;
using MemberReader = std::function<bool(const std::string&, const Value&)>;

template <class T>
concept Record = requires(T record) { record.VisitFields([](const char*, auto&...) {}); };

// Takes the first name off the list that JSON_FIELDS spelled out.
std::string_view NextName(std::string_view& names);

bool Parse(std::string_view text, const ValueReader& read);
bool IsNull(const Value& value);
bool IsObject(const Value& value);
const Value* FindMember(const Value& object, std::string_view name);
bool ForEachElement(const Value& array, const ValueReader& read);
bool ForEachMember(const Value& object, const MemberReader& read);

bool ReadKey(const std::string& key, std::string& out);
bool ReadKey(const std::string& key, int& out);
inline const std::string& KeyText(const std::string& key) { return key; }
inline std::string KeyText(int key) { return std::to_string(key); }

bool ReadValue(const Value& value, bool& out);
bool ReadValue(const Value& value, int& out);
bool ReadValue(const Value& value, std::int64_t& out);
bool ReadValue(const Value& value, double& out);
bool ReadValue(const Value& value, std::string& out);
bool ReadValue(const Value& value, DateTime& out);  // ISO 8601; UTC when it names no zone.
bool ReadValue(const Value& value, RawJson& out);

void WriteValue(std::string& out, bool value);
void WriteValue(std::string& out, int value);
void WriteValue(std::string& out, std::int64_t value);
void WriteValue(std::string& out, double value);
void WriteValue(std::string& out, const std::string& value);
void WriteValue(std::string& out, DateTime value);
void WriteValue(std::string& out, const RawJson& value);

// Writes the comma that an element needs unless it is the first of its array or object.
void Separate(std::string& out);

template <class T>
bool ReadAny(const Value& value, T& out);
template <class T>
void WriteAny(std::string& out, const T& value);

template <class T>
bool ReadValue(const Value& value, std::optional<T>& out) {
  return ReadAny(value, out.emplace());
}

template <class T>
bool ReadValue(const Value& value, std::vector<T>& out) {
  out.clear();
  return ForEachElement(value,
                        [&](const Value& element) { return ReadAny(element, out.emplace_back()); });
}

template <class Key, class T>
bool ReadValue(const Value& value, std::map<Key, T>& out) {
  out.clear();
  return ForEachMember(value, [&](const std::string& name, const Value& member) {
    Key key{};
    return IsNull(member) || (ReadKey(name, key) && ReadAny(member, out[key]));
  });
}

template <Record T>
bool ReadValue(const Value& value, T& out) {
  bool readable = IsObject(value);
  const auto readField = [&](std::string_view name, auto& field) {
    const Value* member = readable ? FindMember(value, name) : nullptr;
    if (member) readable = ReadAny(*member, field);
  };
  out.VisitFields(
      [&](std::string_view names, auto&... fields) { (readField(NextName(names), fields), ...); });
  return readable;
}

template <class T>
void WriteMember(std::string& out, const std::string& name, const T& value) {
  Separate(out);
  WriteValue(out, name);
  out += ':';
  WriteAny(out, value);
}

template <class T>
void WriteValue(std::string& out, const std::optional<T>& value) {
  if (value) {
    WriteAny(out, *value);
  } else {
    out += "null";
  }
}

template <class T>
void WriteValue(std::string& out, const std::vector<T>& elements) {
  out += '[';
  for (const T& element : elements) {
    Separate(out);
    WriteAny(out, element);
  }
  out += ']';
}

template <class Key, class T>
void WriteValue(std::string& out, const std::map<Key, T>& members) {
  out += '{';
  for (const auto& [key, member] : members) WriteMember(out, KeyText(key), member);
  out += '}';
}

template <Record T>
void WriteValue(std::string& out, const T& record) {
  out += '{';
  record.VisitFields([&](std::string_view names, const auto&... fields) {
    (WriteMember(out, std::string(NextName(names)), fields), ...);
  });
  out += '}';
}

template <class T>
bool ReadAny(const Value& value, T& out) {
  return IsNull(value) || ReadValue(value, out);
}

template <class T>
void WriteAny(std::string& out, const T& value) {
  WriteValue(out, value);
}

}  // namespace detail

template <class T>
std::optional<T> Read(std::string_view text) {
  std::optional<T> result;
  const bool readable = detail::Parse(
      text, [&](const detail::Value& value) { return detail::ReadAny(value, result); });
  if (!readable) result.reset();
  return result;
}

template <class T>
std::string Write(const T& value) {
  std::string text;
  detail::WriteAny(text, value);
  return text;
}

}  // namespace zerrow::json
