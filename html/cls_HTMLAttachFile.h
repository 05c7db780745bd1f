#pragma once

#include <QString>

// The self-running attachment: a copy of the runner program with a package appended
// behind it (and the trailer the runner finds it by). On this system a self-running file
// ends in ".run".
class cls_HTMLAttachFile {
public:
    static const QString RunnerExtension;

    // The runner shipped with the program: "_RunQlo" in the program folder, else the
    // "RunQlo" installed beside the running program.
    static QString of_DefaultRunner();

    // runner empty: the default runner; target empty: the package's name. The target gets
    // the extension "run" and is handed back. 0, or -1 (nothing left at the target).
    int of_AddRunner(const QString &runner, const QString &package, QString &target) const;
    // The same with a library archive in place of a package.
    int of_BuildRunner(const QString &runner, const QString &library, QString &target) const;

private:
    int attach(const QString &runner, const QString &payload, QString &target,
               bool libraryArchive) const;
};
