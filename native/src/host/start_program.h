#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "host/result.h"

namespace host {

// Starts the program at `path` with `arguments`, passed as they are (no
// shell), and returns at once with its process id. The child is reaped by
// the main loop when it ends, so none is left a zombie. A failed start
// answers the system's description of the failure.
Result<pid_t> start_program(const std::string& path, const std::vector<std::string>& arguments);

}  // namespace host
