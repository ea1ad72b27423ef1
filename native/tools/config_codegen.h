#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace tools {

// The application configuration (app.json) and its capability as C++
// constants; throws std::runtime_error naming the bad key.
std::string app_config_header(const nlohmann::json& app, const nlohmann::json& capability,
                              bool load_from_dev_server);

}  // namespace tools
