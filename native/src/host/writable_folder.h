#pragma once

#include <string>

#include "host/result.h"

namespace host {

// Makes `folder` (and its parents) when it is missing, then proves that it
// can be written: a small file is made there and removed again. The error
// says what stood in the way, as the system describes it.
Result<void> prove_writable_folder(const std::string& folder);

}  // namespace host
