#pragma once

namespace zerrow {

// Opens this app's page in the device's app store.
void OpenStorePage();

}  // namespace zerrow
