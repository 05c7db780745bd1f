// Feeds arbitrary bytes to the runner's own ZIP reader as a received package, extracted
// into an empty folder. Nothing may be written beside that folder, whatever the archive
// says, and what the reader extracts is plain files only.
extern "C" {
#include "runner/ZipReader.h"
}

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

fs::path g_root, g_archive, g_folder;

void cleanUp() {
    std::error_code ignored;
    fs::remove_all(g_root, ignored);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    std::string pattern = (fs::temp_directory_path() / "runner-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("fuzz_runnerzip setup");
        std::abort();
    }
    g_root = pattern;
    g_archive = g_root / "mail.qlo";
    g_folder = g_root / "work";
    std::atexit(cleanUp);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    {
        std::ofstream out(g_archive, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(data), std::streamsize(size));
        if (!out) std::abort();
    }
    fs::remove_all(g_folder);
    fs::create_directory(g_folder);
    zip_extract_all(g_archive.c_str(), g_folder.c_str());

    size_t beside = 0;
    for (const fs::directory_entry &entry : fs::directory_iterator(g_root)) {
        (void)entry;
        ++beside;
    }
    if (beside != 2) std::abort(); // the archive and the folder
    for (const fs::directory_entry &entry : fs::directory_iterator(g_folder))
        if (entry.is_symlink() || !entry.is_regular_file()) std::abort();
    return 0;
}
