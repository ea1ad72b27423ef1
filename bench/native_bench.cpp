// Google Benchmark cases for the native work on the start-up and serving
// paths: get of every embedded entry, the full request path (resolve, get,
// response) against a bare brotli decode of the same stream, and building
// the application context and the menu.

#include <benchmark/benchmark.h>
#include <brotli/decode.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app_start.h"
#include "context/app_context.h"
#include "context/asset_table.h"
#include "host/app.h"
#include "host/serving.h"
#include "shell/menu.h"

namespace {

const context::AssetTable& table() {
    static const context::AssetTable embedded = context::AssetTable::embedded();
    return embedded;
}

// The least any get can do: a fresh buffer of the file's size (left
// uninitialised) and one decode of the stored stream into it.
void bare_decode(benchmark::State& state, const context::EmbeddedAsset& asset) {
    for (auto _ : state) {
        std::unique_ptr<std::uint8_t[]> file(new std::uint8_t[asset.file_size]);
        std::size_t decoded = asset.file_size;
        if (BrotliDecoderDecompress(asset.body_size, asset.body, &decoded, file.get()) !=
            BROTLI_DECODER_RESULT_SUCCESS) {
            state.SkipWithError("the stored stream does not decode");
            return;
        }
        benchmark::DoNotOptimize(file.get());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * asset.file_size));
}

void get(benchmark::State& state, const context::EmbeddedAsset& asset) {
    for (auto _ : state) {
        auto file = table().get(asset.path);
        benchmark::DoNotOptimize(file->data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * asset.file_size));
}

// What the URL scheme handler does with a request path before handing the
// bytes to the web view.
void serve(benchmark::State& state, const context::EmbeddedAsset& asset) {
    for (auto _ : state) {
        host::AssetResponse response = host::serve_asset(table(), asset.path);
        benchmark::DoNotOptimize(response.body.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * asset.file_size));
}

void build_app_context(benchmark::State& state) {
    for (auto _ : state) {
        host::AppContext built = context::build_app_context(context::AssetTable::embedded());
        benchmark::DoNotOptimize(&built);
    }
}

// All build_menu asks of the application is its menu factory, the one every
// backend shares; it has no windows.
class MenuOnlyApp final : public host::App {
public:
    std::shared_ptr<host::Window> get_window(std::string_view) override { return nullptr; }
    std::vector<std::shared_ptr<host::Window>> windows() override { return {}; }
    host::Result<std::shared_ptr<host::Window>> build_window(const host::WindowDef&) override {
        return host::not_supported("build_window");
    }
    host::Result<void> emit_to(std::string_view, std::string_view, std::string_view) override { return {}; }
    host::ManagedStates& states() override { return states_; }
    host::MenuFactory& menus() override { return menus_; }

private:
    host::ManagedStates states_;
    host::ModelMenuFactory menus_;
};

// The application's own product and options (no panels, no spanning).
void build_menu(benchmark::State& state) {
    MenuOnlyApp app;
    for (auto _ : state) {
        auto menu = shell::build_menu(app, kAppProduct, shell::Opts{});
        if (!menu) {
            state.SkipWithError(menu.error().message.c_str());
            return;
        }
        benchmark::DoNotOptimize(&menu.value());
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (const context::EmbeddedAsset& asset : context::embedded_assets()) {
        const std::string path(asset.path);
        benchmark::RegisterBenchmark(("bare_decode" + path).c_str(), bare_decode, asset);
        benchmark::RegisterBenchmark(("get" + path).c_str(), get, asset);
        benchmark::RegisterBenchmark(("serve" + path).c_str(), serve, asset);
    }
    benchmark::RegisterBenchmark("build_app_context", build_app_context);
    benchmark::RegisterBenchmark("build_menu", build_menu);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
