#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>

// For records that the server may leave out, and lists whose length or index it decides.
namespace zerrow {

// An absent record reads as all zeros and empty lists.
template <class Record>
Record OrEmpty(const std::optional<Record>& record) {
  return record.value_or(Record{});
}

template <class List>
bool HasIndex(const List& list, std::int64_t index) {
  return index >= 0 && index < std::ssize(list);
}

template <class List>
int EntryOrZero(const List& list, int index) {
  return HasIndex(list, index) ? list[index] : 0;
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
  return std::ranges::find(list, value) != std::ranges::end(list);
}

}  // namespace zerrow
