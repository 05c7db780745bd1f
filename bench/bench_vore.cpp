// VORE encode and decode of a 10 MB voice recording, side by side with copying the same
// file, so the codec's cost shows against the file traffic it cannot avoid. Throughput is
// counted in bytes of the WAVE file for every case.
#include "lmWAV/lmWAV.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr uint32_t kSamples = 10u * 1024u * 1024u;

void putId(std::vector<unsigned char> &out, const char *id) {
    out.insert(out.end(), id, id + 4);
}

void put32(std::vector<unsigned char> &out, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<unsigned char>(value >> 8 * i));
}

// An 8 kHz 8-bit mono WAVE of a wandering tone with a little noise: what a voice gives.
std::vector<unsigned char> voice() {
    std::vector<unsigned char> file;
    file.reserve(44 + kSamples);
    putId(file, "RIFF");
    put32(file, 36 + kSamples);
    putId(file, "WAVE");
    putId(file, "fmt ");
    put32(file, 16);
    file.insert(file.end(), {1, 0, 1, 0}); // PCM, mono
    put32(file, 8000);
    put32(file, 8000);
    file.insert(file.end(), {1, 0, 8, 0}); // 1 byte per frame, 8 bits
    putId(file, "data");
    put32(file, kSamples);
    uint32_t seed = 7;
    for (uint32_t i = 0; i < kSamples; ++i) {
        seed = seed * 1103515245u + 12345u;
        const double tone = 90 * std::sin(i * (0.05 + 0.02 * std::sin(i * 1e-4)));
        file.push_back(static_cast<unsigned char>(128 + tone + int(seed >> 28) - 8));
    }
    return file;
}

struct Files {
    fs::path folder;
    std::string wave, vore, restored, copy;
    int64_t waveBytes = 0;

    Files() {
        folder = fs::temp_directory_path() / ("bench_vore_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        wave = (folder / "voice.wav").string();
        vore = (folder / "voice.qla").string();
        restored = (folder / "restored.wav").string();
        copy = (folder / "copy.wav").string();
        const std::vector<unsigned char> bytes = voice();
        waveBytes = int64_t(bytes.size());
        FILE *out = std::fopen(wave.c_str(), "wb");
        if (!out || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() ||
            std::fclose(out) != 0 || of_WAVEncode(wave.c_str(), vore.c_str()) != 0) {
            std::fprintf(stderr, "cannot prepare %s\n", folder.c_str());
            std::exit(1);
        }
    }
    ~Files() { fs::remove_all(folder); }
};

const Files &files() {
    static const Files instance;
    return instance;
}

void BM_VoreEncode(benchmark::State &state) {
    const Files &f = files();
    for (auto _ : state)
        if (of_WAVEncode(f.wave.c_str(), f.vore.c_str()) != 0) state.SkipWithError("encode failed");
    state.SetBytesProcessed(state.iterations() * f.waveBytes);
}

void BM_VoreDecode(benchmark::State &state) {
    const Files &f = files();
    for (auto _ : state)
        if (of_WAVDecode(f.vore.c_str(), f.restored.c_str()) != 0)
            state.SkipWithError("decode failed");
    state.SetBytesProcessed(state.iterations() * f.waveBytes);
}

// The copy a file manager or `cp` makes (the kernel moves the bytes).
void BM_CopyFile(benchmark::State &state) {
    const Files &f = files();
    for (auto _ : state)
        fs::copy_file(f.wave, f.copy, fs::copy_options::overwrite_existing);
    state.SetBytesProcessed(state.iterations() * f.waveBytes);
}

// A copy through a 64 KB buffer, reading and writing every byte as the codec does.
void BM_CopyBuffered(benchmark::State &state) {
    const Files &f = files();
    std::vector<char> buffer(64 * 1024);
    for (auto _ : state) {
        FILE *in = std::fopen(f.wave.c_str(), "rb");
        FILE *out = std::fopen(f.copy.c_str(), "wb");
        size_t n = 0;
        while ((n = std::fread(buffer.data(), 1, buffer.size(), in)) > 0)
            std::fwrite(buffer.data(), 1, n, out);
        std::fclose(in);
        std::fclose(out);
    }
    state.SetBytesProcessed(state.iterations() * f.waveBytes);
}

} // namespace

// Wall-clock time: the kernel's share of the file traffic is part of what a user waits for.
BENCHMARK(BM_VoreEncode)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_VoreDecode)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CopyFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CopyBuffered)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
