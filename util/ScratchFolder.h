#pragma once

#include <QString>

// A new work folder (cls_Dir::of_CreateTempPath) for one job, removed with everything in
// it when the job ends, however it ends. path() is empty when none could be made.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;
    const QString &path() const { return m_path; }

private:
    QString m_path;
};
