#pragma once

#include <map>

#include "platform/services/json_fields.h"
#include "platform/services/preferences.h"

namespace zerrow {

// Preferences in a JSON file that is replaced whole at each change, or in memory alone when given
// no path. A file that cannot be read is set aside, and the game starts with defaults.
class FilePreferences final : public Preferences {
 public:
  explicit FilePreferences(std::string path = {});

  bool HasKey(const std::string& key) const override;
  void DeleteKey(const std::string& key) override;
  std::int64_t GetLong(const std::string& key, std::int64_t fallback = 0) const override;
  void SetLong(const std::string& key, std::int64_t value) override;
  std::string GetString(const std::string& key, const std::string& fallback = {}) const override;
  void SetString(const std::string& key, const std::string& value) override;

 private:
  struct Values {
    std::map<std::string, std::int64_t> numbers;
    std::map<std::string, std::string> texts;
    JSON_FIELDS(numbers, texts)
  };

  void Save() const;

  std::string _path;
  Values _values;
};

}  // namespace zerrow
