#pragma once

namespace engine {

/// Makes the C library hand freed memory back to the system soon, so that the process stays the same size from one
/// level to the next. Both hosts call it before anything is loaded.
void ReturnFreedMemorySoon();

}  // namespace engine
