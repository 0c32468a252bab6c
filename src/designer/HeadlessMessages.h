#pragma once

namespace kalvora::app {

// For runs without a window: standard error carries only Tesmar's own messages. The toolkit's
// debug output, notices and warnings (a missing XDG_RUNTIME_DIR, a platform plugin's remarks)
// are dropped; critical and fatal messages still reach standard error. Call before the
// application object exists.
void keepToolkitNoticesOffStderr();

} // namespace kalvora::app
