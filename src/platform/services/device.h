#pragma once

#include <string>

namespace zerrow {

// Facts about the device and this installation, and the way out to other apps.
class Device {
 public:
  virtual ~Device() = default;

  virtual std::string Model() const = 0;
  virtual std::string OperatingSystem() const = 0;
  virtual int SdkLevel() const = 0;
  // The same in every run of one installation.
  virtual std::string SecureId() const = 0;
  // The first IPv4 address; empty when there is none.
  virtual std::string IPv4Address() const = 0;
  // The ISO 639 code of the system language: "es", "ca", "en".
  virtual std::string SystemLanguage() const = 0;
  virtual std::string AppVersion() const = 0;

  virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace zerrow
