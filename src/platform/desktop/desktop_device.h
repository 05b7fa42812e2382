#pragma once

#include <vector>

#include "platform/services/device.h"

namespace zerrow {

struct DeviceOptions {
  std::string dataDir = {};  // Where the secure id is kept; without one, each run has a new id.
  std::string locale = {};   // Such as "es_ES"; the system's when empty.
  bool opensUrls = true;     // When false, URLs are recorded instead.
};

// This computer, standing in for a phone.
class DesktopDevice final : public Device {
 public:
  explicit DesktopDevice(const DeviceOptions& options = {});

  std::string Model() const override;
  std::string OperatingSystem() const override;
  int SdkLevel() const override;
  std::string SecureId() const override { return _secureId; }
  std::string IPv4Address() const override;
  std::string SystemLanguage() const override { return _language; }
  std::string AppVersion() const override;
  void OpenUrl(const std::string& url) override;

  void SetLocale(const std::string& locale);
  const std::vector<std::string>& recordedUrls() const { return _recordedUrls; }

 private:
  std::string _secureId;
  std::string _language;
  bool _opensUrls;
  std::vector<std::string> _recordedUrls;
};

}  // namespace zerrow
