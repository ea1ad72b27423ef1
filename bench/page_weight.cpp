// Prints the built page as the executable stores it, one entry a line:
// path, file bytes and stored (brotli) bytes, separated by tabs.

#include <cstdio>
#include <string>

#include "context/embedded_data.h"

int main() {
    for (const context::EmbeddedAsset& asset : context::embedded_assets()) {
        std::printf("%s\t%zu\t%zu\n", std::string(asset.path).c_str(), asset.file_size, asset.body_size);
    }
}
