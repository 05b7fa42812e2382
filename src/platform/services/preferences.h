#pragma once

#include <cstdint>
#include <string>

namespace zerrow {

// Small values that outlive the run. A key holds either a number or a text; asking for the other
// kind gives the fallback. Every change is stored at once.
class Preferences {
 public:
  virtual ~Preferences() = default;

  virtual bool HasKey(const std::string& key) const = 0;
  virtual void DeleteKey(const std::string& key) = 0;

  virtual std::int64_t GetLong(const std::string& key, std::int64_t fallback = 0) const = 0;
  virtual void SetLong(const std::string& key, std::int64_t value) = 0;

  int GetInt(const std::string& key, int fallback = 0) const {
    return static_cast<int>(GetLong(key, fallback));
  }
  void SetInt(const std::string& key, int value) { SetLong(key, value); }

  virtual std::string GetString(const std::string& key, const std::string& fallback = {}) const = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
};

}  // namespace zerrow
