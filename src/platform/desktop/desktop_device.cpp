/*
 * Answers questions about the device from what the operating system and SDL report, with fixed
 * values for the app version and SDK level. The secure id is loaded or created once, at
 * construction, and the language is cut from the locale then and at each later `SetLocale`; the
 * model, system name and network address are looked up at each call.
 */
#include "platform/desktop/desktop_device.h"

#include <SDL.h>
#include <arpa/inet.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <memory>

#include "platform/desktop/data_files.h"

namespace zerrow {
namespace {

constexpr char kAppVersion[] = "1.0";
constexpr char kSecureIdShape[] = "xxxxxxxxxxxxxxxx";

// The backend expects an Android SDK level, which a computer does not have.
constexpr int kReportedSdkLevel = 33;

std::string SystemLocale() {
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(),
                                                                   SDL_free);
  // SDL ends its list with an entry that has no language, so an empty list is caught here as well
  // as a null one.
  return preferred && preferred->language ? preferred->language : "en";
}

utsname SystemNames() {
  // Zeroed first, so that the names are empty strings should the call fail.
  utsname names{};
  uname(&names);
  return names;
}

}  // namespace

DesktopDevice::DesktopDevice(const DeviceOptions& options)
    : _secureId(LoadOrCreateId(DataPath(options.dataDir, "secure-id"), kSecureIdShape)),
      _opensUrls(options.opensUrls) {
  SetLocale(options.locale.empty() ? SystemLocale() : options.locale);
}

std::string DesktopDevice::Model() const { return fmt::format("PC {}", SystemNames().machine); }

std::string DesktopDevice::OperatingSystem() const {
  const utsname names = SystemNames();
  return fmt::format("{} {}", names.sysname, names.release);
}

int DesktopDevice::SdkLevel() const { return kReportedSdkLevel; }

// Asks the interfaces, because resolving the host's own name can block for seconds when offline.
std::string DesktopDevice::IPv4Address() const {
  ifaddrs* first = nullptr;
  // The list is one allocation chain that must be freed whole, hence the owner that covers the
  // early return in the loop.
  if (getifaddrs(&first) != 0) return {};
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    const sockaddr* address = entry->ifa_addr;
    // An interface can come without an address. The first IPv4 address that is not loopback wins,
    // and with none the result is empty.
    if (!address || address->sa_family != AF_INET || (entry->ifa_flags & IFF_LOOPBACK)) continue;
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
    return text;
  }
  return {};
}

std::string DesktopDevice::AppVersion() const { return kAppVersion; }

void DesktopDevice::OpenUrl(const std::string& url) {
  if (!_opensUrls) {
    _recordedUrls.push_back(url);
  } else if (SDL_OpenURL(url.c_str()) != 0) {
    fmt::print(stderr, "Cannot open {}: {}\n", url, SDL_GetError());
  }
}

void DesktopDevice::SetLocale(const std::string& locale) {
  // "es_ES" becomes "es" and "en-US" becomes "en". Without a separator the search gives `npos`,
  // and the whole text is kept.
  _language = locale.substr(0, locale.find_first_of("_-.@"));
}

}  // namespace zerrow
