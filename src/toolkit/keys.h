// The toolkit's key names are the platform's table of key codes (platform/keys.h): ordinary
// keys by character code, extended keys by the scan code that follows a 0.
#pragma once

#include "platform/keys.h"

namespace toolkit {

namespace keys = platform::keys;

} // namespace toolkit
