/*
 * Keeps numbers and texts in two maps in memory, loaded once at construction. Reads are answered
 * from the maps alone, and a setter or deletion that changes something writes both maps out again.
 */
#include "platform/desktop/file_preferences.h"

#include <utility>

#include "platform/desktop/data_files.h"
#include "platform/services/json.h"

namespace zerrow {
namespace {

template <class T>
T Find(const std::map<std::string, T>& values, const std::string& key, const T& fallback) {
  const auto entry = values.find(key);
  return entry == values.end() ? fallback : entry->second;
}

// Tells whether that changed anything.
template <class T>
bool Assign(std::map<std::string, T>& values, const std::string& key, const T& value) {
  const auto [entry, isNew] = values.try_emplace(key, value);
  // `try_emplace` leaves an existing entry as it was, so the old value is still there to be
  // swapped out and compared.
  return isNew || std::exchange(entry->second, value) != value;
}

}  // namespace

FilePreferences::FilePreferences(std::string path) : _path(std::move(path)) {
  if (auto stored = json::Read<Values>(ReadFile(_path).value_or(""))) {
    _values = std::move(*stored);
  } else if (!SetFileAside(_path)) {
    // The unreadable file is still in place, so the path is dropped to keep `Save` from
    // overwriting it.
    _path.clear();
  }
}

bool FilePreferences::HasKey(const std::string& key) const {
  return _values.numbers.contains(key) || _values.texts.contains(key);
}

void FilePreferences::DeleteKey(const std::string& key) {
  // Added rather than joined with `||`, so that both erasures run.
  if (_values.numbers.erase(key) + _values.texts.erase(key) > 0) Save();
}

std::int64_t FilePreferences::GetLong(const std::string& key, std::int64_t fallback) const {
  return Find(_values.numbers, key, fallback);
}

void FilePreferences::SetLong(const std::string& key, std::int64_t value) {
  // A key has one type at a time. One that was only a text is then new among the numbers, so
  // `Assign` reports a change and the removal is saved too.
  _values.texts.erase(key);
  if (Assign(_values.numbers, key, value)) Save();
}

std::string FilePreferences::GetString(const std::string& key, const std::string& fallback) const {
  return Find(_values.texts, key, fallback);
}

void FilePreferences::SetString(const std::string& key, const std::string& value) {
  _values.numbers.erase(key);
  if (Assign(_values.texts, key, value)) Save();
}

void FilePreferences::Save() const {
  if (!_path.empty()) ReplaceFile(_path, json::Write(_values) + "\n");
}

}  // namespace zerrow
