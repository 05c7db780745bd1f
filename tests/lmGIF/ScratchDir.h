#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// A fresh folder for the files one test writes, removed afterwards.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir &) = delete;
    ScratchDir &operator=(const ScratchDir &) = delete;

    std::string path(const std::string &name) const { return (m_dir / name).string(); }
    // Writes the bytes to a file of that name and returns its path.
    std::string file(const std::vector<uint8_t> &bytes, const std::string &name = "test.gif");

private:
    std::filesystem::path m_dir;
};
